/*
 * Keeps a reference to the given cell and sets nothing else.
 */
#include "lobby/shop/DrawEquipItem.h"

#include "engine/scene/SceneObject.h"

DrawEquipItem::DrawEquipItem(eng::SceneObject& cell) : trans(&cell) {}
