#include "lobby/shop/ShopItem2.h"

#include "engine/scene/SceneObject.h"

ShopItem2* ShopItem2::Build(eng::SceneObject& cell) { return cell.AddComp<ShopItem2>(); }

void ShopItem2::InitData(int32_t orderId) { OrderId = orderId; }

void ShopItem2::RefreshView() {}
