// The editor's converter of `SlowdownComponent`: adds it with the editor's values.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/SlowdownComponent.h"

class SlowdownComponentAuthoring : public ComponentAuthoring<SlowdownComponent> {};
