#include "lobby/activities/MissionPanel.h"

#include "engine/scene/SceneObject.h"
#include "lobby/shell/PlaceholderScreen.h"

MissionPanel* MissionPanel::Build(eng::SceneObject& panel) {
    PlaceholderScreen::Build(panel, "sys_8", false);
    return panel.AddComp<MissionPanel>();
}

void MissionPanel::OpenPanel() { Owner().SetActive(true); }

void MissionPanel::Refresh(const std::function<void()>& callback) {
    if (callback) callback();
}

bool MissionPanel::HasRedPoint() { return false; }
