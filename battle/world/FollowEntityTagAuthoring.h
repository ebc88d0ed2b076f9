// The editor's converter of `FollowEntityTag`: adds a copy holding the editor's reference.
#pragma once

#include "battle/world/FollowEntityTag.h"
#include "battle/world/ManagedAuthoring.h"

class FollowEntityTagAuthoring : public ManagedAuthoring<FollowEntityTag> {};
