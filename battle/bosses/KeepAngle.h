// KeepAngle: keeps its scene object upright whatever its parent's rotation
// (written only when the world rotation is off zero).
#pragma once

#include "engine/scene/Component.h"

class KeepAngle : public eng::Component {
protected:
    void OnLateFrame() override;
};
