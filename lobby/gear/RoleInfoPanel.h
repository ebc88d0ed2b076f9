// RoleInfoPanel: the details of one hero cell. So far its least form (see
// CellInfoPanel): it opens for a cell and reports its close.
#pragma once

#include "lobby/gear/CellInfoPanel.h"
#include "lobby/gear/RoleItem.h"

class RoleInfoPanel : public CellInfoPanel<RoleItem> {
public:
    // Lays the panel out under its (hidden) object and adds the component.
    static RoleInfoPanel* Build(eng::SceneObject& panel);
    // Opens the lobby's panel (the hub's field) for a reward cell's hero from its button.
    static void OpenFrom(const eng::Ref<RoleItem>& cell, const eng::Ref<eng::Button>& button);
    // A tap on `button` opens the lobby's panel for `cell`.
    static void OpenOnTap(RoleItem& cell, const eng::Ref<eng::Button>& button) {
        CellInfoPanel::OpenOnTap<RoleInfoPanel>(cell, button);
    }
};
