/*
 * Runs a one-way chain: a delayed call arms the chest, OnFrame waits for the hero, and two tweens
 * follow one another through their end callbacks until the chest opens. beginCheck is the gate,
 * and nothing after the trigger sets it again.
 */
#include "battle/bosses/TreasureLogic.h"

#include "battle/bosses/HeroProximity.h"
#include "battle/bosses/TargetIconController.h"
#include "battle/flow/UIManager.h"
#include "core/services/SoundManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

TreasureLogic::TreasureLogic() { RegisterMethod("checker", [this] { checker(); }); }

void TreasureLogic::InitTreasure(int _res) {
    result = _res;
    CallLater("checker", kArmDelay);
}

void TreasureLogic::OnFrame() {
    if (!beginCheck) return;
    const eng::Vec3 p = GetTransform().Position();
    if (!HeroProximity::HeroWithin(p, kRadius)) return;
    // Cleared before the hop starts; otherwise the next frame, with the hero still near, would
    // start a second flight.
    beginCheck = false;
    const int side = eng::Random::Range(1, 3);  // 1: to the right, 2: to the left
    if (eng::SceneObject* glow = Owner().ChildByName("guang")) glow->SetActive(false);
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(53);
    // From (2, 5), side 2 hops to (1, 6).
    const eng::Vec3 hop{p.x + (side == 1 ? 1.0f : -1.0f), p.y + 1, kFlightZ};
    // The callback holds a Ref, so if the chest goes away during the hop, flyToHero is not called.
    eng::Ref<TreasureLogic> self(this);
    eng::TransformTweens::Move(GetTransform(), hop, kHopTime)->WhenDone([self] {
        if (TreasureLogic* chest = self.Get()) chest->flyToHero();
    });
}

void TreasureLogic::flyToHero() {
    const eng::Vec3 hero = HeroProximity::HeroPos();  // where the hero is now; the flight does not follow
    eng::Ref<TreasureLogic> self(this);
    eng::TransformTweens::Move(GetTransform(), {hero.x, hero.y, kFlightZ}, kFlightTime)->WhenDone([self] {
        if (TreasureLogic* chest = self.Get()) chest->open();
    });
}

void TreasureLogic::open() {
    if (UIManager* ui = UIManager::Instance.Get()) ui->OpenTreasure(result);
    // Done before Destroy, while the owner's address can still be matched in the list.
    TargetIconController::Instance()->Forget(TargetIconController::Instance()->ItemTreasureDatas, &Owner());
    eng::SceneObject::Destroy(&Owner());
}
