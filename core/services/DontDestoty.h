// DontDestoty: the first one of the run keeps its object across scene loads.
#pragma once

#include "engine/scene/Component.h"

class DontDestoty : public eng::Component {
public:
    static bool oneTime;

protected:
    void OnCreate() override;
};
