// Small dense ids for types, one counter per family (components, systems),
// handed out on first use; they index tables.
#pragma once

#include <atomic>

namespace eng {

template <class Family>
class TypeIds {
public:
    template <class T>
    static int Of() {
        static const int id = Next();
        return id;
    }

private:
    static int Next() {
        static std::atomic<int> next{0};
        return next.fetch_add(1);
    }
};

}  // namespace eng
