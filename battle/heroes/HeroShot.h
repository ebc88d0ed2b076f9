// HeroShot: the small steps every hero repeats when it builds a hit: an
// instance of a template entity at a point carrying its WeaponComponent
// (`self` filled in), an optional linked scene object, a lifetime; and the
// hero's position, sounds and one-shot effect objects.
#pragma once

#include "battle/world/WeaponComponent.h"
#include "engine/ecs/Entity.h"
#include "engine/scene/Math.h"

#include <string_view>

namespace eng {
class EntityManager;
class SceneObject;
}  // namespace eng
class HeroManager;

class HeroShot {
public:
    // An instance of `templ` at `at` with `w`; the null entity, with an error
    // line naming `who`, when the template is missing.
    static eng::Entity Make(eng::EntityManager& em, eng::Entity templ, eng::Vec3 at, WeaponComponent w,
                            std::string_view who);
    // Adds an EntitySceneObjectComponent naming `object` (none when null).
    static void Link(eng::EntityManager& em, eng::Entity e, eng::SceneObject* object = nullptr);
    static void SetLifetime(eng::EntityManager& em, eng::Entity e, float seconds);
    // Turns the entity about z (adds the rotation when missing).
    static void SetRotationZ(eng::EntityManager& em, eng::Entity e, float degrees);

    static HeroManager* Manager();
    static eng::Vec3 HeroPos();  // HeroManager::POS, or the origin without one
    static void Sound(int id);
    static void LoopSound(int id, float seconds);
    // An effect object from "Fx/" + name at `at`, destroyed after `life` s (never when life <= 0).
    static eng::SceneObject* Effect(std::string_view name, eng::Vec3 at, float life = 0,
                                    eng::SceneObject* parent = nullptr);
};
