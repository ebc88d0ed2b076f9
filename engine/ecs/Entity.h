// An entity handle: a slot index and the slot's version.
//
// A handle stays valid until its entity is destroyed; then the slot's version
// moves on and the old handle reads as absent everywhere (Exists is false,
// Find gives null, Get gives the default value, writes are refused). A slot
// freed by a destroy is reused by a later create with the new version.
//
// The null entity {0, 0} names nothing. Every live entity has a version of 1
// or more, so a zero-filled component field holds the null entity.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace eng {

struct Entity {
    std::int32_t index = 0;
    std::int32_t version = 0;

    constexpr bool IsNull() const { return index == 0 && version == 0; }
    friend constexpr bool operator==(Entity, Entity) = default;
    friend constexpr auto operator<=>(Entity, Entity) = default;
};

inline constexpr Entity kNullEntity{};

}  // namespace eng

template <>
struct std::hash<eng::Entity> {
    std::size_t operator()(eng::Entity e) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t(std::uint32_t(e.version)) << 32) | std::uint32_t(e.index));
    }
};
