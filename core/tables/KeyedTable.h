// The rows of one config table under their keys. Rows enumerate in the order
// they were added (their order in the resource); each key occurs once. A table
// is either loaded or absent; rows never change once loaded, so references to
// them stay valid until the table is replaced by a later load.
#pragma once

#include "core/services/GameDebug.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

template <class K, class T>
class KeyedTable {
public:
    using Key = K;
    using Row = T;

    bool Loaded() const { return loaded_; }
    int Count() const { return static_cast<int>(rows_.size()); }
    bool Contains(const K& key) const { return index_.count(key) != 0; }

    // The row under key, or nullptr; says nothing.
    const T* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &rows_[it->second];
    }

    // The row under key. A missing row (or a table never loaded) is a data
    // fault: it goes to the error channel and the caller gets nullptr.
    const T* Get(const K& key) const {
        if (!loaded_) {
            GameDebug::LogError(fmt::format("Template.{} no tables", T::TableName));
            return nullptr;
        }
        const T* row = Find(key);
        if (!row) GameDebug::LogError(fmt::format("{}表未包含ID{}", T::TableName, key));
        return row;
    }

    const std::vector<T>& Rows() const { return rows_; }
    const std::vector<K>& Keys() const { return keys_; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    // Adds the row unless the key is already there (the first row wins).
    bool Add(K key, T row) {
        if (Contains(key)) return false;
        index_.emplace(key, rows_.size());
        keys_.push_back(std::move(key));
        rows_.push_back(std::move(row));
        return true;
    }

    void MarkLoaded() { loaded_ = true; }
    void Reset() { *this = KeyedTable(); }

private:
    bool loaded_ = false;
    std::vector<T> rows_;
    std::vector<K> keys_;
    std::unordered_map<K, std::size_t> index_;
};
