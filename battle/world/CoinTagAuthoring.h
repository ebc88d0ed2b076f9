// The editor's converter of the tag `CoinTag`.
#pragma once

#include "battle/world/CoinTag.h"
#include "battle/world/ComponentAuthoring.h"

class CoinTagAuthoring : public ComponentAuthoring<CoinTag> {};
