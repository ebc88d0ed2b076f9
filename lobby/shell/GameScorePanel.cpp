/*
 * Asks for a rating and stores only a yes. Build wires the two buttons to Yes and No and leaves
 * the panel hidden until OpenPanel; either answer hides it again.
 */
#include "lobby/shell/GameScorePanel.h"

#include "battle/flow/HudWidgets.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/shell/LobbyUIController.h"

using W = HudWidgets;

GameScorePanel* GameScorePanel::Build(eng::SceneObject& panel) {
    W::Backdrop(panel, {0, 0, 0, 0.6f});
    // Child 0 is the frame that pops up.
    eng::SceneObject* frame = &W::Picture("Body", &panel, {0, 0}, {760, 480}, {0.14f, 0.17f, 0.26f, 1})->Owner();
    auto* p = panel.AddComp<GameScorePanel>();
    W::Text("Stars", frame, {0, 100}, {700, 90}, 64, "★★★★★");
    p->btn_Yes = W::Button("btn_Yes", frame, {150, -120}, {260, 110}, "OK", {0.25f, 0.6f, 0.35f, 1});
    p->btn_No = W::Button("btn_No", frame, {-150, -120}, {260, 110}, "X", {0.55f, 0.3f, 0.3f, 1});
    // The listeners hold a Ref and test it, so a click after the component is gone does nothing.
    const eng::Ref<GameScorePanel> self(p);
    p->btn_Yes->OnClickEvent().AddListener([self] {
        if (self) self->Yes();
    });
    p->btn_No->OnClickEvent().AddListener([self] {
        if (self) self->No();
    });
    panel.SetActive(false);
    return p;
}

void GameScorePanel::OpenPanel() {
    Owner().SetActive(true);
    // Without a hub or a frame the panel still shows, just without the pop-up animation.
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && Owner().Child(0))
        hub->PopupAni(Owner().Child(0)->GetTransform(), nullptr);
}

void GameScorePanel::Yes() {
    eng::Prefs::SetInt(kKey, 1);
    Owner().SetActive(false);
}

// Leaves the stored key as it was, so an earlier yes stays.
void GameScorePanel::No() { Owner().SetActive(false); }
