#include "lobby/shell/SettingPanel.h"

#include "engine/scene/SceneObject.h"

SettingPanel* SettingPanel::Build(eng::SceneObject& panel) { return panel.AddComp<SettingPanel>(); }

void SettingPanel::OpenPanel() { Owner().SetActive(true); }
