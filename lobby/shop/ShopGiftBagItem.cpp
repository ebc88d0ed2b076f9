/*
 * Builds a gift bag cell, fills it from the product table and takes it through a purchase.
 * InitData keeps the row's OrderId and derives background, texts and icons from that row; a tap
 * finds the row again by the kept id and hands its PurchaseId to OrderFlow. When the order is
 * delivered, the shop is refreshed and the pop-up shows the reward from the server's reply, not
 * the one computed here for the icons. Moving between pool and carousel changes parent and
 * visibility and leaves the contents alone.
 */
#include "lobby/shop/ShopGiftBagItem.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_product_data.h"
#include "core/tables/Template/static_product_id.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/RwardItem.h"
#include "lobby/shop/OrderFlow.h"
#include "lobby/shop/ShopView.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

namespace {

using W = HudWidgets;

constexpr eng::Vec2 kCellSize{850, 480};
constexpr eng::Vec2 kSlotPosition{425, 50};
constexpr int kValueText = 818;
// Runs parallel to BGs: BackgroundOf gives one index for both, so the two must keep the same
// length.
constexpr eng::Color kBgTints[5] = {{0.55f, 0.3f, 0.75f, 1}, {0.25f, 0.5f, 0.8f, 1}, {0.8f, 0.45f, 0.2f, 1},
                                    {0.3f, 0.65f, 0.4f, 1},  {0.75f, 0.25f, 0.3f, 1}};

}  // namespace

ShopGiftBagItem* ShopGiftBagItem::Build(eng::SceneObject& cell) {
    eng::RectNode* root = cell.GetComp<eng::RectNode>();
    if (!root) root = cell.AddComp<eng::RectNode>();
    root->SetSizeDelta(kCellSize);
    auto* item = cell.AddComp<ShopGiftBagItem>();
    // The image names count from 1 and the array from 0: slot 0 loads shop_giftbag_bg1.
    for (int i = 0; i < 5; ++i)
        item->BGs[std::size_t(i)] = eng::Sprite::LoadOrPlaceholder(fmt::format("UI/shop_giftbag_bg{}", i + 1), kCellSize);
    item->image_BG = W::Picture("image_BG", &cell, {0, 0}, kCellSize, eng::kWhite);
    item->text_title = W::Text("text_title", &cell, {0, 190}, {760, 70}, 44);
    item->text_Value = W::Text("text_Value", &cell, {300, 120}, {220, 60}, 34);
    item->trans_rward = &W::Node("trans_rward", &cell, {0, 10}, {760, 150})->Owner();
    auto* row = item->trans_rward->AddComp<eng::HorizontalLayout>();
    row->SetSpacing(16);
    row->SetChildAlignment(eng::TextAnchor::MiddleCenter);
    item->text_originalPrice = W::Text("text_originalPrice", &cell, {-220, -170}, {260, 60}, 34);
    item->text_originalPrice->SetColor({0.85f, 0.85f, 0.85f, 1});
    item->button_select = W::Button("button_select", &cell, {180, -170}, {320, 100}, "", {0.95f, 0.7f, 0.2f, 1});
    // The price is written on the button's own label, a child named "Text", which stays blank
    // until InitData.
    item->text_price = item->button_select->Owner().FindChild("Text")->GetComp<eng::Label>();
    return item;
}

// Gives an array index from 0 to 4 for whatever number comes in: 6 leaves 1 and gives 0, 5 leaves
// 0 and gives 4. Zero and negative numbers also end at 4, so the arrays are never indexed below 0.
int ShopGiftBagItem::BackgroundOf(int32_t index) {
    const int rest = index % 5;
    return rest <= 0 ? 4 : rest - 1;
}

int ShopGiftBagItem::GetProductNameOrderID(const std::string& name) { return TabGet::Get_static_language_list_ORDERID(name); }

// Folds the rows that share a reward id into one Reward. The backpack list exists even when no row
// fills it. Item ids not named below are skipped. A currency that occurs twice keeps the later
// amount, while a repeated backpack item gets a second entry.
Reward ShopGiftBagItem::RewardOf(int32_t rewardId) {
    Reward out;
    out.backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>();
    auto entry = [&out](int32_t itemId, int32_t amount, int32_t type) {
        auto b = std::make_shared<Backpack>();
        // The entry's id is the item's table row, looked up from the item id, not the item id
        // itself.
        b->id = TabGet::Get_static_item_data_ORDERID(itemId);
        b->amount = amount;
        b->type = type;
        out.backpack->push_back(b);
    };
    for (int id : TabGet::Get_static_reward_data_ORDERIDs(rewardId)) {
        const auto* r = Template::static_reward_data::Tables.Get(id);
        if (!r) continue;
        const std::string& item = r->ItemId;
        if (item == "2") out.diamond = r->ItemMinNum;
        else if (item == "3") out.gold = r->ItemMinNum;
        else if (item == "12") out.whiteSheepKey = r->ItemMinNum;
        else if (item == "13") out.blackSheepKey = r->ItemMinNum;
        else if (item == "5") entry(5, r->ItemMinNum, 4);
        else if (item == "16") entry(16, r->ItemMinNum, 3);
    }
    return out;
}

void ShopGiftBagItem::InitData(int32_t orderId) {
    // Stored before the lookup, so that after a failed one a tap reports this id and cannot buy
    // the bag shown before.
    OrderId = orderId;
    const auto* R = Template::static_product_data::Tables.Get(orderId);
    if (!R) {
        GameDebug::LogError(fmt::format("gift bag: no product row {}", orderId));
        reward = RewardOf(0);
        // Labels, background and icons keep their previous state on this path.
        return;
    }
    if (image_BG) {
        const int bg = BackgroundOf(R->Index);
        image_BG->SetSprite(BGs[std::size_t(bg)]);
        image_BG->SetColor(kBgTints[bg]);
    }
    ProductId = R->ProductId;
    if (text_originalPrice) text_originalPrice->SetText(R->ShowBasePrice);
    const auto* P = Template::static_product_id::Tables.Get(R->PurchaseId);
    if (!P) GameDebug::LogError(fmt::format("gift bag {}: no product id row {}", orderId, R->PurchaseId));
    // A missing purchase row blanks the price but does not stop the rest of the cell from being
    // filled.
    if (text_price) text_price->SetText(P ? "￥" + P->TaptapPrice : std::string());
    if (text_title) text_title->SetText(MultilingualManager::GetValue(GetProductNameOrderID(R->ProductName)));
    if (text_Value) text_Value->SetText(R->Rebate + MultilingualManager::GetValue(kValueText));
    reward = RewardOf(R->Reward);
    if (!trans_rward) return;
    // The loop works on a copy of the child list, because destroying a child changes the list it
    // came from. The old icons must be gone at once, as the new ones are added under the same
    // parent just below.
    const std::vector<eng::SceneObject*> old = trans_rward->Children();
    for (eng::SceneObject* child : old) eng::SceneObject::DestroyNow(child);
    if (LobbyUIController* hub = LobbyUIController::Instance()) hub->ShowRewardItem(reward, *trans_rward, true, false);
    for (eng::SceneObject* child : trans_rward->Children())
        if (auto* icon = child->GetComp<RwardItem>()) icon->CloseChackInPut();
}

void ShopGiftBagItem::MoveToPool(eng::SceneObject& pool) {
    GetTransform().SetParent(&pool.GetTransform(), false);
    Owner().SetActive(false);
}

void ShopGiftBagItem::MoveToGiftTrans(eng::SceneObject& slot) {
    GetTransform().SetParent(&slot.GetTransform(), false);
    // Set after the change of parent, since an anchored position is relative to the parent.
    if (auto* rect = Owner().GetComp<eng::RectNode>()) rect->SetAnchoredPosition(kSlotPosition);
    Owner().SetActive(true);
}

void ShopGiftBagItem::OnFirstFrame() {
    if (!button_select) return;
    const eng::Ref<ShopGiftBagItem> self(this);
    button_select->OnClickEvent().AddListener([self] { self ? self->OnClickBtnSelect() : void(); });
}

void ShopGiftBagItem::OnClickBtnSelect() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(kBuySound);
    const auto* R = Template::static_product_data::Tables.Get(OrderId);
    if (!R) return GameDebug::LogError(fmt::format("gift bag: no product row {}", OrderId));
    const eng::Ref<ShopGiftBagItem> self(this);
    // Delivery can come after the cell was destroyed; the callback then does nothing.
    OrderFlow::Start(R->PurchaseId, [self] { self ? self->Delivered() : void(); });
}

void ShopGiftBagItem::Delivered() {
    // Comes first and without conditions, so the screen is released even if there is no shop view
    // or no reward to show.
    LoadingPanel::Block(false);
    ShopView* shop = ShopView::Instance();
    if (shop) {
        shop->RefreshShopItem(OrderId);  // off the carousel
        shop->RefreshShopItem();
    }
    const auto& reply = AccountManager::Instance()->OrderUpdatedData;
    // Null if any link of the reply is missing, in which case no pop-up opens.
    const Reward* got = reply && reply->body ? reply->body->reward.get() : nullptr;
    auto* pop = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
    if (pop && got) pop->OpenPanel(*got, 0, nullptr);
    // Left to the end, when the bag has been taken off and the content has its new extent.
    if (shop && shop->trans_content) shop->RefreshSizeDelta(*shop->trans_content, true);
}
