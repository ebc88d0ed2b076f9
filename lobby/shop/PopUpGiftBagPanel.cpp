#include "lobby/shop/PopUpGiftBagPanel.h"

#include "engine/scene/SceneObject.h"
#include "lobby/shell/PlaceholderScreen.h"

PopUpGiftBagPanel* PopUpGiftBagPanel::Build(eng::SceneObject& panel) {
    PlaceholderScreen::Build(panel, "sys_1", false);
    return panel.AddComp<PopUpGiftBagPanel>();
}

void PopUpGiftBagPanel::OpenPanel(int) { Owner().SetActive(true); }

void PopUpGiftBagPanel::OpenCountAndType() {}

void PopUpGiftBagPanel::AddBtnIndex() {}

long long PopUpGiftBagPanel::GetLestTime(int) { return 999999; }
