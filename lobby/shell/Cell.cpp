/*
 * Builds and drives a reusable carousel cell. Make lays out the parts, Initialize wires the tap to
 * the carousel's context, UpdateContent binds a level and UpdatePosition poses the cell on its
 * curves. Progress comes from the shared PlayerData values: UpdateContent turns them into the
 * item's IsLock, and OnFrame reads that flag with the current selection to show or hide the
 * marker.
 */
#include "lobby/shell/Cell.h"

#include "core/player/PlayerData.h"
#include "core/tables/Template/static_level_info.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CurveStates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/LobbyUIController.h"

#include <string>

namespace {

// Across the carousel (0 at its left end, 1 at its right): 1200 units wide,
// so cells a quarter apart stand 300 apart; the middle one is full size and
// the ends fade out.
eng::CurveState ScrollState() {
    eng::CurveState s;
    s.name = Cell::kScrollState;
    // A key holds position, value and the slopes on either side; a slope of 1200 between -600 and
    // 600 makes the line straight. At position 0.75 the cell stands at x 300 with scale 0.65 and
    // full alpha.
    s.x = eng::Curve({{0, -600, 1200, 1200}, {1, 600, 1200, 1200}});
    s.scale = eng::Curve({{0, 0.45f, 0, 0.8f},
                          {0.25f, 0.65f, 1.2f, 1.2f},
                          {0.5f, 1, 0, 0},
                          {0.75f, 0.65f, -1.2f, -1.2f},
                          {1, 0.45f, -0.8f, 0}});
    s.alpha = eng::Curve({{0, 0, 0, 0}, {0.2f, 1, 0, 0}, {0.8f, 1, 0, 0}, {1, 0, 0, 0}});
    return s;
}

eng::Image* Picture(const char* name, eng::SceneObject& parent, const char* path, eng::Vec2 size, eng::Vec2 at) {
    eng::RectNode* rect = eng::RectNode::Create(name, &parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    auto* image = rect->Owner().AddComp<eng::Image>();
    image->SetSprite(eng::Sprite::LoadOrPlaceholder(path, size));
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

eng::SceneObject* Cell::Make(eng::SceneObject& parent) {
    eng::RectNode* root = eng::RectNode::Create("Cell", &parent);
    root->SetSizeDelta({kSize, kSize});
    eng::Image* icon = Picture("image", root->Owner(), "MapIcon/1", {kSize, kSize}, {0, 0});
    // Picture turns raycasts off; the icon needs them back because it carries the button.
    icon->SetRaycastTarget(true);
    auto* click = icon->Owner().AddComp<eng::Button>();
    eng::Image* lock = Picture("lockImage", root->Owner(), "UI/map_lock", {120, 120}, {0, 0});
    eng::Image* fx = Picture("Fx", root->Owner(), "UI/map_unlock_fx", {kSize * 1.3f, kSize * 1.3f}, {0, 0});
    // The marker bobs up from a holder on the icon's top edge.
    eng::RectNode* holder = eng::RectNode::Create("tipHolder", root);
    // 170 above the centre, 20 over the icon's edge. The holder keeps this offset while the
    // marker's own local y is animated from 0.
    holder->SetAnchoredPosition({0, kSize / 2 + 20});
    eng::Image* marker = Picture("tip", holder->Owner(), "UI/map_tip", {90, 90}, {0, 0});
    fx->Owner().SetActive(false);
    marker->Owner().SetActive(false);

    auto* states = root->Owner().AddComp<eng::CurveStates>();
    states->AddState(states->AddLayer(), ScrollState());
    // The state must not advance with time, as the carousel position alone chooses the point on
    // the curves.
    states->SetSpeed(0);
    Cell* cell = root->Owner().AddComp<Cell>();
    cell->animator = states;
    cell->image = icon;
    cell->lockImage = lock;
    cell->button = click;
    cell->Fx = &fx->Owner();
    cell->tip = marker;
    return &root->Owner();
}

void Cell::Initialize() {
    if (!button) return;
    // Index is read at the tap, not at the wiring, so a reused cell reports its present place.
    // Calling Initialize twice would add a second listener.
    button->OnClickEvent().AddListener([self = eng::Ref<Cell>(this)] {
        if (self && self->Context() && self->Context()->OnCellClicked)
            self->Context()->OnCellClicked(self->Index, [] {});
    });
}

void Cell::OnFirstFrame() {
    if (!tip) return;
    eng::Transform& marker = tip->GetTransform();
    eng::TransformTweens::MoveLocalY(marker, 100, 0.5f)->Looped(-1, eng::LoopMode::Yoyo);
}

void Cell::UpdateContent(const std::shared_ptr<ItemData>& item) {
    ThisItemData = item;
    if (!item) return;
    // IsUnlockNewMap is a one-time signal: the cell of the newest level consumes it, so later
    // updates do not start the effect again.
    if (PlayerData::IsUnlockNewMap && item->LevelId == PlayerData::LockLevelCount) {
        if (Fx) Fx->SetActive(true);
        PlayerData::IsUnlockNewMap = false;
    }
    // IsLock is true for a playable level, against its name. With LockLevelCount 5, levels 1 to 5
    // get true and level 6 gets false and the padlock.
    item->IsLock = PlayerData::LockLevelCount >= item->LevelId;
    if (lockImage) lockImage->Owner().SetActive(!item->IsLock);
    if (!image) return;
    // An id above the number of table rows keeps the sprite the cell already has.
    if (item->LevelId <= Template::static_level_info::Tables.Count())
        image->SetSprite(eng::Sprite::LoadOrPlaceholder("MapIcon/" + std::to_string(item->LevelId), {kSize, kSize}));
    const LobbyUIController* hub = LobbyUIController::Instance();
    // A null material draws the icon plainly; the hub's mask material is for locked levels and
    // needs a hub.
    image->SetMaterial(item->IsLock || !hub ? nullptr : hub->MASK_material);
}

void Cell::UpdatePosition(float position) {
    // Stored even when the animator is inactive and cannot play, so that OnEnabled can restore the
    // pose.
    currentPosition = position;
    if (!animator) return;
    if (animator->ActiveAndEnabled()) animator->Play(kScrollState, position);
    animator->SetSpeed(0);
}

void Cell::OnEnabled() { UpdatePosition(currentPosition); }

void Cell::OnDisabled() {
    if (Fx) Fx->SetActive(false);
}

void Cell::OnFrame() {
    if (!ThisItemData) {
        SetTip(false);
        return;
    }
    if (!ThisItemData->IsLock) {
        SetTip(false);
        return;
    }
    const int id = ThisItemData->LevelId;
    // With LockLevelCount 5, selecting level 5 raises the marker on the cell of level 5, and
    // selecting level 4 takes it down.
    if (PlayerData::NowSelectLevel == id && id == PlayerData::LockLevelCount) {
        if (!isShow) SetTip(true);
    } else if (PlayerData::NowSelectLevel != PlayerData::LockLevelCount && isShow) {
        SetTip(false);
    }
}

void Cell::SetTip(bool shown) {
    isShow = shown;
    // OnFrame can ask for the same state frame after frame, so the object is touched only when its
    // state differs.
    if (tip && tip->Owner().ActiveSelf() != shown) tip->Owner().SetActive(shown);
}
