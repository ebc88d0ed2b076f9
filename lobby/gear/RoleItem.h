// RoleItem: a hero cell of the lobby's hero grid. So far only the values the
// player state reads: the hero's base HP and attack at its level, its weapon
// skills, card id, quality and level.
#pragma once

#include "core/player/QualityType.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

class RoleItem : public eng::Component {
public:
    int32_t HP = 0;
    int32_t Dph = 0;
    std::vector<int32_t> weaponSkills;
    std::string CharId;
    ::QualityType QualityType = ::QualityType::Common;
    int32_t Level = 0;
};
