/*
 * Creates named scene objects; the sole variant looks the name up first and refuses a duplicate.
 */
#include "core/services/ZarnCommon.h"

eng::SceneObject* ZarnCommon::CreateSceneObject(const std::string& mName) { return eng::SceneObject::Create(mName); }

eng::SceneObject* ZarnCommon::CreateSceneObjectSole(const std::string& mName) {
    if (eng::SceneObject::Find(mName)) return nullptr;
    return CreateSceneObject(mName);
}
