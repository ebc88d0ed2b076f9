// Reads, writes and converts table rows through their field lists: the
// packed bytes for the loader, the same bytes back for the packer, and the
// packer's text cells. One codec for every row class.
#pragma once

#include "core/tables/TabField.h"
#include "core/tables/TabReader.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class TabCodec {
public:
    // Reads one row at the reader's position. False (with the reader's
    // failure set) when the data ends inside the row or a value is invalid.
    static bool ReadRow(TabReader& in, void* row, std::span<const TabField> fields, std::string_view table);
    // Appends the row's bytes. False when a string is longer than 65,535 bytes.
    static bool WriteRow(const void* row, std::span<const TabField> fields, std::vector<std::uint8_t>& out);
    // The first field as the key: its integer value, or its text.
    static std::int64_t KeyNumber(const void* row, std::span<const TabField> fields);
    static std::string KeyText(const void* row, std::span<const TabField> fields);
    // Sets a field from a packer cell; false with a reason when the text does
    // not fit the field's type.
    static bool SetFromText(void* row, const TabField& field, std::string_view cell, std::string& reason);

    template <class T>
    static bool ReadRow(TabReader& in, T& row) {
        return ReadRow(in, &row, T::Fields(), T::TableName);
    }
    template <class T>
    static bool WriteRow(const T& row, std::vector<std::uint8_t>& out) {
        return WriteRow(&row, T::Fields(), out);
    }
    template <class K, class T>
    static K KeyOf(const T& row) {
        if constexpr (std::is_same_v<K, std::string>) {
            return KeyText(&row, T::Fields());
        } else {
            return static_cast<K>(KeyNumber(&row, T::Fields()));
        }
    }
};
