/*
 * Builds the growth fund list and runs its claims and purchases. Build lays out one row per fund
 * level with three cells, and each cell looks up its own reward from the tables. RefreshReward
 * then copies the states in AccountManager's cached fund record into the cells: 0 not claimable, 1
 * claimable, 2 claimed. A tap on a cell shows a tip or sends a claim, and a granted claim is
 * written back into that record so later refreshes agree with it. Purchases go through OrderFlow
 * and end in another RefreshReward, which reads the bought flags in PlayerData. CanGetRewards
 * reads the cells and not the record, so it needs a refresh first.
 */
#include "lobby/shop/GrowthFundView.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/records/OfferRecords.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_fund_data.h"
#include "core/tables/Template/static_fund_level.h"
#include "core/tables/Template/static_item_data.h"
#include "core/tables/Template/static_product_id.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollTrack.h"
#include "engine/ui/ScrollView.h"
#include "lobby/shell/ButtonPress.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shop/OrderFlow.h"
#include "server/http/AccountManager.h"

#include <cstdlib>
#include <string>

namespace {

using W = HudWidgets;

constexpr int kAnalyticsReason = 43;
// kRow is both the height of a row and the step between rows. The content and the level bar are
// kRow times the row count, so changing it rescales the whole list.
constexpr float kRow = 190, kListWidth = 1000, kListHeight = 1240;
constexpr eng::Vec2 kCell{150, 150};
constexpr eng::Color kBarFill{0.35f, 0.8f, 0.45f, 1};
constexpr float kColumns[3] = {-300, 150, 380};  // free, tier 2, tier 3; the level column at -100

// Null until the reply, its body and the fund record are all there. The pointer looks into data
// that AccountManager holds, so fetch it again in each callback instead of keeping it.
GrowthFund* CachedFund() {
    const auto& data = AccountManager::Instance()->GrowthFundData;
    return data && data->body && data->body->growthFund ? data->body->growthFund.get() : nullptr;
}

// Tier 1 needs no purchase. For tiers 2 and 3 a true IsLock flag means bought, despite its name.
// Any other number counts as not bought.
bool Bought(int32_t tier) {
    return tier == 1 || (tier == 2 && PlayerData::IsLockGrowthFund2) || (tier == 3 && PlayerData::IsLockGrowthFund3);
}

// Returns the address of the list handle inside the record. The handle itself may still be empty,
// so callers test it before indexing. Any tier other than 1 or 2 gets the third list.
eng::List<int32_t>* TierList(GrowthFund& fund, int32_t tier) {
    return tier == 1 ? &fund.firstAward : tier == 2 ? &fund.secondAward : &fund.thirdAward;
}

// Does nothing when there is no lobby or the lobby view is not set, so reply callbacks may call it
// at any time.
void RefreshLobbyDot() {
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && hub->LobbyView)
        hub->LobbyView->RefreshGrowthFundBtnShown();
}

// Goes from the fund row to its product row and takes the price there. If either row is missing
// the text is empty and the buy button shows no price.
std::string Price(int32_t fundRow) {
    const auto* fund = Template::static_fund_data::Tables.Get(fundRow);
    const auto* product = fund ? Template::static_product_id::Tables.Get(fund->ProductId) : nullptr;
    return product ? "\xEF\xBF\xA5" + product->TaptapPrice : std::string();  // ￥
}

}  // namespace

// --- cell ---------------------------------------------------------------------------------

GrowthFundItem* GrowthFundItem::Build(eng::SceneObject& cell, int32_t orderId, int32_t payType) {
    // orderId and payType must be set before Start runs at the end, because Start picks the reward
    // by them.
    auto* item = cell.AddComp<GrowthFundItem>();
    item->orderId = orderId;
    item->payType = payType;
    item->img_bg = W::Picture("img_bg", &cell, {0, 0}, kCell);
    item->img_icon = W::Picture("img_icon", &cell, {0, 8}, {100, 100});
    item->text_value = W::Text("text_value", &cell, {0, -52}, {150, 40}, 30);
    item->img_tipGet = &W::Picture("img_tipGet", &cell, {55, 55}, {36, 36}, {0.95f, 0.2f, 0.2f, 1})->Owner();
    item->img_Get = &W::Picture("img_Get", &cell, {0, 0}, kCell, {0, 0, 0, 0.6f})->Owner();
    W::Text("Text", item->img_Get.Get(), {0, 0}, kCell, 60, "\u2713");
    eng::Image* lock = W::Picture("img_lock", &cell, {0, 0}, kCell, {0.1f, 0.1f, 0.1f, 0.7f});
    lock->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/fund_lock", kCell));
    item->img_lock = &lock->Owner();
    // A fully transparent picture over the whole cell takes the taps. Locked and claimed cells
    // keep it too, which is how a locked cell can still answer with a tip.
    eng::Image* click = W::Picture("btn_click", &cell, {0, 0}, kCell, {1, 1, 1, 0});
    click->SetRaycastTarget(true);
    item->btn_click = click->Owner().AddComp<eng::Button>();
    item->img_tipGet->SetActive(false);
    item->img_Get->SetActive(false);
    // Paid cells start locked. RefreshReward skips the tracks that are not bought, so this first
    // setting is what keeps their lock visible until the purchase.
    item->img_lock->SetActive(payType != 1);
    const eng::Ref<GrowthFundItem> self(item);
    item->btn_click->OnClickEvent().AddListener([self] {
        LobbyUIController* hub = LobbyUIController::Instance();
        if (!self || !self->btn_click) return;
        // A second tap during the press sends nothing.
        self->btn_click->SetInteractable(false);
        // Runs when the press animation ends, or at once without a lobby. The cell may be gone by
        // then, so it is tested again. The button is enabled before btnClickEvent, which turns it
        // off once more if it sends a claim.
        auto act = [self] {
            if (!self) return;
            ButtonPress::Enable(self->btn_click);
            self->btnClickEvent();
        };
        if (hub)
            hub->ClickAni(self->GetTransform(), act);
        else
            act();
    });
    item->Start();
    return item;
}

// Chooses the reward id by tier, then shows the first row of that reward. A reward with several
// rows is still shown as its first one. Without a fund level row the cell stays blank, and without
// reward rows the id is logged.
void GrowthFundItem::Start() {
    const auto* row = Template::static_fund_level::Tables.Get(orderId);
    if (!row) return;
    const int32_t reward = payType == 1 ? row->Reward1 : payType == 2 ? row->Reward2 : row->Reward3;
    const std::vector<int> rows = TabGet::Get_static_reward_data_ORDERIDs(reward);
    const auto* first = rows.empty() ? nullptr : Template::static_reward_data::Tables.Get(rows.front());
    if (!first) {
        GameDebug::LogError("growth fund: no reward rows " + std::to_string(reward));
        return;
    }
    // The table keeps the item id as text. atoi gives 0 for text that is not a number, and
    // initData then looks up item 0.
    initData(std::atoi(first->ItemId.c_str()), first->ItemMaxNum, first->ItemQuality);
}

void GrowthFundItem::initData(int32_t itemId, int32_t number, int32_t qualityType) {
    ItemId = itemId;
    Number = number;
    QualityType = qualityType;
    // An item missing from the table leaves the icon as it was, while the background and the
    // amount are still set.
    if (const auto* item = Template::static_item_data::Tables.Get(itemId); item && img_icon) {
        img_icon->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/" + item->Pic, {100, 100}));
        if (itemId == 2) img_icon->SetNativeSize();
    }
    if (img_bg) img_bg->SetSprite(UIConst::GetQualityTypeSpriteBg(1, QualityType));
    if (text_value) text_value->SetText("x" + std::to_string(number));
}

bool GrowthFundItem::TierBought() const { return Bought(payType); }

// A missing row gives 0, so the level test in RefreshView and TipOf passes for any player level of
// 0 or more.
int32_t GrowthFundItem::Level() const {
    const auto* row = Template::static_fund_level::Tables.Find(orderId);
    return row ? row->Level : 0;
}

// Sets the state and then the marks that depend on it. On a level-up, a cell not yet claimed
// ignores newStatus and works out its state here: with Level 10, a player at level 12 gets 1 on a
// bought tier and 0 on an unbought one. A claimed cell takes newStatus even then, so the cached
// record must hold 2 for it.
void GrowthFundItem::RefreshView(int32_t newStatus, bool isUpLevel) {
    if (isUpLevel && status != 2) {
        status = PlayerData::PlayerLevel >= Level() ? 1 : 0;
        if (!TierBought()) status = 0;
    } else {
        status = newStatus;
    }
    // The amount is hidden once claimed, when the check mark covers the cell.
    if (text_value) text_value->Owner().SetActive(status != 2);
    if (img_tipGet) img_tipGet->SetActive(status == 1);
    if (img_Get) img_Get->SetActive(status == 2);
    if (img_lock) img_lock->SetActive(!TierBought());
}

// The purchase is tested before the level, so a cell that lacks both shows the locked tip.
int32_t GrowthFundItem::TipOf() const {
    if (!TierBought()) return kLockedTip;
    if (PlayerData::PlayerLevel < Level()) return kLevelTip;
    return 0;
}

// State 2 ignores the tap, 0 shows a tip, and 1 sends the claim. The state changes in the success
// callback and not here, so a failed request leaves the cell claimable.
void GrowthFundItem::btnClickEvent() {
    if (status == 2) return;
    if (status == 0) {
        const int32_t tip = TipOf();
        LobbyUIController* hub = LobbyUIController::Instance();
        if (tip && hub) hub->OpenOtherTip(tip, nullptr);
        return;
    }
    if (status != 1 || !btn_click) return;
    // Off until the reply, so one claim is sent at a time. Both callbacks enable the button again.
    btn_click->SetInteractable(false);
    const eng::Ref<GrowthFundItem> self(this);
    // Held apart from self, because the failure callback needs just the button and the success
    // callback enables it even when the cell is gone.
    const eng::Ref<eng::Button> button = btn_click;
    AccountManager::Instance()->ReceiveGrowthFundAward(
        std::to_string(payType), std::to_string(orderId),
        [self, button] {
            // Read from AccountManager when the reply arrives. An empty reply gives no reward: the
            // cell still becomes claimed, but nothing is recorded by AnalysisGet and no reward
            // panel opens.
            const auto& reply = AccountManager::Instance()->GrowthFundAwardData;
            const eng::Shared<::Reward> reward = reply && reply->body ? reply->body->reward : nullptr;
            if (self) {
                self->status = 2;
                // Writes the claim into the cached record as well, so the next RefreshReward does
                // not bring the cell back as claimable. orderId counts from 1 and the list from 0:
                // row 3 is entry 2. An id outside the list is skipped.
                if (GrowthFund* fund = CachedFund())
                    if (eng::List<int32_t>* list = TierList(*fund, self->payType);
                        *list && self->orderId >= 1 && std::size_t(self->orderId) <= (*list)->size())
                        (**list)[std::size_t(self->orderId - 1)] = 2;
                if (reward) PlayerData::AnalysisGet(*reward, kAnalyticsReason);
                self->RefreshView(2, false);
            }
            // Outside the test on self, so the lobby dot and the reward panel follow even if the
            // cell was destroyed while waiting.
            RefreshLobbyDot();
            if (auto* pop = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
                pop && reward)
                pop->OpenPanel(*reward, RewardOnLobbyPanel::Guide{0}, nullptr);
            ButtonPress::Enable(button);
        },
        [button] { ButtonPress::Enable(button); });
}

// --- view ---------------------------------------------------------------------------------

GrowthFundView* GrowthFundView::Build(eng::SceneObject& view) {
    W::Backdrop(view, {0.1f, 0.12f, 0.16f, 1});
    auto* v = view.AddComp<GrowthFundView>();
    v->lock_Sprite = eng::Sprite::LoadOrPlaceholder("UI/fund_level_reached", {90, 90});
    W::Text("Title", &view, {0, 840}, {800, 90}, 56,
            MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID("sys_6")));
    v->btn_exit = W::Button("btn_exit", &view, {-440, 840}, {140, 100}, "<", {0.95f, 0.78f, 0.3f, 1});

    eng::SceneObject* head = &W::Node("Head", &view, {0, 690}, {1000, 180})->Owner();
    W::Text("Free", head, {kColumns[0], 40}, {220, 60}, 36, "Free");
    // btn_buy1 stands over column 1 and sells tier 2; btn_buy2 stands over column 2 and sells tier
    // 3. The number in the button's name is one less than its tier.
    v->btn_buy1 = W::Button("btn_buy1", head, {kColumns[1], 0}, {210, 150}, "", {0.95f, 0.65f, 0.2f, 1});
    v->tex_Price1 = W::Text("tex_Price1", &v->btn_buy1->Owner(), {0, 0}, {210, 150}, 40);
    v->btn_buy2 = W::Button("btn_buy2", head, {kColumns[2], 0}, {210, 150}, "", {0.85f, 0.4f, 0.85f, 1});
    v->tex_Price2 = W::Text("tex_Price2", &v->btn_buy2->Owner(), {0, 0}, {210, 150}, 40);

    eng::RectNode* scrollRect = W::Node("Scroll", &view, {0, -60}, {kListWidth, kListHeight});
    scrollRect->Owner().AddComp<eng::RectMask>();
    const std::vector<int32_t> rows = Template::static_fund_level::Tables.Keys();
    eng::RectNode* content = W::Node("Content", &scrollRect->Owner(), {0, 0}, {kListWidth, kRow * float(rows.size())});
    // Anchored and pivoted at the top edge, so the list hangs from its first level.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    // Rows are placed from the top down by their centres. With 10 rows the content is 1900 high
    // and top is 950, so the first row sits at 855 and the second at 665.
    const float top = kRow * float(rows.size()) / 2;
    eng::Image* track =
        W::Bar("Track", "img_bar", &content->Owner(), {-100, 0}, {24, kRow * float(rows.size())}, kBarFill, 0);
    track->SetFillMethod(eng::FillMethod::Vertical);
    track->SetFillOrigin(1);  // from the first level, at the top
    v->img_bar = track;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float y = top - kRow * (float(i) + 0.5f);
        const int32_t orderId = int32_t(i + 1);  // cell i pairs with entry i of the server's lists
        eng::SceneObject* row =
            &W::Node("Row" + std::to_string(i + 1), &content->Owner(), {0, y}, {kListWidth, kRow})->Owner();
        eng::Image* marker = W::Picture("imgLevel", row, {-100, 0}, {90, 90}, {0.3f, 0.32f, 0.4f, 1});
        // The level text is read by table key, while the cells use orderId, the position counted
        // from 1. Both name the same fund level as long as the keys run 1, 2, 3 and so on.
        const auto* level = Template::static_fund_level::Tables.Find(rows[i]);
        W::Text("Level", &marker->Owner(), {0, 0}, {90, 90}, 34, level ? std::to_string(level->Level) : "");
        v->imgLevels.push_back(marker);
        // Column t holds tier t + 1. Each vector gets one cell per row, so its index matches the
        // index in the server's list for that tier.
        std::vector<eng::Ref<GrowthFundItem>>* tracks[3] = {&v->freeRewards, &v->pay1Rewards, &v->pay2Rewards};
        const char* names[3] = {"free", "pay1", "pay2"};
        for (int t = 0; t < 3; ++t) {
            eng::SceneObject* cell = &W::Node(names[t], row, {kColumns[t], 0}, kCell)->Owner();
            tracks[t]->push_back(GrowthFundItem::Build(*cell, orderId, t + 1));
        }
    }
    auto* scroll = scrollRect->Owner().AddComp<eng::ScrollView>();
    scroll->SetContent(content);
    scroll->SetAxes(false, true);
    eng::Image* barTrack =
        W::Picture("bar", &view, {kListWidth / 2 + 20, -60}, {16, kListHeight}, {0.2f, 0.22f, 0.3f, 1});
    v->bar = barTrack->Owner().AddComp<eng::ScrollTrack>();
    v->bar->SetDirection(eng::TrackDirection::BottomToTop);
    eng::RectNode* handle = W::Node("Handle", &barTrack->Owner(), {0, 0}, {16, 120});
    handle->Owner().AddComp<eng::Image>()->SetColor({0.6f, 0.65f, 0.8f, 1});
    v->bar->SetHandleRect(handle);
    scroll->SetVerticalScrollbar(v->bar.Get());

    // The tier number is also the key of the fund table row, here and in BuyTier, so the price
    // shown and the product ordered come from the same row.
    if (v->tex_Price1) v->tex_Price1->SetText(Price(2));
    if (v->tex_Price2) v->tex_Price2->SetText(Price(3));
    const eng::Ref<GrowthFundView> self(v);
    // OnEnabled asks for this method by its text name through CallLater, so the two strings must
    // stay equal.
    v->RegisterMethod("SetValue", [self] {
        if (self) self->SetValue();
    });
    // The exit button is enabled before closing, because CloseView just hides the view and the
    // same button is used at the next opening. The buy buttons are not enabled here; BuyTier
    // decides that when the order ends.
    ButtonPress::Wire(*v->btn_exit, [self] {
        if (!self) return;
        ButtonPress::Enable(self->btn_exit);
        self->CloseView();
    });
    ButtonPress::Wire(*v->btn_buy1, [self] {
        if (self) self->btnBuy1Event();
    });
    ButtonPress::Wire(*v->btn_buy2, [self] {
        if (self) self->btnBuy2Event();
    });
    return v;
}

GrowthFundView* GrowthFundView::Instance() {
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub ? hub->GrowthFundView.Get() : nullptr;
}

// Starts from the table lookup, then lets each reached row overwrite the result with its position.
// If three rows asked for levels 5, 10 and 15, a player at level 12 would get 2. There is no early
// exit, so the last reached row wins.
int32_t GrowthFundView::IndexOf(int32_t playerLevel) {
    int32_t found = TabGet::Get_static_fund_level_ORDERID(playerLevel);
    const std::vector<int32_t>& keys = Template::static_fund_level::Tables.Keys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (const auto* row = Template::static_fund_level::Tables.Find(keys[i]); row && playerLevel >= row->Level)
            found = int32_t(i + 1);
    return found;
}

// Runs at each opening. The level markers and buy buttons are brought up to date each time, but
// the cells are refreshed here just once; afterwards they change through RefreshReward or a claim.
void GrowthFundView::OnEnabled() {
    index = IndexOf(PlayerData::PlayerLevel);
    if (index > 0) {
        // Marks the first index levels as reached. The second test keeps the loop within the
        // markers that were built.
        for (int32_t i = 0; i < index && std::size_t(i) < imgLevels.size(); ++i)
            if (imgLevels[std::size_t(i)]) imgLevels[std::size_t(i)]->SetSprite(lock_Sprite);
        // Skipped at index 0, where FillOf would give a negative fill.
        CallLater("SetValue", 0.2f);
    }
    if (isFrist) RefreshReward(false);
    if (btn_buy1) btn_buy1->SetInteractable(!PlayerData::IsLockGrowthFund2);
    if (btn_buy2) btn_buy2->SetInteractable(!PlayerData::IsLockGrowthFund3);
}

// Moves the level bar and the scroll position together. At index 3 the fill is 0.18 and the
// scrollbar goes to 0.82; at index 1 they are 0 and 1, the top of the list.
void GrowthFundView::SetValue() {
    const float fill = FillOf(index);
    if (img_bar) img_bar->SetFillAmount(fill);
    if (bar) bar->SetValue(1 - fill);
}

void GrowthFundView::RefreshReward(bool isUpLevel) {
    ++refreshCount_;
    // Cleared here and not in OnEnabled, so a refresh called before the first opening also counts
    // as the first one.
    isFrist = false;
    GrowthFund* fund = CachedFund();
    const auto refresh = [&](std::vector<eng::Ref<GrowthFundItem>>& cells, const eng::List<int32_t>& states) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i]) continue;
            // A list shorter than the cells: the rest stays as the server last said (nothing).
            const int32_t state = states && i < states->size() ? (*states)[i] : 0;
            cells[i]->RefreshView(state, isUpLevel);
        }
    };
    // Without a fund record the states are empty and the cells are refreshed with 0.
    refresh(freeRewards, fund ? fund->firstAward : nullptr);
    // The flag is read at each refresh, so the first refresh after a purchase reaches the paid
    // cells and takes their lock off.
    if (PlayerData::IsLockGrowthFund2) refresh(pay1Rewards, fund ? fund->secondAward : nullptr);
    if (PlayerData::IsLockGrowthFund3) refresh(pay2Rewards, fund ? fund->thirdAward : nullptr);
    RefreshLobbyDot();
}

// Looks for a cell in state 1, counting a paid track just when it is bought. Cells start at 0, so
// the answer is false until a refresh has filled them.
bool GrowthFundView::CanGetRewards() {
    const GrowthFundView* view = Instance();
    if (!view) return false;
    const auto any = [](const std::vector<eng::Ref<GrowthFundItem>>& cells) {
        for (const auto& c : cells)
            if (c && c->status == 1) return true;
        return false;
    };
    return any(view->freeRewards) || (PlayerData::IsLockGrowthFund2 && any(view->pay1Rewards)) ||
           (PlayerData::IsLockGrowthFund3 && any(view->pay2Rewards));
}

// Hides the view first, which works without a lobby, then brings back the lobby's bottom buttons
// and top info and opens the battle view.
void GrowthFundView::CloseView() {
    Owner().SetActive(false);
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub) return;
    if (hub->DownBtns) hub->DownBtns->Owner().SetActive(true);
    if (hub->TopInfos) hub->TopInfos->Owner().SetActive(true);
    hub->OpenView(ViewType::Battle);
}

void GrowthFundView::btnBuy1Event() { BuyTier(2); }
void GrowthFundView::btnBuy2Event() { BuyTier(3); }

// Takes tier 2 or 3. The button and the closing step are captured by themselves, so the loading
// panel is closed even when the view is gone before the order ends.
void GrowthFundView::BuyTier(int32_t tier) {
    const eng::Ref<eng::Button> button = tier == 2 ? btn_buy1 : btn_buy2;
    const auto* fund = Template::static_fund_data::Tables.Get(tier);
    const auto done = [button] {
        if (LobbyUIController* hub = LobbyUIController::Instance(); hub && hub->LoadingPanel)
            hub->LoadingPanel->ClosePanel();
    };
    // Without a fund row no order starts, so the cleanup that the callbacks would do is done here.
    if (!fund) {
        done();
        ButtonPress::Enable(button);
        return;
    }
    const eng::Ref<GrowthFundView> self(this);
    OrderFlow::Start(
        fund->ProductId,
        [self, done, button, tier] {
            done();
            if (!self) return;
            // Comes after the order succeeded and depends on the bought flag in PlayerData: with
            // the flag set, the new track is refreshed and the button below stays off.
            self->RefreshReward(false);
            // A bought tier sells no more.
            if (button)
                button->SetInteractable(!(tier == 2 ? PlayerData::IsLockGrowthFund2 : PlayerData::IsLockGrowthFund3));
        },
        [done, button] {
            done();
            ButtonPress::Enable(button);
        });
}
