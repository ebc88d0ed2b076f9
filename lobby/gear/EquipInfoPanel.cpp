#include "lobby/gear/EquipInfoPanel.h"

#include "lobby/shell/LobbyUIController.h"

EquipInfoPanel* EquipInfoPanel::Build(eng::SceneObject& panel) { return BuildAs<EquipInfoPanel>(panel); }

void EquipInfoPanel::OpenFrom(const eng::Ref<EquipItem>& cell, const eng::Ref<eng::Button>& button) {
    CellInfoPanel::OpenFrom(LobbyUIController::FieldComp<EquipInfoPanel>(&LobbyUIController::EquipInfoPanel), cell,
                            button);
}
