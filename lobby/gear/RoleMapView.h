// RoleMapView: the hero codex. So far the owned state of each hero's cell.
#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>

class RoleMapView : public eng::Component {
public:
    // Hero card id -> cell status (0 not owned, 1 owned).
    std::map<std::string, int> CellStatus;

    // Marks the hero's cell as owned when it was 0.
    void UpdataNewRole(const std::string& charId);
};
