// Per-instance properties of one instanced draw: named arrays of vectors,
// element i going to instance i ("_MainTex_UV", "_Color", ...). Names are
// turned into ids once so a draw loop never compares strings.
#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

class InstancedProperties {
public:
    // The same name gives the same id for the whole run.
    static int PropertyId(std::string_view name);

    void SetVectorArray(int id, std::span<const glm::vec4> values);
    void SetVectorArray(std::string_view name, std::span<const glm::vec4> values) {
        SetVectorArray(PropertyId(name), values);
    }
    // Sets the array to `count` values for the caller to write in place (what
    // they hold before is unspecified); the span holds until the next change.
    std::span<glm::vec4> ArrayToFill(int id, std::size_t count);
    // Empty when the property was never set.
    std::span<const glm::vec4> VectorArray(int id) const;
    std::span<const glm::vec4> VectorArray(std::string_view name) const { return VectorArray(PropertyId(name)); }
    // Forgets the values but keeps their storage for reuse.
    void Clear();

private:
    struct Array {
        int id = -1;
        bool set = false;
        std::vector<glm::vec4> values;
    };
    // The array of `id`, set (and empty when it was not set before).
    std::vector<glm::vec4>& Slot(int id);
    std::vector<Array> arrays_;
};

}  // namespace eng
