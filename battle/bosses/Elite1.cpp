#include "battle/bosses/Elite1.h"

#include "battle/bosses/HeroProximity.h"
#include "core/services/GameDebug.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

#include <fmt/format.h>

void Elite1::AttackLogic() {
    normalMoveSwitch = false;
    if (isDead) return;
    controlBossInviable(true);

    const eng::Vec3 hero = HeroProximity::HeroPos();
    const float speed = spd * kSpeedFactor;
    tcMove.reset();
    if (speed > 0) {  // a speed-based move at 0 would jump to the target at once
        tcMove = eng::TransformTweens::Move(GetTransform(), {hero.x, hero.y, kWalkZ}, speed);
        tcMove->BySpeed().Delayed(kChargeDelay);
    }

    eng::Ref<Elite1> self(this);
    eng::Skeleton* skeleton = spin.Get();
    if (auto move = skeleton ? skeleton->State().Play(0, "Move", false) : nullptr) {
        move->WhenComplete([self](eng::TrackItem&) {
            if (Elite1* elite = self.Get()) elite->endCharge();
        });
        return;
    }
    // No "Move" to time the charge: it lasts until the target is reached,
    // so the elite is never left invulnerable for good.
    GameDebug::LogError(fmt::format("{}: no \"Move\" to play", Owner().Name()));
    if (!tcMove) {
        endCharge();
        return;
    }
    tcMove->WhenDone([self] {
        if (Elite1* elite = self.Get()) elite->endCharge();
    });
}

void Elite1::endCharge() {
    if (isDead) return;
    if (tcMove) tcMove->Stop();  // stops where it is, no jump to the target
    CallLater("AttackLogic", stopTime);
    controlBossInviable(false);
}
