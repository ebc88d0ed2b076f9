// Boss15: creeps after the hero (0.4, then re-aimed at 0.5 units per second)
// and fires two homing shots per 2.5 s of chasing; after a catch it rests
// 1 s. Once in each of five 15 % bands of its HP it vanishes, shows up at a
// random point of the arena and fires six homing shots; at 10 % it cannot be
// hurt for 3 s, once, with its `Fx` shown.
//
// Calls by method name: "normalAttack", "EndInviable".
#pragma once

#include "battle/bosses/BossBase.h"
#include "engine/scene/Routine.h"
#include "engine/tween/TransformTweens.h"

class Boss15 : public BossBase {
public:
    Boss15();

    void Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
              eng::EntityManager* _entityManager) override;
    void BeHit() override;

    void normalAttack();
    // True when the HP (of the previous report) lies strictly inside a band
    // whose teleport is still owed; counts that teleport.
    bool canFlash();
    void EndInviable();
    // A burst of two; the boss's own cycle does not use it.
    void fireNormal();

    eng::TransformTweens::Vec3Tween moveTc;
    eng::Ref<eng::SceneObject> Fx;
    std::string FxFlash = kFlashFx;
    float fireTime = 0;
    bool Inviable = false;
    int indexUse = 0;

    static constexpr const char* kFlashFx = "Fx/FX_B015_Flash";
    static constexpr const char* kFxChild = "Fx";

private:
    eng::Routine IEFlash();
    eng::Routine IEFire(int count);
    void play(const char* name, bool loop);
};
