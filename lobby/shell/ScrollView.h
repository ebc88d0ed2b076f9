// ScrollView: the home view's level carousel: one cell per main level on a
// recycling list that a snapping scroller drives. A selection comes from a
// tapped cell, a drag that settles, or the code (SelectCell, which scrolls to
// the level in 0.35 s); each new one reaches onSelectionChanged once.
#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/RecycleList.h"
#include "lobby/shell/Context.h"

#include <functional>
#include <memory>
#include <vector>

class ItemData;
namespace eng {
class Scroller;
class SceneObject;
}  // namespace eng

class ScrollView : public eng::RecycleList<std::shared_ptr<ItemData>, Context> {
public:
    static constexpr float kSelectSeconds = 0.35f;
    // Cells stand a quarter of the view apart; the selected one in the middle.
    static constexpr float kCellInterval = 0.25f;

    // Lays the carousel out on `map` (a rect): the scroller, the cells' factory
    // and the wiring between them; adds the component.
    static ScrollView* Build(eng::SceneObject& map);

    eng::Ref<eng::Scroller> scroller;
    std::function<void(int)> onSelectionChanged;

    void UpdateData(const std::vector<std::shared_ptr<ItemData>>& items);
    // Ignored for an index out of range or the one already selected (and
    // `callback` does not run then).
    void SelectCell(int index, std::function<void()> callback = nullptr);
    void SelectNextCell();
    void SelectPrevCell();
    void OnSelectionChanged(std::function<void(int)> callback) { onSelectionChanged = std::move(callback); }

private:
    void UpdateSelection(int index);
};
