// ShopItem3: one gold pack of the shop, some hours of the idle gold income at
// the furthest level the player had when the cell was built. Pack 1 may be
// claimed for free or after an ad while the store says so; every pack sells
// for gems through the purchase dialog.
#pragma once

#include "core/records/ReplyCommon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
class Sprite;
}  // namespace eng

class ShopItem3 : public eng::Component {
public:
    static constexpr int kTextFree = 683, kTextAd = 817, kTextNoAd = 367;
    static constexpr int kAdPlacement = 5;
    static constexpr float kPriceX = 33, kPriceY = -136.6f;

    // Lays the cell out under `cell` and adds the behaviour.
    static ShopItem3* Build(eng::SceneObject& cell);

    eng::Ref<eng::SceneObject> trans;
    eng::Ref<eng::Button> button_select;
    eng::Ref<eng::Label> text_num;
    eng::Ref<eng::Label> text_tip;
    eng::Ref<eng::Label> text_price;
    eng::Ref<eng::Image> image_icon;
    eng::Ref<eng::Image> gemIcon;
    eng::Ref<eng::Image> adsIcon;
    eng::Ref<eng::Image> tipIcon;
    std::shared_ptr<const eng::Sprite> Icon1, Icon2, Icon3;

    int32_t orderID = 0;  // static_gold_purchase row, from 1
    int32_t Level = 0;    // the furthest level when built
    int32_t Free = 0;
    int32_t Ads = 0;
    Reward reward;

    void InitData(int32_t orderId, bool isRefresh);
    void RefreshView();
    // Pack 1 can be claimed for free or by an ad right now.
    bool hasFree() const;
    void OnClickBtnSelect();

    // Coins of `hours` of idle income at level `level`; 0 (and an error on the log) without its row.
    static int32_t GoldOf(int32_t hours, int32_t level);

protected:
    void OnFirstFrame() override;

private:
    // The free (payType "1") or ad ("2") claim; the flag clears once the server agrees.
    void Claim(const std::string& payType);
};
