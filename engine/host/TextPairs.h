// TextPairs: the text pairs of one analytics event, kept in the order the
// caller gave them (the attribution service shows them in that order). Setting
// a key that is already there replaces its value in place, as a dictionary
// filled in order would.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class TextPairs {
public:
    using Pair = std::pair<std::string, std::string>;

    TextPairs() = default;
    TextPairs(std::initializer_list<Pair> pairs);

    void Set(const std::string& key, std::string value);
    void Clear() { pairs_.clear(); }

    // The value of a key; at() throws std::out_of_range when the key is absent.
    bool contains(const std::string& key) const { return Find(key) != nullptr; }
    const std::string& at(const std::string& key) const;
    const std::string* Find(const std::string& key) const;

    std::vector<std::string> Keys() const;
    size_t size() const { return pairs_.size(); }
    bool empty() const { return pairs_.empty(); }
    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }

    bool operator==(const TextPairs&) const = default;

private:
    std::vector<Pair> pairs_;
};

}  // namespace eng
