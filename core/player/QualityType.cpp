/*
 * Names item qualities and checks raw numbers against them. The switch and the range test each
 * spell out the same twelve values, so a new quality has to be added to both.
 */
#include "core/player/QualityType.h"

std::string QualityTypeName(QualityType quality) {
    switch (quality) {
        case QualityType::Common:
            return "Common";
        case QualityType::Superior:
            return "Superior";
        case QualityType::Excellent:
            return "Excellent";
        case QualityType::Outstanding:
            return "Outstanding";
        case QualityType::Outstanding_1:
            return "Outstanding_1";
        case QualityType::Outstanding_2:
            return "Outstanding_2";
        case QualityType::Epic:
            return "Epic";
        case QualityType::Epic_1:
            return "Epic_1";
        case QualityType::Epic_2:
            return "Epic_2";
        case QualityType::Legend:
            return "Legend";
        case QualityType::Legend_1:
            return "Legend_1";
        case QualityType::Legend_2:
            return "Legend_2";
    }
    // Reached only by a value outside the enum's members, for example 43, which gives "43".
    return std::to_string(static_cast<int32_t>(quality));
}

bool IsQualityType(int32_t q) {
    // Gaps between tiers are refused: 42 passes, while 43 and 31 do not, since the lower three
    // tiers have no steps.
    return q == 10 || q == 20 || q == 30 || (q >= 40 && q <= 42) || (q >= 50 && q <= 52) || (q >= 60 && q <= 62);
}
