#include "lobby/shell/GuideManager.h"

#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"

eng::Ref<GuideManager> GuideManager::Self;

void GuideManager::CompleteGuide(const std::string& step, std::function<void()> done) {
    if (!Self) return;
    const auto it = PlayerData::NoviceGuide.find(step);
    if (it != PlayerData::NoviceGuide.end() && it->second != 0) {
        if (done) done();
        return;
    }
    // Reporting the step to the server comes with the tutorial itself.
    GameDebug::LogShowy("tutorial step finished: " + step);
    if (done) done();
}

void GuideManager::GuideStepAction(const std::string&, int) {}
