// ElecLogic: hero 6's storm on its screen object. Each Init picks a point
// within 2 units of the hero, flashes there and strikes it 0.2 s later. With
// gear skill 46 a second flash and strike follow at the same point, 0.2 s
// and 0.4 s after the first flash.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {
class EntityManager;
}

class ElecLogic : public eng::Component {
public:
    eng::Vec3 pos{0, 0, 0};
    eng::EntityManager* entityManager = nullptr;

    void Init(eng::EntityManager* _entityManager);
    void insEntity();

protected:
    void OnCreate() override;

private:
    eng::Routine anthorTime(eng::Vec3 at);
    void strike(eng::Vec3 at);
};
