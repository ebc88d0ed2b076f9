/*
 * Stateless steps for building a hit: Make creates the entity, then Link, SetLifetime and
 * SetRotationZ add to it. Those three ignore the null entity, so a caller can pass on Make's
 * result untested. The position and sound helpers look up their singleton on every call and do
 * without it when it is absent.
 */
#include "battle/heroes/HeroShot.h"

#include "battle/flow/HeroManager.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/Lifetime.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

#include <fmt/format.h>

eng::Entity HeroShot::Make(eng::EntityManager& em, eng::Entity templ, eng::Vec3 at, WeaponComponent w,
                           std::string_view who) {
    const eng::Entity e = templ.IsNull() ? eng::kNullEntity : em.Instantiate(templ);
    if (e.IsNull()) {
        GameDebug::LogError(fmt::format("{}: no template entity for a hit", who));
        return e;
    }
    // `w` is this function's own copy, so the caller's component keeps its old `self`. It has to
    // be filled in before the component is added below.
    w.self = e;
    em.Add(e, eng::Translation{at});
    em.Add(e, w);
    return e;
}

void HeroShot::Link(eng::EntityManager& em, eng::Entity e, eng::SceneObject* object) {
    if (e.IsNull()) return;
    if (auto link = em.AddManaged<EntitySceneObjectComponent>(e)) link->sceneObject = object;
}

void HeroShot::SetLifetime(eng::EntityManager& em, eng::Entity e, float seconds) {
    if (!e.IsNull()) em.Add(e, Lifetime{seconds});
}

void HeroShot::SetRotationZ(eng::EntityManager& em, eng::Entity e, float degrees) {
    if (e.IsNull()) return;
    // Positive degrees turn counter-clockwise: 90 takes +x to +y.
    em.Add(e, eng::Rotation{glm::angleAxis(glm::radians(degrees), eng::Vec3{0, 0, 1})});
}

HeroManager* HeroShot::Manager() { return HeroManager::Instance.Get(); }

eng::Vec3 HeroShot::HeroPos() {
    const HeroManager* manager = Manager();
    return manager ? manager->POS() : eng::Vec3{0, 0, 0};
}

void HeroShot::Sound(int id) {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(id);
}

void HeroShot::LoopSound(int id, float seconds) {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlayLoopSE(id, seconds);
}

eng::SceneObject* HeroShot::Effect(std::string_view name, eng::Vec3 at, float life, eng::SceneObject* parent) {
    eng::SceneObject* o = eng::Templates::Instantiate("Fx/" + std::string(name), eng::InstantiateAt{at, 0}, parent);
    // With `life` at 0 or below no end is scheduled, and the caller has to destroy the object.
    if (o && life > 0) eng::SceneObject::Destroy(o, life);
    return o;
}
