// DrawCardItem: one draw box of the shop (box id 1 to 3). So far the least the
// chest opening needs: which box it is, the gem price of its last gem draw,
// and what follows a successful draw.
#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace eng {
class SceneObject;
}

class DrawCardItem : public eng::Component {
public:
    int32_t orderId = 0;  // the box id
    int32_t price = 0;    // gems of the last gem draw chosen on this box

    // Lays the cell out under `cell` and adds the behaviour.
    static DrawCardItem* Build(eng::SceneObject& cell);
    void InitData(int32_t id, bool isRefresh);
    void RefreshView();
    // Whether a draw of this box is free (or by an ad) right now.
    bool hasFree() const;

    // After a successful draw of this box paid by `payType` (1 free, 2 ad,
    // 3 a key, 4 gems): takes the cost locally, counts the purchase and opens
    // the chest with the draw reply's items.
    void OnClickBtnDraw(int payType);
};
