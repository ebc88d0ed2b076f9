// The editor's converter of the tag `EnemyTag`.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/EnemyTag.h"

class EnemyTagAuthoring : public ComponentAuthoring<EnemyTag> {};
