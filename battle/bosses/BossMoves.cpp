#include "battle/bosses/BossMoves.h"

#include "battle/flow/HeroManager.h"
#include "core/services/SoundManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

#include <glm/geometric.hpp>

void BossMoves::FaceHero(eng::Transform& boss) {
    const bool left = boss.Position().x < HeroPos().x;
    boss.SetLocalScale({left ? 1.0f : -1.0f, 1, 1});
}

eng::Vec3 BossMoves::HeroPos() {
    if (HeroManager* hero = HeroManager::Instance.Get()) return hero->POS();
    return {0, 0, 0};
}

eng::Vec3 BossMoves::AimXY(eng::Vec3 from, eng::Vec3 to, eng::Vec3 previous) {
    const eng::Vec3 d{to.x - from.x, to.y - from.y, 0};
    const float len = glm::length(d);
    if (len < 1e-6f) return previous;
    return d / len;
}

eng::TransformTweens::Vec3Tween BossMoves::Chase(eng::Transform& boss, float speed) {
    auto move = eng::TransformTweens::Move(boss, HeroPos(), speed);
    move->BySpeed().Eased(eng::Ease::Linear);
    return move;
}

float BossMoves::DistanceXY(eng::Vec3 a, eng::Vec3 b) { return glm::length(eng::Vec2(a.x - b.x, a.y - b.y)); }

void BossMoves::PlaySound(int id) {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(id);
}
