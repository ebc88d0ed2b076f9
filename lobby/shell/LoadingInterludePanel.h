// LoadingInterludePanel: the curtain between scenes, one full-screen panel
// whose child "icon" shrinks to nothing before a scene change (ScaleDown) and
// grows out of nothing when the next scene starts (ScaleUp). Both are static,
// so any code of the scene can run a change; they work on the panel created
// last. In the battle scene the panel opens the battle itself: the icon
// shrinks from its laid-out scale, grows again and the panel hides, and the
// joystick comes back only once the movement tutorial is done.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>

namespace eng {
class SceneObject;
}

class LoadingInterludePanel : public eng::Component {
public:
    // The "icon" of the panel created last; its parent is the panel.
    static inline eng::Ref<eng::SceneObject> Icon;
    // Seconds of the closing transition; the opening takes a quarter second more.
    static inline float timeSpeed = 0.25f;
    // The battle's opening shrink of the icon from its laid-out scale.
    static constexpr float kGameOpening = 0.75f;

    // Lays out the panel under `panel` (full screen, already stretched) with
    // its "icon" and adds the component.
    static LoadingInterludePanel* Build(eng::SceneObject& panel);

    // Shows the panel and shrinks the icon from 1 to 0 in timeSpeed on real
    // time, then runs `action` (the scene change; the panel stays shown).
    // Without a panel in the scene `action` runs at once, so a scene can still be left.
    static void ScaleDown(std::function<void()> action);
    // Shows the panel and grows the icon from 0 to 2 in timeSpeed + 0.25 on
    // real time, then runs `action` and hides the panel.
    static void ScaleUp(std::function<void()> action);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    bool opensBattle_ = false;
};
