// What both table holders share: the static keyed table of one row class and
// its loading from bytes or by name.
#pragma once

#include "core/tables/KeyedTable.h"
#include "core/tables/StaticDataManager.h"

#include <cstdint>
#include <span>
#include <string>

template <class K, class T>
class TabHolder {
public:
    // Absent (not Loaded) until a load stores a table.
    static inline KeyedTable<K, T> Tables;

    // Parses the bytes and replaces Tables as a whole; on a read error Tables
    // keeps what it had and the error text is returned through `error`.
    static bool LoadBytes(std::span<const std::uint8_t> bytes, std::string* error = nullptr) {
        auto parsed = StaticDataManager::LoadBytes<K, T>(bytes);
        if (!parsed.ok) {
            if (error) *error = parsed.error;
            return false;
        }
        Tables = std::move(parsed.table);
        return true;
    }

    static bool LoadData(const std::string& name, std::string* error = nullptr) {
        auto parsed = StaticDataManager::LoadData<K, T>(name);
        if (!parsed.ok) {
            if (error) *error = parsed.error;
            return false;
        }
        Tables = std::move(parsed.table);
        return true;
    }
};
