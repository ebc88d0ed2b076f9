// Parses table resources into keyed tables, and the older one-table-by-name
// loading path that an unloaded holder falls back on.
#pragma once

#include "core/services/GameDebug.h"
#include "core/tables/KeyedTable.h"
#include "core/tables/TabCodec.h"
#include "core/tables/TabReader.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <fmt/format.h>

template <class K, class T>
struct TabParse {
    KeyedTable<K, T> table;
    bool ok = false;
    std::string error;
};

class StaticDataManager {
public:
    // Table name -> its bytes, or nothing when there is no such resource.
    using TabFileReader = std::function<std::optional<std::vector<std::uint8_t>>(const std::string&)>;
    static TabFileReader ReadTabFile;

    // The reader set at start-up: "Tabs/" + name from the resources.
    static std::optional<std::vector<std::uint8_t>> ReadTabResource(const std::string& name);

    static std::string GetReadOnlyPath(const std::string& fileName);

    // Kept from the older loading pass; nothing reads them.
    static std::function<TabDateTime()> GetTime;  // the local date and time now
    static std::optional<std::mt19937> Random;     // made at start-up
    static bool inited;
    static int DataCount;
    static int LoadedCount;

    // One packed value at `pos`, which moves past it. Absent, with `pos` left
    // alone, when the bytes run out (or a date and time is out of range).
    static std::optional<std::int32_t> ReadInt(std::span<const std::uint8_t> bytes, std::size_t& pos);
    static std::optional<std::int16_t> ReadShort(std::span<const std::uint8_t> bytes, std::size_t& pos);
    static std::optional<std::uint8_t> ReadByte(std::span<const std::uint8_t> bytes, std::size_t& pos);
    static std::optional<std::int64_t> ReadLong(std::span<const std::uint8_t> bytes, std::size_t& pos);
    static std::optional<float> ReadFloat(std::span<const std::uint8_t> bytes, std::size_t& pos);
    static std::optional<double> ReadDouble(std::span<const std::uint8_t> bytes, std::size_t& pos);
    static std::optional<std::string> ReadString(std::span<const std::uint8_t> bytes, std::size_t& pos);
    static std::optional<TabDateTime> ReadTime(std::span<const std::uint8_t> bytes, std::size_t& pos);

    // The same as a value of any field type.
    using Value = std::variant<std::int32_t, std::int16_t, std::uint8_t, std::int64_t, float, double, std::string,
                               TabDateTime>;
    static std::optional<Value> ReadIntObj(std::span<const std::uint8_t> bytes, std::size_t& pos);
    static std::optional<Value> ReadShortObj(std::span<const std::uint8_t> bytes, std::size_t& pos);
    static std::optional<Value> ReadByteObj(std::span<const std::uint8_t> bytes, std::size_t& pos);
    static std::optional<Value> ReadLongObj(std::span<const std::uint8_t> bytes, std::size_t& pos);
    static std::optional<Value> ReadFloatObj(std::span<const std::uint8_t> bytes, std::size_t& pos);
    static std::optional<Value> ReadDoubleObj(std::span<const std::uint8_t> bytes, std::size_t& pos);
    static std::optional<Value> ReadTimeObj(std::span<const std::uint8_t> bytes, std::size_t& pos);

    // The older all-tables pass. Random is made at start-up, so it returns
    // false at once and loads nothing: TabManager loads the tables.
    static bool Init();

    // Rows are packed end to end; reading stops at the end of the bytes. A
    // later row with a key already present is dropped. A row cut short (or a
    // bad value) fails the whole table: ok false, the error text says where.
    template <class K, class T>
    static TabParse<K, T> LoadBytes(std::span<const std::uint8_t> bytes) {
        TabParse<K, T> out;
        TabReader in(bytes);
        int rowIndex = 0;
        while (!in.AtEnd()) {
            T row;
            const std::size_t start = in.Position();
            if (!TabCodec::ReadRow(in, row)) {
                out.error = fmt::format("Template.{} row {} (byte {}): {}", T::TableName, rowIndex, start, in.Error());
                return out;
            }
            K key = TabCodec::KeyOf<K>(row);
            out.table.Add(std::move(key), std::move(row));
            ++rowIndex;
        }
        out.table.MarkLoaded();
        out.ok = true;
        return out;
    }

    template <class K, class T>
    static TabParse<K, T> LoadData(const std::string& name) {
        auto bytes = ReadTabFile ? ReadTabFile(name) : std::nullopt;
        if (!bytes) {
            TabParse<K, T> out;
            out.error = name + " not exist";
            return out;
        }
        return LoadBytes<K, T>(*bytes);
    }

    // Loads one table by its class name through the holder; always true.
    template <class T>
    static bool Init(std::optional<std::string> fileName = std::nullopt) {
        const std::string className(T::TableName);
        const std::string file = fileName.value_or(className);
        std::string error;
        if (T::LoadData(file, &error)) {
            GameDebug::LogShowy("加载表" + className + " <<< " + file, LogKind::MainThread);
        } else {
            GameDebug::LogShowy("错误在" + className + "\n" + error, LogKind::MainThread);
        }
        return true;
    }
};
