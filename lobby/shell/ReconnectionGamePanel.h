// ReconnectionGamePanel: the prompt, at a lobby start after the game was
// closed in the middle of a battle, to resume that battle from its snapshot or
// to drop the snapshot and stay in the lobby.
#pragma once

#include "battle/flow/ReconnectionData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <optional>

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

class ReconnectionGamePanel : public eng::Component {
public:
    // Lays the dialog out under the hidden `panel` (child 0 the frame that pops
    // up) and adds the component with its buttons wired.
    static ReconnectionGamePanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::Button> Btn_Yes;
    eng::Ref<eng::Button> Btn_No;

    // The checked snapshot the prompt offers (ReconnectionData::OfferResume);
    // the lobby entry sets it before OpenPanel.
    std::optional<ReconnectionData::Snapshot> offer;

    void OpenPanel();
    // Resume: the trial hero again, the curtain, then the battle of the snapshot.
    void ReConnect();
    // Discard: hidden, and the snapshot's flags cleared.
    void ClosePanel();

private:
    void Press(eng::Button& button, void (ReconnectionGamePanel::*action)());
};
