// NotchFit: on a notched screen, lowers the element's top anchors (any
// anchor y but 0) to 97 % of its parent's height when it is created.
#pragma once

#include "engine/scene/Component.h"

class NotchFit : public eng::Component {
public:
    static constexpr float kBelowNotch = 0.97f;

protected:
    void OnCreate() override;
};
