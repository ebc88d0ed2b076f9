#include "lobby/shop/ShopGiftBagItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

ShopGiftBagItem* ShopGiftBagItem::Build(eng::SceneObject& cell) { return cell.AddComp<ShopGiftBagItem>(); }

void ShopGiftBagItem::InitData(int32_t orderId) { OrderId = orderId; }

void ShopGiftBagItem::MoveToPool(eng::SceneObject& pool) {
    GetTransform().SetParent(&pool.GetTransform(), false);
    Owner().SetActive(false);
}

void ShopGiftBagItem::MoveToGiftTrans(eng::SceneObject& slot) {
    GetTransform().SetParent(&slot.GetTransform(), false);
    Owner().SetActive(true);
}
