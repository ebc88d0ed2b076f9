#include "lobby/gear/EquipInfoPanel.h"

EquipInfoPanel* EquipInfoPanel::Build(eng::SceneObject& panel) { return BuildAs<EquipInfoPanel>(panel); }
