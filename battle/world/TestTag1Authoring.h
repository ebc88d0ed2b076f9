// The editor's converter of the tag `TestTag1`.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/TestTag1.h"

class TestTag1Authoring : public ComponentAuthoring<TestTag1> {};
