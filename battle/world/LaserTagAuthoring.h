// The editor's converter of `LaserTag`: adds it with the editor's values.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/LaserTag.h"

class LaserTagAuthoring : public ComponentAuthoring<LaserTag> {};
