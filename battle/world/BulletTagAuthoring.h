// The editor's converter of the tag `BulletTag`.
#pragma once

#include "battle/world/BulletTag.h"
#include "battle/world/ComponentAuthoring.h"

class BulletTagAuthoring : public ComponentAuthoring<BulletTag> {};
