// RoleMapView: the hero codex. So far the state of each hero's entry (0
// locked, 1 a reward to collect) from the cached codex reply.
#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace eng {
class SceneObject;
}
#include <string>

class RoleMapView : public eng::Component {
public:
    // Hero card id -> cell status (0 not owned, 1 owned).
    std::map<std::string, int> CellStatus;

    // Marks the hero's cell as owned when it was 0.
    void UpdataNewRole(const std::string& charId);

    // Lays a placeholder screen out under `view` and adds the behaviour.
    static RoleMapView* Build(eng::SceneObject& view);
    // The codex entries from the cached codex reply, on the first call only.
    void InitMapRoleData();
    // Some entry has a reward to collect (status 1).
    bool IsHaveLockGet() const;

private:
    bool built_ = false;
};
