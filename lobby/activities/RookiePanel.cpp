#include "lobby/activities/RookiePanel.h"

#include "engine/scene/SceneObject.h"
#include "lobby/shell/PlaceholderScreen.h"

RookiePanel* RookiePanel::Build(eng::SceneObject& panel) {
    PlaceholderScreen::Build(panel, "sys_5", false);
    return panel.AddComp<RookiePanel>();
}

void RookiePanel::OpenPanel() { Owner().SetActive(true); }
