// The editor's converter of `MoveForward`: adds it with the editor's values.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/MoveForward.h"

class MoveForwardAuthoring : public ComponentAuthoring<MoveForward> {};
