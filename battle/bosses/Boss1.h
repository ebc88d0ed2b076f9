// Boss1: stands still playing "Move" and attacks every `attackDist` seconds
// from 2 s on, by turns a fan of three bullets (aimed at the hero, turned by
// -45, 0 and +45 degrees) and a burst of six aimed shots 0.3 s apart. Its
// timers are never cancelled: after its death they keep coming and return.
//
// Calls by method name: "Attack", "InsOneBullet".
#pragma once

#include "battle/bosses/BossBase.h"

#include <array>

class Boss1 : public BossBase {
public:
    Boss1();

    void Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
              eng::EntityManager* _entityManager) override;
    void Attack() override;
    // One shot of a burst.
    void InsOneBullet();

    std::array<float, 3> angles{-45, 0, 45};
    int times = 0;
};
