/*
 * An entry whose object is already being destroyed also counts as free.
 */
#include "battle/heroes/ExplosionFx.h"

#include "engine/scene/SceneObject.h"

bool ExplosionFx::Free() const {
    const eng::SceneObject* o = obj.Get();
    return !o || o->DestroyPending() || !o->ActiveSelf();
}
