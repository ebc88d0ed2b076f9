// WeaponHitSteps: the parts of a weapon's hit that the enemies' and the
// bosses' hit tests share: the fan angle, a package's release, and what a
// weapon does after its damage whether or not it dealt any (carried
// payloads, the rebound mark, the clean-up of its scene object).
#pragma once

#include "battle/world/WeaponComponent.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/Entity.h"
#include "engine/scene/Math.h"

namespace eng {
class EntityManager;
}
class HeroBase;

class WeaponHitSteps {
public:
    // Degrees between a and b; 0 when |a| |b| is below 1e-15.
    static float FanAngle(eng::Vec2 a, eng::Vec2 b);
    // A package weapon: the scene object it follows goes and its content is
    // released where it hit (nothing when the object is gone).
    static void Package(eng::EntityManager& m, eng::CommandBuffer::Writer writer, int key, eng::Entity weapon,
                        const WeaponComponent& w, eng::Vec3 wpos);
    // Hero 14's bomb and hero 1's range mark, the rebound mark, and the scene
    // object of an IsFxToEntityDes weapon.
    static void AfterHit(eng::EntityManager& m, eng::CommandBuffer::Writer writer, int key, eng::Entity weapon,
                         const WeaponComponent& w, eng::Vec3 wpos, HeroBase* hero);
};
