// UIFX_ItemFlockActiveInstance: one flying icon of a swarm: its copy, its own
// speed factor and clock, and the three points of its flight (local to the
// swarm's spawn parent).
#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

class UIFX_ItemFlockActiveInstance {
public:
    UIFX_ItemFlockActiveInstance(eng::SceneObject* go, float timeScale, eng::Vec2 start, eng::Vec2 mid, eng::Vec2 end)
        : GO(go), timeScale(timeScale), startPoint(start), midPoint(mid), endPoint(end) {}

    eng::Ref<eng::SceneObject> GO;
    float timeScale = 1;
    float currentTime = 0;
    eng::Vec2 startPoint{0, 0};
    eng::Vec2 midPoint{0, 0};
    eng::Vec2 endPoint{0, 0};
    bool expired = false;
};
