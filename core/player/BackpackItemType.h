// Kind of an owned item record.
#pragma once

#include <cstdint>

enum class BackpackItemType : int32_t { Role = 1, Equip = 2 };
