// The editor's converter of `Lifetime`: adds it with the editor's values.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/Lifetime.h"

class LifetimeAuthoring : public ComponentAuthoring<Lifetime> {};
