// A demo scene component left from the renderer's first days: on creation it
// makes one walking sprite entity. Only the two dormant renderers read its
// mesh and material; no scene of the game holds it.
#pragma once

#include <memory>

#include "engine/render/InstancedMaterial.h"
#include "engine/render/InstancedMesh.h"
#include "engine/scene/Component.h"

class GameHandler : public eng::Component {
public:
    static GameHandler* instance;

    // Editor-set.
    eng::InstancedMesh quadMesh = eng::InstancedMesh::Quad();
    std::shared_ptr<const eng::InstancedMaterial> walkingSpriteSheetMaterial;

protected:
    void OnCreate() override;
    void OnDestroyed() override;
};
