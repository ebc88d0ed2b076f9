/*
 * Builds the bounce as one tween sequence: callbacks start the three scale tweens, and after each
 * an interval of the same length holds the next step back. The sequence is tied to the cell, and
 * the step helper checks its reference again before it touches the transform.
 */
#include "lobby/shell/RewardBounce.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void RewardBounce::Play(eng::SceneObject& cell, std::function<void()> lastStepStarts, std::function<void()> done) {
    cell.SetActive(true);
    cell.GetTransform().SetLocalScale({kStart, kStart, kStart});
    const eng::Ref<eng::SceneObject> ref(&cell);
    const auto step = [ref](float to, float seconds) {
        if (ref) eng::TransformTweens::Scale(ref->GetTransform(), to, seconds)->Unscaled();
    };
    // The steps are made as the sequence reaches them, each from where the last left off.
    auto sequence = eng::Tweens::NewSequence();
    sequence->AppendCallback([step] { step(0.95f, 0.05f); });
    sequence->AppendInterval(0.05f);
    sequence->AppendCallback([step] { step(1.3f, 0.04f); });
    sequence->AppendInterval(0.04f);
    sequence->AppendCallback([step, last = std::move(lastStepStarts)] {
        step(1.0f, 0.03f);
        if (last) last();
    });
    // Holds `done` back until the last tween has had its time: the steps end 0.05, 0.09 and 0.12 s
    // after the start.
    sequence->AppendInterval(0.03f);
    if (done) sequence->AppendCallback(std::move(done));
    sequence->Unscaled().LiveWith(cell).ForTarget(&cell.GetTransform());
}
