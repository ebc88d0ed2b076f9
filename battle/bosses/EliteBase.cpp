#include "battle/bosses/EliteBase.h"

#include "engine/scene/SceneObject.h"

void EliteBase::Init(eng::Entity e, int _hp, int _dmg) {
    entity = e;
    hp = _hp;
    dmg = _dmg;
}

void EliteBase::Dead() {
    if (isDead) return;
    isDead = true;
    eng::SceneObject::Destroy(&Owner());
}
