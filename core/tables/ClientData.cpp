/*
 * Turns an index into the address of its counter in one const switch, which the non-const overload
 * reuses, and gives nullptr for other indexes.
 */
#include "core/tables/ClientData.h"

std::int32_t* ClientData::Property::Slot(int index) {
    return const_cast<std::int32_t*>(static_cast<const Property&>(*this).Slot(index));
}

const std::int32_t* ClientData::Property::Slot(int index) const {
    switch (index) {
        case 1:
            return &normal;
        case 2:
            return &rare;
        case 3:
            return &epic;
        case 4:
            return &legend;
        default:
            return nullptr;
    }
}
