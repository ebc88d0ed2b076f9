// ShopItem2: one gem pack of the shop, a real-money product. Its first
// purchase is doubled (the server gives twice the gems) until the store's
// list of bought packs names it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>

namespace eng {
class SceneObject;
class Button;
class Image;
class Label;
}  // namespace eng

class ShopItem2 : public eng::Component {
public:
    static constexpr int kBuySound = 32;

    // Lays the cell out under `cell` and adds the behaviour.
    static ShopItem2* Build(eng::SceneObject& cell);

    eng::Ref<eng::Button> button_select;
    eng::Ref<eng::Label> text_num;
    eng::Ref<eng::Label> text_addValue;
    eng::Ref<eng::Label> text_price;
    eng::Ref<eng::Image> image_icon;
    eng::Ref<eng::SceneObject> trans_double;  // the doubled-first-purchase marker

    int32_t OrderId = 0;  // static_diamond_data row, from 1
    int32_t Double = 1;   // 1 while the first purchase is still doubled

    void InitData(int32_t orderId);
    // The marker shows exactly while Double is 1.
    void RefreshView();
    // The buy button: the order (ignored while another is in flight), then sound 32.
    void OnClickBtnSelect();

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void Delivered();
    void PopUpClosed();
};
