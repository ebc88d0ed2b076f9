// The editor's converter of `FollowSceneObjectTag`: adds a copy holding the editor's reference.
#pragma once

#include "battle/world/FollowSceneObjectTag.h"
#include "battle/world/ManagedAuthoring.h"

class FollowSceneObjectTagAuthoring : public ManagedAuthoring<FollowSceneObjectTag> {};
