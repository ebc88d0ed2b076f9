// The editor's converter of `BulletComponent`: adds it with the editor's values.
#pragma once

#include "battle/world/BulletComponent.h"
#include "battle/world/ComponentAuthoring.h"

class BulletComponentAuthoring : public ComponentAuthoring<BulletComponent> {};
