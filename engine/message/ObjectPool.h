// A pool of reusable records: starts with `initial` of them and grows by
// `grow` when empty. The pool owns every record it made; Release of one it did
// not make, or of one already in the pool, is refused with an error line.
#pragma once

#include "engine/log/Log.h"

#include <memory>
#include <unordered_set>
#include <vector>

namespace eng {

template <class T>
class ObjectPool {
public:
    ObjectPool(int initial, int grow) : grow_(grow > 0 ? grow : 1) { Grow(initial); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T* Allocate() {
        if (free_.empty()) Grow(grow_);
        T* record = free_.back();
        free_.pop_back();
        inPool_.erase(record);
        return record;
    }

    bool Release(T* record) {
        if (!record || !owned_.count(record) || inPool_.count(record)) {
            Log::Error("object pool: a record not taken from this pool was released");
            return false;
        }
        inPool_.insert(record);
        free_.push_back(record);
        return true;
    }

    int Size() const { return int(all_.size()); }
    int FreeCount() const { return int(free_.size()); }

private:
    void Grow(int n) {
        for (int i = 0; i < n; ++i) {
            all_.push_back(std::make_unique<T>());
            T* record = all_.back().get();
            owned_.insert(record);
            inPool_.insert(record);
            free_.push_back(record);
        }
    }

    int grow_;
    std::vector<std::unique_ptr<T>> all_;
    std::vector<T*> free_;
    std::unordered_set<const T*> owned_;
    std::unordered_set<const T*> inPool_;
};

}  // namespace eng
