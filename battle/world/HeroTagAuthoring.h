// The editor's converter of the tag `HeroTag`.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/HeroTag.h"

class HeroTagAuthoring : public ComponentAuthoring<HeroTag> {};
