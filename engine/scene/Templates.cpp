/*
 * Keeps a process-wide map from path to builder function and makes scene objects from it. Both
 * Instantiate overloads end in Build, which looks up the path, creates an object named after it,
 * runs the builder on it and then applies the optional placement. The caller gets null when the
 * path is unknown or the object did not survive its own building.
 */
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

#include <fmt/format.h>

#include <map>
#include <optional>

namespace eng {
namespace {

// A function-local static is built on first use, so templates can be registered during static
// initialization in any order. std::less<> lets find take a string_view without making a string.
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> r;
    return r;
}

SceneObject* Build(std::string_view path, std::optional<InstantiateAt> at, SceneObject* parent) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        Log::Error(fmt::format("no template at '{}'", path));
        return nullptr;
    }
    // A copy also keeps the callable alive if the builder replaces or removes its own entry.
    const Templates::Builder builder = it->second;  // the builder may register templates
    // "ui/Panel" gives "Panel(Clone)"; a path without a slash is used whole.
    const auto slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    name += "(Clone)";

    // Creation steps wait until the clone is whole and placed, so each one can
    // see its siblings and its position.
    SceneRuntime::BeginDeferredCreation();
    SceneObject* root = SceneRuntime::NewObject(std::move(name), parent, false);
    // A throwing builder is logged and control comes back here, so the deferral is still ended
    // below. The partly built object is kept.
    SceneRuntime::Guarded("template builder", [&] { builder(*root); });
    // Placement follows the builder and so overrides a position or rotation it gave the root. Both
    // values are in world space, even under a parent.
    if (at && root->Alive()) {
        root->GetTransform().SetPosition(at->position);
        root->GetTransform().SetEulerZ(at->eulerZ);
    }
    SceneRuntime::EndDeferredCreation();
    return root->Alive() ? root : nullptr;
}

}  // namespace

// Registering a path again replaces its builder.
void Templates::Register(std::string path, Builder builder) { Registry()[std::move(path)] = std::move(builder); }
bool Templates::Has(std::string_view path) { return Registry().find(path) != Registry().end(); }
Templates::Builder Templates::Find(std::string_view path) {
    const auto it = Registry().find(path);
    return it == Registry().end() ? Builder{} : it->second;
}
void Templates::Remove(std::string_view path) {
    const auto it = Registry().find(path);
    if (it != Registry().end()) Registry().erase(it);
}
void Templates::Clear() { Registry().clear(); }
std::vector<std::string> Templates::Paths() {
    std::vector<std::string> paths;
    for (const auto& entry : Registry()) paths.push_back(entry.first);
    return paths;
}

SceneObject* Templates::Instantiate(std::string_view path, SceneObject* parent) { return Build(path, {}, parent); }

SceneObject* Templates::Instantiate(std::string_view path, InstantiateAt at, SceneObject* parent) {
    return Build(path, at, parent);
}

}  // namespace eng
