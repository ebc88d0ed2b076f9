/*
 * Shows one gold pack and runs its claim or sale. InitData copies the claim flags from the cached
 * store reply and the player's level into the cell, then RefreshView picks one of three looks:
 * free, ad or gem price. A click tests the same flags in the same order, so what the cell shows is
 * what the press does. Free and ad claims go through Claim, which clears the flag in both the cell
 * and the cached reply once the server answers; the gem sale is handed to BuyTipPanel.
 */
#include "lobby/shop/ShopItem3.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/records/StoreRecords.h"
#include "core/services/AdManager.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_gold_purchase.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shop/BuyTipPanel.h"
#include "lobby/shop/ShopView.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <string>

namespace {

using W = HudWidgets;

constexpr eng::Color kRed{1, 0, 0, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};

// The store's entry of pack `orderId`, or null.
GoldPurchase* StoreEntry(int32_t orderId) {
    // Packs count from 1 and the list from 0, so pack 1 reads entry 0. A missing reply, body,
    // store or list, or an orderId outside 1..size, gives null, which InitData treats as nothing
    // to claim.
    const auto& reply = AccountManager::Instance()->StoreData;
    Store* store = reply && reply->body ? reply->body->store.get() : nullptr;
    if (!store || !store->goldPurchase || orderId < 1 || std::size_t(orderId) > store->goldPurchase->size())
        return nullptr;
    return (*store->goldPurchase)[std::size_t(orderId - 1)].get();
}

void Show(const eng::Ref<eng::Image>& part, bool on) {
    if (part) part->Owner().SetActive(on);
}

void PlacePrice(eng::Label& price, float x, float y) {
    if (auto* rect = price.GetComp<eng::RectNode>()) rect->SetAnchoredPosition({x, y});
}

}  // namespace

ShopItem3* ShopItem3::Build(eng::SceneObject& cell) {
    const auto* rect = cell.GetComp<eng::RectNode>();
    // A cell without a RectNode falls back to 320 x 420; the widgets below are placed relative to
    // this size, so the button covers the whole cell either way.
    const eng::Vec2 size = rect ? rect->Size() : eng::Vec2{320, 420};
    eng::Button* select = W::Button("button_select", &cell, {0, 0}, size, "", {0.22f, 0.26f, 0.4f, 1});
    eng::SceneObject* face = &select->Owner();
    if (eng::SceneObject* caption = face->FindChild("Text")) caption->SetActive(false);
    eng::Label* tip = W::Text("text_tip", face, {0, size.y / 2 - 40}, {size.x - 20, 50}, 30);
    eng::Image* icon = W::Picture("image_icon", face, {0, 40}, {180, 180});
    eng::Label* num = W::Text("text_num", face, {0, -70}, {size.x - 20, 56}, 44);
    W::Picture("Price", face, {0, kPriceY}, {size.x - 40, 80}, {0.3f, 0.7f, 0.35f, 1});
    eng::Image* gem = W::Picture("gemIcon", face, {-60, kPriceY}, {56, 56});
    eng::Image* ad = W::Picture("adsIcon", face, {-60, kPriceY}, {56, 56});
    eng::Image* hint = W::Picture("tipIcon", face, {size.x / 2 - 30, size.y / 2 - 30}, {40, 40}, {0.95f, 0.15f, 0.15f, 1});
    eng::Label* cost = W::Text("text_price", face, {kPriceX, kPriceY}, {200, 60}, 40);
    gem->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/WX_SD_zhuanshi_2", {56, 56}));
    ad->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/watch_ad", {56, 56}));

    ShopItem3* item = cell.AddComp<ShopItem3>();
    item->trans = &cell;
    item->button_select = select;
    item->text_num = num;
    item->text_tip = tip;
    item->text_price = cost;
    item->image_icon = icon;
    item->gemIcon = gem;
    item->adsIcon = ad;
    item->tipIcon = hint;
    item->Icon1 = eng::Sprite::LoadOrPlaceholder("Sprite/WX_SD_jinbi_1", {180, 180});
    item->Icon2 = eng::Sprite::LoadOrPlaceholder("Sprite/WX_SD_jinbi_2", {180, 180});
    item->Icon3 = eng::Sprite::LoadOrPlaceholder("Sprite/WX_SD_jinbi_3", {180, 180});
    return item;
}

void ShopItem3::OnFirstFrame() {
    if (!button_select) return;
    button_select->OnClickEvent().AddListener([self = eng::Ref<ShopItem3>(this)] {
        if (self) self->OnClickBtnSelect();
    });
}

int32_t ShopItem3::GoldOf(int32_t hours, int32_t level) {
    const auto* row = Template::static_award_level::Tables.Find(TabGet::Get_static_award_level_ORDERID(level));
    if (!row) {
        GameDebug::LogError(fmt::format("gold pack: no award level row for level {}", level));
        return 0;
    }
    // The rate is per minute, hence the 60: 2 hours at 10 gold per minute give 2 x 10 x 60 = 1200.
    return hours * row->GoldPerMin * 60;
}

void ShopItem3::InitData(int32_t orderId, bool) {
    // The flags are cleared before the store entry is looked up, so a cell filled again without an
    // entry falls back to the gem price instead of keeping old claims. Level is taken once here,
    // and later RefreshView calls go on computing the reward from that value.
    Free = Ads = 0;
    orderID = orderId;
    reward = Reward{};
    Level = PlayerData::LockLevelCount;
    if (const GoldPurchase* entry = StoreEntry(orderID)) {
        Free = entry->totallyFree;
        Ads = entry->watchAds;
    }
    if (image_icon) image_icon->SetSprite(orderID == 1 ? Icon1 : orderID == 2 ? Icon2 : Icon3);
    const auto* row = Template::static_gold_purchase::Tables.Find(orderID);
    if (!row) GameDebug::LogError(fmt::format("gold pack {}: no such row", orderID));
    if (text_tip && row)
        text_tip->SetText(MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(row->GoldDesc)));
    RefreshView();
}

void ShopItem3::RefreshView() {
    const auto* row = Template::static_gold_purchase::Tables.Find(orderID);
    if (!row) return;
    if (text_price) {
        // A free claim outranks an ad claim, and the gem price comes last. With Free = 1 and Ads =
        // 1 the cell first reads as free, and as an ad claim after the free one is used. Each
        // branch sets text, colour, position and all three icons, because the cell may come from
        // another look.
        if (orderID == 1 && Free != 0) {
            text_price->SetText(MultilingualManager::GetValue(kTextFree));
            text_price->SetColor(kWhite);
            // No icon stands beside the free caption, so it moves to x = 0 and keeps its y. The
            // other two looks put it back at kPriceX to leave room for their icon.
            if (auto* rect = text_price->GetComp<eng::RectNode>())
                rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
            Show(gemIcon, false);
            Show(adsIcon, false);
            Show(tipIcon, true);
        } else if (orderID == 1 && Ads != 0) {
            text_price->SetText(MultilingualManager::GetValue(kTextAd));
            text_price->SetColor(kWhite);
            PlacePrice(*text_price, kPriceX, kPriceY);
            Show(gemIcon, false);
            Show(tipIcon, true);
            Show(adsIcon, true);
        } else {
            text_price->SetText(std::to_string(row->Cost));
            // Red means the player can't pay: with a cost of 100, 99 gems show red and 100 show
            // white.
            text_price->SetColor(PlayerData::Gem < row->Cost ? kRed : kWhite);
            PlacePrice(*text_price, kPriceX, kPriceY);
            Show(adsIcon, false);
            Show(tipIcon, false);
            Show(gemIcon, true);
        }
    }
    reward.gold = GoldOf(row->RewardHours, Level);
    if (text_num) text_num->SetText(PlayerData::GetValueShowText(reward.gold));
}

bool ShopItem3::hasFree() const { return Ads != 0 || Free != 0; }

void ShopItem3::OnClickBtnSelect() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(32);
    const auto* row = Template::static_gold_purchase::Tables.Find(orderID);
    if (!row || !button_select) return;
    LobbyUIController* hub = LobbyUIController::Instance();
    const eng::Ref<ShopItem3> self(this);
    const eng::Ref<eng::Button> button = button_select;
    // Runs `then` through the hub's click animation, or directly when there is no hub or button,
    // so the action isn't lost with the animation.
    auto pressed = [hub, button](std::function<void()> then) {
        if (hub && button)
            hub->ClickAni(button->GetTransform(), std::move(then));
        else
            then();
    };
    if (orderID == 1 && Free != 0) {
        // The button goes dead before the animation starts, so a second press can't send the claim
        // twice. Claim's success and refusal callbacks both bring it back.
        button->SetInteractable(false);
        pressed([self] { self ? self->Claim("1") : void(); });
    } else if (orderID == 1 && Ads != 0) {
        button->SetInteractable(false);
        // The failure handler is set before the ad is requested, so it is in place if the ad fails
        // at once. On that path Claim never runs, so the handler itself has to make the button
        // usable again.
        AdManager::FailAction([hub, button] {
            if (hub) hub->OpenOtherTip(kTextNoAd, nullptr);
            if (button) button->SetInteractable(true);
        });
        AdManager::IsVip(kAdPlacement, [self, pressed] { pressed([self] { self ? self->Claim("2") : void(); }); });
    } else {
        // Here the button stays usable, since nothing is sent yet: the dialog only receives the
        // pack's number and takes over from there.
        pressed([self] {
            if (!self) return;
            if (BuyTipPanel* dialog = BuyTipPanel::Instance.Get())
                dialog->OpenPanel(BuyTipPanel::kGoldPack, self->orderID);
            else
                GameDebug::LogError("gold pack: no purchase dialog");
        });
    }
    RefreshView();
}

void ShopItem3::Claim(const std::string& payType) {
    const bool free = payType == "1";
    const eng::Ref<ShopItem3> self(this);
    AccountManager::Instance()->BuyGold(
        orderID, payType,
        [self, free] {
            // The request layer has applied the reply's reward: the pop-up shows that reward.
            const auto& reply = AccountManager::Instance()->BuyGoldData;
            const Reward* got = reply && reply->body ? reply->body->reward.get() : nullptr;
            // The cached entry is cleared before the test of `self`, so the claim counts as used
            // even if this cell is gone; a cell built later from the same reply won't offer it
            // again. Entry 1 is the right one because OnClickBtnSelect calls Claim for pack 1
            // alone.
            if (GoldPurchase* first = StoreEntry(1)) (free ? first->totallyFree : first->watchAds) = 0;
            if (!self) return;
            (free ? self->Free : self->Ads) = 0;
            if (self->button_select) self->button_select->SetInteractable(true);
            LobbyUIController* hub = LobbyUIController::Instance();
            if (got) {
                if (auto* pop = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel))
                    pop->OpenPanel(*got, 1, [] {
                        if (ShopView* shop = ShopView::Instance()) shop->DelayRefreshShopItem();
                    });
            }
            // These steps need the flag cleared above: RefreshView moves on to the next look, and
            // RefreshBtnRedPoint asks the cell's hasFree. The top bar is redrawn last, when the
            // reward is already applied to the player's data.
            self->RefreshView();
            if (ShopView* shop = ShopView::Instance()) shop->RefreshBtnRedPoint();
            if (hub && hub->TopInfos) hub->TopInfos->RefreshTextInfo();
            PlayerData::UseGetGameCoin("gt_get_res", "coin", "10039", "", std::to_string(got ? got->gold : 0),
                                       std::to_string(PlayerData::Coin));
        },
        [self] {
            // Refused: Free and Ads stay, the cell is usable again.
            if (self && self->button_select) self->button_select->SetInteractable(true);
        });
}
