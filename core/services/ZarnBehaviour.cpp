/*
 * Caches the transform first, so overrides of GetComp and AddListener can already use mTrans.
 */
#include "core/services/ZarnBehaviour.h"

void ZarnBehaviour::OnCreate() {
    mTrans = &GetTransform();
    GetComp();
    AddListener();
}
