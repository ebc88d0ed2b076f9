#include "lobby/shell/GuideMask.h"

#include "engine/scene/SceneObject.h"

void GuideMask::Init() {
    Self = this;
    Owner().SetActive(false);
}

void GuideMask::Close() { Owner().SetActive(false); }
