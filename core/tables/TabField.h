// One field of a table row class: its name, its kind and how to reach it in
// a row. A row class lists its fields once, with QM_TABLE_ROW, and that list
// drives the loader, the writer and the table packer alike. The description
// does not depend on the row class, so one codec serves every table.
#pragma once

#include "core/tables/IBaseFlags.h"
#include "core/tables/TabDateTime.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// In the order the loader tests a field's type.
enum class TabFieldKind {
    Int,
    Short,
    Byte,
    Long,
    Float,
    Double,
    String,
    Time,
    IntList,      // no bytes: split from the string field before it
    IntListList,  // no bytes: split from the string field before it
    Flags,        // reads itself
};

// True for the kinds that take no bytes of their own.
constexpr bool TabFieldIsDerived(TabFieldKind k) {
    return k == TabFieldKind::IntList || k == TabFieldKind::IntListList;
}

struct TabField {
    std::string_view name;
    TabFieldKind kind;
    // The field inside a row; for Flags, the field as its IBaseFlags.
    void* (*addr)(void* row);

    template <class V>
    V& Ref(void* row) const {
        return *static_cast<V*>(addr(row));
    }

    template <auto Member>
    static constexpr TabField Of(std::string_view name) {
        using Traits = MemberTraits<decltype(Member)>;
        using Row = typename Traits::Row;
        using V = typename Traits::Value;
        return TabField{name, KindOf<V>(), [](void* row) -> void* {
                            auto& value = static_cast<Row*>(row)->*Member;
                            if constexpr (std::is_base_of_v<IBaseFlags, V>) {
                                return static_cast<IBaseFlags*>(&value);
                            } else {
                                return &value;
                            }
                        }};
    }

private:
    template <class M>
    struct MemberTraits;
    template <class R, class V>
    struct MemberTraits<V R::*> {
        using Row = R;
        using Value = V;
    };

    template <class V>
    static constexpr TabFieldKind KindOf() {
        if constexpr (std::is_same_v<V, std::int32_t>)
            return TabFieldKind::Int;
        else if constexpr (std::is_same_v<V, std::int16_t>)
            return TabFieldKind::Short;
        else if constexpr (std::is_same_v<V, std::uint8_t>)
            return TabFieldKind::Byte;
        else if constexpr (std::is_same_v<V, std::int64_t>)
            return TabFieldKind::Long;
        else if constexpr (std::is_same_v<V, float>)
            return TabFieldKind::Float;
        else if constexpr (std::is_same_v<V, double>)
            return TabFieldKind::Double;
        else if constexpr (std::is_same_v<V, std::string>)
            return TabFieldKind::String;
        else if constexpr (std::is_same_v<V, TabDateTime>)
            return TabFieldKind::Time;
        else if constexpr (std::is_same_v<V, std::vector<std::int32_t>>)
            return TabFieldKind::IntList;
        else if constexpr (std::is_same_v<V, std::vector<std::vector<std::int32_t>>>)
            return TabFieldKind::IntListList;
        else {
            static_assert(std::is_base_of_v<IBaseFlags, V>,
                          "a table field is an integer, float, string, date, int list or flag set"
                          " (declare an enumeration as its underlying integer)");
            return TabFieldKind::Flags;
        }
    }
};

#define QM_TAB_MEMBER(type, name) type name{};
#define QM_TAB_FIELD(type, name) TabField::Of<&Self::name>(#name),

// Declares row class `Class` deriving from `Holder<Class>`, with the fields of
// FIELDS(F), a list of F(type, name) in declaration order (the resource order).
#define QM_TABLE_ROW(Class, Holder, FIELDS)                          \
    struct Class : Holder<Class> {                                   \
        using Self = Class;                                          \
        FIELDS(QM_TAB_MEMBER)                                        \
        static constexpr std::string_view TableName = #Class;        \
        static std::span<const TabField> Fields() {                  \
            static const TabField fields[] = {FIELDS(QM_TAB_FIELD)}; \
            return fields;                                           \
        }                                                            \
    };
