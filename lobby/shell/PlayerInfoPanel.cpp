#include "lobby/shell/PlayerInfoPanel.h"

#include "engine/scene/SceneObject.h"

PlayerInfoPanel* PlayerInfoPanel::Build(eng::SceneObject& panel) { return panel.AddComp<PlayerInfoPanel>(); }

void PlayerInfoPanel::OpenPanel() { Owner().SetActive(true); }
