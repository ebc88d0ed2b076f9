// EliteBase: the behaviour on an elite's scene object ("Elite/" + id). The
// scene object decides where the elite is (the elite binding system copies
// its position into the elite's enemy entity every frame): it faces the hero,
// walks toward it at `spd` x 0.02 units a second unless a subclass drives it
// itself, and plays the death, which drops a chest. The entity's HP and hits
// stay in the battle world; a vanished entity is noticed here and turned into
// a normal death.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenOf.h"

#include <memory>

namespace eng {
class Skeleton;
}

class EliteBase : public eng::Component {
public:
    // Walking speed (and Elite1's charge speed) per unit of the row's speed.
    static constexpr float kSpeedFactor = 0.02f;
    static constexpr float kWalkZ = 1;
    // The chest stays this long after "Die" before the elite's object goes.
    static constexpr float kDisposeDelay = 0.3f;
    static constexpr float kFlashHalf = 0.05f;

    EliteBase();

    // Called once by the spawner right after the template is placed.
    virtual void Init(float _spd, eng::Entity _entity);
    virtual void AttackLogic() {}
    // The hit flash on this elite's own material.
    virtual void BeHit();
    // Acts once: "Die", then the chest, then the object goes 0.3 s later.
    virtual void Dead();

    // The elite's entity skips (true) or takes (false) the hero's weapons.
    void controlBossInviable(bool flag);

    bool isDead = false;
    eng::Ref<eng::Skeleton> spin;
    eng::MaterialRef mat;
    float spd = 0;
    std::shared_ptr<eng::TweenOf<float>> tc;
    eng::Entity entity;
    std::shared_ptr<eng::TweenOf<eng::Vec3>> tcMove;
    bool normalMoveSwitch = true;

protected:
    void OnFrame() override;
    void OnLateFrame() override;

    // Turns the horizontal scale toward the hero; level with it, unchanged.
    void faceHero();
    // One walking step of `dt` scaled seconds toward the hero.
    void walk(float dt);

private:
    void onDieFinish();
    void setFade(float value);
};
