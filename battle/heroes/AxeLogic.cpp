/*
 * Works out the whole throw in InitAxe and flies it as two tweened paths, the return starting when
 * the way out is done. The points are fixed at the throw, so a hero who walks on does not bend
 * them. The end of the return destroys the axe's object.
 */
#include "battle/heroes/AxeLogic.h"

#include "battle/flow/HeroManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kOut = 4;
constexpr float kBack = 5;
constexpr float kOutSpeed = 3;
constexpr float kBackSpeed = 8;
constexpr float kPause = 0.2f;

}  // namespace

void AxeLogic::InitAxe(CommonDirecion dir, int level) {
    direction = dir;
    lv = level;
    const HeroManager* hm = HeroManager::Instance.Get();
    const eng::Vec3 p = hm ? hm->POS() : GetTransform().Position();
    // Only Down flips the side; Left and Right fly like Up. Thrown up from y = 2, the axe turns at
    // 6 and ends at -3.
    const float side = direction == CommonDirecion::Down ? -1.0f : 1.0f;
    targetPos[0] = p;
    targetPos[1] = {p.x, p.y + side * kOut, p.z};
    const eng::Vec3 end{p.x, p.y - side * kBack, p.z};
    const std::vector<eng::Vec3> out = {{p.x - 0.3f, (p.y + targetPos[1].y) / 2, p.z}, targetPos[1]};
    const std::vector<eng::Vec3> back = {{p.x + 0.5f, (targetPos[1].y + end.y) / 2, p.z}, end};
    // The path is laid from where the axe starts, in world space.
    eng::Transform& t = GetTransform();
    t.SetPosition(p);
    auto flight = eng::TransformTweens::FollowPath(t, out, kOutSpeed);
    flight->BySpeed().Eased(eng::Ease::OutFlash).LiveWith(*this);
    // `back` is captured by value because the local list is gone when this runs.
    flight->WhenDone([this, back] {
        auto ret = eng::TransformTweens::FollowPath(GetTransform(), back, kBackSpeed);
        ret->BySpeed().Eased(eng::Ease::Linear).Delayed(kPause);
        ret->LiveWith(*this);
        ret->WhenDone([this] { eng::SceneObject::Destroy(&Owner()); });
    });
}
