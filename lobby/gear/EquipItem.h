// EquipItem: an equipment cell of the lobby grids. So far only the values the
// hero totals read.
#pragma once

#include "core/player/EquipType.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

class EquipItem : public eng::Component {
public:
    ::EquipType EquipType = ::EquipType::Weapon;
    int32_t ItemId = 0;
    int32_t Value = 0;
    int32_t ValueType = 0;  // 1 attack, anything else HP
    std::vector<int32_t> weaponSkills;
};
