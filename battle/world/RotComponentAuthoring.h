// The editor's converter of the tag `RotComponent`.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/RotComponent.h"

class RotComponentAuthoring : public ComponentAuthoring<RotComponent> {};
