// The editor's converter of `BossTag`: adds a copy holding the editor's reference.
#pragma once

#include "battle/world/BossTag.h"
#include "battle/world/ManagedAuthoring.h"

class BossTagAuthoring : public ManagedAuthoring<BossTag> {};
