// The editor's converter of `PoisonTag`: adds it with the editor's values.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/PoisonTag.h"

class PoisonTagAuthoring : public ComponentAuthoring<PoisonTag> {};
