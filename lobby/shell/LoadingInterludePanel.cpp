#include "lobby/shell/LoadingInterludePanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

eng::Ref<LoadingInterludePanel> LoadingInterludePanel::Instance;

LoadingInterludePanel* LoadingInterludePanel::Build(eng::SceneObject& panel) {
    eng::RectNode* iconRect = eng::RectNode::Create("Icon", &panel);
    iconRect->SetSizeDelta({2200, 2200});
    iconRect->Owner().AddComp<eng::Image>()->SetColor({0.05f, 0.05f, 0.08f, 1});
    LoadingInterludePanel* interlude = panel.AddComp<LoadingInterludePanel>();
    interlude->icon = &iconRect->Owner();
    panel.SetActive(false);
    return interlude;
}

void LoadingInterludePanel::Run(std::function<void()> completion) {
    if (LoadingInterludePanel* panel = Instance.Get()) {
        panel->ScaleDown(std::move(completion));
        return;
    }
    if (completion) completion();
}

void LoadingInterludePanel::ScaleDown(std::function<void()> completion) {
    Owner().SetActive(true);
    if (!icon) {
        if (completion) completion();
        return;
    }
    icon->GetTransform().SetLocalScale({1, 1, 1});
    auto shrink = eng::TransformTweens::Scale(icon->GetTransform(), 0.0f, kDuration);
    shrink->Unscaled();
    shrink->WhenDone([done = std::move(completion)] {
        if (done) done();
    });
}
