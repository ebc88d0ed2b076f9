#include "lobby/gear/RoleInfoPanel.h"

RoleInfoPanel* RoleInfoPanel::Build(eng::SceneObject& panel) { return BuildAs<RoleInfoPanel>(panel); }
