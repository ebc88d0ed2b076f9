// The editor's converter of `BossBulletTag`: adds it with the editor's values.
#pragma once

#include "battle/world/BossBulletTag.h"
#include "battle/world/ComponentAuthoring.h"

class BossBulletTagAuthoring : public ComponentAuthoring<BossBulletTag> {};
