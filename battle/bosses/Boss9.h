// Boss9: at each ready step draws one of three skills: a jump (off the
// arena and unhurtable while it leaves, a mark where the hero stands, the
// landing there 1 s later with eight shards bursting 2 units round it), a
// move (3 s walk and 1 s run after the hero) or a volley (five fans of five
// shots, the aim taken 0.5 s before the first).
//
// Calls by method name: "Attack", "skillRush", "rushFinish", "skillJumpIn",
// "bossJumpFinish".
#pragma once

#include "battle/bosses/BossBase.h"
#include "engine/scene/Routine.h"
#include "engine/tween/TweenOf.h"

#include <array>
#include <memory>

class Boss9 : public BossBase {
public:
    Boss9();

    void Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
              eng::EntityManager* _entityManager) override;
    void Attack() override;
    void Dead() override;
    // Runs skill 0 (jump), 1 (move) or 2 (volley): what Attack draws.
    void RunSkill(int skill);
    void skillMove();
    eng::Routine fireNormal(float dire);
    void skillJump();
    void skillRush();
    void rushFinish();
    float Angle(eng::Vec2 vector2) const;
    void skillJumpIn();
    void bossJumpFinish();

    static constexpr const char* kJumpFx = "Fx/FX_B009_J2_1";
    static constexpr const char* kMarker = "Fx/FX_B009_J2_2";
    static constexpr const char* kShard = "Fx/FX_B009_J2_3_Trail";

    std::shared_ptr<eng::TweenOf<eng::Vec3>> mTc;
    std::array<float, 5> offsets{-45, -22.5f, 0, 22.5f, 45};
    eng::Vec3 point{0, 0, 0};

private:
    void play(const char* name, bool loop);
    void chase(float speed);
    void stopChase();
};
