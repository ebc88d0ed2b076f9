// The editor's converter of the tag `TestComponent`.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/TestComponent.h"

class TestComponentAuthoring : public ComponentAuthoring<TestComponent> {};
