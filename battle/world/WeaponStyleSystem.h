// WeaponStyleSystem: moves every hero-side weapon entity once a frame by its
// `weaponKind` (orbit 0, homing 1, screen bouncer 3, lightning strike 4,
// thrown spinner 15, drifter 17, thrown to a point 105, wanderer 333, pulsing
// ring 334, rebounding shot 335, straight shot 888; the rest stand still),
// switches a few kinds' hit radius, and keeps each weapon's linked scene
// object on it. Main thread: it reads the camera and the scene singletons.
//
// Lightning strikes made in the same frame pick different enemies: the
// struck points are kept for the frame and emptied at the start of the next.
#pragma once

#include "engine/ecs/System.h"
#include "engine/scene/Math.h"

#include <vector>

namespace eng {
class Camera;
}

struct WeaponComponent;

class WeaponStyleSystem : public eng::System {
public:
    WeaponStyleSystem();

    // val widened by the attack-speed card: val + MoreAckSpdLv x 0.1 x val.
    static float finalAttackSpd(float val);

    // The screen-edge bounce of kinds 3 and 15 (open field: the screen only;
    // other map kinds also the walls at x = +-3). `screen` is the position's
    // screen point, `size` the screen's, absent without a camera.
    static void EdgeBounce(eng::Vec3& dir, eng::Vec3 pos, const eng::Vec3* screen, eng::Vec2 size, int mapKind);

    std::vector<eng::Vec3> leidianList;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Move(eng::Entity e, int key, WeaponComponent& w, eng::Vec3& p, glm::quat& rot, float dt);
    bool Strike(WeaponComponent& w, eng::Vec3& p);

    eng::Query m_Query;
    eng::Query weapons_;
    eng::Vec3 hero_{0, 0, 0};
    // This frame's camera, screen and arena kind.
    eng::Camera* camera_ = nullptr;
    eng::Vec2 screenSize_{0, 0};
    int mapKind_ = 1;
    bool enemiesTaken_ = false;
    std::vector<eng::Entity> enemyList_;
    std::vector<eng::Vec3> enemyPos_;
    eng::CommandBuffer* buffer_ = nullptr;
};
