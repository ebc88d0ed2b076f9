// ItemData: one main level's entry on the home view's level map. So far the
// states of its three record boxes as the server reports them ("0" while a box
// is not earned).
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class ItemData : public eng::Component {
public:
    std::vector<std::string> box;
};
