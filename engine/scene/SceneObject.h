// A scene object: a named node in a scene's tree with a transform and
// components. Objects are owned by their scene (or by the surviving or hidden
// sets); game code keeps Ref<SceneObject> / Ref<Component> across frames.
//
// Destroy takes effect at the end of the frame (after the Draw phase), or
// after a delay of scaled seconds; DestroyNow at once. Either way children go
// with their parent: every component gets OnDisabled (when it was enabled) and
// OnDestroyed, its calls and routines end, and every Ref to the object, its
// children or their components reads absent afterwards. Memory is freed at the
// end of the frame, so a raw pointer taken this frame stays safe to test with
// Alive() until then.
//
// Objects live in three sets: the active scene, the set that survives scene
// loads (KeepAcrossLoads), and hidden objects (CreateHidden), which no load
// unloads and no Find sees. Children belong to their root's set.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

class Scene;

class SceneObject : public Object {
public:
    // Creates an object in the active scene (under `parent` when given).
    static SceneObject* Create(std::string name = "", SceneObject* parent = nullptr);
    // A hidden, never-saved object: in no scene, never unloaded, never found.
    static SceneObject* CreateHidden(std::string name = "");

    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // A number no other object of this run has had or will have (from 1, in
    // creation order); template clones get their own.
    int InstanceId() const { return instanceId_; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    bool Hidden() const { return hidden_; }
    Scene* OwnerScene() const { return scene_; }
    // Moves the object (a root) to the set that survives scene loads; on a
    // child it only logs a warning.
    void KeepAcrossLoads();

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // --- hierarchy ---------------------------------------------------------------
    SceneObject* Parent() const { return parent_; }
    // Null moves it to the roots of its set. A parent that is this object or
    // below it is refused with an error line.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    int ChildCount() const { return int(children_.size()); }
    SceneObject* Child(int index) const;  // null when out of range
    SceneObject* ChildByName(std::string_view name) const;
    // "Canvas/MainPanel/BAR": each segment a direct child's name, inactive included.
    SceneObject* FindChild(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    const std::vector<SceneObject*>& Children() const { return children_; }

    // --- components ------------------------------------------------------------------
    // Constructs T, attaches it and runs its creation step before returning.
    template <class T, class... Args>
    T* AddComp(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto comp = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = comp.get();
        Attach(std::move(comp));
        return raw;
    }
    template <class T>
    T* GetComp() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComps() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth-first, this object first.
    template <class T>
    T* GetCompInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComp<T>()) return t;
        for (SceneObject* c : children_)
            if (T* t = c->GetCompInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetCompsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object, then its parents upwards.
    template <class T>
    T* GetCompInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComp<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // --- finding (loaded scenes and the surviving set; never hidden objects) -------
    // Search order is ForEachLoaded's. An active object by name, or by path when
    // `name` holds '/' (the first segment a root's name; a leading '/' is ignored).
    static SceneObject* Find(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
    // The first active and enabled component of type T.
    template <class T>
    static T* FindFirst() {
        T* found = nullptr;
        ForEachLoaded([&](SceneObject& o) {
            if (found || !o.ActiveInHierarchy()) return;
            if (T* t = o.GetComp<T>(); t && t->Enabled()) found = t;
        });
        return found;
    }
    template <class T>
    static std::vector<T*> FindAll(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachLoaded([&](SceneObject& o) {
            if (!includeInactive && !o.ActiveInHierarchy()) return;
            for (T* t : o.GetComps<T>()) out.push_back(t);
        });
        return out;
    }

    // --- destroying -------------------------------------------------------------
    static void Destroy(SceneObject* object, float delay = 0);  // end of frame, or after `delay` scaled s
    static void Destroy(Component* component, float delay = 0);
    static void DestroyNow(SceneObject* object);
    static void DestroyNow(Component* component);
    bool DestroyPending() const { return destroyPending_; }

    // Visits every object of the loaded scenes and the surviving set, parents
    // before children, in scene order (active scene, then the surviving set)
    // then sibling order. `fn` must not change the hierarchy.
    static void ForEachLoaded(const std::function<void(SceneObject&)>& fn);

private:
    friend class Scene;
    friend class SceneRuntime;
    explicit SceneObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComps<T>()) out.push_back(t);
        for (SceneObject* c : children_) c->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    int instanceId_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool hidden_ = false;
    bool destroyPending_ = false;
    bool dying_ = false;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;  // owned through the scene's object table
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
};

template <class T>
T* Component::GetComp() const {
    return owner_->GetComp<T>();
}
template <class T>
T* Component::GetCompInChildren(bool includeInactive) const {
    return owner_->GetCompInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetCompInParent() const {
    return owner_->GetCompInParent<T>();
}

}  // namespace eng
