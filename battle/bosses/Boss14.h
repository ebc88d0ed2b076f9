// Boss14: by turns a rush attack and a shooting attack, from 2 s on.
//  - rush attack: three times, 2 s of aim (the "RedLine" grows toward the
//    hero) and a rush along it at 5 u/s laying an egg every 0.1 s, on past the
//    hero's old point until within 0.8 of an arena side, with 0.5 s of rest
//    between; after the third every egg blows up in the order laid, 0.05 s
//    apart;
//  - shooting attack, 1 s later: two fans of three 1 s apart, then 2 s of rest.
// A hero standing on the boss keeps the previous aim.
//
// Calls by method name: "Attack", "keepInsEgg", "fire", "fireFinish".
#pragma once

#include "battle/bosses/BossBase.h"
#include "engine/scene/Routine.h"
#include "engine/tween/TweenOf.h"

#include <array>
#include <memory>
#include <vector>

namespace eng {
class SpriteRenderer;
}

class Boss14 : public BossBase {
public:
    Boss14();

    void Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
              eng::EntityManager* _entityManager) override;
    void Attack() override;
    void Dead() override;

    void rushSkill();
    void keepInsEgg();
    void rushFinish();
    void fire();
    void fireFinish();

    std::array<float, 3> angles{-45, 0, 45};
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::shared_ptr<eng::TweenOf<eng::Vec2>> tc;
    std::shared_ptr<eng::TweenOf<int>> rushTc;
    std::vector<eng::Ref<eng::SceneObject>> allEggs;
    std::vector<eng::Ref<eng::SceneObject>> allBombs;
    float offset = 0.8f;
    eng::Vec3 direction{0, 1, 0};
    int rushTimes = 0;
    float moveDistance = 0;
    eng::Vec3 startPos{0, 0, 0};

    static constexpr const char* kEggFx = "Fx/FX_B014_X_1";
    static constexpr const char* kBombFx = "Fx/FX_B014_X_2";
    static constexpr float kLineWidth = 0.64f;
    static constexpr float kLineLength = 4;

private:
    eng::Routine delayBomb(eng::Ref<eng::SceneObject> egg, int index);
    void aim();
    void play(const char* name, bool loop);
};
