/*
 * Shows or hides the overlay and switches the lobby's EventSystem object the opposite way, which
 * is what stops the touches. Opens are not counted: a single ClosePanel turns input back on
 * however many opens came before.
 */
#include "lobby/shell/LoadingPanel.h"

#include "engine/scene/SceneObject.h"
#include "lobby/shell/LobbyUIController.h"

namespace {

void SetLobbyInput(bool on) {
    LobbyUIController* lobby = LobbyUIController::Instance();
    if (lobby && lobby->EventSystem) lobby->EventSystem->SetActive(on);
}

}  // namespace

void LoadingPanel::OpenPanel(bool isShowFx) {
    Owner().SetActive(true);
    if (eng::SceneObject* spinner = Owner().Child(0)) spinner->SetActive(isShowFx);
    SetLobbyInput(false);
}

void LoadingPanel::ClosePanel() {
    Owner().SetActive(false);
    SetLobbyInput(true);
}

void LoadingPanel::Block(bool on) {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub || !hub->LoadingPanel) return;
    if (on)
        hub->LoadingPanel->OpenPanel(false);
    else
        hub->LoadingPanel->ClosePanel();
}
