#include "core/services/TransformUtility.h"

#include "engine/scene/SceneObject.h"

void TransformUtility::DestroyChildren(eng::Transform& targetTrans) {
    for (eng::SceneObject* child : targetTrans.Owner().Children()) eng::SceneObject::Destroy(child);
}
