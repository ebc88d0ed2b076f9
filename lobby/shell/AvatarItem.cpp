/*
 * Draws one avatar of a grid and handles its choice. InitData stores the hero's id and RefreshView
 * derives the lock, the red dot and the frame from the account's codex, the saved preferences and
 * the panel's nowSelectAvatar. The selection lives in the panel, not in the cell, so a press
 * changes it there and then has the panel's cells redraw their frames.
 */
#include "lobby/shell/AvatarItem.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/MultilingualManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/ButtonPress.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/PlayerInfoPanel.h"
#include "server/http/AccountManager.h"

namespace {

using W = HudWidgets;

constexpr eng::Vec2 kCell{150, 150};
constexpr eng::Vec2 kFace{130, 130};

bool InCodex(const std::string& charId) {
    // While the codex data is not there, every hero counts as locked; a later RefreshView picks up
    // the change.
    const auto& map = AccountManager::Instance()->CharacterMapData;
    if (!map || !map->body || !map->body->characterMap) return false;
    for (const auto& entry : *map->body->characterMap)
        if (entry && entry->itemId == charId) return true;
    return false;
}

}  // namespace

AvatarItem* AvatarItem::Build(eng::SceneObject& parent, PlayerInfoPanel& panel) {
    eng::Image* bg = W::Picture("AvatarItem", &parent, {0, 0}, kCell, {0.22f, 0.26f, 0.38f, 1});
    bg->SetRaycastTarget(true);
    eng::SceneObject& cell = bg->Owner();
    auto* item = cell.AddComp<AvatarItem>();
    item->panel_ = &panel;
    item->btn_Select = cell.AddComp<eng::Button>();
    item->img_Icon = W::Picture("img_Icon", &cell, {0, 0}, kFace);
    eng::Image* lock = W::Picture("obj_Lock", &cell, {0, 0}, kCell);
    lock->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/avatar_lock", kCell));
    item->obj_Lock = &lock->Owner();
    item->obj_RedPoint = &W::Picture("obj_RedPoint", &cell, {58, 58}, {30, 30}, {0.93f, 0.2f, 0.2f, 1})->Owner();
    // A frame around the face: four bars, so the face shows through.
    eng::SceneObject* select = &W::Node("obj_Select", &cell, {0, 0}, kCell)->Owner();
    constexpr eng::Color kGold{1, 0.8f, 0.2f, 1};
    // The bar is 10 thick and centred at 70, so it spans 65 to 75: from the edge of the 130 wide
    // face to the edge of the 150 wide cell.
    W::Picture("Top", select, {0, 70}, {150, 10}, kGold);
    W::Picture("Bottom", select, {0, -70}, {150, 10}, kGold);
    W::Picture("Left", select, {-70, 0}, {10, 150}, kGold);
    W::Picture("Right", select, {70, 0}, {10, 150}, kGold);
    item->obj_Select = select;
    select->SetActive(false);
    const eng::Ref<AvatarItem> self(item);
    ButtonPress::Wire(*item->btn_Select, [self] {
        if (self) self->OnPress();
    });
    return item;
}

void AvatarItem::InitData(int orderId, const std::string& charId) {
    OrderId = orderId;
    // Must be set before RefreshView, which looks up both the codex and the preference by it.
    CharId = charId;
    if (img_Icon) img_Icon->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + charId, kFace));
    RefreshView();
}

void AvatarItem::RefreshView() {
    isLock = InCodex(CharId) ? 1 : 0;
    if (obj_Lock) obj_Lock->SetActive(isLock == 0);
    if (obj_RedPoint) obj_RedPoint->SetActive(HasClick());
    RefreshSelect();
}

void AvatarItem::RefreshSelect() {
    if (obj_Select) obj_Select->SetActive(IsSelected());
}

// A preference never written reads as 0, so a hero new to the codex shows the dot. For id "7" the
// key is "7Avatar".
bool AvatarItem::HasClick() const { return isLock == 1 && eng::Prefs::GetInt(SeenKey(CharId), 0) == 0; }

void AvatarItem::MoveToContent() {
    if (panel_ && panel_->Content) Owner().SetParent(panel_->Content.Get(), false);
}

void AvatarItem::MoveToPool() {
    if (panel_ && panel_->Pool) Owner().SetParent(panel_->Pool.Get(), false);
}

void AvatarItem::OpenSelectFx() {
    if (obj_Select) obj_Select->SetActive(true);
}

void AvatarItem::CloseSelectFx() {
    if (obj_Select) obj_Select->SetActive(false);
}

bool AvatarItem::IsSelected() const { return panel_ && panel_->nowSelectAvatar.Get() == this; }

void AvatarItem::OnPress() {
    // ButtonPress disabled the button for the animation; enabling it before the checks covers the
    // early returns too.
    ButtonPress::Enable(btn_Select);
    if (!panel_) return;
    // A locked avatar explains itself with a tip and leaves both the selection and the preference
    // untouched.
    if (isLock == 0) {
        if (LobbyUIController* hub = LobbyUIController::Instance())
            hub->OpenOtherTip(MultilingualManager::GetValue(PlayerInfoPanel::kLockedText), nullptr);
        return;
    }
    // Has to precede the loop below, since RefreshSelect compares each cell with this value; the
    // previously chosen cell loses its frame there.
    panel_->nowSelectAvatar = this;
    if (eng::Prefs::GetInt(SeenKey(CharId), 0) == 0) {
        eng::Prefs::SetInt(SeenKey(CharId), 1);
        if (obj_RedPoint) obj_RedPoint->SetActive(false);
    }
    for (const auto& cell : panel_->AvatarItems)
        if (cell) cell->RefreshSelect();
    RefreshView();
}
