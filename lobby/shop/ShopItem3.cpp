#include "lobby/shop/ShopItem3.h"

#include "engine/scene/SceneObject.h"

ShopItem3* ShopItem3::Build(eng::SceneObject& cell) { return cell.AddComp<ShopItem3>(); }

void ShopItem3::InitData(int32_t orderId, bool) { OrderId = orderId; }

void ShopItem3::RefreshView() {}

bool ShopItem3::hasFree() const { return false; }
