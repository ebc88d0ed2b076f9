// ShopGiftBagItem: one real-money gift bag of the shop's carousel. So far the
// least the shop view calls while it builds the carousel.
#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace eng {
class SceneObject;
}

class ShopGiftBagItem : public eng::Component {
public:
    // Lays the cell out under `cell` and adds the behaviour.
    static ShopGiftBagItem* Build(eng::SceneObject& cell);

    int32_t OrderId = 0;    // static_product_data OrderId
    int32_t ProductId = 0;  // the row's ProductId (what the store's spree list names)

    void InitData(int32_t orderId);
    // Back under the gift section `pool`, hidden.
    void MoveToPool(eng::SceneObject& pool);
    // Into the carousel slot, anchored at (425, 50), shown.
    void MoveToGiftTrans(eng::SceneObject& slot);
};
