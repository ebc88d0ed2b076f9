// Every move into a battle goes through the small "Loading" scene: the caller
// sets LoadSceneId (always 3, the battle scene) and loads "Loading" by name;
// that scene's LoadingScenes then starts the background load of the target.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

#include <memory>

class LoadingLevelMap {
public:
    static int LoadSceneId;
    // The last background load; kept for the rest of the run.
    static std::shared_ptr<eng::SceneLoad> asyncOperation;

    // Starts the background load of the scene with that build index (it
    // becomes active as soon as it has loaded), then yields once and ends.
    static eng::Routine Load(int loadSceneId);
};
