// The editor's converter of the tag `AniTag`.
#pragma once

#include "battle/world/AniTag.h"
#include "battle/world/ComponentAuthoring.h"

class AniTagAuthoring : public ComponentAuthoring<AniTag> {};
