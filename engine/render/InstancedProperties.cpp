/*
 * Stores per-instance vector arrays in a small list searched by id. Both writers go through Slot,
 * which finds or claims an entry, and Clear only unmarks entries so that later draws reuse their
 * memory.
 */
#include "engine/render/InstancedProperties.h"

#include <map>
#include <mutex>
#include <string>

namespace eng {

int InstancedProperties::PropertyId(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, int, std::less<>> ids;
    std::lock_guard lock(mutex);
    const auto it = ids.find(name);
    if (it != ids.end()) return it->second;
    // Ids count up from 0 in order of first request; names are never removed, so the map's size is
    // the next free id.
    const int id = static_cast<int>(ids.size());
    ids.emplace(std::string(name), id);
    return id;
}

void InstancedProperties::SetVectorArray(int id, std::span<const glm::vec4> values) {
    std::vector<glm::vec4>& slot = Slot(id);
    slot.assign(values.begin(), values.end());
}

std::span<glm::vec4> InstancedProperties::ArrayToFill(int id, std::size_t count) {
    std::vector<glm::vec4>& slot = Slot(id);
    slot.resize(count);
    return slot;
}

std::vector<glm::vec4>& InstancedProperties::Slot(int id) {
    Array* slot = nullptr;
    for (Array& a : arrays_) {
        if (a.set && a.id == id) {
            slot = &a;
            break;
        }
        // Remembers the first free entry but keeps looking: `id` may be set further on, and
        // claiming early would give it two entries.
        if (!a.set && !slot) slot = &a;
    }
    if (!slot) slot = &arrays_.emplace_back();
    slot->id = id;
    slot->set = true;
    return slot->values;
}

std::span<const glm::vec4> InstancedProperties::VectorArray(int id) const {
    for (const Array& a : arrays_) {
        if (a.set && a.id == id) return a.values;
    }
    return {};
}

void InstancedProperties::Clear() {
    for (Array& a : arrays_) {
        a.set = false;
        a.values.clear();
    }
}

}  // namespace eng
