// DrawCardItem: one draw box of the shop (box id 1 to 3). So far the least the
// chest opening needs: which box it is, the gem price of its last gem draw,
// and what follows a successful draw.
#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

class DrawCardItem : public eng::Component {
public:
    int32_t orderId = 0;  // the box id
    int32_t price = 0;    // gems of the last gem draw chosen on this box

    // After a successful draw of this box paid by `payType` (1 free, 2 ad,
    // 3 a key, 4 gems): takes the cost locally, counts the purchase and opens
    // the chest with the draw reply's items.
    void OnClickBtnDraw(int payType);
};
