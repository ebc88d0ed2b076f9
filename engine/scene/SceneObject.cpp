/*
 * Implements the tree half of scene objects: links between parents and children, sibling order,
 * lookup by path and searches by name or tag. A node's place is stored twice, as its own parent
 * pointer and as an entry in the parent's child list or in the root list of its set, so code that
 * moves a node has to change both. Creation, destruction, component attachment and activation
 * hooks are handed to SceneRuntime, which owns the objects; the pointers here are plain links.
 * Moves end by asking the runtime to refresh activation or to relabel the subtree's set.
 */
#include "engine/scene/SceneObject.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Splits off the first segment of "a/b/c"; `rest` gets "b/c".
std::string_view FirstSegment(std::string_view path, std::string_view& rest) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        rest = {};
        return path;
    }
    // A trailing slash leaves `rest` empty, so "a/" walks like "a"; a doubled slash as in "a//b"
    // yields an empty segment next.
    rest = path.substr(slash + 1);
    return path.substr(0, slash);
}

// Walks the live child lists, so a callback that adds or removes children would invalidate the
// iterators in use here.
void Visit(SceneObject& o, const std::function<void(SceneObject&)>& fn) {
    fn(o);
    for (SceneObject* c : o.Children()) Visit(*c, fn);
}

// With a divisor near zero the dividend comes back unchanged, which keeps infinities and NaN out
// of the local scale of a child under a flattened parent.
float SafeDivide(float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; }

int NextInstanceId() {
    static int next = 0;
    return ++next;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)), instanceId_(NextInstanceId()) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    return SceneRuntime::NewObject(std::move(name), parent, false);
}

SceneObject* SceneObject::CreateHidden(std::string name) {
    return SceneRuntime::NewObject(std::move(name), nullptr, true);
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Hooks fire only where the effective state changes: under an inactive parent this toggles the
    // flag and nothing else.
    SceneRuntime::RefreshActivation(*this);
}

void SceneObject::KeepAcrossLoads() {
    if (parent_) {
        Log::Warn(fmt::format("'{}' is not a root; only roots survive scene loads", name_));
        return;
    }
    // Hidden objects already outlive loads, and a second call would list the object twice among
    // the surviving roots.
    if (hidden_ || scene_ == &SceneRuntime::Survivors()) return;
    // RootsOf picks the list from the object's current scene, so the removal has to come before
    // MoveToSet relabels it.
    auto& roots = SceneRuntime::RootsOf(*this);
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    Scene& survivors = SceneRuntime::Survivors();
    survivors.roots_.push_back(this);
    SceneRuntime::MoveToSet(*this, &survivors, false);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent) {
        if (!parent->Alive()) {
            Log::Error(fmt::format("'{}' cannot be put under a destroyed object", name_));
            return;
        }
        // Climbs from the new parent to its root. Meeting this object on the way means the link
        // would close a loop, and the recursive tree walks would never end.
        for (const SceneObject* p = parent; p; p = p->parent_) {
            if (p == this) {
                Log::Error(fmt::format("'{}' cannot be put under itself or its own child", name_));
                return;
            }
        }
    }
    // World values are taken while the old parent chain is still in place; after the relink the
    // same getters would answer for the new one.
    const Vec3 worldPos = transform_.Position();
    const float worldZ = transform_.EulerZ();
    const Vec3 worldScale = transform_.LossyScale();

    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        auto& roots = SceneRuntime::RootsOf(*this);
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        // The whole subtree takes over the parent's scene and hidden flag, so an object can change
        // sets just by being reparented.
        SceneRuntime::MoveToSet(*this, parent->scene_, parent->hidden_);
    } else {
        parent_ = nullptr;
        if (!hidden_ && !scene_) scene_ = &SceneRuntime::ActiveOrUntitled();
        SceneRuntime::RootsOf(*this).push_back(this);
    }
    if (keepWorld) {
        transform_.SetPosition(worldPos);
        transform_.SetEulerZ(worldZ);
        // World scale is turned back into local scale by dividing per axis: world 2 under a parent
        // of 4 becomes local 0.5.
        const Vec3 parentScale = parent ? parent->transform_.LossyScale() : Vec3(1, 1, 1);
        transform_.SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                                  SafeDivide(worldScale.z, parentScale.z)});
    }
    // The new ancestors may differ in activity from the old ones, so enable and disable hooks may
    // be due even though the object's own flag is untouched.
    SceneRuntime::RefreshActivation(*this);
}

SceneObject* SceneObject::Child(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[std::size_t(index)];
}

SceneObject* SceneObject::ChildByName(std::string_view name) const {
    for (SceneObject* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// Follows the first child of each name and does not backtrack: with two children "A", only the
// first is searched for "A/B".
SceneObject* SceneObject::FindChild(std::string_view path) const {
    if (path.empty()) return nullptr;
    const SceneObject* node = this;
    while (!path.empty()) {
        std::string_view rest;
        const std::string_view segment = FirstSegment(path, rest);
        node = node->ChildByName(segment);
        if (!node) return nullptr;
        path = rest;
    }
    return const_cast<SceneObject*>(node);
}

int SceneObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : SceneRuntime::RootsOf(const_cast<SceneObject&>(*this));
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : int(it - list.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : SceneRuntime::RootsOf(*this);
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    // The index counts positions after the removal: in [a, b, c], moving a to 1 gives [b, a, c].
    // Clamping to the shortened list keeps the insert in range, and lets SetAsLastSibling pass a
    // huge number.
    list.erase(it);
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

void SceneObject::Attach(std::unique_ptr<Component> component) { SceneRuntime::Attach(*this, std::move(component)); }

// --- finding -------------------------------------------------------------------

void SceneObject::ForEachLoaded(const std::function<void(SceneObject&)>& fn) {
    if (Scene* active = SceneRuntime::Active())
        for (SceneObject* root : active->roots_) Visit(*root, fn);
    for (SceneObject* root : SceneRuntime::Survivors().roots_) Visit(*root, fn);
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos) {
        SceneObject* found = nullptr;
        // The walk can't be cut short, so the `!found` test is what keeps the first match from
        // being overwritten by later ones.
        ForEachLoaded([&](SceneObject& o) {
            if (!found && o.name_ == nameOrPath && o.ActiveInHierarchy()) found = &o;
        });
        return found;
    }
    std::string_view path = nameOrPath;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::string_view rest;
    const std::string_view rootName = FirstSegment(path, rest);
    std::vector<SceneObject*> roots;
    if (Scene* active = SceneRuntime::Active()) roots = active->roots_;
    roots.insert(roots.end(), SceneRuntime::Survivors().roots_.begin(), SceneRuntime::Survivors().roots_.end());
    // Roots sharing a name are tried in turn until one leads to an active hit, so an inactive
    // match doesn't hide a later active one.
    for (SceneObject* root : roots) {
        if (root->name_ != rootName) continue;
        SceneObject* hit = rest.empty() ? root : root->FindChild(rest);
        if (hit && hit->ActiveInHierarchy()) return hit;
    }
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    ForEachLoaded([&](SceneObject& o) {
        if (!found && o.tag_ == tag && o.ActiveInHierarchy()) found = &o;
    });
    return found;
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    ForEachLoaded([&](SceneObject& o) {
        if (o.tag_ == tag && o.ActiveInHierarchy()) out.push_back(&o);
    });
    return out;
}

// --- destroying ----------------------------------------------------------------

void SceneObject::Destroy(SceneObject* object, float delay) { SceneRuntime::RequestDestroy(object, delay); }
void SceneObject::Destroy(Component* component, float delay) { SceneRuntime::RequestDestroy(component, delay); }
void SceneObject::DestroyNow(SceneObject* object) { SceneRuntime::DestroyObjectNow(object); }
void SceneObject::DestroyNow(Component* component) { SceneRuntime::DestroyComponentNow(component); }

}  // namespace eng
