#include "core/services/FXManager.h"

#include "engine/scene/Scene.h"

eng::Ref<FXManager> FXManager::Instance;

void FXManager::OnCreate() {
    if (Instance && Instance.Get() != this)
        eng::SceneObject::Destroy(&Owner());
    else
        Instance = this;
    if (!explosionTemplate.empty() && eng::Templates::Has(explosionTemplate))
        itemsToPool.push_back({explosionTemplate, poolSize, true});
}

void FXManager::CreateExplosion(eng::Vec3 pos) {
    eng::SceneObject* fx = GetPooledObject(explosionTag);
    if (!fx) return;
    fx->SetActive(false);
    fx->GetTransform().SetPosition(pos);
    fx->SetActive(true);
}
