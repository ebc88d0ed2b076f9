/*
 * Shows packs from the product table on a daily, a weekly and a monthly tab, with a track of
 * reward steps under the daily one. Build makes a cell for each deal row, and Fill pairs rows,
 * cells and the server's entries by position within a tab, so these three orders have to agree. A
 * cell claims its pack through an ad or an order, then updates its own counters, the cached deal
 * data and the view. The view and the cells share that cache, so a change made in just one place
 * would be lost or contradicted at the next Fill.
 */
#include "lobby/shop/DailyDealView.h"

#include "battle/flow/HudWidgets.h"
#include "core/records/OfferRecords.h"
#include "core/services/AdManager.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_mission_reward.h"
#include "core/tables/Template/static_product_data.h"
#include "core/tables/Template/static_product_id.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/activities/MissionPanel.h"
#include "lobby/shell/ButtonPress.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/RwardItem.h"
#include "lobby/shop/OrderFlow.h"
#include "server/http/AccountManager.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using W = HudWidgets;

constexpr int kDealType = 3;  // ProductType of the deal rows
// The tab titles are consecutive texts: 892 daily, 893 weekly, 894 monthly. Build and HideAndShow
// reach the later two by adding to the first.
constexpr int kDiscountText = 818, kSoldOutText = 860, kFirstTitleText = 892;
constexpr int kAdPay = 2;
constexpr eng::Vec2 kCell{460, 460};
constexpr eng::Color kCellBg{0.2f, 0.23f, 0.36f, 1};
constexpr eng::Color kTrackFill{0.95f, 0.75f, 0.2f, 1};

// Points into the cached reply and is no copy, so writing through it changes what later calls
// read. The callers ask again each time instead of keeping the pointer, since a new reply may
// replace the data.
DiscountsGiftPackage* CachedDeals() {
    const auto& data = AccountManager::Instance()->DailyDealData;
    return data && data->body && data->body->DiscountsGiftPackage ? data->body->DiscountsGiftPackage.get() : nullptr;
}

void Show(eng::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

void CloseOverlay() {
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && hub->LoadingPanel)
        hub->LoadingPanel->ClosePanel();
}

// The reward pop-up for `reward`, `closed` when it goes; at once without a pop-up.
void OpenReward(const eng::Shared<::Reward>& reward, std::function<void()> closed) {
    auto* pop = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
    if (pop && reward) {
        pop->OpenPanel(*reward, 0, std::move(closed));
        return;
    }
    // The callback usually gives a button back, so it has to run even when there is no pop-up or
    // no reward.
    if (closed) closed();
}

// The first static_reward_data rows of group `rewardId`, in row order.
std::vector<const Template::static_reward_data*> RewardRows(int32_t rewardId) {
    std::vector<const Template::static_reward_data*> rows;
    for (int id : TabGet::Get_static_reward_data_ORDERIDs(rewardId))
        if (const auto* row = Template::static_reward_data::Tables.Get(id)) rows.push_back(row);
    return rows;
}

// The deal rows of `subtype` in table order.
std::vector<int32_t> DealRows(int32_t subtype) {
    std::vector<int32_t> rows;
    // Fill walks the same keys with the same tests, so the number of rows found here is the number
    // of cells that it needs.
    for (int32_t key : Template::static_product_data::Tables.Keys()) {
        const auto* row = Template::static_product_data::Tables.Get(key);
        if (row && row->ProductType == kDealType && row->ProductSubtype == subtype) rows.push_back(key);
    }
    return rows;
}

// "a|b|c" as numbers.
std::vector<int32_t> Numbers(const std::string& text) {
    std::vector<int32_t> out;
    std::size_t at = 0;
    // Running up to and including the end keeps an empty last field: "3|5|" gives 3, 5, 0 and an
    // empty text gives a single 0. A field that is not a number also counts as 0.
    while (at <= text.size()) {
        const std::size_t bar = text.find('|', at);
        out.push_back(std::atoi(text.substr(at, bar == std::string::npos ? std::string::npos : bar - at).c_str()));
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    return out;
}

std::string Price(int32_t purchaseId) {
    const auto* product = Template::static_product_id::Tables.Get(purchaseId);
    if (!product) {
        GameDebug::LogError("deals: no product row " + std::to_string(purchaseId));
        return "";
    }
    return "\xEF\xBF\xA5" + product->TaptapPrice;  // ￥
}

// Seconds from `now` to 00:00 local of the first day of the next month.
int64_t ToNextMonth(int64_t now) {
    const time_t t = time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // The first day exists in any month; keeping day 31 would push 31 January past February into
    // March.
    local.tm_mday = 1;
    // In December this yields month 12, which mktime turns into January of the next year. On 30
    // June at 23:00 the result is 3600 seconds.
    local.tm_mon += 1;
    // Lets mktime work out daylight saving for the target day, which may differ from today's.
    local.tm_isdst = -1;
    return std::llabs(int64_t(std::mktime(&local)) - now);
}

eng::Button* TabButton(const char* name, eng::SceneObject* parent, float x, const std::string& caption,
                       const eng::SpriteRef& sprite) {
    eng::Image* image = W::Picture(name, parent, {x, 0}, {320, 110});
    image->SetSprite(sprite);
    // The image catches the taps for the button that is added to it.
    image->SetRaycastTarget(true);
    auto* button = image->Owner().AddComp<eng::Button>();
    W::Text("Text", &image->Owner(), {0, 0}, {320, 110}, 40, caption)->SetColor(eng::kBlack);
    // RefreshView looks this dot up by name, so the name must stay the same in both places.
    W::Picture("RedPoint", &image->Owner(), {140, 40}, {36, 36}, {0.95f, 0.2f, 0.2f, 1})->Owner().SetActive(false);
    return button;
}

}  // namespace

// --- cell ---------------------------------------------------------------------------------

DailyDealItem* DailyDealItem::Build(eng::SceneObject& cell) {
    RwardItem::Register();
    auto* item = cell.AddComp<DailyDealItem>();
    eng::Image* bg = W::Picture("btn_Select", &cell, {0, 0}, kCell, kCellBg);
    bg->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/deal_cell", kCell));
    bg->SetRaycastTarget(true);
    item->btn_Select = bg->Owner().AddComp<eng::Button>();
    eng::SceneObject* tip = &W::Picture("TipBg", &cell, {-150, 195}, {150, 60}, {0.9f, 0.3f, 0.25f, 1})->Owner();
    // InitData hides the badge through this label's parent, so the label has to remain a direct
    // child of the badge.
    item->tex_Tip = W::Text("tex_Tip", tip, {0, 0}, {150, 60}, 28);
    eng::SceneObject* list = &W::Node("rewards", &cell, {0, 30}, {420, 140})->Owner();
    for (int k = 0; k < kRewardCells; ++k)
        if (RwardItem* r = RwardItem::Make(RwardItem::kTemplate, *list)) {
            // The first three icons stand at -135, 0 and 135.
            r->GetTransform().SetLocalPosition({float(k - 1) * 135, 0, 0});
            item->rewards.push_back(r);
        }
    item->tex_Price = W::Text("tex_Price", &cell, {0, -160}, {400, 80}, 44);
    // Stands at the same place as the price. InitData leaves the price text empty for a pack that
    // has ad uses, so the two do not overlap.
    item->obj_Ads = &W::Picture("obj_Ads", &cell, {0, -160}, {200, 80}, {0.3f, 0.75f, 0.4f, 1})->Owner();
    W::Text("Text", item->obj_Ads.Get(), {0, 0}, {200, 80}, 36, "AD \xE2\x96\xB6");
    item->obj_Got = &W::Picture("obj_Got", &cell, {0, 0}, kCell, {0, 0, 0, 0.6f})->Owner();
    W::Text("Text", item->obj_Got.Get(), {0, 0}, {400, 100}, 48, MultilingualManager::GetValue(kSoldOutText));
    item->obj_RedPoint = &W::Picture("obj_RedPoint", &cell, {205, 205}, {40, 40}, {0.95f, 0.2f, 0.2f, 1})->Owner();
    item->obj_Ads->SetActive(false);
    item->obj_Got->SetActive(false);
    item->obj_RedPoint->SetActive(false);
    const eng::Ref<DailyDealItem> self(item);
    item->btn_Select->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnSelect();
    });
    return item;
}

// Finds this cell's counters in the cached data by tab and position, and returns pointers so that
// a claim can write to them. The three pointers are set together or are all null, which is why
// callers test just the one they use.
DailyDealItem::Counters DailyDealItem::Entry() const {
    DiscountsGiftPackage* deals = CachedDeals();
    if (!deals) return {};
    // The three lists share one entry shape.
    const auto pick = [this](const auto& list) -> Counters {
        // The index, the list and the entry itself are checked, because the server's list may be
        // shorter than the table's rows or have gaps.
        if (!list || Index < 0 || std::size_t(Index) >= list->size() || !(*list)[std::size_t(Index)]) return {};
        auto& e = *(*list)[std::size_t(Index)];
        return {&e.totallyFree, &e.watchAds, &e.currencyPay};
    };
    if (Type == 1) return pick(deals->dailyGiftPackage);
    if (Type == 2) return pick(deals->weeklyGiftPackage);
    return pick(deals->monthlyGiftPackage);
}

void DailyDealItem::InitData(int32_t orderId, int32_t type, int32_t index, bool test) {
    // Index and Type have to be set before Entry is called below, since it finds the counters
    // through them.
    Index = index;
    Type = type;
    OrderId = orderId;
    const auto* row = Template::static_product_data::Tables.Get(orderId);
    // With test set, the counters stay as they were and the cache is not asked.
    if (!test) {
        if (const Counters entry = Entry(); entry.totallyFree) {
            Free = *entry.totallyFree;
            Ads = *entry.watchAds;
            currencyPay = *entry.currencyPay;
        } else {
            // No counters for this pack: nothing is offered.
            GameDebug::LogError("deals: no server entry " + std::to_string(index) + " of tab " + std::to_string(type));
            Free = Ads = currencyPay = 0;
        }
    }
    // The first cell of a tab shows no discount badge; the badge is the label's parent, so both go
    // together.
    if (tex_Tip && tex_Tip->Owner().Parent()) tex_Tip->Owner().Parent()->SetActive(index != 0);
    if (!row) {
        GameDebug::LogError("deals: no product row " + std::to_string(orderId));
        RefreshView();
        return;
    }
    if (tex_Price) tex_Price->SetText(row->FreeAdsTimes == 0 ? Price(row->PurchaseId) : std::string());
    if (tex_Tip) tex_Tip->SetText(row->Rebate + MultilingualManager::GetValue(kDiscountText));
    const auto rows = RewardRows(row->Reward);
    for (std::size_t k = 0; k < rewards.size(); ++k) {
        if (!rewards[k]) continue;
        // Icons without a reward row are hidden: with two rows the third icon goes. Rows beyond
        // the number of icons are not shown.
        rewards[k]->Owner().SetActive(k < rows.size());
        if (k < rows.size()) rewards[k]->initData(std::atoi(rows[k]->ItemId.c_str()), rows[k]->ItemMinNum, false);
    }
    RefreshView();
}

// Derives the look from the three counters alone, so it can be called after any change to them.
// With Ads at 1 the cell shows the red dot and the ad badge; with all three at 0 it shows the
// sold-out cover and hides the price.
void DailyDealItem::RefreshView() {
    Show(obj_RedPoint.Get(), Ads != 0);
    const bool none = Free == 0 && Ads == 0 && currencyPay == 0;
    if (btn_Select)
        if (auto* image = btn_Select->Owner().GetComp<eng::Image>()) {
            LobbyUIController* hub = LobbyUIController::Instance();
            // A sold-out cell takes the hub's lock material; null clears it again when the pack is
            // on offer.
            image->SetMaterial(none && hub ? hub->LOCK_material : nullptr);
        }
    Show(obj_Got.Get(), none);
    Show(obj_Ads.Get(), Ads != 0 && !none);
    if (tex_Price) tex_Price->Owner().SetActive(!none);
}

void DailyDealItem::Enable() {
    if (btn_Select) btn_Select->SetInteractable(true);
}

void DailyDealItem::OnClickBtnSelect() {
    if (!btn_Select) return;
    // Off for the whole claim, so a second tap cannot start another. The ways out of Claim give
    // the button back through Enable, and a new branch there has to do the same.
    btn_Select->SetInteractable(false);
    const eng::Ref<DailyDealItem> self(this);
    auto then = [self] {
        if (self) self->Claim();
    };
    if (LobbyUIController* hub = LobbyUIController::Instance())
        hub->ClickAni(GetTransform(), then);
    else
        then();
}

void DailyDealItem::Claim() {
    const eng::Ref<DailyDealItem> self(this);
    const auto* row = Template::static_product_data::Tables.Get(OrderId);
    if (!row) {
        GameDebug::LogError("deals: no product row " + std::to_string(OrderId));
        Enable();
        return;
    }
    const auto enable = [self] {
        if (self) self->Enable();
    };
    // Ads come first: a pack with both an ad use and a paid use left plays the ad.
    if (Ads != 0) {
        // Registered before IsVip is called, so a failure during that call already gives the
        // button back.
        AdManager::FailAction(enable);
        const int32_t productId = row->ProductId;
        AdManager::IsVip(DailyDealView::kAdPlacement, [self, productId, enable] {
            AccountManager::Instance()->DailyDealReward(
                productId, kAdPay,
                [self, enable] {
                    const auto& reply = AccountManager::Instance()->DailyDealRewardData;
                    if (self) {
                        self->Ads = 0;
                        // The cached counter is cleared along with the cell's own; otherwise the
                        // next Fill would offer the ad again.
                        if (const Counters entry = self->Entry(); entry.watchAds) *entry.watchAds = 0;
                        self->RefreshView();
                        // The tab's red dot depends on the first cell, so the view has to redraw
                        // as well.
                        if (DailyDealView* view = DailyDealView::Instance()) view->RefreshView();
                    }
                    // Outside the test of the cell, so the reward is shown even if the cell is
                    // gone. The button comes back when the pop-up closes.
                    OpenReward(reply && reply->body ? reply->body->reward : nullptr, enable);
                },
                [enable] { enable(); });
        });
        return;
    }
    if (Free == 0 && currencyPay == 0) {
        if (LobbyUIController* hub = LobbyUIController::Instance())
            hub->OpenOtherTip(kSoldOutText, enable);
        else
            enable();
        return;
    }
    if (currencyPay == 0) {
        // A free claim only: no request claims it; the button stays usable.
        GameDebug::LogError("deals: pack " + std::to_string(OrderId) + " has only a free claim");
        Enable();
        return;
    }
    // Daily packs alone move the reward track forward.
    const bool daily = row->ProductSubtype == 1;
    OrderFlow::Start(
        row->PurchaseId,
        [self, daily, enable] {
            CloseOverlay();
            const auto& reply = AccountManager::Instance()->OrderUpdatedData;
            // Tells whether the delivery brought new counters. If so, the whole view is filled
            // again; if not, the purchase is booked locally.
            const bool carried = reply && reply->body && reply->body->DiscountsGiftPackage;
            if (self) {
                DailyDealView* view = DailyDealView::Instance();
                self->currencyPay = 0;
                if (carried && view) {
                    // The server's counters came with the delivery: show those.
                    view->Fill();
                } else {
                    // Must come before the cached counter below is cleared. RefreshBuyCount takes
                    // a cached daily counter of 0 as an earlier purchase of the day, so clearing
                    // first would make this purchase hide itself and the track would not move.
                    if (daily && view) view->RefreshBuyCount(1);
                    if (const Counters entry = self->Entry(); entry.currencyPay) *entry.currencyPay = 0;
                    self->RefreshView();
                }
            }
            OpenReward(reply && reply->body ? reply->body->reward : nullptr, enable);
        },
        [enable] {
            // A failed order leaves the counters alone; the overlay goes and the pack can be tried
            // again.
            CloseOverlay();
            enable();
        });
}

// --- view ---------------------------------------------------------------------------------

DailyDealView* DailyDealView::Build(eng::SceneObject& view) {
    W::Backdrop(view, {0.1f, 0.1f, 0.18f, 1});
    auto* v = view.AddComp<DailyDealView>();
    // Both sprites are loaded before the tab buttons, which are created with the unselected one.
    v->select = eng::Sprite::LoadOrPlaceholder("UI/deal_tab_select", {320, 110});
    v->unSelect = eng::Sprite::LoadOrPlaceholder("UI/deal_tab_unselect", {320, 110});
    W::Text("Title", &view, {0, 760}, {800, 90}, 56,
            MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID("sys_16")));
    v->btn_Exit = W::Button("btn_Exit", &view, {-440, 760}, {140, 100}, "<", {0.95f, 0.78f, 0.3f, 1});

    eng::SceneObject* tabs = &W::Node("Tabs", &view, {0, 630}, {1040, 120})->Owner();
    v->btn_Daily = TabButton("btn_Daily", tabs, -340, MultilingualManager::GetValue(kFirstTitleText), v->unSelect);
    v->btn_Weekly = TabButton("btn_Weekly", tabs, 0, MultilingualManager::GetValue(kFirstTitleText + 1), v->unSelect);
    v->btn_Monthly =
        TabButton("btn_Monthly", tabs, 340, MultilingualManager::GetValue(kFirstTitleText + 2), v->unSelect);
    v->tex_Title = W::Text("tex_Title", &view, {-220, 520}, {560, 70}, 44);
    v->tex_Time = W::Text("tex_Time", &view, {260, 520}, {480, 70}, 36);

    // Ties each subtype to the members it fills, so one loop can build all three tabs.
    const struct {
        const char* name;
        int32_t subtype;
        eng::Ref<eng::SceneObject>* root;
        std::vector<eng::Ref<DailyDealItem>>* items;
    } tabRoots[] = {{"DailyRoot", 1, &v->DailyRoot, &v->DailyItems},
                    {"WeeklyRoot", 2, &v->WeeklyRoot, &v->WeeklyItems},
                    {"MonthlyRoot", 3, &v->MonthlyRoot, &v->MonthlyItems}};
    for (const auto& t : tabRoots) {
        eng::SceneObject* root = &W::Node(t.name, &view, {0, -30}, {1040, 980})->Owner();
        *t.root = root;
        const std::size_t cells = DealRows(t.subtype).size();
        for (std::size_t i = 0; i < cells; ++i) {
            // Two columns with a pitch of 490: item 0 stands at (-250, 245), item 1 at (250, 245)
            // and item 2 at (-250, -245).
            const float x = i % 2 == 0 ? -250.0f : 250.0f;
            const float y = 245.0f - float(i / 2) * 490.0f;
            eng::SceneObject* cell = &W::Node("Item" + std::to_string(i + 1), root, {x, y}, kCell)->Owner();
            t.items->push_back(DailyDealItem::Build(*cell));
        }
        root->SetActive(t.subtype == 1);
    }

    eng::SceneObject* track = &W::Node("Reward", &view, {0, -690}, {1040, 300})->Owner();
    v->Reward = track;
    v->tex_Total = W::Text("tex_Total", track, {-450, 70}, {120, 100}, 56, "0");
    v->img_Bar = W::Bar("Track", "img_Bar", track, {60, 70}, {840, 28}, kTrackFill, 0);
    for (int i = 0; i < kSteps; ++i) {
        // The bar is 840 wide around 60 and so begins at -360. Step 0 stands at -300 and step 1 at
        // -180, each in the middle of its own 120 of the bar.
        const float x = -360.0f + float(i) * 120.0f + 60.0f;
        eng::Image* image =
            W::Picture("btn_Reward" + std::to_string(i + 1), track, {x, -60}, {116, 200}, {0.22f, 0.26f, 0.38f, 1});
        image->SetRaycastTarget(true);
        eng::Button* button = image->Owner().AddComp<eng::Button>();
        // Fill and RefreshView find "Cell", "Text_Target" and "Mask" by these names, and take the
        // reward icon as the first child of "Cell".
        eng::SceneObject* cellRoot = &W::Node("Cell", &image->Owner(), {0, 20}, {120, 120})->Owner();
        if (RwardItem* r = RwardItem::Make(RwardItem::kTemplate, *cellRoot)) {
            r->Owner().SetName("RwardItem");
            r->GetTransform().SetLocalScale({0.85f, 0.85f, 1});
        }
        W::Text("Text_Target", &image->Owner(), {0, -75}, {116, 44}, 30);
        W::Picture("Mask", &image->Owner(), {0, 0}, {116, 200}, {0, 0, 0, 0.6f})->Owner().SetActive(false);
        v->btn_Reward[std::size_t(i)] = button;
        const eng::Ref<DailyDealView> self(v);
        button->OnClickEvent().AddListener([self, i] {
            if (self) self->OnClickBtnReward(i);
        });
    }

    const eng::Ref<DailyDealView> self(v);
    v->btn_Exit->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnExit();
    });
    const std::pair<eng::Button*, int32_t> tabButtons[] = {
        {v->btn_Daily.Get(), 1}, {v->btn_Weekly.Get(), 2}, {v->btn_Monthly.Get(), 3}};
    for (const auto& [button, type] : tabButtons) {
        const eng::Ref<eng::Button> b(button);
        button->OnClickEvent().AddListener([self, b, type] {
            if (!self || !b) return;
            // Off while the click animation plays; the callback switches it on again before
            // changing the tab.
            b->SetInteractable(false);
            auto show = [self, b, type] {
                ButtonPress::Enable(b);
                if (self) self->HideAndShow(type);
            };
            if (LobbyUIController* hub = LobbyUIController::Instance())
                hub->ClickAni(b->GetTransform(), show);
            else
                show();
        });
    }
    return v;
}

DailyDealView* DailyDealView::Instance() {
    return LobbyUIController::FieldComp<DailyDealView>(&LobbyUIController::DailyDealView);
}

void DailyDealView::Init(const std::function<void()>& callback) {
    // The callback below runs with or without a view, so a caller waiting for it is not held up.
    if (DailyDealView* view = Instance()) view->Fill();
    if (callback) callback();
}

bool DailyDealView::HasFree() {
    const DailyDealView* view = Instance();
    if (!view) return false;
    // Looks at the first cell of each tab, the same rule by which RefreshView sets the tab dots,
    // so the lobby's dot and the tab dots agree.
    for (const auto* list : {&view->DailyItems, &view->WeeklyItems, &view->MonthlyItems})
        if (!list->empty() && (*list)[0] && (*list)[0]->HasFree()) return true;
    return false;
}

std::vector<eng::Ref<DailyDealItem>>* DailyDealView::Items(int32_t type) {
    if (type == 1) return &DailyItems;
    if (type == 2) return &WeeklyItems;
    if (type == 3) return &MonthlyItems;
    return nullptr;
}

std::vector<int32_t> DailyDealView::Points() { return MissionPanel::Thresholds(kTrackRow); }

void DailyDealView::Fill() {
    // One running position per tab. Rows of subtypes 1, 1, 2, 1 get the positions 0, 1, 0, 2.
    int32_t running[3] = {0, 0, 0};
    for (int32_t key : Template::static_product_data::Tables.Keys()) {
        const auto* row = Template::static_product_data::Tables.Get(key);
        if (!row || row->ProductType != kDealType) continue;
        std::vector<eng::Ref<DailyDealItem>>* items = Items(row->ProductSubtype);
        if (!items) continue;
        // Items returned a list, so the subtype is 1, 2 or 3 and the index stays within the array.
        int32_t& index = running[row->ProductSubtype - 1];
        if (std::size_t(index) >= items->size()) {
            GameDebug::LogError("deals: no cell for product row " + std::to_string(key));
            continue;
        }
        if (DailyDealItem* cell = (*items)[std::size_t(index)].Get())
            cell->InitData(key, row->ProductSubtype, index, false);
        // Counts on even if the cell is null, so that the following rows keep their match with the
        // server's entries.
        ++index;
    }
    const DiscountsGiftPackage* deals = CachedDeals();
    const TotalRechargeDay* track = deals && deals->totalRechargeDay ? deals->totalRechargeDay.get() : nullptr;
    rewardGet = track && track->activeReward ? *track->activeReward : std::vector<int32_t>{};
    // Brings the list to one state per step; missing ones become 0. A state of 1 means claimable
    // and 2 means claimed, as RefreshView and OnClickBtnReward set them.
    rewardGet.resize(kSteps, 0);
    buyCount = track ? track->active : 0;

    const auto* row = Template::static_mission_reward::GetTable(kTrackRow);
    const std::vector<int32_t> points = Points();
    // One reward group per step, in step order.
    const std::vector<int32_t> groups = row ? Numbers(row->Reward) : std::vector<int32_t>{};
    for (int i = 0; i < kSteps; ++i) {
        eng::Button* step = btn_Reward[std::size_t(i)].Get();
        if (!step) continue;
        eng::SceneObject* cellRoot = step->Owner().FindChild("Cell");
        RwardItem* cell = cellRoot && cellRoot->Child(0) ? cellRoot->Child(0)->GetComp<RwardItem>() : nullptr;
        const auto rows = std::size_t(i) < groups.size() ? RewardRows(groups[std::size_t(i)])
                                                         : std::vector<const Template::static_reward_data*>{};
        if (cell && !rows.empty()) {
            const bool tip = rewardGet[std::size_t(i)] != 1;
            cell->initData(std::atoi(rows[0]->ItemId.c_str()), rows[0]->ItemMinNum, tip);
            // A claimable step takes the tap itself; otherwise the icon's own button shows its tip.
            cell->CloseChackInPut();
            if (tip && cell->btn_click)
                if (auto* image = cell->btn_click->Owner().GetComp<eng::Image>()) image->SetRaycastTarget(true);
        } else if (std::size_t(i) < groups.size())
            GameDebug::LogError("deals: no reward rows for track step " + std::to_string(i + 1));
        if (eng::SceneObject* target = step->Owner().FindChild("Text_Target"))
            if (auto* label = target->GetComp<eng::Label>())
                label->SetText(std::size_t(i) < points.size() ? std::to_string(points[std::size_t(i)]) : std::string());
    }
    // Comes last, because it works from the counters, the step states and the purchase count set
    // above.
    RefreshView();
}

// Turns the purchase count b into a bar fill, with p the targets and v the fill at each target.
// For targets 2, 5, 8 and b = 3 the result is v[0] plus a third of one step's share, since 3 is
// one third of the way from 2 to 5.
float DailyDealView::BarFill(const std::vector<int32_t>& p, int32_t b, const std::array<float, kSteps>& v) {
    // Reads no further than the shorter of the two lists.
    const std::size_t n = std::min(p.size(), v.size());
    if (n == 0) return 0;
    if (b < p[0]) {
        // A span of 0 between the first two targets fills nothing.
        if (n < 2 || p[1] == p[0]) return 0;
        // Before the first target the bar grows at the pace of the first span: with targets 2 and
        // 5, b = 1 fills a third of one step's share.
        return float(b) / float(p[1] - p[0]) / float(kSteps);
    }
    // Needed ahead of the loop, which stops short of the last target. It also covers a list with a
    // single target.
    if (b >= p[n - 1]) return 1;
    float fill = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // Both comparisons are strict, so the span divided by is greater than 0, even where two
        // targets are equal.
        if (p[i] < b && b < p[i + 1]) fill = v[i] + float(b - p[i]) / float(p[i + 1] - p[i]) / float(kSteps);
        if (b == p[i]) fill = v[i];
    }
    return fill;
}

void DailyDealView::RefreshView() {
    const DiscountsGiftPackage* deals = CachedDeals();
    // The label prefers the cached count, while the bar below uses buyCount; RefreshBuyCount
    // raises both to keep them together.
    if (tex_Total)
        tex_Total->SetText(
            std::to_string(deals && deals->totalRechargeDay ? deals->totalRechargeDay->active : buyCount));
    const std::vector<int32_t> points = Points();
    if (img_Bar) img_Bar->SetFillAmount(BarFill(points, buyCount, rewardbarValue));
    for (std::size_t i = 0; i < std::size_t(kSteps); ++i) {
        // A step whose target is reached becomes claimable unless it is already claimed. With a
        // count of 3 and targets 2 and 5, step 0 becomes 1 and step 1 keeps its state.
        if (i < rewardGet.size() && i < points.size() && rewardGet[i] != 2 && buyCount >= points[i]) rewardGet[i] = 1;
        if (btn_Reward[i])
            if (eng::SceneObject* mask = btn_Reward[i]->Owner().FindChild("Mask"))
                mask->SetActive(i < rewardGet.size() && rewardGet[i] == 2);
    }
    // Keep the cache's list in step: the view's list is the server record's own.
    if (DiscountsGiftPackage* cache = CachedDeals();
        cache && cache->totalRechargeDay && cache->totalRechargeDay->activeReward)
        for (std::size_t i = 0; i < cache->totalRechargeDay->activeReward->size() && i < rewardGet.size(); ++i)
            (*cache->totalRechargeDay->activeReward)[i] = rewardGet[i];
    const std::pair<eng::Button*, const std::vector<eng::Ref<DailyDealItem>>*> dots[] = {
        {btn_Daily.Get(), &DailyItems}, {btn_Weekly.Get(), &WeeklyItems}, {btn_Monthly.Get(), &MonthlyItems}};
    for (const auto& [button, items] : dots) {
        if (!button) continue;
        Show(button->Owner().FindChild("RedPoint"), !items->empty() && (*items)[0] && (*items)[0]->HasFree());
    }
}

void DailyDealView::RefreshBuyCount(int32_t value) {
    DiscountsGiftPackage* deals = CachedDeals();
    bool boughtToday = false;
    // Starts at 1, so the first daily pack does not count as a purchase of the day.
    if (deals && deals->dailyGiftPackage)
        for (std::size_t i = 1; i < deals->dailyGiftPackage->size(); ++i)
            if ((*deals->dailyGiftPackage)[i] && (*deals->dailyGiftPackage)[i]->currencyPay == 0) boughtToday = true;
    // The track counts days with a purchase, not purchases: the first one of the day takes 3 to 4,
    // and a second one leaves it at 4.
    if (!boughtToday) {
        buyCount += value;
        if (deals && deals->totalRechargeDay) deals->totalRechargeDay->active += value;
    }
    RefreshView();
}

int64_t DailyDealView::DailyCountDown(int64_t now) { return MissionPanel::DailyCountDown(now); }
int64_t DailyDealView::WeeklyCountDown(int64_t now) { return MissionPanel::WeeklyCountDown(now); }
// Takes and returns seconds, like the time that HideAndShow passes in.
int64_t DailyDealView::MonthlyCountDown(int64_t now) { return ToNextMonth(now); }

void DailyDealView::HideAndShow(int32_t type) {
    // The reward track belongs to the daily tab and is hidden with it.
    Show(Reward.Get(), type == 1);
    Show(DailyRoot.Get(), type == 1);
    Show(WeeklyRoot.Get(), type == 2);
    Show(MonthlyRoot.Get(), type == 3);
    const std::pair<eng::Button*, int32_t> tabs[] = {
        {btn_Daily.Get(), 1}, {btn_Weekly.Get(), 2}, {btn_Monthly.Get(), 3}};
    for (const auto& [button, t] : tabs)
        if (button)
            if (auto* image = button->Owner().GetComp<eng::Image>()) image->SetSprite(t == type ? select : unSelect);
    // The clamp keeps the text number among the three titles, even for a type outside 1 to 3.
    if (tex_Title) tex_Title->SetText(MultilingualManager::GetValue(kFirstTitleText + std::clamp(type, 1, 3) - 1));
    // The countdowns work in seconds, so the server time is divided by 1000 first.
    const int64_t now = AccountManager::GetNowTime() / 1000;
    const int64_t left = type == 1 ? DailyCountDown(now) : type == 2 ? WeeklyCountDown(now) : MonthlyCountDown(now);
    if (tex_Time) tex_Time->SetText(AccountManager::ToTimeFormat(float(left), true, false).value_or(""));
    RefreshView();
}

void DailyDealView::OnClickBtnReward(int i) {
    if (i < 0 || i >= kSteps || !btn_Reward[std::size_t(i)]) return;
    const eng::Ref<eng::Button> button = btn_Reward[std::size_t(i)];
    const eng::Ref<DailyDealView> self(this);
    ButtonPress::Play(*button, [self, button, i] {
        // Checked after the press animation, when the state may have changed since the tap. A step
        // that is not claimable sends nothing and just gets its button back.
        if (!self || std::size_t(i) >= self->rewardGet.size() || self->rewardGet[std::size_t(i)] != 1) {
            ButtonPress::Enable(button);
            return;
        }
        // Steps count from 1 in the request and from 0 here, so the first button sends 1.
        AccountManager::Instance()->GetActiveAward(
            "101", i + 1,
            [self, button, i] {
                const auto& reply = AccountManager::Instance()->GetActiveAwardData;
                if (self) {
                    // Has to precede RefreshView, which leaves a 2 alone, draws the mask for it
                    // and copies it to the cache; a 1 would stay claimable.
                    self->rewardGet[std::size_t(i)] = 2;
                    OpenReward(reply && reply->body ? reply->body->reward : nullptr, nullptr);
                    self->RefreshView();
                }
                // Outside the test of the view, so the button is released in either case.
                ButtonPress::Enable(button);
            },
            [button] { ButtonPress::Enable(button); });
    });
}

void DailyDealView::OnClickBtnExit() {
    if (!btn_Exit) return;
    const eng::Ref<eng::Button> button = btn_Exit;
    ButtonPress::Play(*button, [button] {
        ButtonPress::Enable(button);
        LobbyUIController* hub = LobbyUIController::Instance();
        if (!hub) return;
        hub->OpenView(ViewType::Battle);
        if (hub->DownBtns) hub->DownBtns->Owner().SetActive(true);
        // Asks the cells afresh, so claims made while the view was open are already reflected in
        // the lobby's dot.
        if (hub->LobbyView && hub->LobbyView->Btn_DailyDealRedDot)
            hub->LobbyView->Btn_DailyDealRedDot->SetActive(HasFree());
    });
}

void DailyDealView::OnEnabled() {
    // Opening always lands on the daily tab.
    HideAndShow(1);
}
