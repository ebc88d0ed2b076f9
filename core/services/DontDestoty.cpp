#include "core/services/DontDestoty.h"

#include "engine/scene/SceneObject.h"

bool DontDestoty::oneTime = true;

void DontDestoty::OnCreate() {
    if (!oneTime) return;
    Owner().KeepAcrossLoads();
    oneTime = false;
}
