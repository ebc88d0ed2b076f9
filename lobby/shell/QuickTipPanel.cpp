/*
 * Builds the quit dialog, hidden until its object is activated. The single button logs and then
 * quits at once, with no way back from the dialog.
 */
#include "lobby/shell/QuickTipPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/GameDebug.h"
#include "engine/res/App.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using W = HudWidgets;

QuickTipPanel* QuickTipPanel::Build(eng::SceneObject& panel) {
    W::Backdrop(panel, {0, 0, 0, 0.6f});
    eng::SceneObject* frame = &W::Picture("Body", &panel, {0, 0}, {700, 400}, {0.14f, 0.17f, 0.26f, 1})->Owner();
    auto* p = panel.AddComp<QuickTipPanel>();
    p->btn_Quick = W::Button("btn_Quick", frame, {0, -80}, {300, 110}, "OK", {0.55f, 0.3f, 0.3f, 1});
    // The listener captures nothing, so it does not depend on the panel component.
    p->btn_Quick->OnClickEvent().AddListener([] {
        GameDebug::LogShowy("退出游戏", LogKind::MainThread);
        eng::App::Quit();
    });
    panel.SetActive(false);
    return p;
}
