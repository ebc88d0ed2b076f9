// Boss7: creeps after the hero firing a turning cross of four every 0.75 s.
// The first hit report that finds its HP at half or less (the HP of the
// report before) starts the rage: boss and hero untouchable, the boss walks
// to the arena's centre, the hero is pulled just below it and then held in a
// hexagon of side 3 round the centre, while the boss fires its cross every
// 0.2 s and three petrifying shots every 5 s. Its death ends the hold.
//
// Calls by method name: "normalAttack", "rageShow".
#pragma once

#include "battle/bosses/BossBase.h"
#include "engine/tween/TweenOf.h"

#include <array>
#include <memory>

class Boss7 : public BossBase {
public:
    Boss7();

    void Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
              eng::EntityManager* _entityManager) override;
    void BeHit() override;
    void Attack() override;
    void Dead() override;
    void check();
    void rageShow();
    void normalAttack();
    void rageAttack();
    void rageFire();
    void fireNormal();
    void fireSpecial();

    static constexpr const char* kStageFx = "Fx/FX_B007_J1_1";
    static constexpr float kHexSide = 3;

    std::array<float, 4> rotZ{0, 90, 180, 270};
    float curRot = 0;
    bool rageSwitch = false;
    std::shared_ptr<eng::TweenOf<eng::Vec3>> moveTc;
    std::shared_ptr<eng::TweenOf<int>> rageTc;
    float fireTime = 0;
    float fireTime2 = 0;
    eng::Ref<eng::SceneObject> stageFx;

private:
    void play(const char* name, bool loop);
    void pullHero(eng::Vec3 p);
};
