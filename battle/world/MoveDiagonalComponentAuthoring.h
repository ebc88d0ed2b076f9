// The editor's converter of `MoveDiagonalComponent`: adds it with the editor's values.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/MoveDiagonalComponent.h"

class MoveDiagonalComponentAuthoring : public ComponentAuthoring<MoveDiagonalComponent> {};
