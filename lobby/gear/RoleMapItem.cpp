/*
 * Builds the codex cell's template and drives one cell from fill to claim. Register lays out the
 * parts and wires the tap; InitData then ties a cell to a hero row, and SetUnLock and SetRedDot
 * apply the status the codex view read from the server. A tap runs through the press animation to
 * OnClickBtnSelect, which moves the view's shared selection to this cell and, at status 1, goes on
 * to Claim. Status decides both the lock and whether a tap claims.
 */
#include "lobby/gear/RoleMapItem.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/GameDebug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/RoleMapView.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

namespace {

using W = HudWidgets;

constexpr eng::Vec2 kCell{150, 150};

eng::Image* Sprited(const char* name, eng::SceneObject& parent, eng::Vec2 at, eng::Vec2 size, const char* sprite) {
    eng::Image* image = W::Picture(name, &parent, at, size);
    image->SetSprite(eng::Sprite::LoadOrPlaceholder(sprite, size));
    return image;
}

}  // namespace

void RoleMapItem::Register() {
    // A second call leaves the registered template alone, so callers such as RoleMapView::Build
    // need not track it.
    if (eng::Templates::Has(kTemplate)) return;
    eng::Templates::Register(kTemplate, [](eng::SceneObject& root) {
        root.AddComp<eng::RectNode>()->SetSizeDelta(kCell);
        auto* cell = root.AddComp<RoleMapItem>();
        // The selection glows behind the frame; the frame takes the taps;
        // everything over it lets them through.
        cell->img_select = Sprited("img_select", root, {0, 0}, kCell + eng::Vec2{16, 16}, "UI/tab_select");
        cell->img_select->Owner().SetActive(false);
        eng::RectNode* frame = W::Node("btn_Click", &root, {0, 0}, kCell);
        frame->Owner().AddComp<eng::Image>();
        cell->btn_Click = frame->Owner().AddComp<eng::Button>();
        cell->img_icon = W::Picture("img_icon", &root, {0, 4}, kCell - eng::Vec2{30, 30});
        cell->obj_Lock = &Sprited("obj_Lock", root, {0, 0}, kCell - eng::Vec2{20, 20}, "UI/avatar_lock")->Owner();
        cell->img_S = Sprited("img_S", root, {-50, 50}, {44, 44}, "Sprite/icon_S");
        cell->img_redRot = Sprited("img_redRot", root, {60, 60}, {32, 32}, "UI/red_dot");
        cell->img_redRot->Owner().SetActive(false);
        cell->S_sprite = eng::Sprite::LoadOrPlaceholder("Sprite/quality_bg_4", kCell);
        cell->N_sprite = eng::Sprite::LoadOrPlaceholder("Sprite/quality_bg_2", kCell);
        // The listener holds a Ref and tests it before use. It is tested again inside the
        // animation's callback, because the cell may be destroyed while the press plays.
        const eng::Ref<RoleMapItem> self(cell);
        cell->btn_Click->OnClickEvent().AddListener([self] {
            LobbyUIController* hub = LobbyUIController::Instance();
            if (!self) return;
            if (!hub) {
                self->OnClickBtnSelect();
                return;
            }
            hub->ClickAni(self->GetTransform(), [self] {
                if (self) self->OnClickBtnSelect();
            });
        });
    });
}

bool RoleMapItem::InitData(int32_t orderId) {
    const auto* row = Template::static_character_attribute::GetTable(orderId, false);
    if (!row) {
        GameDebug::LogError(fmt::format("hero codex: no hero row {}", orderId));
        return false;
    }
    OrderId = orderId;
    // Tab has to be set before the badge and the frame are chosen below: IsS reads the tier from
    // it and answers false while it is empty.
    Tab = *row;
    CharId = row->CharacterId;
    if (img_S) img_S->Owner().SetActive(IsS());
    if (img_icon) img_icon->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + CharId, {120, 120}));
    // Status is not reset here. A new cell starts at 0 and so shows its lock until SetUnLock
    // brings another status.
    if (obj_Lock) obj_Lock->SetActive(Status == 0);
    if (btn_Click)
        if (auto* image = btn_Click->Owner().GetComp<eng::Image>()) image->SetSprite(IsS() ? S_sprite : N_sprite);
    return true;
}

// Status 1 and 2 both hide the lock. The red dot is left as it is; SetRedDot handles it apart.
void RoleMapItem::SetUnLock(int32_t status) {
    Status = status;
    if (obj_Lock) obj_Lock->SetActive(status == 0);
}

void RoleMapItem::SetRedDot(bool dot) {
    if (img_redRot) img_redRot->Owner().SetActive(dot);
}

// Despite the name, true shows the selection glow and false hides it.
void RoleMapItem::SetUnSelect(bool show) {
    if (img_select) img_select->Owner().SetActive(show);
}

// The previous cell loses its glow before NowSelectItem is replaced, since afterwards nothing here
// would point to it. The replacement comes before RefreshSelectRoleInfo, which reads the hero from
// NowSelectItem. Without a view the cell still glows and a waiting reward is still claimed.
void RoleMapItem::OnClickBtnSelect() {
    LobbyUIController* hub = LobbyUIController::Instance();
    RoleMapView* view = hub ? hub->RoleMapView.Get() : nullptr;
    SetUnSelect(true);
    if (view) {
        if (view->NowSelectItem && view->NowSelectItem.Get() != this) view->NowSelectItem->SetUnSelect(false);
        view->NowSelectItem = this;
        view->ShowRole(CharId);
        view->RefreshSelectRoleInfo();
    }
    if (Status == 1) Claim();
}

void RoleMapItem::Claim() {
    // One claim at a time: the cell waits for the server's answer.
    if (btn_Click) btn_Click->SetInteractable(false);
    const eng::Ref<RoleMapItem> self(this);
    AccountManager::Instance()->GetCharacterMapAwardData(
        CharId,
        [self] {
            if (!self) return;
            if (self->btn_Click) self->btn_Click->SetInteractable(true);
            const auto& reply = AccountManager::Instance()->CharacterMapAwardData;
            const Reward* reward = reply && reply->body ? reply->body->reward.get() : nullptr;
            if (RewardOnLobbyPanel* popup =
                    LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
                popup && reward)
                popup->OpenPanel(*reward, RewardOnLobbyPanel::Guide{}, nullptr);
            // The move to 2 happens even when the reply carries no reward to show, so the next tap
            // selects without claiming. The lock needs no update, as it was already hidden at 1.
            self->Status = 2;
            self->SetRedDot(false);
        },
        [self] {
            // Refused or abandoned: still claimable.
            if (self && self->btn_Click) self->btn_Click->SetInteractable(true);
        });
}
