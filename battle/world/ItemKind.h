// What a field pick-up (`ItemTag.Kind`) is.
#pragma once

enum class ItemKind { Magnet = 1, Meat = 2, Treasure = 3 };
