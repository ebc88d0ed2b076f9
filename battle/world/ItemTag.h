// A field pick-up: `Kind` is an ItemKind; for a treasure `Value` is the
// reward result handed to the treasure panel.
// Value component.
#pragma once

#include <cstdint>

struct ItemTag {
    std::int32_t Kind = 0;
    std::int32_t Value = 0;
};
