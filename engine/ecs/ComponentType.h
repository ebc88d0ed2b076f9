// Component kinds and their run-time type ids.
//
// - A value component is a trivially copyable struct, stored packed and copied
//   by value (instantiate, snapshots, command buffers).
// - A tag is a value component without fields; only its presence counts.
// - A managed component derives from ManagedComponent; the entity holds it
//   through a shared_ptr. It may hold references to scene objects, and is
//   never touched from parallel jobs. Instantiate copies the object.
#pragma once

#include "engine/ecs/TypeIds.h"

#include <type_traits>

namespace eng {

class ManagedComponent {
public:
    virtual ~ManagedComponent() = default;
};

template <class T>
inline constexpr bool kIsManaged = std::is_base_of_v<ManagedComponent, T>;

template <class T>
inline constexpr bool kIsValue =
    !kIsManaged<T> && std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>;

template <class T>
inline constexpr bool kIsTag = std::is_empty_v<T> ? kIsValue<T> : false;

struct ComponentFamily;

template <class T>
int ComponentId() {
    return TypeIds<ComponentFamily>::Of<std::remove_cv_t<T>>();
}

}  // namespace eng
