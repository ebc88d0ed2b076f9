// PlaceholderScreen: what a view or panel of a screen not built yet shows:
// its localised title and a back control. A view's back returns to the home
// view; a panel's back hides the panel.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

namespace eng {
class SceneObject;
class Button;
class Label;
}  // namespace eng

class PlaceholderScreen : public eng::Component {
public:
    // Lays the screen out under `screen`, titled by the language key `titleKey`.
    static PlaceholderScreen* Build(eng::SceneObject& screen, const std::string& titleKey, bool isView);

    eng::Ref<eng::Label> title;
    eng::Ref<eng::Button> back;
    bool isView = true;

    void Back();
};
