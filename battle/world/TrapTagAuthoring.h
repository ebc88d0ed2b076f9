// The editor's converter of `TrapTag`: adds it with the editor's values.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/TrapTag.h"

class TrapTagAuthoring : public ComponentAuthoring<TrapTag> {};
