/*
 * Builds one dialog holding the parts of all four forms, then shows and fills the subset that a
 * form needs. The OpenPanel overloads check their arguments and data first, so a failed check logs
 * an error and leaves the dialog as it was. The buy handler picks the purchase by TipType, which
 * Layout sets, and finds the table row again through itemOrderId. When the purse is too small, the
 * same dialog reopens as the short-of form and no request is sent. Server callbacks test their
 * reference to the dialog before touching it, but change the purse even when the dialog is gone.
 */
#include "lobby/shop/BuyTipPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/records/StoreRecords.h"
#include "core/services/AdManager.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_config_value.h"
#include "core/tables/Template/static_gold_purchase.h"
#include "core/tables/Template/static_item_data.h"
#include "core/tables/Template/static_language_list.h"
#include "core/tables/Template/static_product_data.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shell/UIFX_ItemFlock.h"
#include "lobby/shop/ShopItem3.h"
#include "lobby/shop/ShopView.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <charconv>
#include <string>
#include <utility>
#include <vector>

namespace {

using W = HudWidgets;

constexpr eng::Color kGreen{0, 1, 0, 1};
constexpr eng::Color kRed{1, 0, 0, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};
// These are item ids as CostId holds them, not the currency codes of the short-of form, where
// coins are 1 and gems are 2. Take care not to pass one for the other: coins differ between the
// two.
constexpr int kCoins = 3, kGems = 2;
constexpr int kTipNoAd = 367;

void PlaySound(int id) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

void Enable(const eng::Ref<eng::Button>& button) {
    if (button) button->SetInteractable(true);
}

// Takes the component references and switches the object that owns the component. A reference to a
// SceneObject goes to the plain overload below, because a non-template function wins over an
// equally good template. Both skip a null part.
void Show(const auto& part, bool on) {
    if (part) part->Owner().SetActive(on);
}
void Show(const eng::Ref<eng::SceneObject>& part, bool on) {
    if (part) part->SetActive(on);
}

void ShowChance(const eng::Ref<eng::Label>& label, int left) {
    if (!label) return;
    label->SetText(std::to_string(left));
    label->SetColor(left > 0 ? kGreen : kRed);
}

// Called once the purse fields have been changed, so that the new values are there to be read.
void RefreshTop() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->TopInfos) hub->TopInfos->RefreshTextInfo();
}

std::string ItemPic(int itemId) {
    // The item id is first turned into a row number and then into a row. An item without a row
    // falls back to a name made from its id: item 12 gives "Sprite/item_12".
    const auto* row = Template::static_item_data::Tables.Get(TabGet::Get_static_item_data_ORDERID(itemId));
    return row ? "Sprite/" + row->Pic : std::string("Sprite/item_") + std::to_string(itemId);
}

// The first reward row of group `rewardId`, or null.
const Template::static_reward_data* FirstReward(int rewardId) {
    const auto rows = TabGet::Get_static_reward_data_ORDERIDs(rewardId);
    // A group can come back without rows, and front() on an empty vector is undefined, hence the
    // test. Find can give null as well, so callers have to check the result.
    return rows.empty() ? nullptr : Template::static_reward_data::Tables.Find(rows.front());
}

// The player's count of item `itemId` for the "item_get" after-count: exp
// bottles and the five blueprints; 0 for anything else.
int32_t OwnedCount(const std::string& itemId) {
    const auto& props = PlayerData::PropsData;
    // Without loaded props the count is 0, so the caller reports the bought amount alone.
    if (!props) return 0;
    if (itemId == "5") return props->ExpBottle;
    if (itemId == "6") return props->NecklaceDrawings;
    if (itemId == "7") return props->GlovesDrawings;
    if (itemId == "8") return props->CuirassDrawings;
    if (itemId == "9") return props->BeltDrawings;
    if (itemId == "10") return props->ShoesDrawings;
    return 0;
}

RewardOnLobbyPanel* RewardPopup() {
    return LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
}

}  // namespace

// Creates the parts of all forms at once. Parts that no form shows together share a place: name
// and title, TipValue and rewardValue, the reward row and itemTrans. Moving one of a pair means
// moving the other, and Layout has to keep them exclusive.
BuyTipPanel* BuyTipPanel::Build(eng::SceneObject& panel) {
    W::Backdrop(panel, {0, 0, 0, 0.6f});
    // Child 0 closes on a tap beside the dialog; child 1 is what pops up.
    eng::Button* closeBig = W::Button("button_closeBig", &panel, {0, 0}, {1080, 1920}, "", {0, 0, 0, 0});
    eng::SceneObject* body = &W::Picture("Body", &panel, {0, 0}, {720, 760}, {0.14f, 0.17f, 0.27f, 1})->Owner();

    eng::Label* name = W::Text("text_name", body, {0, 320}, {600, 80}, 48);
    eng::Label* title = W::Text("tipTatile", body, {0, 320}, {600, 80}, 48, "Not enough");
    eng::SceneObject* rewardRow = &W::Node("reward", body, {0, 130}, {240, 240})->Owner();
    eng::Image* itemBG = W::Picture("image_itemBG", rewardRow, {0, 0}, {240, 240}, {0.25f, 0.3f, 0.45f, 1});
    eng::Image* itemIcon = W::Picture("image_itemIcon", &itemBG->Owner(), {0, 0}, {200, 200});
    eng::Label* tipValue = W::Text("TipValue", body, {0, -20}, {400, 70}, 44);
    eng::SceneObject* items = &W::Node("itemTrans", body, {0, 130}, {240, 240})->Owner();
    eng::Label* got = W::Text("rewardValue", body, {0, -20}, {400, 70}, 44);
    eng::Image* currency = W::Picture("image_icon", body, {-80, -110}, {72, 72});
    eng::Label* price = W::Text("Value", body, {40, -110}, {200, 70}, 44);
    eng::Button* buy = W::Button("button_buy", body, {0, -260}, {300, 100}, "Buy", {0.3f, 0.7f, 0.35f, 1});
    eng::Button* jump = W::Button("button_jump", body, {0, -260}, {300, 100}, "Shop", {0.3f, 0.55f, 0.95f, 1});
    eng::Button* close = W::Button("button_close", body, {310, 330}, {72, 72}, "X", {0.45f, 0.45f, 0.5f, 1});

    eng::SceneObject* energy = &W::Node("energy", body, {0, -40}, {640, 480})->Owner();
    // Builds one energy column, returns its label for the uses left and hands the button back
    // through the last parameter. Columns are 280 wide and stand at -150 and 150, which leaves a
    // gap of 20 between them.
    auto way = [energy](const char* name, float x, const char* sprite, const char* caption, eng::Button*& button) {
        eng::SceneObject* column = &W::Node(name, energy, {x, 0}, {280, 420})->Owner();
        W::Picture("Icon", column, {0, 110}, {120, 120})->SetSprite(eng::Sprite::LoadOrPlaceholder(sprite, {120, 120}));
        eng::Label* left = W::Text("Chance", column, {0, 10}, {260, 60}, 40, "0");
        button = W::Button("Button", column, {0, -120}, {240, 100}, caption, {0.3f, 0.7f, 0.35f, 1});
        return left;
    };
    eng::Button *gems = nullptr, *ads = nullptr;
    eng::Label* gemChance = way("btn_Buy", -150, "Sprite/WX_SD_zhuanshi_2", "Gems", gems);
    eng::Label* adChance = way("btn_Ads", 150, "Sprite/watch_ad", "Watch", ads);

    // The references below have to be set before OnFirstFrame runs: it attaches the click
    // listeners through them and passes over a null button without a word.
    BuyTipPanel* tip = panel.AddComp<BuyTipPanel>();
    tip->body = body;
    tip->tipTatile = title;
    tip->reward = rewardRow;
    tip->itemTrans = items;
    tip->button_close = close;
    tip->button_closeBig = closeBig;
    tip->button_buy = buy;
    tip->button_jump = jump;
    tip->TipValue = tipValue;
    tip->text_name = name;
    tip->Value = price;
    tip->rewardValue = got;
    tip->image_itemBG = itemBG;
    tip->image_itemIcon = itemIcon;
    tip->image_icon = currency;
    tip->energy = energy;
    tip->btn_Buy = gems;
    tip->btn_Ads = ads;
    tip->tex_BuyChance = gemChance;
    tip->tex_AdsChance = adChance;
    panel.SetActive(false);
    return tip;
}

void BuyTipPanel::OnCreate() { Instance = this; }

void BuyTipPanel::OnDestroyed() {
    // Clears the shared pointer only while it still names this panel, so that a panel created
    // later and already registered is not wiped out by the old one going away.
    if (Instance.Get() == this) Instance = nullptr;
}

void BuyTipPanel::OnFirstFrame() {
    const eng::Ref<BuyTipPanel> self(this);
    // Attaches a handler that plays the hub's click animation and then runs the action, or runs it
    // directly without a hub. The dialog is tested at the tap and again after the animation, since
    // it may be destroyed in between.
    auto pressed = [self](const eng::Ref<eng::Button>& button, void (BuyTipPanel::*act)()) {
        if (!button) return;
        button->OnClickEvent().AddListener([self, button, act] {
            LobbyUIController* hub = LobbyUIController::Instance();
            if (!self || !button) return;
            if (!hub) return (self.Get()->*act)();
            hub->ClickAni(button->GetTransform(), [self, act] {
                if (self) (self.Get()->*act)();
            });
        });
    };
    pressed(button_close, &BuyTipPanel::OnClickBtnClose);
    pressed(button_buy, &BuyTipPanel::OnClickBtnBuy);
    pressed(btn_Buy, &BuyTipPanel::OnClickBtnBuy);
    pressed(btn_Ads, &BuyTipPanel::OnClickBtnAds);
    // The full-screen area behind the dialog closes it directly, without the click animation.
    if (button_closeBig) button_closeBig->OnClickEvent().AddListener([self] { self ? self->OnClickBtnClose() : void(); });
}

// Sets each switchable part either on or off, so nothing is left over from the form shown before.
// A gold pack, for example, ends up with name, price, currency icon, reward row, amount and buy
// button. A new form needs its place in these conditions.
void BuyTipPanel::Layout(int tipType) {
    // Stored together with the visible parts, so that what the buy button does agrees with what
    // the player sees.
    TipType = tipType;
    Show(text_name, tipType != kShort);
    Show(Value, tipType == kGoldPack || tipType == kProduct);
    Show(image_icon, tipType == kGoldPack || tipType == kProduct);
    Show(reward, tipType == kShort || tipType == kGoldPack);
    Show(itemTrans, tipType == kProduct);
    Show(rewardValue, tipType == kGoldPack || tipType == kProduct);
    Show(button_buy, tipType != kEnergy);
    Show(button_jump, tipType == kShort);
    Show(TipValue, tipType == kShort);
    Show(tipTatile, tipType == kShort);
    Show(energy, tipType == kEnergy);
}

void BuyTipPanel::OpenAnimation() {
    Owner().SetActive(true);
    if (!body) return;
    eng::Transform& trans = body->GetTransform();
    // Starts from nothing each time; the previous opening left the scale at 1, and without the
    // reset there would be hardly any growth to see.
    trans.SetLocalScale(eng::Vec3(0));
    eng::Transform* target = &trans;
    auto grow = eng::TransformTweens::Scale(trans, eng::Vec3(1.1f), 0.1f);
    grow->Unscaled();
    // The body overshoots to 1.1 and then settles at 1. The second tween starts from the end of
    // the first, so the two do not pull at the same scale together.
    grow->WhenDone([target] { eng::TransformTweens::Scale(*target, eng::Vec3(1), 0.1f)->Unscaled(); });
}

void BuyTipPanel::OpenPanel(int tipType, int type, int value) {
    // Both arguments are checked before anything is stored or shown. This overload serves the
    // short-of form alone, and its picture exists for currencies 1 and 2.
    if (tipType != kShort || (type != 1 && type != 2)) {
        GameDebug::LogError(fmt::format("BuyTipPanel: no short-of form for tip type {}, currency {}", tipType, type));
        return;
    }
    currencyType = type;
    Layout(kShort);
    if (image_itemIcon) {
        image_itemIcon->SetSprite(
            eng::Sprite::LoadOrPlaceholder(type == 2 ? "Sprite/WX_SD_zhuanshi_2" : "Sprite/WX_SD_jinbi_1", {200, 200}));
        image_itemIcon->SetNativeSize();
    }
    if (TipValue) TipValue->SetText("x" + PlayerData::GetValueShowText(value));
    // A purchase switches this button off while it waits for the server, so opening a form
    // switches it on again.
    if (button_buy) button_buy->SetInteractable(true);
    OpenAnimation();
}

// Hands the pack's hours and the player's progress to ShopItem3's calculation, so the rule for a
// pack's worth is kept in one place.
int BuyTipPanel::GoldOfHours(int hours) { return ShopItem3::GoldOf(hours, PlayerData::LockLevelCount); }

void BuyTipPanel::OpenPanel(int tipType, int orderId) {
    const auto* row = Template::static_gold_purchase::Tables.Find(orderId);
    if (tipType != kGoldPack || !row) {
        GameDebug::LogError(fmt::format("BuyTipPanel: no gold pack {} (tip type {})", orderId, tipType));
        return;
    }
    // BuyGoldPack looks the row up again by this number, so it must be the row whose price is
    // shown.
    itemOrderId = orderId;
    Layout(kGoldPack);
    // GoldDesc is a text key, while GetValue takes a row number, so the key is looked up first.
    if (text_name) text_name->SetText(MultilingualManager::GetValue(GetLanguageOrderId(row->GoldDesc)));
    if (rewardValue) rewardValue->SetText(PlayerData::GetValueShowText(GoldOfHours(row->RewardHours)));
    if (Value) {
        Value->SetText(std::to_string(row->Cost));
        // An exact match is enough: at a cost of 100, 100 gems leave the price white and 99 turn
        // it red. BuyGoldPack uses the same comparison, so a red price leads to the short-of form.
        Value->SetColor(PlayerData::Gem < row->Cost ? kRed : kWhite);
    }
    if (image_itemIcon)
        image_itemIcon->SetSprite(
            eng::Sprite::LoadOrPlaceholder("Sprite/WX_SD_jinbi_" + std::to_string(orderId), {200, 200}));
    if (image_icon) image_icon->SetSprite(eng::Sprite::LoadOrPlaceholder(ItemPic(kGems), {72, 72}));
    if (button_buy) button_buy->SetInteractable(true);
    OpenAnimation();
}

void BuyTipPanel::OpenPanel(int tipType, const Reward& shown, int orderId, std::function<void()> action) {
    const auto* row = Template::static_product_data::Tables.Find(orderId);
    if (tipType != kProduct || !row) {
        GameDebug::LogError(fmt::format("BuyTipPanel: no product {} (tip type {})", orderId, tipType));
        return;
    }
    // BuyProduct can take its price from the coin or the gem purse and from no other, so a product
    // priced in another item is refused before it is shown.
    if (row->CostId != kCoins && row->CostId != kGems) {
        GameDebug::LogError(fmt::format("BuyTipPanel: product {} is priced in item {}", orderId, row->CostId));
        return;
    }
    itemOrderId = orderId;
    if (itemTrans) {
        // Removes the reward icon of the product shown before. The loop walks a copy of the list,
        // because destroying a child changes the parent's own children.
        const std::vector<eng::SceneObject*> old = itemTrans->Children();
        for (eng::SceneObject* child : old) eng::SceneObject::DestroyNow(child);
    }
    Layout(kProduct);
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && itemTrans)
        hub->ShowRewardItem(shown, *itemTrans, false, true);
    if (text_name) text_name->SetText(MultilingualManager::GetValue(GetLanguageOrderId(row->ProductName)));
    if (image_icon) image_icon->SetSprite(eng::Sprite::LoadOrPlaceholder(ItemPic(row->CostId), {72, 72}));
    // The amount shown is the smallest count of the group's first reward row; a group without rows
    // shows 0.
    const auto* first = FirstReward(row->Reward);
    if (rewardValue) rewardValue->SetText("x" + PlayerData::GetValueShowText(first ? first->ItemMinNum : 0));
    if (Value) {
        const int32_t owned = row->CostId == kCoins ? PlayerData::Coin : PlayerData::Gem;
        Value->SetText(std::to_string(row->CostNum));
        Value->SetColor(owned < row->CostNum ? kRed : kWhite);
    }
    if (button_buy) button_buy->SetInteractable(true);
    OpenAnimation();
    // Runs last, when the dialog is filled and active. An empty function is skipped, as calling
    // one would throw.
    if (action) action();
}

void BuyTipPanel::OpenPanel(int tipType) {
    if (tipType != kEnergy) {
        GameDebug::LogError("BuyTipPanel: no form for tip type " + std::to_string(tipType));
        return;
    }
    const auto& reply = AccountManager::Instance()->PurchaseEnergyData;
    // The reply, its body and the purchase record may each be absent, and one null among them
    // means that the form does not open.
    const auto* left = reply && reply->body ? reply->body->purchaseEnergy.get() : nullptr;
    if (!left) {
        GameDebug::LogError("BuyTipPanel: the energy purchase reply holds no purchases left");
        return;
    }
    Layout(kEnergy);
    // These are copies. A purchase counts them down and leaves the cached reply alone, so each
    // opening starts from the numbers that the reply holds at that time.
    buyEnergyChance = left->currencyPay;
    adsEnergyChance = left->watchAds;
    if (text_name) text_name->SetText(MultilingualManager::GetValue(kTitleEnergy));
    ShowChance(tex_BuyChance, buyEnergyChance);
    ShowChance(tex_AdsChance, adsEnergyChance);
    Enable(btn_Buy);
    Enable(btn_Ads);
    OpenAnimation();
}

void BuyTipPanel::OnClickBtnClose() {
    PlaySound(33);
    Owner().SetActive(false);
}

int BuyTipPanel::GetLanguageOrderId(const std::string& key) {
    const int count = Template::static_language_list::Tables.Count();
    // Tries the ids from 1 up to the row count and passes over an id without a row. An id above
    // the count would not be reached. A key that is not there costs a walk through the whole
    // table.
    for (int id = 1; id <= count; ++id)
        if (const auto* row = Template::static_language_list::Tables.Find(id); row && row->LanguageId == key) return id;
    return 0;
}

int BuyTipPanel::GetLevelPassedOrderID(int level) { return TabGet::Get_static_award_level_ORDERID(level); }

int BuyTipPanel::ConfigNumber(const char* key) {
    const auto* row = Template::static_config_value::Tables.Find(key);
    int value = 0;
    if (row) {
        const char* end = row->Value.data() + row->Value.size();
        const auto [ptr, ec] = std::from_chars(row->Value.data(), end, value);
        // The whole text has to be the number: "15" gives 15, while "15x", an empty text or a
        // value too large for an int falls through to the error and 0.
        if (ec == std::errc() && ptr == end) return value;
    }
    GameDebug::LogError(fmt::format("BuyTipPanel: config value \"{}\" is not a number", key));
    return 0;
}

// Serves both button_buy and the energy form's btn_Buy; TipType tells which purchase is meant.
void BuyTipPanel::OnClickBtnBuy() {
    PlaySound(32);
    switch (TipType) {
        case kGoldPack:
            return BuyGoldPack();
        case kProduct:
            return BuyProduct();
        case kEnergy:
            return BuyEnergy();
        default:
            return;  // the short-of form leads on by its jump button
    }
}

void BuyTipPanel::BuyGoldPack() {
    const auto* row = Template::static_gold_purchase::Tables.Find(itemOrderId);
    if (!row) return;
    if (PlayerData::Gem < row->Cost) {
        // Hidden first and then reopened by OpenPanel as the short-of form. With a cost of 100 and
        // 70 gems it asks for the missing 30.
        Owner().SetActive(false);
        OpenPanel(kShort, 2, row->Cost - PlayerData::Gem);
        return;
    }
    // Stays off until the server answers, so a second tap cannot send a second order.
    if (button_buy) button_buy->SetInteractable(false);
    const eng::Ref<BuyTipPanel> self(this);
    // Copied into the callback, so the amount taken later is the one that was checked against the
    // purse here.
    const int cost = row->Cost;
    AccountManager::Instance()->BuyGold(
        itemOrderId, "4",
        [self, cost] {
            if (self) {
                Enable(self->button_buy);
                self->Owner().SetActive(false);
            }
            // The pop-up shows what the server gave, not what the client expects.
            const auto& reply = AccountManager::Instance()->BuyGoldData;
            const Reward* got = reply && reply->body ? reply->body->reward.get() : nullptr;
            const int gold = got ? got->gold : 0;
            // The shop refreshes its items from the pop-up's callback. Without a pop-up or a
            // reward this step is skipped, and the price is still taken below.
            if (RewardOnLobbyPanel* pop = RewardPopup(); pop && got)
                pop->OpenPanel(*got, 1, [] {
                    if (ShopView* shop = ShopView::Instance()) shop->DelayRefreshShopItem();
                });
            PlayerData::UseGetGameCoin("gt_get_res", "coin", "10039", "", std::to_string(gold),
                                       std::to_string(PlayerData::Coin));
            // Comes before the call below, which passes on the gems left after the purchase.
            PlayerData::Gem -= cost;
            PlayerData::UseGetGameCoin("gt_cost_res", "gem", "20040", "", std::to_string(cost),
                                       std::to_string(PlayerData::Gem));
            RefreshTop();
        },
        [self] {
            // A refusal leaves the dialog open and the gems as they were; the button just works
            // again.
            if (self) Enable(self->button_buy);
        });
}

void BuyTipPanel::BuyProduct() {
    const auto* row = Template::static_product_data::Tables.Find(itemOrderId);
    if (!row || (row->CostId != kCoins && row->CostId != kGems)) return;
    const bool coins = row->CostId == kCoins;
    const int32_t owned = coins ? PlayerData::Coin : PlayerData::Gem;
    if (owned < row->CostNum) {
        Owner().SetActive(false);
        OpenPanel(kShort, coins ? 1 : 2, row->CostNum - owned);
        Enable(button_buy);
        return;
    }
    if (button_buy) button_buy->SetInteractable(false);
    const eng::Ref<BuyTipPanel> self(this);
    // The dialog may be opened for another product before the answer arrives, which would
    // overwrite itemOrderId. The callback therefore works on its own copies of the row number,
    // price and reward.
    const int orderId = itemOrderId, cost = row->CostNum, costItem = row->CostId;
    const auto* first = FirstReward(row->Reward);
    const std::string itemId = first ? first->ItemId : std::string();
    const int32_t amount = first ? first->ItemMinNum : 0;
    AccountManager::Instance()->BuyRandomItem(
        row->ProductId, "4",
        [self, orderId, cost, costItem, coins, itemId, amount] {
            if (self) self->Owner().SetActive(false);
            const auto& reply = AccountManager::Instance()->BuyRandomItemData;
            const Reward* got = reply && reply->body ? reply->body->reward.get() : nullptr;
            RewardOnLobbyPanel* pop = RewardPopup();
            // The buy button comes back when the pop-up has run its callback, or at once when
            // there is nothing to pop up. Both branches are needed, or the button would stay off.
            if (pop && got)
                pop->OpenPanel(*got, 1, [self] { self ? Enable(self->button_buy) : void(); });
            else if (self)
                Enable(self->button_buy);
            // A reference to the purse that pays, so the deduction and the total passed on below
            // concern the same currency.
            int32_t& purse = coins ? PlayerData::Coin : PlayerData::Gem;
            purse -= cost;
            const auto* costRow = FirstReward(costItem);
            PlayerData::UseGetGameCoin("gt_cost_res", coins ? "coin" : "gem", coins ? "10038" : "20038",
                                       costRow ? costRow->ItemId : std::string(), std::to_string(cost),
                                       std::to_string(purse));
            RefreshTop();
            SpendDailyProduct(orderId);
            // The after-count adds the bought amount to what PropsData holds at this moment: 4
            // bottles and 3 bought give 7. For an item that OwnedCount does not know, it is the
            // bought amount alone.
            PlayerData::UseGetProps("item_get", "1", itemId, "", std::to_string(amount),
                                    std::to_string(amount + OwnedCount(itemId)), "40037");
        },
        [self] {
            if (self) Enable(self->button_buy);
        });
}

void BuyTipPanel::SpendDailyProduct(int orderId) {
    const auto& store = AccountManager::Instance()->StoreData;
    if (!store || !store->body || !store->body->store || !store->body->store->dailyGoods) return;
    // The cached goods carry product ids while the caller has a row number, so each id is
    // converted before comparing. The change goes into the cached store data itself.
    for (const auto& goods : *store->body->store->dailyGoods)
        if (goods && TabGet::Get_static_product_data_ORDERID(goods->productId) == orderId) goods->currencyPay = 0;
}

void BuyTipPanel::BuyEnergy() {
    const int price = ConfigNumber("14");
    // Switched off before the checks, so each way out has to decide whether it comes back on. The
    // short-of form switches on button_buy and not this one, which is why that branch enables it
    // itself.
    if (btn_Buy) btn_Buy->SetInteractable(false);
    // The gems are checked before the uses left, so a player lacking both is shown the short-of
    // form.
    if (PlayerData::Gem < price) {
        Owner().SetActive(false);
        OpenPanel(kShort, 2, price - PlayerData::Gem);
        Enable(btn_Buy);
        return;
    }
    if (buyEnergyChance <= 0) return;  // none left today: the button stays off
    const eng::Ref<BuyTipPanel> self(this);
    // The gem purchase sends 4 as its first argument, and the ad path in OnClickBtnAds sends 2.
    AccountManager::Instance()->purchaseEnergy(
        4,
        [self, price] {
            const int amount = ConfigNumber("12");
            PlayerData::Energy += amount;
            PlayerData::Gem -= price;
            // The energy and the price are already booked at this point; without the dialog just
            // the top bar is left to update.
            if (!self) return RefreshTop();
            --self->buyEnergyChance;
            self->EnergyBought(amount, self->btn_Buy);
        },
        [self] {
            if (self) Enable(self->btn_Buy);
        });
}

void BuyTipPanel::OnClickBtnAds() {
    PlaySound(32);
    if (TipType != kEnergy || adsEnergyChance <= 0) return;
    if (btn_Ads) btn_Ads->SetInteractable(false);
    const eng::Ref<BuyTipPanel> self(this);
    // Set before IsVip is called, so that a failure during that call already finds its handler.
    // The handler shows a tip and gives the button back.
    AdManager::FailAction([self] {
        if (LobbyUIController* hub = LobbyUIController::Instance()) hub->OpenOtherTip(kTipNoAd, nullptr);
        if (self) Enable(self->btn_Ads);
    });
    AdManager::IsVip(6, [self] {
        AccountManager::Instance()->purchaseEnergy(
            2,
            [self] {
                // The ad has its own config key for the energy it gives, separate from the one
                // that the gem purchase reads.
                const int amount = ConfigNumber("13");
                PlayerData::Energy += amount;
                if (!self) return RefreshTop();
                --self->adsEnergyChance;
                self->EnergyBought(amount, self->btn_Ads);
            },
            [self] {
                if (self) Enable(self->btn_Ads);
            });
    });
}

// Callers add the energy and count down the use before calling, because this method shows both new
// values. The button passed in is the one to switch on at the end.
void BuyTipPanel::EnergyBought(int amount, eng::Ref<eng::Button> again) {
    Owner().SetActive(false);
    ShowChance(tex_BuyChance, buyEnergyChance);
    ShowChance(tex_AdsChance, adsEnergyChance);
    LobbyUIController* hub = LobbyUIController::Instance();
    const TopInfo* top = hub ? hub->TopInfos.Get() : nullptr;
    auto landed = [again] {
        RefreshTop();
        Enable(again);
    };
    constexpr int kEnergyIcon = 5;
    // The swarm runs landed when it arrives. Without a top bar, or when the swarm reports false,
    // landed runs here instead, so the top bar is updated and the button comes back either way.
    if (!top || !UIFX_ItemFlock::SwarmInLobby(kEnergyIcon, UIFX_ItemFlock::CounterPoint(top->text_energy.Get()), landed))
        landed();
    PlayerData::UseGetGameCoin("gt_get_res", "energy", "30041", "15", std::to_string(amount),
                               std::to_string(PlayerData::Energy));
}
