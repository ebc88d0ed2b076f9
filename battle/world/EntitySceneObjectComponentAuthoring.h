// The editor's converter of `EntitySceneObjectComponent`: adds a copy holding the editor's reference.
#pragma once

#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/ManagedAuthoring.h"

class EntitySceneObjectComponentAuthoring : public ManagedAuthoring<EntitySceneObjectComponent> {};
