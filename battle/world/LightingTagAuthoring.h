// The editor's converter of `LightingTag`: adds it with the editor's values.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/LightingTag.h"

class LightingTagAuthoring : public ComponentAuthoring<LightingTag> {};
