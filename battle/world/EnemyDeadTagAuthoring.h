// The editor's converter of `EnemyDeadTag`: adds it with the editor's values.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/EnemyDeadTag.h"

class EnemyDeadTagAuthoring : public ComponentAuthoring<EnemyDeadTag> {};
