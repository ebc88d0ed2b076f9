/*
 * Asks whether to resume an unfinished battle and acts on the answer. Both buttons go through
 * Press, which locks them, plays the click animation and then calls ReConnect or ClosePanel. The
 * snapshot in offer has to be set before Yes is pressed: ReConnect copies it and loads the battle,
 * while ClosePanel drops it and declines.
 */
#include "lobby/shell/ReconnectionGamePanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/GameDebug.h"
#include "core/services/UIConst.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/shell/LoadingInterludePanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "server/startup/LoadingLevelMap.h"

#include <fmt/format.h>

namespace {

using W = HudWidgets;

constexpr eng::Color kBlue{0.3f, 0.55f, 1, 1};

}  // namespace

ReconnectionGamePanel* ReconnectionGamePanel::Build(eng::SceneObject& panel) {
    W::Backdrop(panel, {0, 0, 0, 0.6f});
    eng::SceneObject* frame = &W::Picture("Frame", &panel, {0, 0}, {760, 480}, {0.14f, 0.17f, 0.27f, 1})->Owner();
    W::Text("Title", frame, {0, 120}, {680, 160}, 48, "Resume the unfinished battle?");
    eng::Button* yes = W::Button("Btn_Yes", frame, {150, -140}, {260, 110}, "Yes", {0.25f, 0.6f, 0.35f, 1});
    eng::Button* no = W::Button("Btn_No", frame, {-150, -140}, {260, 110}, "No", {0.6f, 0.3f, 0.3f, 1});

    auto* prompt = panel.AddComp<ReconnectionGamePanel>();
    prompt->Btn_Yes = yes;
    prompt->Btn_No = no;
    eng::Ref<ReconnectionGamePanel> self = prompt;
    yes->OnClickEvent().AddListener([self, yes] {
        if (self) self->Press(*yes, &ReconnectionGamePanel::ReConnect);
    });
    no->OnClickEvent().AddListener([self, no] {
        if (self) self->Press(*no, &ReconnectionGamePanel::ClosePanel);
    });
    panel.SetActive(false);
    return prompt;
}

// The member pointer lets both buttons share one path. Without a hub the action runs at once, with
// no animation.
void ReconnectionGamePanel::Press(eng::Button& button, void (ReconnectionGamePanel::*action)()) {
    // No second press while the first one acts; the discard enables both again.
    if (Btn_Yes) Btn_Yes->SetInteractable(false);
    if (Btn_No) Btn_No->SetInteractable(false);
    eng::Ref<ReconnectionGamePanel> self = this;
    auto act = [self, action] {
        if (self) ((*self).*action)();
    };
    if (LobbyUIController* hub = LobbyUIController::Instance())
        hub->ClickAni(button.Owner().GetTransform(), act);
    else
        act();
}

void ReconnectionGamePanel::OpenPanel() {
    if (eng::SceneObject* frame = Owner().Child(0)) UIConst::PopupAni(frame->GetTransform(), nullptr);
    Owner().SetActive(true);
}

void ReconnectionGamePanel::ReConnect() {
    if (!offer) {
        // Only an offered, checked snapshot is resumed.
        GameDebug::LogError("ReconnectionGamePanel: no snapshot offered; nothing to resume");
        // Treated like a No: the panel closes, the buttons are enabled and the resume is declined.
        ClosePanel();
        return;
    }
    const int tryHero = eng::Prefs::GetInt("TryHERO", 0);
    // A non-zero TryHERO overrides the stored hero: with TryHERO 7, HERO becomes 7. With 0 or no
    // entry HERO is kept.
    if (tryHero != 0) eng::Prefs::SetInt("HERO", tryHero);
    // A copy, since the callback runs later and must not depend on this panel or its offer.
    const ReconnectionData::Snapshot snapshot = *offer;
    LoadingInterludePanel::ScaleDown([snapshot] {
        GameDebug::LogShowy(fmt::format("HERO2{}", eng::Prefs::GetInt("HERO", 0)), kBlue);
        // Set before the Loading scene is requested, so the id is in place when that scene starts.
        LoadingLevelMap::LoadSceneId = 3;
        eng::Scenes::Load("Loading");
        ReconnectionData::AcceptResume(snapshot);
    });
}

void ReconnectionGamePanel::ClosePanel() {
    Owner().SetActive(false);
    // Press disabled both buttons; without this the next prompt could not be answered.
    if (Btn_Yes) Btn_Yes->SetInteractable(true);
    if (Btn_No) Btn_No->SetInteractable(true);
    offer.reset();
    ReconnectionData::DeclineResume();
}
