/*
 * Polls obj's own active flag and calls SetActive on BineObj only when the two differ.
 */
#include "lobby/shell/FX_GlowShow.h"

#include "engine/scene/SceneObject.h"

void FX_GlowShow::OnFrame() {
    if (!obj || !BineObj) return;
    if (BineObj->ActiveSelf() != obj->ActiveSelf()) BineObj->SetActive(obj->ActiveSelf());
}
