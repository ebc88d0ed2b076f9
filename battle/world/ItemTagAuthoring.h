// The editor's converter of `ItemTag`: adds it with the editor's values.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/ItemTag.h"

class ItemTagAuthoring : public ComponentAuthoring<ItemTag> {};
