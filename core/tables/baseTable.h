// Holder of a config table keyed by a 32-bit integer, the row's first field.
// Every row class derives from the holder over itself; its rows are T::Tables.
#pragma once

#include "core/services/GameDebug.h"
#include "core/tables/TabHolder.h"

#include <cstdint>
#include <string>

#include <fmt/format.h>

template <class T>
class baseTable : public TabHolder<std::int32_t, T> {
public:
    static const T* GetTable(std::int32_t id) { return GetTable(id, true); }

    // The row with key id, or nullptr. A table never loaded is loaded now, but
    // this call still answers nullptr.
    static const T* GetTable(std::int32_t id, bool printError) {
        const auto& tables = TabHolder<std::int32_t, T>::Tables;
        if (!tables.Loaded()) {
            GameDebug::LogError(fmt::format("Template.{} no tables", T::TableName));
            StaticDataManager::Init<T>();
            return nullptr;
        }
        if (const T* row = tables.Find(id)) return row;
        if (printError) GameDebug::LogError(fmt::format("{}表未包含ID{}", T::TableName, id));
        return nullptr;
    }
};
