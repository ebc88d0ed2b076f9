// The player's location as the server reports it.
#pragma once

#include <cstdint>
#include <string>

class LocationInfo {
public:
    std::int32_t city_code = 0;
    std::string province;
    float location_x = 0;
    float location_y = 0;
    std::int32_t playerCityCode = 0;
};
