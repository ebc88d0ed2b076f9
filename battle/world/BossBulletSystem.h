// BossBulletSystem: moves the boss bullets and hits the hero with them, once
// a frame on the main thread. Homing bullets close a fraction dt of the way
// to the hero; the others take their aim on their first step (at the hero,
// turned by `offset` x 45 degrees) unless their maker set it, spin at 15 rad/s
// unless `stopRot`, fly at `spd` + 3 and, when `rebound`, turn back at the
// arena's walls (UIManager Limit1 and Limit2), kMaxBounces times, and then fly
// out. A bullet within its Range of the hero hurts it every frame it stays
// there, or once when `touchDes`. A bullet that is not homing goes once it is
// past both the arena and the view: straight on from there it can never come
// back to the hero, who stays in the arena.
#pragma once

#include "engine/ecs/System.h"
#include "engine/scene/Math.h"

struct BossBulletTag;
namespace eng {
class Camera;
}

class BossBulletSystem : public eng::System {
public:
    BossBulletSystem();

    static constexpr int kMaxBounces = 3;

    // One step of a bullet's flight (no hit test); rotation may be null.
    static void Fly(BossBulletTag& b, eng::Vec3& pos, eng::Quat* rotation, eng::Vec3 hero, float dt, eng::Vec2 limit1,
                    eng::Vec2 limit2);
    // Whether a bullet at `pos` has flown out of the arena and out of the
    // camera's view (when there is one); never without an arena.
    static bool Gone(eng::Vec3 pos, eng::Vec2 limit1, eng::Vec2 limit2, const eng::Camera* camera);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
    std::vector<eng::Entity> list_;
};
