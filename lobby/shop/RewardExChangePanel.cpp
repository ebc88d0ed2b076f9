#include "lobby/shop/RewardExChangePanel.h"

#include "engine/scene/SceneObject.h"
#include "lobby/shell/PlaceholderScreen.h"

RewardExChangePanel* RewardExChangePanel::Build(eng::SceneObject& panel) {
    PlaceholderScreen::Build(panel, "sys_1", false);
    return panel.AddComp<RewardExChangePanel>();
}

void RewardExChangePanel::OpenPanel() { Owner().SetActive(true); }
