/*
 * Builds and runs the popup that offers the first-recharge reward. Build lays out the parts and
 * leaves the panel hidden; OpenPanel wires it if Start has not run yet, shows it and reads the
 * recharge state from the cached login. That state drives the rest: 0 shows the button to the
 * shop, 1 lets the reward be claimed, 2 means it has been claimed. A claim goes through
 * AccountManager, and its success moves the state to 2 and shows the reward. Closing passes the
 * state on to the lobby's entry button and its red dot.
 */
#include "lobby/shop/FirstPurchasePanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/RoleInfoPanel.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/ButtonPress.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/RwardItem.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <charconv>
#include <string>

namespace {

using W = HudWidgets;

constexpr eng::Vec2 kFrame{900, 1100};
constexpr int kTitleText = 894;

// The result of from_chars is not checked, so value keeps its 0 when the text has no leading
// number or one too large for 32 bits. Parsing stops at the first non-digit: "12a" gives 12, while
// " 12" gives 0 because spaces are not skipped.
int32_t ItemNumber(const std::string& text) {
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Any missing link in the login reply counts as 0, so the panel then offers the shop rather than a
// claim.
int32_t CachedFirstRecharge() {
    const auto& login = AccountManager::Instance()->LoginData;
    return login && login->body && login->body->user ? login->body->user->firstRecharge : 0;
}

}  // namespace

FirstPurchasePanel* FirstPurchasePanel::Build(eng::SceneObject& panel) {
    W::Backdrop(panel, {0, 0, 0, 0.6f});
    // Child 0 closes at once on a tap beside the frame; child 1 is what pops up.
    eng::Button* closeNow = W::Button("btn_Close", &panel, {0, 0}, {1080, 1920}, "", {0, 0, 0, 0});
    // The frame has to stay the panel's second child, because OpenPanel animates Child(1).
    eng::SceneObject* frame = &W::Picture("Body", &panel, {0, 0}, kFrame, {0.32f, 0.16f, 0.3f, 1})->Owner();
    W::Picture("Banner", frame, {0, 330}, {820, 380}, {0.55f, 0.25f, 0.45f, 1})
        ->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/firstpurchase_banner", {820, 380}));
    W::Text("Title", frame, {0, 480}, {800, 80}, 52, MultilingualManager::GetValue(kTitleText));

    auto* p = panel.AddComp<FirstPurchasePanel>();
    p->btn_Close = closeNow;
    // Half the frame less 50 each way puts the corner button at (400, 500).
    p->btn_close = W::Button("btn_close", frame, {kFrame.x / 2 - 50, kFrame.y / 2 - 50}, {80, 80}, "X",
                             {0.45f, 0.45f, 0.5f, 1});
    eng::SceneObject* rewards = &W::Node("rewardTrans", frame, {0, -60}, {820, 260})->Owner();
    // Both registrations come before the Make calls that ask for those templates.
    RwardItem::Register();
    RoleItem::Register();
    for (float x : {-270.0f, 0.0f}) {
        eng::SceneObject* slot = &W::Node(fmt::format("reward{}", p->rewardItems.size()), rewards, {x, 0}, {200, 200})->Owner();
        // Only cells that were made are added, so FillRewards counts real cells and not slots.
        if (RwardItem* cell = RwardItem::Make(RwardItem::kTemplate, *slot)) p->rewardItems.emplace_back(cell);
    }
    eng::SceneObject* heroSlot = &W::Node("rewardRoleItem", rewards, {270, 0}, {200, 200})->Owner();
    if (RoleItem* hero = RoleItem::Make(RoleItem::kTemplate, *heroSlot)) p->rewardRoleItem = hero;
    // Both buttons take the same place; RefreshView keeps just one of them active at a time.
    p->btn_Buy = W::Button("btn_Buy", frame, {0, -400}, {420, 130}, "Claim", {0.95f, 0.7f, 0.2f, 1});
    p->btn_Go = W::Button("btn_Go", frame, {0, -400}, {420, 130}, "Go to shop", {0.3f, 0.65f, 0.95f, 1});
    panel.SetActive(false);
    return p;
}

void FirstPurchasePanel::Start() {
    started_ = true;
    // The listeners hold a Ref and test it before use, since a click or a late reply may come when
    // the panel is gone.
    const eng::Ref<FirstPurchasePanel> self(this);
    if (btn_Close) btn_Close->OnClickEvent().AddListener([self] { self ? self->OnClickBtnClose() : void(); });
    if (btn_close)
        ButtonPress::Wire(*btn_close, [self] {
            if (!self) return;
            // The press handling is undone before closing, so the button works the next time the
            // panel opens.
            ButtonPress::Enable(self->btn_close);
            self->OnClickBtnClose();
        });
    if (btn_Buy) btn_Buy->OnClickEvent().AddListener([self] { self ? self->OnClickBtnBuy() : void(); });
    LobbyUIController* hub = LobbyUIController::Instance();
    if (btn_Go && hub && hub->DownBtns) hub->DownBtns->InitFirstPurchaseBtn(*btn_Go);
    FillRewards();
}

// Takes the rows of one reward id in table order: cell 0 gets row 0, cell 1 gets row 1, and the
// row at kHeroRow goes to the hero cell. A missing row or cell is logged and leaves the other
// cells unaffected.
void FirstPurchasePanel::FillRewards() {
    const std::vector<int> rows = TabGet::Get_static_reward_data_ORDERIDs(kRewardId);
    // The plain cells take the rows from the first on; the hero's row is never one of them.
    for (std::size_t k = 0; k < rewardItems.size(); ++k) {
        const auto* row = k < rows.size() && k != kHeroRow ? Template::static_reward_data::Tables.Get(rows[k]) : nullptr;
        if (!row || !rewardItems[k]) {
            GameDebug::LogError(fmt::format("first purchase: reward {} has no row {} for a plain cell", kRewardId, k));
            continue;
        }
        rewardItems[k]->initData(ItemNumber(row->ItemId), row->ItemMinNum, true);
    }
    // The size test guards the index, as the table may return fewer rows or none.
    const auto* hero = rows.size() > kHeroRow ? Template::static_reward_data::Tables.Get(rows[kHeroRow]) : nullptr;
    RoleItem* cell = rewardRoleItem.Get();
    if (!hero || !cell) {
        GameDebug::LogError(fmt::format("first purchase: reward {} has no hero row", kRewardId));
        return;
    }
    cell->Init(kHeroItemId, hero->ItemId, 1, hero->ItemQuality);
    if (eng::SceneObject* level = cell->Owner().FindChild("level")) level->SetActive(false);
    if (cell->lvText) cell->lvText->Owner().SetActive(false);
    cell->SetRedDotActive(false);
    cell->setActive = false;
    eng::Button* click = cell->buttonClick.Get();
    if (!click) return;
    // Drops whatever the click did before, so the detail panel is the cell's one action and a
    // second fill would not stack another listener.
    click->OnClickEvent().RemoveAllListeners();
    const eng::Ref<RoleItem> heroRef(cell);
    const eng::Ref<eng::Button> button(click);
    click->OnClickEvent().AddListener([heroRef, button] {
        if (!heroRef || !button) return;
        // Stays off while the detail panel is open, so a second tap cannot open it again; the
        // callback handed to OpenPanel turns it back on, as does the path without a panel.
        button->SetInteractable(false);
        auto* detail = LobbyUIController::FieldComp<RoleInfoPanel>(&LobbyUIController::RoleInfoPanel);
        if (!detail) return ButtonPress::Enable(button);
        detail->OpenPanel(*heroRef, [button] { ButtonPress::Enable(button); });
    });
}

void FirstPurchasePanel::OpenPanel() {
    if (!started_) Start();
    Owner().SetActive(true);
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && Owner().Child(1))
        hub->PopupAni(Owner().Child(1)->GetTransform(), nullptr);
    // Read afresh on each opening and before RefreshView, which picks the button from it.
    status = CachedFirstRecharge();
    RefreshView();
}

void FirstPurchasePanel::RefreshView() {
    if (btn_Buy) {
        if (auto* image = btn_Buy->Owner().GetComp<eng::Image>())
            image->SetMaterial(status == 2 ? RwardItem::LockMaterial() : nullptr);
        btn_Buy->Owner().SetActive(status != 0);
    }
    if (btn_Go) btn_Go->Owner().SetActive(status == 0);
}

// The lobby's entry follows the state: at 1 it stays with its red dot, at 0 it stays without one,
// at 2 it is hidden. The background is refreshed last, once the entry's visibility is settled.
void FirstPurchasePanel::OnClickBtnClose() {
    Owner().SetActive(false);
    LobbyUIController* hub = LobbyUIController::Instance();
    LobbyView* home = hub ? hub->LobbyView.Get() : nullptr;
    if (!home) return;
    if (home->Btn_FirstPurchaseRedDot) home->Btn_FirstPurchaseRedDot->SetActive(status == 1);
    if (home->Btn_FirstPurchase) home->Btn_FirstPurchase->Owner().SetActive(status != 2);
    home->RefreShBtnBG(home->BtnRightBG.Get());
}

void FirstPurchasePanel::OnClickBtnBuy() {
    if (!btn_Buy || !btn_Buy->Interactable()) return;
    const eng::Ref<FirstPurchasePanel> self(this);
    ButtonPress::Play(*btn_Buy, [self] {
        if (!self) return;
        // Only state 1 may send the request; otherwise the button is just given back.
        if (self->status != 1) return ButtonPress::Enable(self->btn_Buy);
        LoadingPanel::Block(true);
        AccountManager::Instance()->ReceiveFirstRechargeReward(
            [self] {
                // The block is lifted before the panel is tested, here and on failure, so the
                // lobby does not stay blocked if the panel has gone meanwhile.
                LoadingPanel::Block(false);
                if (self) self->Claimed();
            },
            // Refused or given up: the claim stays offered.
            [self] {
                LoadingPanel::Block(false);
                if (self) ButtonPress::Enable(self->btn_Buy);
            });
    });
}

// The state changes first, so RefreshView draws the claimed look even when the reply carries no
// reward and no popup opens.
void FirstPurchasePanel::Claimed() {
    status = 2;
    const auto& reply = AccountManager::Instance()->FirstRechargeRewardData;
    const Reward* reward = reply && reply->body ? reply->body->reward.get() : nullptr;
    auto* pop = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
    if (pop && reward) pop->OpenPanel(*reward, 0, nullptr);
    RefreshView();
    if (btn_Buy) btn_Buy->Owner().SetActive(true);  // grey, and it stays disabled
}
