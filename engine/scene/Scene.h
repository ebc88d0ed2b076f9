// Scenes: registered by name and build index with a builder that populates
// them. Loading replaces the loaded scene: every object of the old scene is
// destroyed (surviving and hidden objects stay), then the new one is built.
// A load requested during a frame happens at the end of that frame, after
// deferred destroys; LoadAsync reports progress over a few frames (0.3 a
// frame up to 0.9) and waits for its activation flag before the switch. A
// newer request replaces one still pending. An unknown name or index is an
// error on the log and changes nothing (LoadAsync then returns null).
// Before any load, objects go to an untitled scene, which the first load
// unloads like any other.
#pragma once

#include "engine/scene/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SceneObject;

class Scene {
public:
    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    const std::vector<SceneObject*>& Roots() const { return roots_; }
    bool Loaded() const { return loaded_; }

private:
    friend class SceneObject;
    friend class Scenes;
    friend class SceneRuntime;
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    std::vector<SceneObject*> roots_;
};

struct SceneLoad {
    float progress = 0;  // 0..0.9 while loading, 1 once switched
    bool allowActivation = true;
    bool done = false;
};

class Scenes {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string name, int buildIndex, Builder builder);
    static void ClearRegistry();
    static bool Has(std::string_view name);

    static void Load(std::string_view name);
    static void Load(int buildIndex);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
    static std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);

    // Builds a scene now, outside the frame (start-up and tests).
    static void LoadNow(std::string_view name);
    static void LoadNow(int buildIndex);

    static Scene* Active();
    // Unloads everything, surviving and hidden objects included, drops pending
    // calls, routines and loads, and resets Time (test teardown; never from
    // inside a frame).
    static void ResetAll();
};

// Where a clone is placed: world position and rotation (Euler z, degrees).
struct InstantiateAt {
    Vec3 position{0, 0, 0};
    float eulerZ = 0;
};

// Templates: builder functions registered by path ("Heroes/Hero3"). A clone is
// named after the path's last segment plus "(Clone)". The creation steps of
// the clone's components run after the builder and the placement, so each sees
// the whole clone at its final position. With InstantiateAt the position and
// rotation are world values; without it the builder's local values stand.
// A clone made inside another template's builder is created with the outer one.
class Templates {
public:
    using Builder = std::function<void(SceneObject& root)>;
    static void Register(std::string path, Builder builder);
    static bool Has(std::string_view path);
    // The builder at `path`, empty when none is registered there.
    static Builder Find(std::string_view path);
    // Forgets the template at `path` (nothing when there is none).
    static void Remove(std::string_view path);
    static void Clear();
    // The registered paths, sorted (tests that walk every template).
    static std::vector<std::string> Paths();

    // Absent (with an error line) when no template has that path.
    static SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
    static SceneObject* Instantiate(std::string_view path, InstantiateAt at, SceneObject* parent = nullptr);
};

}  // namespace eng
