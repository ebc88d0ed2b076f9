/*
 * A bomb already marked for destruction also counts as free.
 */
#include "battle/heroes/MoveWeapon.h"

#include "engine/scene/SceneObject.h"

bool MoveWeapon::Free() const {
    const eng::SceneObject* o = obj.Get();
    return !o || o->DestroyPending() || !o->ActiveSelf();
}
