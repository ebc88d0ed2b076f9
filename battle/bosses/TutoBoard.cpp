#include "battle/bosses/TutoBoard.h"

#include "battle/bosses/HeroProximity.h"
#include "engine/tween/TransformTweens.h"

void TutoBoard::OnFirstFrame() {
    eng::TransformTweens::Scale(GetTransform(), eng::Vec3(0.25f, 0.25f, 1), 1)->Looped(-1, eng::LoopMode::Yoyo);
}

void TutoBoard::OnFrame() {
    const eng::Vec3 hero = HeroProximity::HeroPos();
    GetTransform().SetPosition({hero.x, hero.y + kLift, kZ});
}
