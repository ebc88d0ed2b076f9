/*
 * Schedules its own object's destruction on creation, so no caller tracks it.
 */
#include "battle/heroes/FxAutoDestroy.h"

#include "engine/scene/SceneObject.h"

void FxAutoDestroy::OnCreate() { eng::SceneObject::Destroy(&Owner(), seconds_); }
