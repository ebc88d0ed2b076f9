// EquipInfoPanel: the details of one equipment cell. So far its least form (see
// CellInfoPanel): it opens for a cell and reports its close.
#pragma once

#include "lobby/gear/CellInfoPanel.h"
#include "lobby/gear/EquipItem.h"

class EquipInfoPanel : public CellInfoPanel<EquipItem> {
public:
    // Lays the panel out under its (hidden) object and adds the component.
    static EquipInfoPanel* Build(eng::SceneObject& panel);
    // Opens the lobby's panel (the hub's field) for a reward cell's equipment from its button.
    static void OpenFrom(const eng::Ref<EquipItem>& cell, const eng::Ref<eng::Button>& button);
    using CellInfoPanel::OpenPanel;
    // The full panel for a cell of the bag or a worn slot.
    void OpenPanel(EquipItem& cell) { CellInfoPanel::OpenPanel(cell, nullptr); }
    // A tap on `button` opens the lobby's panel for `cell`.
    static void OpenOnTap(EquipItem& cell, const eng::Ref<eng::Button>& button) {
        CellInfoPanel::OpenOnTap<EquipInfoPanel>(cell, button);
    }
};
