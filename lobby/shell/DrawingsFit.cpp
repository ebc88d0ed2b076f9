/*
 * Recomputes the strip's height from the stored gear on enable and again each frame, so gear
 * gained or lost moves it. OnEnabled reads curY once and scale on each enable; Measure turns curY
 * and the row count into reslutsY, and Following adds the scroll share before PlaceAt applies the
 * result.
 */
#include "lobby/shell/DrawingsFit.h"

#include "core/services/DeviceInfo.h"
#include "core/services/GameDebug.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollTrack.h"
#include "lobby/gear/EquipView.h"
#include "lobby/shell/GridView.h"

#include <algorithm>
#include <cmath>
#include <utility>

bool DrawingsFit::Measure() {
    const EquipView* equips = GetCompInParent<EquipView>();
    if (!gridView || !equips) {
        // Once, not every frame.
        if (std::exchange(warned_, true)) return false;
        GameDebug::LogError("DrawingsFit: no grid view or equipment view above " + Owner().Name());
        return false;
    }
    const int n = static_cast<int>(equips->InBackEquips.size());
    const int perRow = gridView->StartAxisCellCount();
    // Rounds up so a part-filled row counts whole: 11 items at 5 per row give (11 + 4) / 5 = 3,
    // and 0 items give 0.
    Hang = (n + perRow - 1) / perRow;
    // No rows leave no gap between rows either: the strip does not climb into the head padding.
    offsetY = gridView->CellSize().x * float(Hang) + gridView->GetPadding().top +
              gridView->Spacing().y * float(std::max(Hang - 1, 0));
    reslutsY = curY - offsetY - kUnderGrid;
    return true;
}

float DrawingsFit::Following() const {
    const float v = scrollbar ? scrollbar->Value() : 0;
    const float k = DeviceInfo::IsNotch() ? kNotchRoom : 0;
    // At scroll value 0 the strip sits at reslutsY. With reslutsY -720, scale 1000 and no notch
    // the span is |720 - 380| = 340, so value 1 gives -380; a notch makes that -300.
    return reslutsY + v * std::abs(std::abs(reslutsY) - std::abs(scale * 0.5f - kUnderGrid - k));
}

void DrawingsFit::PlaceAt(float y) {
    if (!rectTra) return;
    rectTra->SetAnchoredPosition({rectTra->AnchoredPosition().x, y});
}

void DrawingsFit::OnEnabled() {
    rectTra = eng::Ref<eng::RectNode>(GetComp<eng::RectNode>());
    Owner().SetAsLastSibling();
    if (isFrist) {
        // Cleared on the first enable, so curY is measured a single time and later enables reuse
        // it.
        isFrist = false;
        eng::SceneObject* parent = Owner().Parent();
        eng::SceneObject* second = parent ? parent->Child(1) : nullptr;
        eng::SceneObject* first = second ? second->Child(0) : nullptr;
        if (first)
            curY = first->GetTransform().LocalPosition().y;
        else
            GameDebug::LogError("DrawingsFit: no first row beside " + Owner().Name() + " to measure from");
    }
    // A true result also proves that gridView is set, which the lines below dereference.
    if (!Measure()) return;
    const eng::Canvas* canvas = GetCompInParent<eng::Canvas>();
    const eng::RectNode* canvasRect = canvas ? canvas->Owner().GetComp<eng::RectNode>() : nullptr;
    const eng::RectNode* gridRect = gridView->Owner().GetComp<eng::RectNode>();
    scale = (canvasRect ? canvasRect->Size().y : 0) - (gridRect ? std::abs(gridRect->Size().y) : 0);
    PlaceAt(reslutsY);
    if (scrollbar && scrollbar->Value() != 0) PlaceAt(Following());
}

void DrawingsFit::OnFrame() {
    if (Measure()) PlaceAt(Following());
}
