// The registry of all config tables in the order the loader reads them, with
// what the loader and the table packer need of each row class, type-erased.
#pragma once

#include "core/tables/TabField.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TabCatalogue {
public:
    struct Field {
        std::string_view name;
        TabFieldKind kind;
    };

    struct Table {
        std::string_view name;
        bool stringKey = false;
        std::vector<Field> fields;  // every field, in declaration order
        // Parses the bytes into the holder (replacing its rows); false with the error text.
        bool (*load)(std::span<const std::uint8_t> bytes, std::string* error) = nullptr;
        void (*unload)() = nullptr;
        // Packer: one row from its text cells (one per field with bytes, in
        // order). Appends the bytes and gives the key's text; on a bad cell
        // gives its index among the cells and the reason.
        bool (*packRow)(const std::vector<std::string>& cells, std::vector<std::uint8_t>& out, std::string& key,
                        std::size_t& badCell, std::string& reason) = nullptr;
        // Reads every row of the bytes (duplicates included) and writes them again.
        std::optional<std::vector<std::uint8_t>> (*repack)(std::span<const std::uint8_t> bytes,
                                                           std::string* error) = nullptr;

        // The fields that have a cell in a table source (lists have none).
        std::vector<std::string_view> CellNames() const;
    };

    static const std::vector<Table>& All();
    static const Table* Find(std::string_view name);
};
