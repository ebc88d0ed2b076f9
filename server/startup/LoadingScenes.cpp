/*
 * Starts the target scene's background load on the first frame and reports the run time on
 * quitting.
 */
#include "server/startup/LoadingScenes.h"

#include "core/services/AnalysisManager.h"
#include "engine/scene/Time.h"
#include "server/startup/LoadingLevelMap.h"

#include <string>

void LoadingScenes::SendRunTime() {
    // The cast drops the fraction: 59.9 seconds is sent as "59".
    const long long seconds = static_cast<long long>(eng::Time::RealSinceStart());
    AnalysisManager::Instance()->Analysis("Event_GameRunTime", {{"time", std::to_string(seconds)}});
}

void LoadingScenes::OnFirstFrame() {
    StopAllRoutines();
    StartRoutine(LoadingLevelMap::Load(LoadingLevelMap::LoadSceneId));
}
