// Boss17: a bouncing boss. By turns two rushes, each announced by a "RedLine"
// that grows for 2 s: skill 1 at the hero at 5 u/s bouncing off all four
// sides, skill 2 straight up at 10 u/s bouncing off the top and bottom only.
// Each bounce in a rush's first 6 s fires a ring of eight 0.2 s later; the
// first bounce after that stuns the boss, and 2 s later the other skill
// begins. Besides, one ring on the first hit found in each of nineteen 5 %
// bands of its HP. A zero-length aim keeps the previous direction.
//
// Calls by method name: "Skill1", "Skill2".
#pragma once

#include "battle/bosses/BossBase.h"
#include "engine/scene/Routine.h"
#include "engine/tween/TweenOf.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class SpriteRenderer;
}

class Boss17 : public BossBase {
public:
    Boss17();

    void Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
              eng::EntityManager* _entityManager) override;
    void BeHit() override;
    void Dead() override;

    void Skill1();
    void Skill2();
    void rushSkill(float keepTime, int skillType, float speed);
    // True on the first hit (with the previous report's HP) found strictly
    // inside a 5 % band not yet used; counts the band.
    bool canUsePassiveSkill();

    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::shared_ptr<eng::TweenOf<eng::Vec2>> tc;
    std::shared_ptr<eng::TweenOf<int>> rushTc;
    float offset = 1.2f;
    std::array<float, 8> bulletAngles{45, 135, 225, 315, 0, 90, 180, 270};
    std::string Fx = kStunFx;
    eng::Vec3 direction{0, 1, 0};
    eng::Vec3 offsetPos{0, 0.5f, 0};
    std::vector<int> useIndex;

    static constexpr const char* kStunFx = "Fx/FX_B017_Stun";

private:
    eng::Routine insBulletMainThread();
    void telegraph(int skillType);
    void faceHero();
};
