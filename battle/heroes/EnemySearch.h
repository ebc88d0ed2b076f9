// EnemySearch: the target search every hero and effect object shares. A
// candidate exists, carries EnemyTag and not FenceTag (template entities are
// never candidates); distances are in x and y. The nearest wins only when
// strictly nearer, so of equally near enemies the one first in the world's
// entity order stays. The walk goes over the enemy pool, not over every
// entity, and breaks ties by entity index, which picks what a walk over the
// whole world in entity order picks.
//
// The aim direction is the joystick's last non-zero deflection made a unit
// vector, (1, 0) before the stick ever moved.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/scene/Math.h"

#include <functional>
#include <vector>

namespace eng {
class EntityManager;
}

class EnemySearch {
public:
    // (999, 999): no target.
    static constexpr float kNone = 999;
    static constexpr eng::Vec2 kNoTarget{kNone, kNone};

    struct Found {
        eng::Entity entity;
        eng::Vec2 pos{kNone, kNone};
        float dist = kNone;
        bool Ok() const { return !entity.IsNull(); }
    };
    struct Candidate {
        eng::Entity entity;
        eng::Vec2 pos;
    };

    // The nearest candidate strictly within `radius` of `from`. With
    // `skipDead`, an enemy whose EnemyComponent Hp is 0 or less is passed over.
    static Found Nearest(eng::EntityManager& em, eng::Vec2 from, float radius = kNone, bool skipDead = false);
    // Every candidate, in the world's entity order.
    static std::vector<Candidate> All(eng::EntityManager& em, bool skipDead = false);
    // The joystick's last non-zero deflection as a unit vector, else (1, 0).
    static eng::Vec2 AimDirection();
    // The same for a given deflection.
    static eng::Vec2 AimOf(eng::Vec2 deflection);
};
