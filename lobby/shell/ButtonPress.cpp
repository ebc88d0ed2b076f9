/*
 * Wraps a button's action in the lobby's press feedback: Wire makes taps call Play, which disables
 * the button and hands the action to the hub's animation.
 */
#include "lobby/shell/ButtonPress.h"

#include "engine/ui/Button.h"
#include "lobby/shell/LobbyUIController.h"

#include <memory>
#include <utility>

void ButtonPress::Wire(eng::Button& button, std::function<void()> action) {
    const eng::Ref<eng::Button> self(&button);
    // Play takes its action by value, so each tap copies the stored function and leaves it intact
    // for the next.
    auto shared = std::make_shared<std::function<void()>>(std::move(action));
    button.OnClickEvent().AddListener([self, shared] {
        if (self) Play(*self, *shared);
    });
}

void ButtonPress::Play(eng::Button& button, std::function<void()> action) {
    // Disabled before the animation, so a second tap cannot start the action again meanwhile.
    button.SetInteractable(false);
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub) {
        if (action) action();
        return;
    }
    hub->ClickAni(button.GetTransform(), [action = std::move(action)] {
        if (action) action();
    });
}

void ButtonPress::Enable(const eng::Ref<eng::Button>& button) {
    if (button) button->SetInteractable(true);
}
