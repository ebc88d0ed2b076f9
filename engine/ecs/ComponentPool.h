// Packed storage of one component type: a sparse set.
//
// `sparse` maps an entity's slot index to its position in the packed arrays
// (-1: absent); `dense` holds the entities in packed order and the values sit
// at the same positions. Adding appends; removing moves the last element into
// the hole (so packed order is insertion order, perturbed only by removals).
// Reads never allocate, so any number of threads may read at once while no
// thread changes the set.
#pragma once

#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace eng {

class ComponentPool {
public:
    virtual ~ComponentPool() = default;

    bool Has(std::int32_t index) const {
        return std::size_t(index) < sparse_.size() && sparse_[std::size_t(index)] >= 0;
    }
    std::int32_t PositionOf(std::int32_t index) const {
        return std::size_t(index) < sparse_.size() ? sparse_[std::size_t(index)] : -1;
    }
    int Size() const { return int(dense_.size()); }
    // Counts the changes of which entities are in the set (adds, removals,
    // clears): equal counts mean the same members at the same positions.
    std::uint64_t Changes() const { return changes_; }
    const std::vector<Entity>& Entities() const { return dense_; }
    Entity EntityAt(std::int32_t pos) const { return dense_[std::size_t(pos)]; }
    std::span<const std::int32_t> Sparse() const { return sparse_; }

    // Change marks, kept only once someone asks for them: a byte per packed
    // position, set when a value is added, moved by a removal or handed out
    // for writing (Put, a writable Find, a walk's writable component). Their
    // one reader clears them after each pass; a pool starts fully marked.
    void TrackChanges() {
        if (tracking_) return;
        tracking_ = true;
        touched_.assign(dense_.size(), 1);
    }
    // A mark already set is left unwritten: jobs on other cores mark
    // neighbouring bytes, and a write would take the line from them.
    void Touch(std::int32_t pos) {
        if (tracking_ && touched_[std::size_t(pos)] == 0) touched_[std::size_t(pos)] = 1;
        if (watchers_ && watched_[std::size_t(pos)] != watchers_) watched_[std::size_t(pos)] = watchers_;
    }
    bool Touched(std::int32_t pos) const { return touched_[std::size_t(pos)] != 0; }
    // The marks themselves, one byte per packed position (0: unchanged), for
    // a reader that scans them many at a time.
    std::span<const std::uint8_t> TouchedMarks() const { return touched_; }
    void ClearTouched() { std::fill(touched_.begin(), touched_.end(), std::uint8_t(0)); }

    // Marks for further readers, each clearing only its own: up to eight
    // watchers, a bit each in a byte per packed position, set wherever the
    // marks above are. Watch hands out a watcher's bit (0 when all are
    // taken); its marks start all set.
    std::uint8_t Watch() {
        const std::uint8_t free = std::uint8_t(~watchers_);
        if (free == 0) return 0;
        const auto bit = std::uint8_t(free & -free);
        watchers_ = std::uint8_t(watchers_ | bit);
        watched_.resize(dense_.size(), 0);
        for (std::uint8_t& b : watched_) b = std::uint8_t(b | bit);
        return bit;
    }
    void Unwatch(std::uint8_t bit) {
        watchers_ = std::uint8_t(watchers_ & ~bit);
        if (watchers_ == 0) watched_.clear();
    }
    // The watchers' marks, in packed order: a watcher tests its own bit.
    std::span<const std::uint8_t> WatchedMarks() const { return watched_; }
    void ClearWatched(std::uint8_t bit) {
        const auto keep = std::uint8_t(~bit);
        for (std::uint8_t& b : watched_) b = std::uint8_t(b & keep);
    }

    virtual void Remove(std::int32_t index) = 0;
    // Copies the component of `from` onto `to` (added or overwritten); managed
    // components are copied by their copy constructor.
    virtual void CopyInto(std::int32_t from, Entity to) = 0;
    virtual void Clear() = 0;

protected:
    // Returns the packed position of `e`, appending a slot when it is new.
    std::int32_t Slot(Entity e, bool& added) {
        const auto i = std::size_t(e.index);
        if (i >= sparse_.size()) sparse_.resize(i + 1, -1);
        added = sparse_[i] < 0;
        if (added) {
            ++changes_;
            sparse_[i] = std::int32_t(dense_.size());
            dense_.push_back(e);
            if (tracking_) touched_.push_back(1);
            if (watchers_) watched_.push_back(watchers_);
        } else {
            Touch(sparse_[i]);
        }
        return sparse_[i];
    }
    // Swap-and-pop; returns the packed position that was freed and the old last
    // position (the caller moves its value the same way), or -1 when absent.
    std::int32_t Erase(std::int32_t index, std::int32_t& last) {
        const std::int32_t pos = PositionOf(index);
        if (pos < 0) return -1;
        ++changes_;
        last = std::int32_t(dense_.size()) - 1;
        const Entity moved = dense_[std::size_t(last)];
        dense_[std::size_t(pos)] = moved;
        sparse_[std::size_t(moved.index)] = pos;
        sparse_[std::size_t(index)] = -1;
        dense_.pop_back();
        if (tracking_) {
            touched_[std::size_t(pos)] = 1;  // another value now stands here
            touched_.pop_back();
        }
        if (watchers_) {
            watched_[std::size_t(pos)] = watchers_;
            watched_.pop_back();
        }
        return pos;
    }
    void ClearSet() {
        ++changes_;
        sparse_.clear();
        dense_.clear();
        touched_.clear();
        watched_.clear();
    }

    std::vector<std::int32_t> sparse_;
    std::vector<Entity> dense_;
    std::vector<std::uint8_t> touched_;
    std::vector<std::uint8_t> watched_;
    std::uint64_t changes_ = 0;
    bool tracking_ = false;
    std::uint8_t watchers_ = 0;
};

template <class T>
class ValuePool final : public ComponentPool {
public:
    static_assert(kIsValue<T>, "value components must be trivially copyable structs");

    T& Put(Entity e, const T& value) {
        bool added = false;
        const std::int32_t pos = Slot(e, added);
        if constexpr (kIsTag<T>) {
            return Shared();
        } else {
            if (added) {
                values_.push_back(value);
            } else {
                values_[std::size_t(pos)] = value;
            }
            return values_[std::size_t(pos)];
        }
    }
    // For writing: the position is marked changed.
    T* Find(std::int32_t index) {
        const std::int32_t pos = PositionOf(index);
        if (pos < 0) return nullptr;
        Touch(pos);
        return At(pos);
    }
    const T* Find(std::int32_t index) const {
        const std::int32_t pos = PositionOf(index);
        return pos < 0 ? nullptr : const_cast<ValuePool*>(this)->At(pos);
    }
    // The value at a packed position (for tags, the shared empty one); a
    // caller that writes through it marks the position itself (Touch).
    T* At(std::int32_t pos) {
        if constexpr (kIsTag<T>) {
            return &Shared();
        } else {
            return &values_[std::size_t(pos)];
        }
    }
    // Packed values (empty for tags), in the order of Entities().
    T* Data() {
        if constexpr (kIsTag<T>) {
            return &Shared();
        } else {
            return values_.data();
        }
    }

    void Remove(std::int32_t index) override {
        std::int32_t last = 0;
        const std::int32_t pos = Erase(index, last);
        if constexpr (!kIsTag<T>) {
            if (pos < 0) return;
            values_[std::size_t(pos)] = values_[std::size_t(last)];
            values_.pop_back();
        }
    }
    void CopyInto(std::int32_t from, Entity to) override {
        if (const T* src = std::as_const(*this).Find(from)) {
            const T copy = *src;  // Put may reallocate
            Put(to, copy);
        }
    }
    void Clear() override {
        ClearSet();
        if constexpr (!kIsTag<T>) values_.clear();
    }

private:
    // Tags share one empty value: there is nothing to store.
    static T& Shared() {
        static T tag{};
        return tag;
    }
    std::vector<T> values_;
};

template <class T>
class ManagedPool final : public ComponentPool {
public:
    static_assert(kIsManaged<T>, "managed components derive from ManagedComponent");

    void Put(Entity e, std::shared_ptr<T> object) {
        bool added = false;
        const std::int32_t pos = Slot(e, added);
        if (added) {
            objects_.push_back(std::move(object));
        } else {
            objects_[std::size_t(pos)] = std::move(object);
        }
    }
    std::shared_ptr<T> Find(std::int32_t index) const {
        const std::int32_t pos = PositionOf(index);
        return pos < 0 ? nullptr : objects_[std::size_t(pos)];
    }

    void Remove(std::int32_t index) override {
        std::int32_t last = 0;
        const std::int32_t pos = Erase(index, last);
        if (pos < 0) return;
        objects_[std::size_t(pos)] = std::move(objects_[std::size_t(last)]);
        objects_.pop_back();
    }
    void CopyInto(std::int32_t from, Entity to) override {
        std::shared_ptr<T> src = Find(from);
        if constexpr (std::is_copy_constructible_v<T>) {
            Put(to, src ? std::make_shared<T>(*src) : nullptr);
        } else {
            Put(to, src);  // not copyable: the copy shares the object
        }
    }
    void Clear() override {
        ClearSet();
        objects_.clear();
    }

private:
    std::vector<std::shared_ptr<T>> objects_;
};

}  // namespace eng
