// The editor's converter of the tag `BulletEnemyTag`.
#pragma once

#include "battle/world/BulletEnemyTag.h"
#include "battle/world/ComponentAuthoring.h"

class BulletEnemyTagAuthoring : public ComponentAuthoring<BulletEnemyTag> {};
