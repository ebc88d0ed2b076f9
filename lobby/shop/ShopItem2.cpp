/*
 * Fills one gem pack cell from its static_diamond_data row and takes it through a purchase. Build
 * lays out the widgets, InitData fills them and works out Double from the cached store reply, and
 * RefreshView shows the result. A click starts an order; its delivery leads to the reward pop-up,
 * and the end of that step marks the pack as bought in the cell and in the cached list. The
 * callbacks hold an eng::Ref to the cell and test it, because the cell may be gone when they run.
 */
#include "lobby/shop/ShopItem2.h"

#include "battle/flow/HudWidgets.h"
#include "core/records/StoreRecords.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "core/tables/Template/static_diamond_data.h"
#include "core/tables/Template/static_product_id.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shop/OrderFlow.h"
#include "lobby/shop/ShopView.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>

namespace {

using W = HudWidgets;

constexpr eng::Vec2 kCellSize{300, 380};

// The whole text has to be one int32 number: "12" gives 12, while an empty text, "12a" or a value
// too large for int32 gives nullopt. Callers then leave the bought list alone instead of using a
// half-read id.
std::optional<int32_t> ProductNumber(const std::string& text) {
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The cached store reply's list of gem packs bought once; null without one.
eng::List<int32_t>* BoughtPacks() {
    const auto& store = AccountManager::Instance()->StoreData;
    if (!store || !store->body || !store->body->store) return nullptr;
    return &store->body->store->diamond;
}

}  // namespace

ShopItem2* ShopItem2::Build(eng::SceneObject& cell) {
    eng::RectNode* root = cell.GetComp<eng::RectNode>();
    if (!root) root = cell.AddComp<eng::RectNode>();
    root->SetSizeDelta(kCellSize);
    auto* item = cell.AddComp<ShopItem2>();
    W::Picture("image_BG", &cell, {0, 0}, kCellSize, {0.2f, 0.24f, 0.38f, 1});
    item->image_icon = W::Picture("image_icon", &cell, {0, 60}, {160, 160});
    item->text_num = W::Text("text_num", &cell, {0, -50}, {260, 50}, 38);
    item->button_select = W::Button("button_select", &cell, {0, -135}, {240, 80}, "", {0.3f, 0.7f, 0.4f, 1});
    // The button's own caption child "Text" becomes the price label, which relies on W::Button
    // creating that child even for an empty caption.
    item->text_price = item->button_select->Owner().FindChild("Text")->GetComp<eng::Label>();
    eng::Image* marker = W::Picture("trans_double", &cell, {-85, 150}, {130, 60}, {0.9f, 0.25f, 0.25f, 1});
    W::Text("Text", &marker->Owner(), {0, 0}, {130, 60}, 30, "x2");
    item->trans_double = &marker->Owner();
    item->text_addValue = W::Text("text_addValue", &marker->Owner(), {0, -50}, {160, 40}, 28);
    return item;
}

void ShopItem2::InitData(int32_t orderId) {
    OrderId = orderId;
    // Double starts at 1 and drops to 0 only when the product id is found in the bought list, so a
    // missing store reply or an unreadable ProductId leaves the marker showing.
    Double = 1;
    const auto* D = Template::static_diamond_data::Tables.Get(orderId);
    if (!D) {
        GameDebug::LogError(fmt::format("gem pack: no diamond row {}", orderId));
        return RefreshView();
    }
    const std::optional<int32_t> product = ProductNumber(D->ProductId);
    const eng::List<int32_t>* bought = BoughtPacks();
    if (bought && *bought && product && std::count((*bought)->begin(), (*bought)->end(), *product) > 0) Double = 0;
    const auto* P = Template::static_product_id::Tables.Get(D->PurchaseId);
    if (!P) GameDebug::LogError(fmt::format("gem pack {}: no product id row {}", orderId, D->PurchaseId));
    if (text_price) text_price->SetText(P ? "￥" + P->TaptapPrice : std::string());
    if (text_num) text_num->SetText(std::to_string(D->DiamondNum));
    // The extra amount equals the pack's own amount, since doubling adds it once more: a
    // DiamondNum of 60 shows "60" and "+60".
    if (text_addValue) text_addValue->SetText("+" + std::to_string(D->DiamondNum));
    if (image_icon) {
        image_icon->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/" + D->Icon, {160, 160}));
        image_icon->SetNativeSize();
    }
    RefreshView();
}

void ShopItem2::RefreshView() {
    if (trans_double) trans_double->SetActive(Double == 1);
}

void ShopItem2::OnFirstFrame() {
    if (!button_select) return;
    const eng::Ref<ShopItem2> self(this);
    button_select->OnClickEvent().AddListener([self] { self ? self->OnClickBtnSelect() : void(); });
}

void ShopItem2::OnDestroyed() {
    if (ShopView* shop = ShopView::Instance()) shop->Clear();
}

void ShopItem2::OnClickBtnSelect() {
    const auto* D = Template::static_diamond_data::Tables.Get(OrderId);
    if (!D) return GameDebug::LogError(fmt::format("gem pack: no diamond row {}", OrderId));
    const eng::Ref<ShopItem2> self(this);
    OrderFlow::Start(D->PurchaseId, [self] { self ? self->Delivered() : void(); });
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(kBuySound);
}

void ShopItem2::Delivered() {
    // Both branches end in PopUpClosed: once the pop-up closes when there is a reward and a panel
    // for it, at once otherwise. Otherwise a delivered pack could keep its doubled marker.
    const auto& reply = AccountManager::Instance()->OrderUpdatedData;
    const Reward* got = reply && reply->body ? reply->body->reward.get() : nullptr;
    const eng::Ref<ShopItem2> self(this);
    auto* pop = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
    if (pop && got)
        pop->OpenPanel(*got, 0, [self] { self ? self->PopUpClosed() : void(); });
    else
        PopUpClosed();
}

void ShopItem2::PopUpClosed() {
    const auto* D = Template::static_diamond_data::Tables.Get(OrderId);
    const std::optional<int32_t> product = D ? ProductNumber(D->ProductId) : std::nullopt;
    // Testing Double keeps a repeat purchase from adding the same id again. The id goes into the
    // cached reply itself, so a later InitData, which reads that list, finds the pack bought too.
    if (Double == 1 && product) {
        if (eng::List<int32_t>* bought = BoughtPacks()) {
            if (!*bought) *bought = std::make_shared<std::vector<int32_t>>();
            (*bought)->push_back(*product);
        }
    }
    Double = 0;
    RefreshView();
    if (ShopView* shop = ShopView::Instance()) shop->DelayRefreshShopItem();
}
