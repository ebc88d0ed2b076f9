/*
 * Passes the object to the engine's delayed Destroy on the first frame, so `time` has to be set
 * before then.
 */
#include "battle/bosses/DestroySelf.h"

#include "engine/scene/SceneObject.h"

void DestroySelf::OnFirstFrame() { eng::SceneObject::Destroy(&Owner(), time); }
