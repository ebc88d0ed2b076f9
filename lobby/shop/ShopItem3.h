// ShopItem3: one gold pack of the shop. So far the least the shop view calls
// while it builds and refreshes its cells.
#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace eng {
class SceneObject;
}

class ShopItem3 : public eng::Component {
public:
    // Lays the cell out under `cell` and adds the behaviour.
    static ShopItem3* Build(eng::SceneObject& cell);

    int32_t OrderId = 0;  // static_gold_purchase row, from 1

    void InitData(int32_t orderId, bool isRefresh);
    void RefreshView();
    // Whether the pack can be claimed for free (or by an ad) right now.
    bool hasFree() const;
};
