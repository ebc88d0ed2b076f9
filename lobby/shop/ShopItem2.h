// ShopItem2: one gem pack of the shop (a real-money product). So far the least
// the shop view calls while it builds and refreshes its cells.
#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace eng {
class SceneObject;
}

class ShopItem2 : public eng::Component {
public:
    // Lays the cell out under `cell` and adds the behaviour.
    static ShopItem2* Build(eng::SceneObject& cell);

    int32_t OrderId = 0;  // static_diamond_data row, from 1

    void InitData(int32_t orderId);
    void RefreshView();
};
