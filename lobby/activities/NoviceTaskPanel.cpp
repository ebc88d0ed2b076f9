#include "lobby/activities/NoviceTaskPanel.h"

#include "engine/scene/SceneObject.h"
#include "lobby/shell/PlaceholderScreen.h"

NoviceTaskPanel* NoviceTaskPanel::Build(eng::SceneObject& panel) {
    PlaceholderScreen::Build(panel, "sys_8", false);
    return panel.AddComp<NoviceTaskPanel>();
}

void NoviceTaskPanel::OpenPanel() { Owner().SetActive(true); }
