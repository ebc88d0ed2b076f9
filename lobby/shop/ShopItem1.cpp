/*
 * Shows one cell of the daily goods and decides what a tap on it does. OrderId is here a place in
 * the server's daily list, from which the entry and then its product row are looked up anew
 * whenever needed. InitData copies the entry's counters and builds the reward; RefreshView turns
 * those copies, the wallet and claiming_ into what is visible and tappable. A tap sends gem goods
 * through Claim and Claimed, gear and heroes to their info panels, and other goods to the buy
 * dialog.
 */
#include "lobby/shop/ShopItem1.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/services/AdManager.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_gear_data.h"
#include "core/tables/Template/static_item_data.h"
#include "core/tables/Template/static_product_data.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/EquipInfoPanel.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/RoleInfoPanel.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shop/BuyTipPanel.h"
#include "lobby/shop/ShopView.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <string_view>

namespace {

using W = HudWidgets;

constexpr eng::Vec2 kCellSize{320, 420};
constexpr eng::Color kWhiteText{1, 1, 1, 1};
constexpr const char* kFreeKey = "shop_free";

// Two overloads, one for a scene object and one for a component, which is switched through its
// owner. An unset reference is ignored, so callers need no checks.
void Show(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
template <class T>
void Show(const eng::Ref<T>& c, bool on) {
    if (c) c->Owner().SetActive(on);
}

// Points into the cached store reply, so a change made through the result is seen by later
// lookups. Look it up again instead of keeping it, as a new reply may replace the list. Null when
// any part of the reply is missing or the place lies outside the list.
DailyGoods* EntryAt(int place) {
    const auto& data = AccountManager::Instance()->StoreData;
    const Store* store = data && data->body ? data->body->store.get() : nullptr;
    if (!store || !store->dailyGoods || place < 0 || std::size_t(place) >= store->dailyGoods->size()) return nullptr;
    return (*store->dailyGoods)[std::size_t(place)].get();
}

ShopView* Shop() { return ShopView::Instance(); }

// This helper and the next accept a null shop, so cells also work while no shop view is live.
void DelayRefresh(ShopView* shop) {
    if (shop) shop->DelayRefreshShopItem();
}
void RefreshDots(ShopView* shop) {
    if (shop) shop->RefreshBtnRedPoint();
}

}  // namespace

ShopItem1* ShopItem1::Build(eng::SceneObject& cell) {
    eng::RectNode* rect = cell.GetComp<eng::RectNode>();
    if (!rect) rect = cell.AddComp<eng::RectNode>();
    rect->SetSizeDelta(kCellSize);
    ShopItem1* item = cell.AddComp<ShopItem1>();
    // The object the tap animation is played on: the whole cell, not just its button.
    item->trans = &cell;
    // The whole cell is the button; what lies on it takes no taps.
    item->button_select = W::Button("button_select", &cell, {0, 0}, kCellSize, "", {0.22f, 0.26f, 0.36f, 1});
    eng::SceneObject* face = &item->button_select->Owner();
    item->text_name = W::Text("text_name", face, {0, 175}, {300, 44}, 30);
    item->itemTrans = &W::Node("itemTrans", face, {0, 50}, {160, 160})->Owner();
    eng::Image* badge = W::Picture("discountTrans", face, {100, 175}, {110, 50}, {0.9f, 0.2f, 0.15f, 1});
    item->discountTrans = &badge->Owner();
    item->text_discount = W::Text("text_discount", &badge->Owner(), {0, 0}, {110, 50}, 26);

    item->priceTrans = &W::Node("priceTrans", face, {0, -145}, {300, 60})->Owner();
    item->priceIcon = W::Picture("priceIcon", item->priceTrans.Get(), {-70, 0}, {48, 48});
    item->text_price = W::Text("text_price", item->priceTrans.Get(), {30, 0}, {180, 56}, 34);

    item->freeTrans = &W::Node("freeTrans", face, {0, -145}, {300, 60})->Owner();
    item->image_ads = W::Picture("image_ads", item->freeTrans.Get(), {-80, 0}, {52, 52});
    item->image_ads->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/watch_ad", {52, 52}));
    item->text_AdsChance = W::Text("text_AdsChance", item->freeTrans.Get(), {30, 0}, {160, 56}, 34);
    // 0 means the key has no language row; the label then stays empty.
    const int freeRow = TabGet::Get_static_language_list_ORDERID(kFreeKey);
    item->text_free = W::Text("text_free", item->freeTrans.Get(), {0, 0}, {300, 56}, 34,
                              freeRow ? MultilingualManager::GetValue(freeRow) : std::string());

    item->image_mask = W::Picture("image_mask", face, {0, 0}, kCellSize, {0, 0, 0, 0.6f});
    // Hidden until RefreshView, called from InitData, decides whether the cell is used up.
    item->image_mask->Owner().SetActive(false);
    item->redPoint = &W::Picture("redPoint", face, {140, 190}, {34, 34}, {0.95f, 0.15f, 0.1f, 1})->Owner();
    item->redPoint->SetActive(false);
    const eng::Ref<ShopItem1> self(item);
    item->button_select->OnClickEvent().AddListener([self] {
        if (self) self->OnClickBtnSelect();
    });
    return item;
}

// Goes from place to entry, from the entry's productId to a table row number, and from there to
// the row. Callers must expect null, since the entry or the row may be missing.
const Template::static_product_data* ShopItem1::Product() const {
    const DailyGoods* entry = EntryAt(OrderId);
    return entry ? Template::static_product_data::GetTable(TabGet::Get_static_product_data_ORDERID(entry->productId),
                                                           false)
                 : nullptr;
}

// The product's Index decides the form of the reward: 1 gives gems, 2 and 3 an entry of type 3, 4
// to 6 a hero or a piece of gear. Another Index gives an empty Reward whose backpack is null, so
// readers have to test the pointer first.
Reward ShopItem1::RewardOf(const Template::static_product_data& product) {
    Reward out;
    const auto rows = TabGet::Get_static_reward_data_ORDERIDs(product.Reward);
    // One daily product stands for one item, so just the first row of the reward id is read.
    const auto* row = rows.empty() ? nullptr : Template::static_reward_data::GetTable(rows.front(), false);
    if (!row) {
        GameDebug::LogError(
            fmt::format("daily goods: product {} has no reward rows {}", product.ProductId, product.Reward));
        return out;
    }
    // Replaces the whole backpack with a list of one entry. Level is 0 for type 3 and 1 for the
    // others.
    const auto entry = [&out](const std::string& itemId, int type, int quality, int amount) {
        auto b = std::make_shared<Backpack>();
        b->itemId = itemId;
        b->type = type;
        b->quality = quality;
        b->amount = amount;
        b->lv = type == 3 ? 0 : 1;
        out.backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>(1, b);
    };
    switch (product.Index) {
        case 1:
            out.diamond = row->ItemMinNum;
            break;
        case 2:
        case 3:
            entry(row->ItemId, 3, 0, row->ItemMinNum);
            break;
        case 4:
        case 5:
        case 6: {
            // The first letter of the item id tells the two apart: an id starting with C makes a
            // type 1 entry, anything else type 2. The test for an empty id has to come before the
            // letter is read.
            const bool hero = !row->ItemId.empty() && row->ItemId[0] == 'C';
            entry(row->ItemId, hero ? 1 : 2, row->ItemQuality, row->ItemMinNum);
            // The cell shows equipment by its slot, the gear row's.
            const auto* gear =
                hero ? nullptr
                     : Template::static_gear_data::GetTable(TabGet::Get_static_gear_data_ORDERID(row->ItemId));
            // front() exists because entry() has just stored one element. A hero gets the fixed
            // subtype 1, and gear without a table row gets 0.
            out.backpack->front()->subtype = hero ? 1 : gear ? gear->Type : 0;
            break;
        }
        default:
            break;
    }
    return out;
}

// Turns the factor still to be paid into the part taken off: "0.7" becomes "-30%". Text that is
// not entirely a number gives an empty string.
std::string ShopItem1::DiscountText(const std::string& rebate) {
    double r = 0;
    const char* end = rebate.data() + rebate.size();
    const auto [at, ec] = std::from_chars(rebate.data(), end, r);
    // Comparing with the end rejects a number followed by something else, such as "0.7x", which
    // from_chars alone would accept as 0.7.
    if (rebate.empty() || ec != std::errc() || at != end) return "";
    // Fifteen significant digits, as the number prints: 0.7 gives 30, not 30.000000000000004.
    return fmt::format("-{:.15g}%", (1 - r) * 100);
}

void ShopItem1::InitData(int32_t orderId) {
    OrderId = orderId;
    // Cleared first, so the failure path below cannot leave the previous product's reward on the
    // cell.
    reward = Reward{};
    const DailyGoods* entry = EntryAt(orderId);
    const auto* product = Product();
    if (!entry || !product) {
        GameDebug::LogError(fmt::format("daily goods {}: no store entry or no product row", orderId));
        // With the three counters at 0, RefreshView masks the cell and disables its button for any
        // kind of product.
        limit = free = ads = 0;
        RefreshView();
        return;
    }
    reward = RewardOf(*product);
    if (itemTrans) {
        // Runs from the last child down, so the remaining indices hold if the list shrinks.
        // Destroy may leave an old icon pending for a while, which is why the tap handler skips
        // such children.
        for (int i = itemTrans->ChildCount() - 1; i >= 0; --i) eng::SceneObject::Destroy(itemTrans->Child(i));
        if (LobbyUIController* hub = LobbyUIController::Instance())
            hub->ShowRewardItem(reward, *itemTrans, false, true);
    }
    // These are copies. Claimed lowers free and ads both here and in the cached entry, while limit
    // is brought down again by RefreshView.
    limit = entry->currencyPay;
    free = entry->totallyFree;
    ads = entry->watchAds;
    buyType = product->CostId;
    if (text_name)
        text_name->SetText(
            MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(product->ProductName)));
    if (text_discount) text_discount->SetText(DiscountText(product->Rebate));
    Show(discountTrans, ShowsDiscount(product->Rebate));
    if (priceIcon) {
        const auto* item =
            product->CostId != 0
                ? Template::static_item_data::GetTable(TabGet::Get_static_item_data_ORDERID(product->CostId))
                : nullptr;
        // A product with cost id 0 or an unknown cost item gets no icon, and the native size is
        // applied only when there is one.
        priceIcon->SetSprite(item ? eng::Sprite::LoadOrPlaceholder("Sprite/" + item->Pic, {48, 48}) : nullptr);
        if (item) priceIcon->SetNativeSize();
    }
    if (text_price) text_price->SetText(std::to_string(product->CostNum));
    RefreshView();
}

bool ShopItem1::hasFree() const { return ads != 0 || free != 0; }

// Works out the visible state afresh from the fields, so it can be repeated after each change.
// Nothing here contacts the server.
void ShopItem1::RefreshView() {
    const auto* product = Product();
    // A purchase through the dialog or an info panel spends the cached entry.
    if (const DailyGoods* entry = EntryAt(OrderId); entry && entry->currencyPay < limit) limit = entry->currencyPay;
    const int costNum = product ? product->CostNum : 0;
    const int balance = buyType == kCoins ? PlayerData::Coin : buyType == kGems ? PlayerData::Gem : 0;
    // At a cost of 300, a balance of 299 gets the kShort colour and 300 stays white. This affects
    // the colour alone; too small a balance does not disable the button. A currency other than
    // coins or gems counts as balance 0.
    if (text_price) text_price->SetColor(balance < costNum ? kShort : kWhiteText);
    // Shows the remaining views over the table's total: 2 left of 5 reads "2/5".
    if (text_AdsChance)
        text_AdsChance->SetText(ads != 0 ? fmt::format("{}/{}", ads, product ? product->FreeAdsTimes : 0) : "");
    const bool claimable = ads != 0 || free != 0;
    Show(redPoint, claimable);
    Show(freeTrans, claimable);
    // A cell whose reward is gems never shows a price, even when nothing is left to claim.
    Show(priceTrans, !claimable && reward.diamond == 0);
    // The free claim goes before the ad: with free 1 and ads 3 the cell shows the free text, and
    // the ad icon with its count appears once free is 0. OnClickBtnSelect tests them in the same
    // order.
    Show(image_ads, ads != 0 && free == 0);
    Show(text_AdsChance, ads != 0 && free == 0);
    Show(text_free, free != 0);
    // Gem goods are open while a free or ad claim remains, the others while their limit is not 0.
    const bool open = GemProduct() ? claimable : limit != 0;
    Show(image_mask, !open);
    // claiming_ keeps the button off during a claim without the mask, so the cell does not look
    // used up.
    if (button_select) button_select->SetInteractable(open && !claiming_);
}

void ShopItem1::OnClickBtnSelect() {
    if (!button_select) return;
    // Switched off at once, so a second tap during the animation cannot start another purchase.
    // RefreshView in the action below sets it again.
    button_select->SetInteractable(false);
    const eng::Ref<ShopItem1> self(this);
    const auto act = [self] {
        if (!self) return;
        // Looked up when the animation ends, because the store data may have changed since the
        // tap.
        const auto* product = self->Product();
        if (!product) {
            GameDebug::LogError(fmt::format("daily goods {}: no product to buy", self->OrderId));
            self->RefreshView();
            return;
        }
        const eng::Ref<eng::Button> button = self->button_select;
        // Holds the button and not the cell, and checks it, since the panel or dialog that
        // receives it may call back after the cell is gone.
        const auto enable = [button] {
            if (button) button->SetInteractable(true);
        };
        // Null for gem goods, whose reward has no backpack; the later branches choose by this
        // entry's type.
        const Backpack* first =
            self->reward.backpack && !self->reward.backpack->empty() ? self->reward.backpack->front().get() : nullptr;
        eng::SceneObject* shown = nullptr;
        // Takes the first icon that is not waiting to be destroyed; after a refill the old one may
        // still be in front.
        if (self->itemTrans)
            for (eng::SceneObject* child : self->itemTrans->Children())
                if (!shown && !child->DestroyPending()) shown = child;
        if (self->GemProduct()) {
            if (self->free != 0) {
                self->Claim("1");
            } else if (self->ads != 0) {
                // Set before the ad starts, so the RefreshView at the end of this action leaves
                // the button off while the ad runs.
                self->claiming_ = true;
                // Registered before IsVip is called, so the failure handler is in place by the
                // time an ad can fail. It clears claiming_ and makes the cell usable again.
                AdManager::FailAction([self] {
                    if (LobbyUIController* hub = LobbyUIController::Instance()) hub->OpenOtherTip(kNoAd, nullptr);
                    if (!self) return;
                    self->claiming_ = false;
                    self->RefreshView();
                });
                AdManager::IsVip(kAdPlacement, [self] {
                    if (self) self->Claim("2");
                });
            }
        } else if (first && first->type == 2) {
            auto* panel = LobbyUIController::FieldComp<EquipInfoPanel>(&LobbyUIController::EquipInfoPanel);
            // The info panel opens from a live cell, so the icon in itemTrans must carry the
            // matching component; otherwise the tap is logged and opens nothing.
            EquipItem* cell = shown ? shown->GetComp<EquipItem>() : nullptr;
            if (panel && cell)
                panel->OpenPanel(*cell, product->OrderId, enable);
            else
                GameDebug::LogError("daily goods: no equipment panel or cell to buy with");
        } else if (first && first->type == 1) {
            auto* panel = LobbyUIController::FieldComp<RoleInfoPanel>(&LobbyUIController::RoleInfoPanel);
            RoleItem* cell = shown ? shown->GetComp<RoleItem>() : nullptr;
            if (panel && cell)
                panel->OpenPanel(*cell, product->OrderId, enable);
            else
                GameDebug::LogError("daily goods: no hero panel or cell to buy with");
        } else if (BuyTipPanel* dialog = BuyTipPanel::Instance.Get()) {
            // Takes what the branches above left over, such as the type 3 goods. The id passed is
            // the product row's OrderId, not this cell's OrderId, which is a place in the list.
            dialog->OpenPanel(BuyTipPanel::kProduct, self->reward, product->OrderId, enable);
        }
        DelayRefresh(Shop());
        // Runs right after a panel or dialog opens, not after the purchase, and gives the button
        // back if the cell is open and no claim is under way.
        self->RefreshView();
    };
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(32);
    // Without a hub or an object to animate, the action runs directly; otherwise the button
    // disabled above would stay off.
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && trans)
        hub->ClickAni(trans->GetTransform(), act);
    else
        act();
}

// Requests the gem product with pay type "1" for the free claim or "2" for a watched ad. claiming_
// stays set until the request fails or the reward has been shown.
void ShopItem1::Claim(const char* payType) {
    const auto* product = Product();
    if (!product) return;
    claiming_ = true;
    const eng::Ref<ShopItem1> self(this);
    // Compares the characters, not the pointers. The callbacks keep this flag instead of payType,
    // so they do not depend on how long the caller's text lives.
    const bool byAd = std::string_view(payType) == "2";
    AccountManager::Instance()->BuyRandomItem(
        product->ProductId, payType,
        [self, byAd] {
            if (self) self->Claimed(byAd);
        },
        [self] {
            // Refused or given up on the tip: the claim is still there to take.
            if (!self) return;
            self->claiming_ = false;
            self->RefreshView();
        });
}

void ShopItem1::Claimed(bool byAd) {
    // The claim is also booked in the cached list, at place 0. Otherwise a later InitData would
    // read the old counters and offer the same claim again.
    DailyGoods* gemEntry = EntryAt(0);
    if (byAd) {
        // One view is taken off and the count stops at 0, whereas a free claim is set to 0
        // outright.
        ads = std::max(0, ads - 1);
        if (gemEntry) gemEntry->watchAds = std::max(0, gemEntry->watchAds - 1);
    } else {
        free = 0;
        if (gemEntry) gemEntry->totallyFree = 0;
    }
    // claiming_ is still set here, so dot and labels show the new counts while the button stays
    // off until release runs.
    RefreshView();
    RefreshDots(Shop());
    // The reply's reward is already in the wallet.
    PlayerData::UseGetGameCoin("gt_get_res", "gem", "20037", "", std::to_string(reward.diamond),
                               std::to_string(PlayerData::Gem));
    const eng::Ref<ShopItem1> self(this);
    // Ends the claim. The reward pop-up receives it as its callback; if there is no pop-up it is
    // called directly, so the cell cannot stay locked.
    const auto release = [self] {
        if (!self) return;
        self->claiming_ = false;
        self->RefreshView();
    };
    auto* pop = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
    if (pop)
        pop->OpenPanel(reward, 1, release);
    else
        release();
}
