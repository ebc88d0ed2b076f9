// WeaponChecker: the hero's weapons wipe out enemy bullets tagged
// BulletTag: a bullet within 0.2 of any weapon's centre goes (the weapon's
// range and hit offset play no part). The weapon centres are indexed on a
// grid; a bullet near several is removed once (main thread).
#pragma once

#include "engine/ecs/System.h"
#include "battle/world/WeaponReachGrid.h"
#include <vector>

class WeaponChecker : public eng::System {
public:
    WeaponChecker();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
    eng::Query weapons_;
    WeaponReachGrid grid_;
    std::vector<eng::Vec2> centres_;
};
