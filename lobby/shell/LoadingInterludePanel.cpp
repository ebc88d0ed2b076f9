/*
 * Runs a full-screen curtain by scaling one icon with a tween and chaining the caller's action to
 * the tween's end. Build makes the icon, OnCreate publishes it in the static Icon and decides
 * whether this scene opens itself, and OnFirstFrame plays that opening. ScaleDown, ScaleUp and the
 * opening all go through Transition, which reaches the panel as the icon's parent.
 */
#include "lobby/shell/LoadingInterludePanel.h"

#include "battle/flow/UIManager.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

#include <utility>

namespace {

constexpr const char* kBattleScene = "Game";

void Joystick(bool show) {
    if (UIManager* ui = UIManager::Instance.Get()) ui->ControlJoystickShow(show);
}

// Shows the panel and tweens the icon from `from` to `to` on real time; false
// (nothing done) when the scene has no panel.
bool Transition(float from, float to, float seconds, std::function<void()> done) {
    // Checked before anything is touched, so on false `done` never runs and the caller has to act
    // itself.
    eng::SceneObject* icon = LoadingInterludePanel::Icon.Get();
    if (!icon) return false;
    if (eng::SceneObject* panel = icon->Parent()) panel->SetActive(true);
    icon->GetTransform().SetLocalScale({from, from, from});
    auto tween = eng::TransformTweens::Scale(icon->GetTransform(), to, seconds);
    // Unscaled keeps the curtain moving while game time stands still.
    tween->Unscaled().WhenDone(std::move(done));
    return true;
}

}  // namespace

LoadingInterludePanel* LoadingInterludePanel::Build(eng::SceneObject& panel) {
    eng::RectNode* iconRect = eng::RectNode::Create("icon", &panel);
    iconRect->SetSizeDelta({2200, 2200});
    eng::Image* icon = iconRect->Owner().AddComp<eng::Image>();
    icon->SetColor({0.05f, 0.05f, 0.08f, 1});
    // A curtain to look at: the screen under it keeps its taps.
    icon->SetRaycastTarget(false);
    return panel.AddComp<LoadingInterludePanel>();
}

void LoadingInterludePanel::OnCreate() {
    eng::SceneObject* icon = Owner().ChildByName("icon");
    if (!icon) GameDebug::LogError("loading interlude: the panel has no child \"icon\"");
    // Stored even when null; Transition then finds no icon and returns false.
    Icon = icon;
    const eng::Scene* scene = eng::Scenes::Active();
    opensBattle_ = scene && scene->Name() == kBattleScene;
    // Elsewhere the panel waits hidden for a ScaleDown.
    if (!opensBattle_) Owner().SetActive(false);
}

void LoadingInterludePanel::OnFirstFrame() {
    if (!opensBattle_ || !Icon) return;
    opensBattle_ = false;
    Joystick(false);
    const float from = Icon->GetTransform().LocalScale().x;
    Transition(from, 0, kGameOpening, [] {
        ScaleUp([] {
            // While the movement tutorial runs, the tutorial shows the joystick itself.
            const auto guide = PlayerData::NoviceGuide.find("guide_control");
            if (guide != PlayerData::NoviceGuide.end() && guide->second != 0) Joystick(true);
        });
    });
}

void LoadingInterludePanel::ScaleDown(std::function<void()> action) {
    // The lambda holds its own copy of `action`, so the original is still there for the direct
    // call below when nothing was started.
    const bool started = Transition(1, 0, timeSpeed, [action] {
        if (action) action();
    });
    if (started) return;
    GameDebug::LogError("loading interlude: no panel in this scene, the change runs at once");
    if (action) action();
}

void LoadingInterludePanel::ScaleUp(std::function<void()> action) {
    // A local copy, so the end of the tween hides the panel grown here even if a newer panel has
    // taken over Icon meanwhile.
    const eng::Ref<eng::SceneObject> icon = Icon;
    Transition(0, 2, timeSpeed + 0.25f, [icon, action] {
        if (action) action();
        // Tested again because `action` may have destroyed the icon.
        if (icon && icon->Parent()) icon->Parent()->SetActive(false);
    });
}
