// Item quality: the tens digit is the tier, the units digit the +1/+2 step.
#pragma once

#include <cstdint>
#include <string>

enum class QualityType : int32_t {
    Common = 10,
    Superior = 20,
    Excellent = 30,
    Outstanding = 40,
    Outstanding_1 = 41,
    Outstanding_2 = 42,
    Epic = 50,
    Epic_1 = 51,
    Epic_2 = 52,
    Legend = 60,
    Legend_1 = 61,
    Legend_2 = 62,
};

// The member name ("Epic_1"), or the number for a value that names no member.
std::string QualityTypeName(QualityType quality);
// Whether a number (from a table or a reply) names one of the qualities above.
bool IsQualityType(int32_t value);
