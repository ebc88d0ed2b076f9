// JsonDocument: the generic JSON reader, for the few places that read one value
// of a reply without a record (the gift-code check reads header.code as text).
#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class JsonDocument {
public:
    // The parsed text, or nothing (with a warning line) when it is not JSON.
    static std::optional<JsonDocument> Parse(std::string_view text);

    // The value under a path of object keys as text: a string as it is, a
    // number in decimal, a bool as "true"/"false". Nothing when a key is
    // missing, the value is null, a record or a list.
    std::optional<std::string> TextAt(std::initializer_list<std::string_view> path) const;

    const nlohmann::json& Root() const { return root_; }

private:
    explicit JsonDocument(nlohmann::json root) : root_(std::move(root)) {}

    nlohmann::json root_;
};

}  // namespace eng
