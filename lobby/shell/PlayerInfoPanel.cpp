/*
 * Runs the player card dialog, where an avatar is chosen and the rename dialog is reached. Build
 * creates one cell per hero with an avatar, and each OpenPanel refills, sorts and shows those
 * cells through FillCells, which also highlights the first. nowSelectAvatar is the shared state:
 * OnSelect sends its hero to the server, and only an accepted change is stored and shown. Closing
 * updates the red dot on the home view from the cells.
 */
#include "lobby/shell/PlayerInfoPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/Template/static_character_attribute.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/AvatarItem.h"
#include "lobby/shell/ButtonPress.h"
#include "lobby/shell/ChangeNamePanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/TapAwayDialog.h"
#include "server/http/AccountManager.h"

#include <algorithm>

namespace {

using W = HudWidgets;

// Five cells of 150 and four gaps of 20 make 830, the width of Content.
constexpr int kColumns = 5;

// Heroes 13 and 15 have no avatar.
bool HasAvatar(int orderId) { return orderId != 13 && orderId != 15; }

// Counts with the same filter as FillCells, so each row shown there has a cell. A table with order
// ids 1 to 16 gives 14.
int AvatarRows() {
    int n = 0;
    for (const auto& row : Template::static_character_attribute::Tables) n += HasAvatar(row.OrderId);
    return n;
}

}  // namespace

PlayerInfoPanel* PlayerInfoPanel::Build(eng::SceneObject& panel) {
    const TapAwayDialog::Parts dialog = TapAwayDialog::Build(panel, "btn_Close", "CloseTip", {0, 80}, {980, 1420});
    auto* p = panel.AddComp<PlayerInfoPanel>();
    p->btn_Close = dialog.close;
    p->CloseTip = dialog.closeTip;
    eng::SceneObject* frame = dialog.frame;

    p->img_Icon = W::Picture("img_Icon", frame, {-340, 580}, {200, 200});
    p->img_Icon->SetSprite(eng::Sprite::LoadOrPlaceholder(std::string("Icons/") + kDefaultIcon, {200, 200}));
    p->tex_PlayerName = W::Text("tex_PlayerName", frame, {40, 620}, {480, 70}, 44);
    p->tex_PlayerID = W::Text("tex_PlayerID", frame, {40, 540}, {480, 60}, 34);
    p->btn_Change = W::Button("btn_Change", frame, {370, 600}, {170, 90}, "Rename", {0.3f, 0.45f, 0.7f, 1});

    eng::RectNode* content = W::Node("Content", frame, {0, 20}, {830, 920});
    auto* grid = content->Owner().AddComp<eng::GridLayout>();
    grid->SetCellSize({150, 150});
    grid->SetSpacing({20, 20});
    grid->SetConstraint(eng::GridConstraint::FixedColumnCount, kColumns);
    p->Content = &content->Owner();
    // Inactive, so cells parked under it stay out of sight until MoveToContent.
    p->Pool = &W::Node("Pool", frame, {0, 0}, {150, 150})->Owner();
    p->Pool->SetActive(false);
    // The cells are made once; later openings only fill them with new data.
    for (int i = 0, n = AvatarRows(); i < n; ++i) p->AvatarItems.emplace_back(AvatarItem::Build(*p->Pool, *p));

    p->btn_Select = W::Button("btn_Select", frame, {0, -620}, {340, 120}, "OK", {0.25f, 0.6f, 0.35f, 1});
    const eng::Ref<PlayerInfoPanel> self(p);
    ButtonPress::Wire(*p->btn_Change, [self] {
        if (self) self->OnChange();
    });
    // Confirming needs a highlighted avatar; the close acts at once.
    p->btn_Select->OnClickEvent().AddListener([self] {
        if (self && self->nowSelectAvatar && self->btn_Select)
            ButtonPress::Play(*self->btn_Select, [self] {
                if (self) self->OnSelect();
            });
    });
    p->btn_Close->OnClickEvent().AddListener([self] {
        if (self) self->OnClose();
    });
    panel.SetActive(false);
    return p;
}

// The uid line is set once here, while the name is refreshed on every OpenPanel.
void PlayerInfoPanel::OnFirstFrame() {
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && CloseTip)
        hub->ClickTipAnimation(CloseTip->GetTransform(), 1);
    if (tex_PlayerID)
        tex_PlayerID->SetText(MultilingualManager::GetValue(kIdText) +
                              std::to_string(AccountManager::Instance()->GetUid()));
}

void PlayerInfoPanel::OpenPanel() {
    Owner().SetActive(true);
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && Owner().Child(1))
        hub->PopupAni(Owner().Child(1)->GetTransform(), nullptr);
    // The dialog's card shows the avatar in use from the start.
    if (img_Icon)
        img_Icon->SetSprite(
            eng::Sprite::LoadOrPlaceholder("Icons/" + eng::Prefs::GetString(kIconKey, kDefaultIcon), {200, 200}));
    FillCells();
    RefreshView();
}

// Fills the cells in table order, parks them, sorts them, then moves them to the grid one by one.
// Parking first matters on a second opening: cells still in the grid would keep their old places.
void PlayerInfoPanel::FillCells() {
    std::size_t filled = 0;
    for (const auto& row : Template::static_character_attribute::Tables) {
        if (!HasAvatar(row.OrderId)) continue;
        // More rows than cells ends the filling with a log entry; the cells filled so far are
        // still shown.
        if (filled >= AvatarItems.size() || !AvatarItems[filled]) {
            GameDebug::LogError("player info: no avatar cell for hero " + row.CharacterId);
            break;
        }
        AvatarItems[filled]->InitData(row.OrderId, row.CharacterId);
        AvatarItems[filled]->MoveToPool();
        ++filled;
    }
    // The highlight of the last opening is dropped before the sort, as its cell may now hold
    // another hero.
    nowSelectAvatar = nullptr;
    for (const auto& cell : AvatarItems)
        if (cell) cell->CloseSelectFx();
    // Available first, each group by order id; the grid shows them in that order.
    std::stable_sort(AvatarItems.begin(), AvatarItems.begin() + filled,
                     [](const eng::Ref<AvatarItem>& a, const eng::Ref<AvatarItem>& b) {
                         // The higher isLock comes first and counts as available, whatever the
                         // name suggests. Cells given as isLock/order id 0/2, 1/5 and 1/3 end up
                         // as 1/3, 1/5, 0/2.
                         if (a->isLock != b->isLock) return a->isLock > b->isLock;
                         return a->OrderId < b->OrderId;
                     });
    for (std::size_t i = 0; i < filled; ++i) AvatarItems[i]->MoveToContent();
    // With no cell filled nowSelectAvatar stays null, and the confirm button then does nothing.
    if (filled == 0) return;
    nowSelectAvatar = AvatarItems[0];
    nowSelectAvatar->OpenSelectFx();
}

std::string PlayerInfoPanel::PlayerName() {
    const auto& login = AccountManager::Instance()->LoginData;
    // Each level of the login reply may be absent. A user with id 42 and no nickname gives "玩家42";
    // no user at all gives "玩家0".
    const auto* user = login && login->body ? login->body->user.get() : nullptr;
    if (user && !user->nickName.empty()) return user->nickName;
    return "玩家" + std::to_string(user ? user->id : 0);
}

void PlayerInfoPanel::RefreshView() {
    if (tex_PlayerName) tex_PlayerName->SetText(PlayerName());
}

// True as soon as one cell reports HasClick; OnClose uses it for the red dot on the home view.
bool PlayerInfoPanel::HasNewAvatar() const {
    return std::any_of(AvatarItems.begin(), AvatarItems.end(),
                       [](const eng::Ref<AvatarItem>& cell) { return cell && cell->HasClick(); });
}

void PlayerInfoPanel::OnSelect() {
    // Copied, so the reply stores the hero that was sent even if another avatar is highlighted
    // meanwhile. Each outcome below enables the button again.
    const std::string charId = nowSelectAvatar ? nowSelectAvatar->CharId : "";
    if (charId.empty()) {
        ButtonPress::Enable(btn_Select);
        return;
    }
    const eng::Ref<PlayerInfoPanel> self(this);
    AccountManager::Instance()->ChangeAvatar(
        charId,
        [self, charId] {
            if (!self) return;
            // Stored only once the server has accepted; OpenPanel reads this key for the icon the
            // next time.
            eng::Prefs::SetString(kIconKey, charId);
            if (self->img_Icon)
                self->img_Icon->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + charId, {200, 200}));
            if (auto* home = LobbyView::Home()) home->RefreshPlayerInfo();
            ButtonPress::Enable(self->btn_Select);
        },
        // A refusal keeps the avatar in use.
        [self] {
            if (self) ButtonPress::Enable(self->btn_Select);
        });
}

void PlayerInfoPanel::OnChange() {
    // Comes before the early returns, so the button works again even if there is no rename dialog
    // to open.
    ButtonPress::Enable(btn_Change);
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub || !hub->ChangeNamePanel) return;
    if (auto* rename = hub->ChangeNamePanel->GetComp<ChangeNamePanel>()) rename->OpenPanel();
}

void PlayerInfoPanel::OnClose() {
    Owner().SetActive(false);
    if (auto* home = LobbyView::Home(); home && home->Btn_PlayerInfoRedDot)
        home->Btn_PlayerInfoRedDot->SetActive(HasNewAvatar());
}
