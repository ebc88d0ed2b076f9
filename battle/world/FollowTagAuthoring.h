// The editor's converter of the tag `FollowTag`.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/FollowTag.h"

class FollowTagAuthoring : public ComponentAuthoring<FollowTag> {};
