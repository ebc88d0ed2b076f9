// ButtonPress: the lobby's press pattern for one button: it disables itself,
// plays the hub's press animation and acts when that ends (at once without a
// hub). The action enables the button again when it is done.
#pragma once

#include "engine/scene/Object.h"

#include <functional>

namespace eng {
class Button;
}

class ButtonPress {
public:
    // Wires `button` so that each tap runs `action` after the press.
    static void Wire(eng::Button& button, std::function<void()> action);
    // One press of `button`, then `action`.
    static void Play(eng::Button& button, std::function<void()> action);
    static void Enable(const eng::Ref<eng::Button>& button);
};
