// The editor's converter of `AniFinishComponent`: adds it with the editor's values.
#pragma once

#include "battle/world/AniFinishComponent.h"
#include "battle/world/ComponentAuthoring.h"

class AniFinishComponentAuthoring : public ComponentAuthoring<AniFinishComponent> {};
