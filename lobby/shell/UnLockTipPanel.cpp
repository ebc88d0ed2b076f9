#include "lobby/shell/UnLockTipPanel.h"

#include "engine/scene/SceneObject.h"

UnLockTipPanel* UnLockTipPanel::Build(eng::SceneObject& panel) { return panel.AddComp<UnLockTipPanel>(); }

void UnLockTipPanel::OpenPanel(int, std::function<void()> action) {
    if (action) action();
}

void UnLockTipPanel::SpecialOpenPanel(int, int, eng::Ref<eng::Button>, bool, std::function<void()> action) {
    if (action) action();
}

void UnLockTipPanel::OpenPanelAgain(int type, int) { OpenPanel(type, nullptr); }
