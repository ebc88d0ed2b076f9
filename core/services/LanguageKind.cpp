#include "core/services/LanguageKind.h"

std::string LanguageKindName(int32_t value) {
    switch (static_cast<LanguageKind>(value)) {
        case LanguageKind::ENGLLISH:
            return "ENGLLISH";
        case LanguageKind::CHINESE:
            return "CHINESE";
        case LanguageKind::CHINESETRA:
            return "CHINESETRA";
    }
    return std::to_string(value);
}
