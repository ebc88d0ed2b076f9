// The editor's converter of the tag `FenceTag`.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/FenceTag.h"

class FenceTagAuthoring : public ComponentAuthoring<FenceTag> {};
