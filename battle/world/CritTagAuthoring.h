// The editor's converter of `CritTag`: adds it with the editor's values.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/CritTag.h"

class CritTagAuthoring : public ComponentAuthoring<CritTag> {};
