#include "battle/bosses/EliteBase.h"

#include "engine/scene/SceneObject.h"

void EliteBase::Init(float _spd, eng::Entity _entity) {
    spd = _spd;
    entity = _entity;
}

void EliteBase::Dead() {
    if (isDead) return;
    isDead = true;
    eng::SceneObject::Destroy(&Owner());
}
