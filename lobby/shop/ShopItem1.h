// ShopItem1: one of the shop's six daily goods, the product the store reply
// names at its shelf place. The gem product (place 0) is claimed free or after
// an ad; heroes and equipment are bought through their info panels, anything
// else through the purchase dialog. A claim keeps the cell disabled until the
// server has answered (or refused), so it cannot be sent twice.
#pragma once

#include "core/records/ReplyCommon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string>

namespace eng {
class SceneObject;
class Button;
class Image;
class Label;
}  // namespace eng
namespace Template {
struct static_product_data;
}

class ShopItem1 : public eng::Component {
public:
    static constexpr int kNoAd = 367;
    static constexpr int kAdPlacement = 2;
    static constexpr int kCoins = 3, kGems = 2;
    static constexpr eng::Color kShort{1, 0, 0, 1};

    // Lays the cell out under `cell` and adds the behaviour.
    static ShopItem1* Build(eng::SceneObject& cell);

    eng::Ref<eng::SceneObject> trans;
    eng::Ref<eng::Button> button_select;
    eng::Ref<eng::Label> text_name, text_discount, text_AdsChance, text_price, text_free;
    eng::Ref<eng::Image> priceIcon, image_mask, image_ads;
    eng::Ref<eng::SceneObject> priceTrans, freeTrans, itemTrans, discountTrans;
    eng::Ref<eng::SceneObject> redPoint;

    Reward reward;
    int32_t OrderId = 0;  // shelf place 0..5
    int32_t limit = 0;    // purchases left; 0 sold out
    int32_t free = 0;     // free claims left
    int32_t ads = 0;      // ad claims left
    int32_t buyType = 0;  // the price's item: 3 coins, 2 gems

    void InitData(int32_t orderId);
    void RefreshView();
    // Whether the cell can be claimed for free (or by an ad) right now.
    bool hasFree() const;
    // The product has been bought: sold out.
    void RefreshLimit() { limit = 0; }
    void OnClickBtnSelect();

    // The reward a product shows, by its Index (1 gems, 2-3 a stack of items,
    // 4-6 a hero or a piece of equipment, others nothing), from the first row of
    // its reward group.
    static Reward RewardOf(const Template::static_product_data& product);
    // "-" + (1 - r) x 100 + "%" for a Rebate that reads as a number r, else "".
    static std::string DiscountText(const std::string& rebate);
    // Whether a Rebate shows the discount badge: neither "1" nor empty.
    static bool ShowsDiscount(const std::string& rebate) { return !rebate.empty() && rebate != "1"; }

private:
    // The product of the cached store entry at this place; none without one.
    const Template::static_product_data* Product() const;
    bool GemProduct() const { return reward.diamond > 0; }
    void Claim(const char* payType);
    void Claimed(bool byAd);

    // A claim of this cell is on its way (or its ad is showing).
    bool claiming_ = false;
};
