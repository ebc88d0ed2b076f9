#include "lobby/activities/NoviceTaskPanel.h"

#include "engine/scene/SceneObject.h"
#include "lobby/shell/PlaceholderScreen.h"
#include "server/http/AccountManager.h"

#include <algorithm>

namespace {
constexpr int kClaimable = 1;
}

NoviceTaskPanel* NoviceTaskPanel::Build(eng::SceneObject& panel) {
    PlaceholderScreen::Build(panel, "sys_8", false);
    return panel.AddComp<NoviceTaskPanel>();
}

void NoviceTaskPanel::OpenPanel() { Owner().SetActive(true); }

void NoviceTaskPanel::InitItem(const std::function<void()>& callback) {
    if (callback) callback();
}

bool NoviceTaskPanel::HasTaskFinish(float day) {
    const auto& reply = AccountManager::Instance()->Novice7TaskData;
    const Novice7Task* tasks = reply && reply->body ? reply->body->novice7Task.get() : nullptr;
    if (!tasks) return false;
    auto claimable = [](const eng::List<int32_t>& states) {
        return states && std::find(states->begin(), states->end(), kClaimable) != states->end();
    };
    if (claimable(tasks->activeReward)) return true;
    if (!tasks->taskStatus) return false;
    for (std::size_t page = 0; page < tasks->taskStatus->size() && float(page) <= day; ++page)
        if (claimable((*tasks->taskStatus)[page])) return true;
    return false;
}
