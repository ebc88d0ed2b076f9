// The editor's converter of `FireTimeComponent`: adds it with the editor's values.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/FireTimeComponent.h"

class FireTimeComponentAuthoring : public ComponentAuthoring<FireTimeComponent> {};
