// BuyTipPanel: the lobby's purchase dialog for in-game currency, in four
// kinds: 1 "short of coins or gems" with a jump to the shop, 2 a gold pack for
// gems, 3 a daily-goods product for coins or gems, 4 energy for gems or an ad.
// Each re-lays the dialog out from scratch; purchases take the price locally
// once the server has answered, and a refusal changes nothing and leaves the
// dialog usable.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng
struct Reward;

class BuyTipPanel : public eng::Component {
public:
    static constexpr int kShort = 1;
    static constexpr int kGoldPack = 2;
    static constexpr int kProduct = 3;
    static constexpr int kEnergy = 4;
    static constexpr int kTitleEnergy = 753;

    static inline eng::Ref<BuyTipPanel> Instance;

    // Lays the dialog out under its (hidden) object, the hub's "BuyTipPanel".
    static BuyTipPanel* Build(eng::SceneObject& panel);

    // What pops up when the dialog opens (the panel's second child).
    eng::Ref<eng::SceneObject> body;
    eng::Ref<eng::Label> tipTatile;
    eng::Ref<eng::SceneObject> reward;
    eng::Ref<eng::SceneObject> itemTrans;
    eng::Ref<eng::Button> button_close;
    eng::Ref<eng::Button> button_closeBig;
    eng::Ref<eng::Button> button_buy;
    // Wired by the tab bar: to the shop at the currency's place.
    eng::Ref<eng::Button> button_jump;
    eng::Ref<eng::Label> TipValue;
    eng::Ref<eng::Label> text_name;
    eng::Ref<eng::Label> Value;
    eng::Ref<eng::Label> rewardValue;
    eng::Ref<eng::Image> image_itemBG;
    eng::Ref<eng::Image> image_itemIcon;
    eng::Ref<eng::Image> image_icon;
    eng::Ref<eng::SceneObject> energy;
    eng::Ref<eng::Button> btn_Buy;
    eng::Ref<eng::Button> btn_Ads;
    eng::Ref<eng::Label> tex_BuyChance;
    eng::Ref<eng::Label> tex_AdsChance;

    int TipType = 0;
    int itemOrderId = 0;
    // 1 coins, 2 gems: what the short-of form is short of.
    int currencyType = 0;
    int buyEnergyChance = 0;
    int adsEnergyChance = 0;

    // Type 1: short of `value` of currency `type` (1 coins, 2 gems).
    void OpenPanel(int tipType, int type, int value);
    // Type 2: the gold pack of `static_gold_purchase` row `orderId`.
    void OpenPanel(int tipType, int orderId);
    // Type 3: the daily-goods product of `static_product_data` row `orderId`,
    // showing `reward`; `action` runs once the dialog is open.
    void OpenPanel(int tipType, const Reward& reward, int orderId, std::function<void()> action);
    // Type 4: energy, from the cached energy purchase reply. Without it, or for
    // another type, an error goes to the log and nothing opens.
    void OpenPanel(int tipType);
    void OnClickBtnClose();
    void ClosePanel() { OnClickBtnClose(); }
    void OnClickBtnBuy();
    void OnClickBtnAds();

    // Row of the first localised text whose key is `key`; 0 for none.
    static int GetLanguageOrderId(const std::string& key);
    // Row of the first `static_award_level` row of main level `level`; 0 for none.
    static int GetLevelPassedOrderID(int level);
    // Coins a gold pack of `hours` gives at the player's furthest level.
    static int GoldOfHours(int hours);
    // After a paid purchase of product row `orderId`: today's paid use of it is spent.
    static void SpendDailyProduct(int orderId);
    // Config value `key` as a whole number; 0 (and an error on the log) without one.
    static int ConfigNumber(const char* key);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    // Shows exactly the parts of `tipType`.
    void Layout(int tipType);
    void OpenAnimation();
    void BuyGoldPack();
    void BuyProduct();
    void BuyEnergy();
    // After an energy purchase of `amount`: the icons fly to the top bar, which
    // then shows the new energy.
    void EnergyBought(int amount, eng::Ref<eng::Button> again);
};
