/*
 * Keeps a registry of scenes by name and build index and turns load calls into SceneRuntime
 * requests. Lookup logs when no entry matches; otherwise Load and LoadAsync file a request, while
 * LoadNow loads at once. A scene has to be registered before it is loaded: a failed lookup loads
 * nothing, and LoadAsync then returns null.
 */
#include "engine/scene/Scene.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneRuntime.h"

#include <fmt/format.h>

#include <algorithm>

namespace eng {
namespace {

struct Entry {
    std::string name;
    int buildIndex;
    Scenes::Builder builder;
};

std::vector<Entry>& Registry() {
    static std::vector<Entry> r;
    return r;
}

// The result points into the registry's vector, so it is good only until the next Register or
// ClearRegistry.
const Entry* ByName(std::string_view name) {
    for (const Entry& e : Registry())
        if (e.name == name) return &e;
    return nullptr;
}

const Entry* ByIndex(int index) {
    for (const Entry& e : Registry())
        if (e.buildIndex == index) return &e;
    return nullptr;
}

// Hands the entry back unchanged, so callers can wrap the search in this call and need only test
// for null.
const Entry* Lookup(const Entry* e, std::string_view what) {
    if (!e) Log::Error(fmt::format("no scene registered as {}", what));
    return e;
}

std::shared_ptr<SceneLoad> RequestAsync(const Entry* e) {
    if (!e) return nullptr;
    // The caller receives the same object that goes with the request, so progress written to it
    // there is visible to the caller.
    auto progress = std::make_shared<SceneLoad>();
    SceneRuntime::RequestLoad(e->name, e->buildIndex, e->builder, progress);
    return progress;
}

}  // namespace

void Scenes::Register(std::string name, int buildIndex, Builder builder) {
    auto& r = Registry();
    std::erase_if(r, [&](const Entry& e) {
        // A clash on either field removes the old entry, which keeps names and indices unique.
        // With A at 1 and B at 2 registered, registering B at 1 drops both.
        if (e.name != name && e.buildIndex != buildIndex) return false;
        Log::Warn(fmt::format("scene '{}' ({}) replaced by '{}' ({})", e.name, e.buildIndex, name, buildIndex));
        return true;
    });
    // Moved only after the erase, because the lambda above still reads the name.
    r.push_back({std::move(name), buildIndex, std::move(builder)});
}

void Scenes::ClearRegistry() { Registry().clear(); }
bool Scenes::Has(std::string_view name) { return ByName(name) != nullptr; }

// Passes no progress object, so the caller cannot follow the load; LoadAsync is the variant that
// returns one.
void Scenes::Load(std::string_view name) {
    if (const Entry* e = Lookup(ByName(name), fmt::format("'{}'", name)))
        SceneRuntime::RequestLoad(e->name, e->buildIndex, e->builder, nullptr);
}

void Scenes::Load(int buildIndex) {
    if (const Entry* e = Lookup(ByIndex(buildIndex), fmt::format("build index {}", buildIndex)))
        SceneRuntime::RequestLoad(e->name, e->buildIndex, e->builder, nullptr);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    return RequestAsync(Lookup(ByName(name), fmt::format("'{}'", name)));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int buildIndex) {
    return RequestAsync(Lookup(ByIndex(buildIndex), fmt::format("build index {}", buildIndex)));
}

namespace {
void BuildNow(const Entry* e) {
    if (!e) return;
    const Entry entry = *e;  // copied: the builder may register scenes
    // Runs from the local copy, which stays intact even if the registry's vector is reallocated or
    // cleared during the load.
    SceneRuntime::LoadSceneNow(entry.name, entry.buildIndex, entry.builder);
}
}  // namespace

void Scenes::LoadNow(std::string_view name) { BuildNow(Lookup(ByName(name), fmt::format("'{}'", name))); }
void Scenes::LoadNow(int buildIndex) {
    BuildNow(Lookup(ByIndex(buildIndex), fmt::format("build index {}", buildIndex)));
}

Scene* Scenes::Active() { return SceneRuntime::Active(); }
void Scenes::ResetAll() { SceneRuntime::ResetAll(); }

}  // namespace eng
