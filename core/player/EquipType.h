// Equipment slot; every hero sits in slot 1.
#pragma once

#include <cstdint>

enum class EquipType : int32_t { Weapon = 1, Necklace = 2, Gloves = 3, Cuirass = 4, Belt = 5, Shoes = 6 };
