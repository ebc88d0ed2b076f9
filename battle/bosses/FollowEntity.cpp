/*
 * Copies an entity's translation onto the scene object each frame. It idles until Init names the
 * entity, and Init also starts the countdown to the object's removal.
 */
#include "battle/bosses/FollowEntity.h"

#include "battle/world/Spawner.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/SceneObject.h"

void FollowEntity::Init(eng::Entity _targetEntity) {
    beginFollow = true;
    targetEntity = _targetEntity;
    eng::SceneObject::Destroy(&Owner(), kLifetime);
}

void FollowEntity::OnFrame() {
    if (!beginFollow) return;
    const Spawner* spawner = Spawner::Instance.Get();
    if (!spawner || !spawner->entityManager) return;
    // Find gives null when there is no translation to read, and the last position then stays.
    if (const auto* t = spawner->entityManager->Find<eng::Translation>(targetEntity))
        GetTransform().SetPosition(t->value);
}
