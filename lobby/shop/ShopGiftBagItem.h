// ShopGiftBagItem: one real-money gift bag of the shop's carousel: its
// background by its place in the table, title, value, prices and contents,
// and the buy button that starts the order.
#pragma once

#include "core/records/ReplyCommon.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class SceneObject;
class Button;
class Image;
class Label;
}  // namespace eng

class ShopGiftBagItem : public eng::Component {
public:
    static constexpr int kBuySound = 32;

    // Lays the cell out under `cell` and adds the behaviour.
    static ShopGiftBagItem* Build(eng::SceneObject& cell);

    eng::Ref<eng::Button> button_select;
    eng::Ref<eng::Image> image_BG;
    eng::Ref<eng::Label> text_title;
    eng::Ref<eng::Label> text_Value;
    eng::Ref<eng::Label> text_originalPrice;
    eng::Ref<eng::Label> text_price;
    eng::Ref<eng::SceneObject> trans_rward;
    std::array<std::shared_ptr<const eng::Sprite>, 5> BGs;

    Reward reward;          // what the bag holds, for the icons only
    int32_t OrderId = 0;    // static_product_data OrderId
    int32_t ProductId = 0;  // the row's ProductId (what the store's spree list names)

    // Which of the five backgrounds a bag of table place `index` shows: they
    // cycle 1..5, so 5 and 10 take the fifth and 6 the first again.
    static int BackgroundOf(int32_t index);
    // The first language row whose LanguageId is `name`; 0 when none.
    static int GetProductNameOrderID(const std::string& name);
    // The bag's contents as its icons show them (coins, gems, keys, bottles, blueprints).
    static Reward RewardOf(int32_t rewardId);

    void InitData(int32_t orderId);
    // Back under the gift section `pool`, hidden.
    void MoveToPool(eng::SceneObject& pool);
    // Into the carousel slot, anchored at (425, 50), shown.
    void MoveToGiftTrans(eng::SceneObject& slot);
    // The buy button: sound 32, then the order (ignored while another is in flight).
    void OnClickBtnSelect();

protected:
    void OnFirstFrame() override;

private:
    void Delivered();
};
