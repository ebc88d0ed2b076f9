// FXManager: the scene's explosion pool; plays a pooled explosion at a point.
#pragma once

#include "core/services/ObjectPooler.h"
#include "engine/scene/Math.h"

class FXManager : public ObjectPooler {
public:
    static eng::Ref<FXManager> Instance;

    explicit FXManager(std::string explosion = "") : explosionTemplate(std::move(explosion)) {}

    std::string explosionTemplate;  // template path, set in the scene
    std::string explosionTag = "Explosion";
    int poolSize = 40;

    void CreateExplosion(eng::Vec3 pos);

protected:
    void OnCreate() override;
};
