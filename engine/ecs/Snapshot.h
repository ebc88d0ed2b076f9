// A copy of a query's matches taken at one moment: the entities and, column by
// column, copies of their components, all in the query's iteration order
// (index i of every column belongs to entities[i]). Later changes to the world,
// destroys included, do not touch it.
#pragma once

#include "engine/ecs/Entity.h"

#include <tuple>
#include <vector>

namespace eng {

template <class... T>
struct Snapshot {
    std::vector<Entity> entities;
    std::tuple<std::vector<T>...> columns;

    int Size() const { return int(entities.size()); }
    bool Empty() const { return entities.empty(); }
    template <class U>
    const std::vector<U>& Column() const {
        return std::get<std::vector<U>>(columns);
    }
    template <std::size_t I>
    const auto& Column() const {
        return std::get<I>(columns);
    }
};

}  // namespace eng
