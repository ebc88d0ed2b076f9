// Boss8: creeps after the hero while its light balls fight. A second after
// it appears it arms a ring of four balls that turns round it a degree a
// frame; at 80 % HP (tested each frame on the mirrored HP) it arms four more
// that circle it. Its death removes all eight.
//
// Calls by method name: "normalAttack", "move".
#pragma once

#include "battle/bosses/BossBase.h"
#include "engine/tween/TweenOf.h"

#include <array>
#include <memory>

class LightBallBullet;

class Boss8 : public BossBase {
public:
    Boss8();

    // The template's parts: the ring "group" with the four ring balls, the
    // four stage-2 balls, and the boss class wired to them.
    static void Build(eng::SceneObject& root);

    void Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
              eng::EntityManager* _entityManager) override;
    void BeHit() override;
    void Attack() override;
    void Dead() override;
    void normalAttack();
    void move();
    void insFireball(int _lv, int _index);
    void OnFrame() override;

    static constexpr const char* kCastFx = "Fx/FX_B008_J1_1";

    int curStage = 1;
    std::shared_ptr<eng::TweenOf<eng::Vec3>> moveTc;
    eng::Ref<eng::SceneObject> group;
    std::array<eng::Ref<eng::SceneObject>, 4> fireGroup1;
    std::array<eng::Ref<eng::SceneObject>, 4> fireGroup2;
};
