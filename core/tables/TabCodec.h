// Reads, writes and converts the rows of one row class through its field
// list: the packed bytes for the loader, the same bytes back for the packer,
// and the packer's text cells.
#pragma once

#include "core/services/GameDebug.h"
#include "core/tables/TabField.h"
#include "core/tables/TabReader.h"
#include "core/tables/TabText.h"
#include "core/tables/TabWriter.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

template <class T>
class TabCodec {
    // Member pointers of a type larger than the row cannot point into it; not
    // instantiating them keeps the compiler from warning about them.
    template <class M>
    struct MemberOf {
        using type = char;
    };
    template <class V>
    struct MemberOf<V T::*> {
        using type = V;
    };
    template <class M>
    static constexpr bool Holds = sizeof(typename MemberOf<M>::type) <= sizeof(T);

public:
    // Reads one row at the reader's position. False (with the reader's
    // failure set) when the data ends inside the row or a value is invalid.
    static bool ReadRow(TabReader& in, T& row) {
        const auto fields = T::Fields();
        int r = 0;  // fields read through readers so far, the key included
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const TabField<T>& f = fields[i];
            switch (f.Kind()) {
                case TabFieldKind::IntList:
                case TabFieldKind::IntListList:
                    SplitList(row, fields, i, r);
                    break;
                case TabFieldKind::Flags:
                    std::get<typename TabField<T>::FlagsAccess>(f.Access())(row).Read(in);
                    break;
                default:
                    ReadScalar(in, row, f);
                    ++r;
                    break;
            }
            if (in.Failed()) return false;
        }
        return true;
    }

    // Appends the row's bytes. False when a string is longer than 65,535 bytes.
    static bool WriteRow(const T& row, std::vector<std::uint8_t>& out) {
        bool ok = true;
        for (const TabField<T>& f : T::Fields()) {
            std::visit(
                [&](const auto& m) {
                    using M = std::decay_t<decltype(m)>;
                    if constexpr (std::is_same_v<M, typename TabField<T>::FlagsAccess>) {
                        m(const_cast<T&>(row)).Write(out);
                    } else if constexpr (Holds<M>) {
                        ok = TabWriter::Write(out, row.*m) && ok;
                    }
                },
                f.Access());
        }
        return ok;
    }

    // The key of a row: its first field, as an integer or as text.
    template <class K>
    static K KeyOf(const T& row) {
        return std::visit(
            [&](const auto& m) -> K {
                using M = std::decay_t<decltype(m)>;
                if constexpr (std::is_same_v<M, typename TabField<T>::FlagsAccess> || !Holds<M>) {
                    return K{};
                } else {
                    using V = std::decay_t<decltype(row.*m)>;
                    if constexpr (std::is_same_v<K, std::string>) {
                        if constexpr (std::is_same_v<V, std::string>)
                            return row.*m;
                        else if constexpr (std::is_integral_v<V>)
                            return std::to_string(row.*m);
                        else
                            return K{};
                    } else {
                        if constexpr (std::is_integral_v<V>)
                            return static_cast<K>(row.*m);
                        else
                            return K{};
                    }
                }
            },
            T::Fields()[0].Access());
    }

    // Sets field i of the row from a packer cell; false with a reason when the
    // text does not fit the field's type.
    static bool SetFromText(T& row, std::size_t i, std::string_view cell, std::string& reason) {
        const TabField<T>& f = T::Fields()[i];
        return std::visit(
            [&](const auto& m) -> bool {
                using M = std::decay_t<decltype(m)>;
                if constexpr (std::is_same_v<M, typename TabField<T>::FlagsAccess>) {
                    auto v = TabText::ParseInteger(cell, 0, std::numeric_limits<std::int64_t>::max());
                    if (!v) return Reject(reason, cell, "a flag value");
                    m(row).SetBits(static_cast<std::uint64_t>(*v));
                    return true;
                } else if constexpr (Holds<M>) {
                    return SetValue(row.*m, cell, reason);
                } else {
                    return false;
                }
            },
            f.Access());
    }

private:
    static bool Reject(std::string& reason, std::string_view cell, std::string_view what) {
        reason = fmt::format("\"{}\" is not {}", cell, what);
        return false;
    }

    template <class I>
    static bool SetInteger(I& out, std::string_view cell, std::string& reason, std::string_view what) {
        auto v = TabText::ParseInteger(cell, std::numeric_limits<I>::min(), std::numeric_limits<I>::max());
        if (!v) return Reject(reason, cell, what);
        out = static_cast<I>(*v);
        return true;
    }

    template <class V>
    static bool SetValue(V& out, std::string_view cell, std::string& reason) {
        if constexpr (std::is_same_v<V, std::int32_t>) {
            return SetInteger(out, cell, reason, "a 32-bit integer");
        } else if constexpr (std::is_same_v<V, std::int16_t>) {
            return SetInteger(out, cell, reason, "a 16-bit integer");
        } else if constexpr (std::is_same_v<V, std::uint8_t>) {
            return SetInteger(out, cell, reason, "a byte (0 to 255)");
        } else if constexpr (std::is_same_v<V, std::int64_t>) {
            return SetInteger(out, cell, reason, "a 64-bit integer");
        } else if constexpr (std::is_floating_point_v<V>) {
            auto v = TabText::ParseReal(cell);
            if (!v) return Reject(reason, cell, "a number");
            out = static_cast<V>(*v);
            return true;
        } else if constexpr (std::is_same_v<V, std::string>) {
            if (!TabReader::IsValidUtf8(cell)) return Reject(reason, "(text)", "valid UTF-8");
            if (cell.size() > TabWriter::MaxStringBytes)
                return Reject(reason, "(text)", "a string of at most 65,535 bytes");
            out = std::string(cell);
            return true;
        } else if constexpr (std::is_same_v<V, TabDateTime>) {
            auto v = TabText::ParseInteger(cell, 0, TabDateTime::MaxTicks);
            if (!v) return Reject(reason, cell, "a date and time in ticks (0 to the end of 9999)");
            out.ticks = *v;
            return true;
        } else {
            // Lists are split from the string before them; they have no cell.
            return true;
        }
    }

    static void ReadScalar(TabReader& in, T& row, const TabField<T>& f) {
        std::visit(
            [&](const auto& m) {
                using M = std::decay_t<decltype(m)>;
                if constexpr (!std::is_same_v<M, typename TabField<T>::FlagsAccess> && Holds<M>) {
                    using V = std::decay_t<decltype(row.*m)>;
                    if constexpr (std::is_same_v<V, std::int32_t>)
                        row.*m = in.ReadInt();
                    else if constexpr (std::is_same_v<V, std::int16_t>)
                        row.*m = in.ReadShort();
                    else if constexpr (std::is_same_v<V, std::uint8_t>)
                        row.*m = in.ReadByte();
                    else if constexpr (std::is_same_v<V, std::int64_t>)
                        row.*m = in.ReadLong();
                    else if constexpr (std::is_same_v<V, float>)
                        row.*m = in.ReadFloat();
                    else if constexpr (std::is_same_v<V, double>)
                        row.*m = in.ReadDouble();
                    else if constexpr (std::is_same_v<V, std::string>)
                        row.*m = in.ReadString();
                    else if constexpr (std::is_same_v<V, TabDateTime>)
                        row.*m = in.ReadTime();
                }
            },
            f.Access());
    }

    // A list field takes its values from the string field declared just before it.
    static void SplitList(T& row, std::span<const TabField<T>> fields, std::size_t i, int r) {
        if constexpr (sizeof(std::string) > sizeof(T)) return;
        if (i == 0) return;
        const auto* source = std::get_if<std::string T::*>(&fields[i - 1].Access());
        if (!source || (row.*(*source)).empty()) return;
        const std::string& text = row.*(*source);
        int failures = 0;
        std::string line;
        if (fields[i].Kind() == TabFieldKind::IntListList) {
            row.*std::get<std::vector<std::vector<std::int32_t>> T::*>(fields[i].Access()) =
                TabText::SplitIntListList(text, failures);
            line = fmt::format("第{}行{}列:{}", r, i, text);
        } else {
            row.*std::get<std::vector<std::int32_t> T::*>(fields[i].Access()) = TabText::SplitIntList(text, failures);
            line = fmt::format("表：Template.{}第{}行{}列:{}", T::TableName, r, i, text);
        }
        for (int k = 0; k < failures; ++k) GameDebug::LogShowy(line, LogKind::MainThread);
    }
};
