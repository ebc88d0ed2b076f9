// ObjectPooler: keeps ready-made, inactive copies of templates and hands out a
// free one by tag, growing on demand. A copy is free while it is inactive in
// the hierarchy (itself or through a parent).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <string>
#include <vector>

struct ObjectPoolItem {
    std::string objectToPool;  // template path
    int amountToPool = 0;
    bool shouldExpand = false;
};

class ObjectPooler : public eng::Component {
public:
    explicit ObjectPooler(std::vector<ObjectPoolItem> items = {}) : itemsToPool(std::move(items)) {}

    std::vector<ObjectPoolItem> itemsToPool;
    std::vector<eng::Ref<eng::SceneObject>> pooledObjects;

    // The first free copy with this tag, else a new copy of the first expandable
    // item whose template has it; null when neither. The copy is still inactive.
    eng::SceneObject* GetPooledObject(const std::string& tag);

protected:
    void OnFirstFrame() override;

private:
    eng::SceneObject* MakeCopy(const ObjectPoolItem& item);
    const std::string& TemplateTag(const ObjectPoolItem& item);
    std::map<std::string, std::string> templateTags_;
};
