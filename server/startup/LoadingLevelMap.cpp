/*
 * Starts a background scene load and keeps its handle in a static, dropping the previous handle
 * first.
 */
#include "server/startup/LoadingLevelMap.h"

int LoadingLevelMap::LoadSceneId = 3;
std::shared_ptr<eng::SceneLoad> LoadingLevelMap::asyncOperation;

eng::Routine LoadingLevelMap::Load(int loadSceneId) {
    asyncOperation = nullptr;
    asyncOperation = eng::Scenes::LoadAsync(loadSceneId);
    if (asyncOperation) asyncOperation->allowActivation = true;
    co_await eng::NextFrame();
}
