/*
 * Sets and looks up a material's named floats.
 */
#include "engine/render/Material.h"

namespace eng {

void Material::SetFloat(std::string_view name, float value) {
    // The map's transparent comparison takes a string_view directly, so a string is built only
    // when a name is first set.
    auto it = floats_.find(name);
    if (it == floats_.end())
        floats_.emplace(std::string(name), value);
    else
        it->second = value;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

bool Material::HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

}  // namespace eng
