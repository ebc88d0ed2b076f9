/*
 * Turns text into a JSON tree and reads single scalars out of it by key path, reporting bad text
 * or a missing value as an empty optional.
 */
#include "engine/json/JsonDocument.h"

#include "engine/json/JsonMapper.h"
#include "engine/log/Log.h"

namespace eng {

std::optional<JsonDocument> JsonDocument::Parse(std::string_view text) {
    nlohmann::json root;
    std::string error;
    try {
        if (!json_detail::ParseText(text, root, error)) {
            Log::Warn("json: cannot read document: " + error);
            return std::nullopt;
        }
    } catch (const std::exception& e) {
        // ParseText handles only parse errors; others, such as a number too large for a double,
        // land here.
        Log::Warn(std::string("json: cannot read document: ") + e.what());
        return std::nullopt;
    }
    return JsonDocument(std::move(root));
}

std::optional<std::string> JsonDocument::TextAt(std::initializer_list<std::string_view> path) const {
    const nlohmann::json* node = &root_;
    // A list stops the walk too, and an empty path tests the root itself.
    for (std::string_view key : path) {
        if (!node->is_object()) return std::nullopt;
        const auto it = node->find(key);
        if (it == node->end()) return std::nullopt;
        node = &*it;
    }
    if (node->is_string()) return node->get<std::string>();
    if (node->is_number() || node->is_boolean()) return node->dump();
    return std::nullopt;
}

}  // namespace eng
