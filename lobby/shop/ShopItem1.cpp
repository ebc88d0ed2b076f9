#include "lobby/shop/ShopItem1.h"

#include "engine/scene/SceneObject.h"

ShopItem1* ShopItem1::Build(eng::SceneObject& cell) { return cell.AddComp<ShopItem1>(); }

void ShopItem1::InitData(int32_t orderId) { OrderId = orderId; }

void ShopItem1::RefreshView() {}

bool ShopItem1::hasFree() const { return false; }
