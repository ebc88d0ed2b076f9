#include "lobby/shop/FirstPurchasePanel.h"

#include "engine/scene/SceneObject.h"
#include "lobby/shell/PlaceholderScreen.h"

FirstPurchasePanel* FirstPurchasePanel::Build(eng::SceneObject& panel) {
    PlaceholderScreen::Build(panel, "sys_1", false);
    return panel.AddComp<FirstPurchasePanel>();
}

void FirstPurchasePanel::OpenPanel() { Owner().SetActive(true); }
