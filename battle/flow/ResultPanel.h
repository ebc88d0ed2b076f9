// ResultPanel: what the defeat and victory panels share: the reply of the
// level-clearing report, the pop-in of their parts, the count-up of the kills
// and the gold, the level label, the reveal of a reward cell and the way back
// to the lobby. Every animation runs on real time: the battle stays paused
// until the scene changes.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {
class SceneObject;
class Label;
class Button;
}  // namespace eng
struct LevelClearingBody;
struct Reward;

class ResultPanel : public eng::Component {
public:
    eng::Ref<eng::Label> level;
    eng::Ref<eng::Label> scoreValue;
    eng::Ref<eng::Label> coinValue;
    eng::Ref<eng::Button> okBtn;
    std::string rewardItem;  // template paths of the cells
    std::string equipItem;

    // The reply of this battle's report; null when the report was refused or
    // had no body (the panel then shows no reward).
    const LevelClearingBody* Reply() const;
    // Pop-in: scale 0, shown, grows to 1 in 0.3 s; `act` runs at once.
    static void Animation(eng::SceneObject& object, const std::function<void()>& act = nullptr);
    // The cell's reveal: sound 45, from 3.5 down past 1 and back.
    static void RewardAnimation(eng::SceneObject& cell);
    // Shows the level label's parent unless the level has exactly three digits.
    void LevelRule() const;
    // Kills from the battle's count down to 0 and gold from 0 up to `gold`, in 1 s.
    void RunCounters(int gold);
    // The score row pops in with sound 46 and the counters start.
    void ShowScore(eng::SceneObject* score, int gold);
    // The reward frame: white at alpha 0, shown, faded in over 0.4 s.
    static void FadeIn(eng::SceneObject* frame);
    // Scale 0, shown, grows to `to` in `seconds` with an overshoot.
    static void Grow(eng::SceneObject* object, float to, float seconds);
    // Every cell under `parent`, last first.
    static void DestroyCells(eng::SceneObject* parent);
    static void PlaySound(int id);
    // Appends, 0.3 s apart, the pop-in of `page`'s part `name`.
    void AppendPopIn(eng::Sequence& sequence, const eng::Ref<eng::SceneObject>& page, const char* name) const;
    // Appends the title 0.4 s on, then the level row with the level rule.
    void AppendTitleAndLevel(eng::Sequence& sequence, const eng::Ref<eng::SceneObject>& page);
    // The interlude, the battle's teardown and the lobby.
    static void GoToLobby(const std::function<void()>& afterLoad = nullptr);

protected:
    void OnEnabled() override;
    // The reward cells of the reply under `parent`; how many were made.
    int ShowRewards(eng::SceneObject& parent, const Reward* extra = nullptr) const;
    std::shared_ptr<eng::Sequence> NewSequence() const;
    // The developer setting "dev.result_ok_after" (real seconds, 0 = off):
    // the page presses its next button by itself that long after it is
    // filled, again after each press, for headless runs.
    void StartAutoPress();
    virtual void AutoPress() {}
    bool replied_ = false;
};
