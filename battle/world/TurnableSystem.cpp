/*
 * Runs a five-state cycle that scales a body's scene object and switches its weapon's range on and
 * off. OnUpdate looks up the scene object of each matched entity and hands it to Step. Step
 * advances the state by at most one per call, and its result decides whether OnUpdate plays the
 * appear sound.
 */
#include "battle/world/TurnableSystem.h"

#include "battle/world/EntitySceneObjectComponent.h"
#include "core/services/SoundManager.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneObject.h"

TurnableSystem::TurnableSystem()
    : QuerySystem("TurnableSystem",
                  eng::QueryDesc().All<TurnableComponent, WeaponComponent, EntitySceneObjectComponent>()) {}

void TurnableSystem::RegisterInDefaultWorld() {
    eng::World::RegisterDefaultSystem("TurnableSystem", [](eng::World& w) { w.AddSystem<TurnableSystem>(); });
}

bool TurnableSystem::Step(TurnableComponent& turn, WeaponComponent& weapon, eng::SceneObject* body, float dt) {
    turn.stateTime += dt;
    switch (turn.state) {
        case 0:
            turn.state = 1;  // stateTime runs on into the growing
            return true;
        case 1: {
            if (!body) break;
            eng::Transform& t = body->GetTransform();
            const eng::Vec3 s = t.LocalScale() + eng::Vec3(dt);
            t.SetLocalScale(s);
            // Growth is one unit of scale a second and x stands for all axes: from 0, at a dt of
            // 0.25, the fourth step reaches 1 and arms the weapon.
            if (s.x >= 1.0f) {
                turn.state = 2;
                turn.stateTime = 0.0f;
                weapon.range = kActiveRange;
            }
            break;
        }
        case 2:
            // With a plusTime of 2 the weapon stays active for 7 s.
            if (turn.stateTime >= turn.plusTime + kActiveTime) {
                turn.state = 3;
                turn.stateTime = 0.0f;
                // Disarmed here, the weapon stays so until the next growth has finished.
                weapon.range = 0.0f;
            }
            break;
        case 3: {
            if (!body) break;
            eng::Transform& t = body->GetTransform();
            const eng::Vec3 s = t.LocalScale() - eng::Vec3(dt);
            t.SetLocalScale(s);
            // The next growth starts from the scale left here, which is 0 or less than one step
            // below it.
            if (s.x <= 0.0f) {
                turn.state = 4;
                turn.stateTime = 0.0f;
            }
            break;
        }
        case 4:
            if (turn.stateTime >= kHiddenTime) {
                turn.state = 0;
                turn.stateTime = 0.0f;
            }
            break;
        default:
            break;
    }
    return false;
}

void TurnableSystem::OnUpdate() {
    const float dt = DeltaTime();
    eng::EntityManager& m = Manager();
    query_.ForEach<TurnableComponent, WeaponComponent>([&](eng::Entity e, TurnableComponent& turn, WeaponComponent& w) {
        const auto link = m.GetManaged<EntitySceneObjectComponent>(e);
        eng::SceneObject* body = link ? link->sceneObject.Get() : nullptr;
        if (Step(turn, w, body, dt))
            if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(kAppearSound);
    });
}
