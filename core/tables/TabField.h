// One field of a table row class: its name, its kind and where it lives in
// the row. A row class lists its fields once, with QM_TABLE_ROW, and that list
// drives the loader, the writer and the table packer alike.
#pragma once

#include "core/tables/IBaseFlags.h"
#include "core/tables/TabDateTime.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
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

template <class T>
class TabField {
public:
    using FlagsAccess = std::function<IBaseFlags&(T&)>;
    using Member = std::variant<std::int32_t T::*, std::int16_t T::*, std::uint8_t T::*, std::int64_t T::*, float T::*,
                                double T::*, std::string T::*, TabDateTime T::*, std::vector<std::int32_t> T::*,
                                std::vector<std::vector<std::int32_t>> T::*, FlagsAccess>;

    template <class M>
    TabField(std::string_view name, M T::*member) : name_(name), member_(MakeMember(member)) {}

    std::string_view Name() const { return name_; }
    TabFieldKind Kind() const { return static_cast<TabFieldKind>(member_.index()); }
    const Member& Access() const { return member_; }

private:
    template <class M>
    static Member MakeMember(M T::*member) {
        if constexpr (std::is_enum_v<M>) {
            static_assert(sizeof(M) == 0, "enumeration fields: declare them as their underlying integer");
        } else if constexpr (std::is_base_of_v<IBaseFlags, M>) {
            return FlagsAccess([member](T& row) -> IBaseFlags& { return row.*member; });
        } else {
            return member;
        }
    }

    std::string_view name_;
    Member member_;
};

#define QM_TAB_MEMBER(type, name) type name{};
#define QM_TAB_FIELD(type, name) TabField<Self>(#name, &Self::name),

// Declares row class `Class` deriving from `Holder<Class>`, with the fields of
// FIELDS(F), a list of F(type, name) in declaration order (the resource order).
#define QM_TABLE_ROW(Class, Holder, FIELDS)                                 \
    struct Class : Holder<Class> {                                          \
        using Self = Class;                                                 \
        FIELDS(QM_TAB_MEMBER)                                               \
        static constexpr std::string_view TableName = #Class;               \
        static std::span<const TabField<Class>> Fields() {                  \
            static const TabField<Class> fields[] = {FIELDS(QM_TAB_FIELD)}; \
            return fields;                                                  \
        }                                                                   \
    };
