// Boss5: by turns walks to where the hero stood, summons eight enemies on a
// ring 2.5 from the arena's middle (marks first, the enemies 0.5 s later),
// and fires six homing shots 1.2 s apart. Its death cancels every call.
//
// Calls by method name: "Attack", "fire", "delayIdle", "delaySummer",
// "InsOneBullet".
#pragma once

#include "battle/bosses/BossBase.h"
#include "engine/tween/TweenOf.h"

#include <memory>
#include <vector>

class Boss5 : public BossBase {
public:
    Boss5();

    void Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
              eng::EntityManager* _entityManager) override;
    void Attack() override;
    void Dead() override;
    void fire();
    void delayIdle();
    void delaySummer();
    void OnSummerFinish(eng::TrackItem* entry);
    // A point 2.5 from the arena's middle in a random direction (the middle
    // itself on an exact-centre draw).
    static eng::Vec3 GetNormalPoint();
    // A six-shot burst like boss 1's; nothing starts it.
    void InsOneBullet();

    static constexpr const char* kSummonMark = "Fx/FX_Boss5_com";
    static constexpr int kSummons = 8;

    int times = 0;
    std::shared_ptr<eng::TweenOf<eng::Vec3>> moveTc;
    std::vector<eng::Vec3> insPos;
    int index = 0;

private:
    void play(const char* name, bool loop);
};
