// Real-money products: for each sales channel the store's product id and the price text shown.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/baseTable.h"

#include <cstdint>
#include <string>

namespace Template {

// Lays out one real-money product per row, with five channels side by side. Each channel is a pair
// of text columns, the product id and then the price under the same name plus Price. A new channel
// therefore means a new pair of columns here, and code that picks the pair.
#define QM_STATIC_PRODUCT_ID_FIELDS(F) \
    F(std::int32_t, OrderId)           \
    F(std::int32_t, Type)              \
    F(std::int32_t, Id)                \
    F(std::string, Name)               \
    F(std::string, Google)             \
    F(std::string, GooglePrice)        \
    F(std::string, Taptap)             \
    F(std::string, TaptapPrice)        \
    F(std::string, CnIOS)              \
    F(std::string, CnIOSPrice)         \
    F(std::string, TwIOS)              \
    F(std::string, TwIOSPrice)         \
    F(std::string, Osprel)             \
    F(std::string, OsprelPrice)
QM_TABLE_ROW(static_product_id, baseTable, QM_STATIC_PRODUCT_ID_FIELDS)
#undef QM_STATIC_PRODUCT_ID_FIELDS

}  // namespace Template
