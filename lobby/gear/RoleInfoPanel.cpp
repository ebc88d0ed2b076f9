#include "lobby/gear/RoleInfoPanel.h"

#include "lobby/shell/LobbyUIController.h"

RoleInfoPanel* RoleInfoPanel::Build(eng::SceneObject& panel) { return BuildAs<RoleInfoPanel>(panel); }

void RoleInfoPanel::OpenFrom(const eng::Ref<RoleItem>& cell, const eng::Ref<eng::Button>& button) {
    CellInfoPanel::OpenFrom(LobbyUIController::FieldComp<RoleInfoPanel>(&LobbyUIController::RoleInfoPanel), cell,
                            button);
}
