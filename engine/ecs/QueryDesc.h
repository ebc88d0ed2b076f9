// What a query selects: entities with every component of `all`, at least one
// of `any` (when `any` is not empty) and none of `none`. Template entities are
// left out unless WithTemplates is asked for.
#pragma once

#include "engine/ecs/ComponentType.h"

#include <vector>

namespace eng {

class QueryDesc {
public:
    template <class... T>
    QueryDesc& All() {
        (all.push_back(ComponentId<T>()), ...);
        return *this;
    }
    template <class... T>
    QueryDesc& Any() {
        (any.push_back(ComponentId<T>()), ...);
        return *this;
    }
    template <class... T>
    QueryDesc& None() {
        (none.push_back(ComponentId<T>()), ...);
        return *this;
    }
    QueryDesc& WithTemplates() {
        templates = true;
        return *this;
    }

    std::vector<int> all;
    std::vector<int> any;
    std::vector<int> none;
    bool templates = false;
};

}  // namespace eng
