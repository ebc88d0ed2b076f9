#include "lobby/activities/DailyRewardPanel.h"

#include "engine/scene/SceneObject.h"
#include "lobby/shell/PlaceholderScreen.h"

DailyRewardPanel* DailyRewardPanel::Build(eng::SceneObject& panel) {
    PlaceholderScreen::Build(panel, "sys_5", false);
    return panel.AddComp<DailyRewardPanel>();
}

void DailyRewardPanel::OpenPanel() { Owner().SetActive(true); }

bool DailyRewardPanel::RedDot() { return false; }

void DailyRewardPanel::RefreshTopSignInDay() {}
