// The editor's converter of `EliteTag`: adds a copy holding the editor's reference.
#pragma once

#include "battle/world/EliteTag.h"
#include "battle/world/ManagedAuthoring.h"

class EliteTagAuthoring : public ManagedAuthoring<EliteTag> {};
