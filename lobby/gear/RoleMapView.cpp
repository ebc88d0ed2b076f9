#include "lobby/gear/RoleMapView.h"

void RoleMapView::UpdataNewRole(const std::string& charId) {
    auto it = CellStatus.find(charId);
    if (it != CellStatus.end() && it->second == 0) it->second = 1;
}
