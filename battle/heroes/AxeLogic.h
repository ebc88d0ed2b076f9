// AxeLogic: a W016 axe. Thrown from where the hero stands, it flies 4 units
// to one side, pauses, and flies back past the throw point to 5 units on the
// other side, then is gone. Its path stays in world space; the damage comes
// from the entity that follows it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <array>

enum class CommonDirecion { Up = 0, Down = 1, Left = 2, Right = 3 };

class AxeLogic : public eng::Component {
public:
    CommonDirecion direction = CommonDirecion::Up;
    int lv = 0;
    std::array<eng::Vec3, 3> targetPos{};  // start, turning point

    void InitAxe(CommonDirecion direction, int lv);
};
