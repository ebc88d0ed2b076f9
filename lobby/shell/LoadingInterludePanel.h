// LoadingInterludePanel: the short curtain between scenes. ScaleDown shows it,
// shrinks its icon from 1 to 0 on real time and then runs the completion,
// which loads the next scene. Without a panel in the scene the completion
// runs at once.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>

namespace eng {
class SceneObject;
}

class LoadingInterludePanel : public eng::Component {
public:
    static eng::Ref<LoadingInterludePanel> Instance;
    static constexpr float kDuration = 0.5f;

    static LoadingInterludePanel* Build(eng::SceneObject& panel);
    // Runs `completion` after the interlude of the scene's panel, or at once.
    static void Run(std::function<void()> completion);

    eng::Ref<eng::SceneObject> icon;

    void ScaleDown(std::function<void()> completion);

protected:
    void OnCreate() override { Instance = this; }
};
