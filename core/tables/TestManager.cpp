/*
 * Ties one conversion of testGO to the component's lifetime.
 */
#include "core/tables/TestManager.h"

#include "engine/ecs/World.h"
#include "engine/scene/SceneObject.h"

void TestManager::OnCreate() {
    Instance = this;
    if (!testGO) return;
    blobAssetStore = std::make_unique<eng::Conversion>(eng::World::Default().Manager());
    testEntity = blobAssetStore->Convert(*testGO);
}

void TestManager::OnDestroyed() {
    blobAssetStore.reset();
    // A newer component may hold Instance by now; its reference must survive.
    if (Instance.Get() == this) Instance.Reset();
}
