// The editor's converter of `BladeTag`: adds it with the editor's values.
#pragma once

#include "battle/world/BladeTag.h"
#include "battle/world/ComponentAuthoring.h"

class BladeTagAuthoring : public ComponentAuthoring<BladeTag> {};
