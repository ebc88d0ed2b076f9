// ShopItem1: one of the shop's six daily goods. So far the least the shop
// view calls while it builds and refreshes its cells.
#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace eng {
class SceneObject;
}

class ShopItem1 : public eng::Component {
public:
    // Lays the cell out under `cell` and adds the behaviour.
    static ShopItem1* Build(eng::SceneObject& cell);

    int32_t OrderId = 0;  // shelf place 0..5

    void InitData(int32_t orderId);
    void RefreshView();
    // Whether the cell can be claimed for free (or by an ad) right now.
    bool hasFree() const;
};
