/*
 * Builds the pool on the first frame and then serves copies from it by tag. Items name templates
 * by path while callers ask by tag, so templateTags_ remembers the tag of each path once a copy
 * has been seen. Nothing marks a copy as taken: the caller must activate it, or the next request
 * may return the same one.
 */
#include "core/services/ObjectPooler.h"

#include "engine/scene/Scene.h"

eng::SceneObject* ObjectPooler::MakeCopy(const ObjectPoolItem& item) {
    eng::SceneObject* copy = eng::Templates::Instantiate(item.objectToPool);
    if (!copy) return nullptr;
    // A fresh copy carries its template's tag.
    templateTags_.emplace(item.objectToPool, copy->Tag());
    copy->SetActive(false);
    pooledObjects.emplace_back(copy);
    return copy;
}

const std::string& ObjectPooler::TemplateTag(const ObjectPoolItem& item) {
    auto it = templateTags_.find(item.objectToPool);
    if (it != templateTags_.end()) return it->second;
    // Learn the tag from one throwaway copy.
    if (eng::SceneObject* probe = eng::Templates::Instantiate(item.objectToPool)) {
        templateTags_.emplace(item.objectToPool, probe->Tag());
        eng::SceneObject::DestroyNow(probe);
    } else {
        // An empty tag is remembered on failure too, so later lookups don't try the template
        // again.
        templateTags_.emplace(item.objectToPool, std::string());
    }
    return templateTags_[item.objectToPool];
}

void ObjectPooler::OnFirstFrame() {
    pooledObjects.clear();
    for (const ObjectPoolItem& item : itemsToPool)
        for (int i = 0; i < item.amountToPool; ++i)
            if (!MakeCopy(item)) break;
}

eng::SceneObject* ObjectPooler::GetPooledObject(const std::string& tag) {
    for (const auto& ref : pooledObjects) {
        eng::SceneObject* o = ref.Get();
        // References whose object is gone are skipped.
        if (o && !o->ActiveInHierarchy() && o->Tag() == tag) return o;
    }
    for (const ObjectPoolItem& item : itemsToPool) {
        if (!item.shouldExpand || TemplateTag(item) != tag) continue;
        // The new copy joins pooledObjects and can be reused once inactive again.
        return MakeCopy(item);
    }
    return nullptr;
}
