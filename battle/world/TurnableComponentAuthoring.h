// The editor's converter of `TurnableComponent`: adds it with the editor's values.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/TurnableComponent.h"

class TurnableComponentAuthoring : public ComponentAuthoring<TurnableComponent> {};
