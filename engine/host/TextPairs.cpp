/*
 * Stores the pairs in a plain vector searched from the front, which keeps their order at the price
 * of a linear scan per lookup.
 */
#include "engine/host/TextPairs.h"

#include <stdexcept>

namespace eng {

// Going through Set, a repeated key keeps its first place and takes its last value: a=1, b=2, a=3
// gives a=3, b=2.
TextPairs::TextPairs(std::initializer_list<Pair> pairs) {
    for (const Pair& p : pairs) Set(p.first, p.second);
}

void TextPairs::Set(const std::string& key, std::string value) {
    for (Pair& p : pairs_) {
        if (p.first == key) {
            p.second = std::move(value);
            return;
        }
    }
    pairs_.emplace_back(key, std::move(value));
}

const std::string* TextPairs::Find(const std::string& key) const {
    for (const Pair& p : pairs_)
        if (p.first == key) return &p.second;
    return nullptr;
}

const std::string& TextPairs::at(const std::string& key) const {
    if (const std::string* value = Find(key)) return *value;
    throw std::out_of_range("no pair named " + key);
}

std::vector<std::string> TextPairs::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(pairs_.size());
    for (const Pair& p : pairs_) keys.push_back(p.first);
    return keys;
}

}  // namespace eng
