// Field widths of the route-addressed packets, in bytes.
#pragma once

#include <cstdint>

class PacketConstant {
public:
    static constexpr std::int16_t MessageIdLength = 2;
    static constexpr std::int16_t RoutePlaceHolderLength = 1;
    static constexpr std::int16_t CodePlaceHolderLength = 2;
    static constexpr std::int16_t SCDataPlaceHolderLength = 4;
    static constexpr std::int16_t CompressPlaceHolderLength = 1;
};
