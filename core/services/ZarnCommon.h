// Scene-object helpers of the game's framework (nothing calls them).
#pragma once

#include "engine/scene/SceneObject.h"

#include <string>

class ZarnCommon {
public:
    static eng::SceneObject* CreateSceneObject(const std::string& mName);
    // Null when an object named mName already exists (not that object).
    static eng::SceneObject* CreateSceneObjectSole(const std::string& mName);
};
