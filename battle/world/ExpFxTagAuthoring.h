// The editor's converter of the tag `ExpFxTag`.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/ExpFxTag.h"

class ExpFxTagAuthoring : public ComponentAuthoring<ExpFxTag> {};
