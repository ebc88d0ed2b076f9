#include "lobby/shell/UnLockTreasurePanel.h"

#include "engine/scene/SceneObject.h"

UnLockTreasurePanel* UnLockTreasurePanel::Build(eng::SceneObject& panel) {
    return panel.AddComp<UnLockTreasurePanel>();
}

void UnLockTreasurePanel::OpenPanel(const Artifact&) {}
