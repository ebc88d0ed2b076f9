// BossBulletSystem: moves the boss bullets and hits the hero with them, once
// a frame on the main thread. Homing bullets close a fraction dt of the way
// to the hero; the others take their aim on their first step (at the hero,
// turned by `offset` x 45 degrees) unless their maker set it, spin at 15 rad/s
// unless `stopRot`, fly at `spd` + 3 and, when `rebound`, turn back at the
// arena's walls (UIManager Limit1 and Limit2). A bullet within its Range of
// the hero hurts it every frame it stays there, or once when `touchDes`.
#pragma once

#include "engine/ecs/System.h"
#include "engine/scene/Math.h"

struct BossBulletTag;

class BossBulletSystem : public eng::System {
public:
    BossBulletSystem();

    // One step of a bullet's flight (no hit test); rotation may be null.
    static void Fly(BossBulletTag& b, eng::Vec3& pos, eng::Quat* rotation, eng::Vec3 hero, float dt, eng::Vec2 limit1,
                    eng::Vec2 limit2);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
    std::vector<eng::Entity> list_;
};
