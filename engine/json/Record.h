// Records: plain data classes whose member names are the JSON keys. A record
// lists its members once with ENG_RECORD; that one list declares the members
// and lets JsonMapper read and write them by name.
//
//   struct Reward {
//       ENG_RECORD(Reward, (int32_t, gold), (eng::List<eng::Shared<Backpack>>, backpack))
//   };
//
// Member kinds: int32_t, int64_t, bool, std::string, eng::Shared<R> for a nested
// record and eng::List<E> for a list (E: int32_t, int64_t, std::string,
// eng::Shared<R> or another eng::List). Nested records and lists are shared
// objects, so caches can hand them to one another; an empty pointer means the
// key was absent (or null), which is not the same as an empty object or list.
// A member type must not contain a bare comma (use an alias). A member whose key
// is a C++ keyword takes the key as a third element: (int32_t, register_, "register").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

template <class T>
using Shared = std::shared_ptr<T>;

template <class T>
using List = std::shared_ptr<std::vector<T>>;

}  // namespace eng

// Applies macro to every argument (up to 256), C++20 __VA_OPT__ style.
#define ENG_PP_PARENS ()
#define ENG_PP_EXPAND(...) ENG_PP_EXPAND4(ENG_PP_EXPAND4(ENG_PP_EXPAND4(ENG_PP_EXPAND4(__VA_ARGS__))))
#define ENG_PP_EXPAND4(...) ENG_PP_EXPAND3(ENG_PP_EXPAND3(ENG_PP_EXPAND3(ENG_PP_EXPAND3(__VA_ARGS__))))
#define ENG_PP_EXPAND3(...) ENG_PP_EXPAND2(ENG_PP_EXPAND2(ENG_PP_EXPAND2(ENG_PP_EXPAND2(__VA_ARGS__))))
#define ENG_PP_EXPAND2(...) ENG_PP_EXPAND1(ENG_PP_EXPAND1(ENG_PP_EXPAND1(ENG_PP_EXPAND1(__VA_ARGS__))))
#define ENG_PP_EXPAND1(...) __VA_ARGS__
#define ENG_PP_FOR_EACH(macro, ...) __VA_OPT__(ENG_PP_EXPAND(ENG_PP_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENG_PP_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ENG_PP_FOR_EACH_AGAIN ENG_PP_PARENS(macro, __VA_ARGS__))
#define ENG_PP_FOR_EACH_AGAIN() ENG_PP_FOR_EACH_STEP

namespace eng {
// A member's JSON key: its name, or the key given as a third element where the
// name cannot be a C++ name (a keyword such as "register").
constexpr const char* RecordKey(const char* name) { return name; }
constexpr const char* RecordKey(const char*, const char* key) { return key; }
}  // namespace eng

#define ENG_RECORD_DECLARE_(type, name, ...) type name{};
#define ENG_RECORD_DECLARE(member) ENG_RECORD_DECLARE_ member
#define ENG_RECORD_VISIT_(type, name, ...) visit(eng::RecordKey(#name __VA_OPT__(, ) __VA_ARGS__), self.name);
#define ENG_RECORD_VISIT(member) ENG_RECORD_VISIT_ member

// Declares the members and the reflection of a record; used inside its struct.
// VisitMembers calls visit(key, member) for each member in declaration order,
// on a const or a mutable record.
#define ENG_RECORD(Type, ...)                                   \
    ENG_PP_FOR_EACH(ENG_RECORD_DECLARE, __VA_ARGS__)            \
    static constexpr const char* RecordName() { return #Type; } \
    template <class Self, class Visitor>                        \
    static void VisitMembers(Self& self, Visitor&& visit) {     \
        ENG_PP_FOR_EACH(ENG_RECORD_VISIT, __VA_ARGS__)          \
    }
