// The editor's converter of `BossComponent`: adds it with the editor's values.
#pragma once

#include "battle/world/BossComponent.h"
#include "battle/world/ComponentAuthoring.h"

class BossComponentAuthoring : public ComponentAuthoring<BossComponent> {};
