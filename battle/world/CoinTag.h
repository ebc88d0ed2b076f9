// A coin that flies to the hero.
// Tag (no fields).
#pragma once

struct CoinTag {};
