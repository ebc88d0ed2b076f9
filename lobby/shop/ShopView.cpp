/*
 * Builds the shop page and runs its three sub-tabs, gift bag carousel, red dots and guide steps.
 * Build makes the empty sections, and Init fills them with cells on the first frame; since the
 * view can be shown before that, sizes are measured both on a tab change and at the end of Init.
 * Tab presses go through PressTab to HideAndShow, which shows the sections of one page and refits
 * the scroll content. The cells call back into the view, through Instance, to refresh the items
 * and the red dots.
 */
#include "lobby/shop/ShopView.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/Template/static_diamond_data.h"
#include "core/tables/Template/static_drawbox_data.h"
#include "core/tables/Template/static_gold_purchase.h"
#include "core/tables/Template/static_product_data.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WallClock.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/UnLockTipPanel.h"
#include "lobby/shop/DrawCardItem.h"
#include "lobby/shop/ShopGiftBagItem.h"
#include "lobby/shop/ShopItem1.h"
#include "lobby/shop/ShopItem2.h"
#include "lobby/shop/ShopItem3.h"
#include "lobby/shop/ShopTitle.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

using W = HudWidgets;

// The page between the top bar (140) and the bottom bar (200) of the 1080x1920 canvas.
constexpr float kWidth = 1080, kTopBar = 140, kBottomBar = 200;
constexpr float kTabBarHeight = 130;
constexpr float kTitleHeight = 120;
constexpr float kPadTop = 20, kSpacing = 30;
constexpr float kGiftSlotHeight = 650;
constexpr eng::Vec2 kGiftCell{850, 600};
// A cell wider than half the page gets a single column, any other gets kColumns. So the 1000-wide
// draw cells stack, while three 320-wide cells with two gaps of 30 take 1020 of the 1080.
constexpr eng::Vec2 kDailyCell{320, 420}, kGemCell{320, 400}, kGoldCell{320, 420}, kDrawCell{1000, 520};
constexpr eng::Vec2 kCellSpacing{30, 30};
constexpr int kColumns = 3;
constexpr int kEquipUnlock = 9;
constexpr int kMinRecord = 180;
constexpr eng::Color kTitlePlain{0.2f, 0.23f, 0.36f, 1};
constexpr eng::Color kSection{0.1f, 0.12f, 0.2f, 1};

void PlaySound(int id) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}

int Guide(const char* key) {
    // Uses find rather than operator[], so asking for a key the player doesn't have reads as 0
    // without adding it to the map.
    const auto it = PlayerData::NoviceGuide.find(key);
    return it == PlayerData::NoviceGuide.end() ? 0 : it->second;
}

int FirstRecord() { return PlayerData::AllLevelMap.empty() || !PlayerData::AllLevelMap[0] ? 0 : PlayerData::AllLevelMap[0]->Record; }

const Store* CachedStore() {
    const auto& reply = AccountManager::Instance()->StoreData;
    return reply && reply->body ? reply->body->store.get() : nullptr;
}

bool Bought(int32_t productId) {
    const Store* store = CachedStore();
    // Without a store reply nothing counts as bought, so InitGiftBagItem then holds bags back by
    // level alone.
    if (!store || !store->spree) return false;
    return std::find(store->spree->begin(), store->spree->end(), productId) != store->spree->end();
}

void Show(const auto& part, bool on) {
    if (part) part->Owner().SetActive(on);
}

eng::RectNode* TopNode(std::string_view name, eng::SceneObject* parent, eng::Vec2 size) {
    eng::RectNode* rect = eng::RectNode::Create(std::string(name), parent);
    // Anchors and pivot sit at the parent's top centre, so a child's y is the distance down from
    // the parent's top edge, as a negative number.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

// A section: a column of its title row and its cell parent.
eng::RectNode* Section(std::string_view name, eng::SceneObject* content, float height) {
    eng::RectNode* rect = TopNode(name, content, {kWidth, height});
    rect->Owner().AddComp<eng::Image>()->SetColor(kSection);
    auto* column = rect->Owner().AddComp<eng::VerticalLayout>();
    column->SetChildAlignment(eng::TextAnchor::UpperCenter);
    return rect;
}

eng::RectNode* CellGrid(std::string_view name, eng::RectNode* section, eng::Vec2 cell) {
    eng::RectNode* rect = TopNode(name, &section->Owner(), {kWidth, 0});
    auto* grid = rect->Owner().AddComp<eng::GridLayout>();
    grid->SetCellSize(cell);
    grid->SetSpacing(kCellSpacing);
    grid->SetConstraint(eng::GridConstraint::FixedColumnCount, cell.x * 2 > kWidth ? 1 : kColumns);
    grid->SetChildAlignment(eng::TextAnchor::UpperCenter);
    return rect;
}

// The cell parent's height for `count` cells of `cell` in its columns.
void FitGrid(eng::RectNode& root, int count, eng::Vec2 cell) {
    // This has to be the same column rule as in CellGrid, or the height won't match the grid. Rows
    // round up: 6 daily cells in 3 columns give (6 + 2) / 3 = 2 rows and 2 x 420 + 30 = 870. No
    // cells give 0.
    const int columns = cell.x * 2 > kWidth ? 1 : kColumns;
    const int rows = (count + columns - 1) / columns;
    root.SetSizeOnAxis(1, rows > 0 ? rows * cell.y + (rows - 1) * kCellSpacing.y : 0);
}

// A cell object of `size` under `parent`; the cell class lays itself out in it.
template <class T>
T* MakeCell(const std::string& name, eng::RectNode& parent, eng::Vec2 size) {
    eng::RectNode* rect = eng::RectNode::Create(name, &parent);
    rect->SetSizeDelta(size);
    return T::Build(rect->Owner());
}

eng::Button* TabButton(std::string_view name, eng::SceneObject* bar, float x, std::string_view caption) {
    eng::Button* button = W::Button(name, bar, {x, 0}, {330, 110}, caption, {1, 1, 1, 1});
    eng::Image* dot = W::Picture("RedPoint", &button->Owner(), {150, 40}, {36, 36}, {0.95f, 0.15f, 0.15f, 1});
    dot->Owner().SetActive(false);
    return button;
}

bool RedPointOn(const eng::Ref<eng::Button>& button) {
    eng::SceneObject* dot = button ? button->Owner().FindChild("RedPoint") : nullptr;
    return dot && dot->ActiveSelf();
}

void SetRedPoint(const eng::Ref<eng::Button>& button, bool on) {
    if (eng::SceneObject* dot = button ? button->Owner().FindChild("RedPoint") : nullptr) dot->SetActive(on);
}

eng::Routine ToSpecificPos(ShopView* self, float value) {
    // The scroll waits for isFit, because a position set before the page is laid out would refer
    // to the wrong content height. OnClickBtnChest's callback sets the flag, or Shown does when
    // another screen chose the sub-tab. The guide step follows 0.2 s later, once the page stands
    // still.
    co_await eng::WaitUntil([self] { return self->isFit; });
    if (self->scrollRect) self->scrollRect->SetVerticalNormalizedPosition(value);
    co_await eng::WaitForSeconds(0.2);
    GuideManager::GuideStepAction("guide_shop", 1);
    co_await eng::NextFrame();
}

// Runs `then` after `seconds` of scaled time, hidden view or not (what a
// delayed call on the view would do), unless the view is gone.
void After(ShopView& view, float seconds, std::function<void()> then) {
    // The tween's value goes unused; it serves as a timer, and LiveWith ties it to the view.
    auto wait = eng::Tweens::Value(0, 1, seconds, [](float) {});
    wait->LiveWith(view).WhenDone(std::move(then));
}

eng::RectNode* RectOf(const eng::Component* cell) { return cell ? cell->GetComp<eng::RectNode>() : nullptr; }

}  // namespace

ShopView* ShopView::Instance() {
    // Looked up through the hub on each call, so the result is null before the lobby has its shop
    // view; callers test it.
    LobbyUIController* hub = LobbyUIController::Instance();
    return hub && hub->ShopView ? hub->ShopView->GetComp<ShopView>() : nullptr;
}

ShopView* ShopView::Build(eng::SceneObject& view) {
    auto* rect = view.GetComp<eng::RectNode>();
    if (!rect) rect = view.AddComp<eng::RectNode>();
    rect->Stretch();
    view.AddComp<eng::Image>()->SetColor({0.12f, 0.14f, 0.22f, 1});

    // The sub-tab bar under the top bar.
    eng::RectNode* bar = TopNode("Buttons", &view, {kWidth, kTabBarHeight});
    bar->SetAnchoredPosition({0, -kTopBar});
    bar->Owner().AddComp<eng::Image>()->SetColor({0.08f, 0.09f, 0.15f, 1});
    eng::Button* chest = TabButton("btn_Chest", &bar->Owner(), -355, "Chests");
    eng::Button* sales = TabButton("btn_Sales", &bar->Owner(), 0, "Sales");
    eng::Button* primary = TabButton("btn_Primary", &bar->Owner(), 355, "Gems & gold");

    // The page: a vertical scroll view over the sections.
    eng::RectNode* scroll = eng::RectNode::Create("Scroll View", &view);
    scroll->SetAnchors({0, 0}, {1, 1});
    scroll->SetPivot({0.5f, 0.5f});
    // With stretched anchors the size is relative to the view: 140 + 130 + 200 = 470 less than its
    // height, or 1450 of 1920. The offset (200 - 140 - 130) / 2 = -35 moves the centre down, as
    // more is cut off at the top than at the bottom.
    scroll->SetSizeDelta({0, -(kTopBar + kTabBarHeight + kBottomBar)});
    scroll->SetAnchoredPosition({0, (kBottomBar - kTopBar - kTabBarHeight) / 2});
    scroll->Owner().AddComp<eng::RectMask>();
    scroll->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0});
    auto* scrollRect = scroll->Owner().AddComp<eng::ScrollView>();
    scrollRect->SetAxes(false, true);
    eng::RectNode* content = TopNode("Content", &scroll->Owner(), {kWidth, 0});
    auto* column = content->Owner().AddComp<eng::VerticalLayout>();
    column->SetPadding({0, 0, kPadTop, 0});
    column->SetSpacing(kSpacing);
    column->SetChildAlignment(eng::TextAnchor::UpperCenter);
    scrollRect->SetContent(content);

    // Gift bags: their title, the carousel slot with its arrows, the pooled cells.
    eng::RectNode* gifts = TopNode("shopNew", &content->Owner(), {kWidth, kTitleHeight + kGiftSlotHeight});
    gifts->Owner().AddComp<eng::RectMask>();  // a collapsed section shows nothing
    eng::RectNode* slot = TopNode("giftTrans", &gifts->Owner(), {kGiftCell.x, kGiftSlotHeight});
    slot->SetAnchoredPosition({0, -kTitleHeight});
    eng::Button* prev = W::Button("left", &gifts->Owner(), {-485, -kTitleHeight - 325}, {90, 160}, "<");
    eng::Button* next = W::Button("right", &gifts->Owner(), {485, -kTitleHeight - 325}, {90, 160}, ">");
    // The arrows' y of -445 is meant from the section's top edge, title height plus half the 650
    // slot, so their anchors move there. Anchored elsewhere, they would shift whenever the
    // section's height changed.
    for (eng::Button* arrow : {prev, next}) {
        auto* r = arrow->GetComp<eng::RectNode>();
        r->SetAnchors({0.5f, 1}, {0.5f, 1});
    }

    // The grid sections start at height 0; Init fits each grid to its cells and then measures the
    // section around it.
    eng::RectNode* daily = Section("shopRandom", &content->Owner(), 0);
    eng::RectNode* dailyRoot = CellGrid("item1Root", daily, kDailyCell);
    eng::RectNode* drawEquip = Section("DrawEquipShop", &content->Owner(), 400);
    eng::RectNode* draws = Section("shopDrawCard", &content->Owner(), 0);
    eng::RectNode* drawRoot = CellGrid("DrawCarditemRoot", draws, kDrawCell);
    eng::RectNode* gems = Section("shopGem", &content->Owner(), 0);
    eng::RectNode* gemRoot = CellGrid("item2Root", gems, kGemCell);
    eng::RectNode* coins = Section("shopCoin", &content->Owner(), 0);
    eng::RectNode* coinRoot = CellGrid("item3Root", coins, kGoldCell);

    // Time left of today's daily goods, moved onto their title row when it is made.
    eng::Label* left = W::Text("countdown", &daily->Owner(), {0, 0}, {360, 60}, 34);
    left->SetAlignment(eng::TextAnchor::MiddleRight);

    // Hidden until the tab shows it: its show steps need the parts below.
    view.SetActive(false);
    ShopView* shop = view.AddComp<ShopView>();
    shop->scrollRect = scrollRect;
    shop->trans_content = content;
    shop->shopNew = gifts;
    shop->giftTrans = slot;
    shop->shopRandom = daily;
    shop->shopDrawEquip = drawEquip;
    shop->shopDrawCard = draws;
    shop->shopGem = gems;
    shop->shopCoin = coins;
    shop->item1Root = dailyRoot;
    shop->item2Root = gemRoot;
    shop->item3Root = coinRoot;
    shop->DrawCarditemRoot = drawRoot;
    shop->left = prev;
    shop->right = next;
    shop->btn_Sales = sales;
    shop->btn_Primary = primary;
    shop->btn_Chest = chest;
    shop->countdown = left;
    shop->TitleBG = eng::Sprite::LoadOrPlaceholder("UI/shop_title_bg", {kWidth, kTitleHeight});
    shop->selectBtn = eng::Sprite::LoadOrPlaceholder("UI/shop_tab_on", {330, 110});
    shop->unSelectBtn = eng::Sprite::LoadOrPlaceholder("UI/shop_tab_off", {330, 110});
    for (eng::Button* tab : {chest, sales, primary})
        if (auto* image = tab->GetComp<eng::Image>()) image->SetSprite(shop->unSelectBtn);
    return shop;
}

void ShopView::OnCreate() {
    // DelayRefreshShopItem calls this by name, so the two strings have to stay equal. The lambda
    // picks the overload without arguments, which redraws the cells, not the one that removes a
    // gift bag.
    RegisterMethod("RefreshShopItem", [this] { RefreshShopItem(); });
}

void ShopView::OnFirstFrame() {
    // Cells are made once, however the view is shown and hidden later.
    // MultilingualManager::RefreshView comes after Init so that the labels just created exist by
    // then.
    if (isFirst) {
        Init();
        MultilingualManager::RefreshView();
        isFirst = false;
    }
    const eng::Ref<ShopView> self(this);
    if (left)
        left->OnClickEvent().AddListener([self] {
            PlaySound(32);
            // Type 1 steps back to the previous bag and type 0 on to the next; kArrowPress says
            // that no bag is to be taken out.
            if (self) self->changeGift(1, kArrowPress);
        });
    if (right)
        right->OnClickEvent().AddListener([self] {
            PlaySound(32);
            if (self) self->changeGift(0, kArrowPress);
        });
    if (btn_Sales) btn_Sales->OnClickEvent().AddListener([self] { self ? self->OnClickBtnSales(nullptr) : void(); });
    if (btn_Primary)
        btn_Primary->OnClickEvent().AddListener([self] { self ? self->OnClickBtnPrimary(nullptr) : void(); });
    if (btn_Chest) btn_Chest->OnClickEvent().AddListener([self] { self ? self->OnClickBtnChest() : void(); });
}

// --- build -------------------------------------------------------------------------------------

eng::SceneObject& ShopView::TitleRow(eng::RectNode& section, int textId, bool highlighted) {
    eng::RectNode* row = TopNode("shopTitleItem", &section.Owner(), {kWidth, kTitleHeight});
    eng::Image* image = row->Owner().AddComp<eng::Image>();
    image->SetColor(kTitlePlain);
    if (highlighted) {
        image->SetSprite(TitleBG);
        image->SetColor({1, 1, 1, 1});
    }
    eng::Label* text = W::Text("Text", &row->Owner(), {0, 0}, {900, 90}, 52);
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    // The row is created after the section's grid, so it has to move to the front for the vertical
    // layout to place it on top. The ShopTitle below is only needed to write the text; the row and
    // its label outlive it.
    row->Owner().SetAsFirstSibling();
    ShopTitle title(row->Owner(), MultilingualManager::GetValue(textId));
    return row->Owner();
}

void ShopView::Init() {
    // The id lists are emptied and rebuilt here, and each list then drives the creation of its
    // section's cells.
    nowGiftindex = 0;
    for (auto* ids :
         {&GiftBagOrderId, &CoinOrderId, &GemOrderId, &RandomItemOrderId, &DrawCardItemOrderId, &DrawEquipItemOrderId})
        ids->clear();
    // This section is hidden for good as far as the sub-tabs go: HideAndShow doesn't switch it on
    // for any page.
    if (eng::SceneObject* equip = trans_content ? trans_content->Owner().FindChild("DrawEquipShop") : nullptr)
        equip->SetActive(false);

    for (const auto& row : Template::static_product_data::Tables)
        if (row.ProductType == 2) GiftBagOrderId.push_back(row.OrderId);
    // Gift bags come before the daily goods, because InitGiftBagItem sets the arrows and the daily
    // title is highlighted only when neither arrow is active.
    InitGiftBagItem(GiftBagOrderId, MultilingualManager::GetValue(kTitleGifts));

    RandomItemOrderId = {0, 1, 2, 3, 4, 5};
    if (shopRandom && item1Root) {
        const bool noArrows = !(left && left->Owner().ActiveSelf()) && !(right && right->Owner().ActiveSelf());
        eng::SceneObject& title = TitleRow(*shopRandom, kTitleDaily, noArrows);
        if (countdown) {
            // The false keeps the label's local values instead of its place on screen; the anchors
            // and position set next then place it 30 inside the row's right edge.
            countdown->GetTransform().SetParent(&title.GetTransform(), false);
            if (auto* r = countdown->GetComp<eng::RectNode>()) {
                // At the row's right end, whatever the section's column made of it.
                r->SetAnchors({1, 0.5f}, {1, 0.5f});
                r->SetPivot({1, 0.5f});
                r->SetAnchoredPosition({-30, 0});
            }
        }
        for (int32_t id : RandomItemOrderId) {
            ShopItem1* cell = MakeCell<ShopItem1>(fmt::format("shopItem1_{}", id), *item1Root, kDailyCell);
            cell->InitData(id);
            AllRandomItem.emplace_back(cell);
        }
        FitGrid(*item1Root, int(AllRandomItem.size()), kDailyCell);
    }

    DrawEquipItemOrderId = {1};

    const int boxes = Template::static_drawbox_data::Tables.Count();
    for (int id = 1; id <= boxes; ++id) DrawCardItemOrderId.push_back(id);
    if (shopDrawCard && DrawCarditemRoot) {
        TitleRow(*shopDrawCard, kTitleDraw, true);
        // Cells are stored by id, so AllDraw[2] is box 3. Moving its object to the front changes
        // only the order on screen, while AllDraw keeps the order 1, 2, 3.
        for (int32_t id : DrawCardItemOrderId) {
            DrawCardItem* cell = MakeCell<DrawCardItem>(fmt::format("DrawCarditem{}", id), *DrawCarditemRoot, kDrawCell);
            cell->InitData(id, false);
            AllDraw.emplace_back(cell);
        }
        // The gem box leads: boxes show 3, 1, 2.
        if (AllDraw.size() > 2 && AllDraw[2]) AllDraw[2]->Owner().SetAsFirstSibling();
        FitGrid(*DrawCarditemRoot, int(AllDraw.size()), kDrawCell);
    }

    // Ids are counted from 1 to the number of rows rather than read from the table, so the rows
    // must be numbered from 1 without gaps. A missing number would give a cell whose InitData
    // finds no row and logs an error.
    const int gemRows = Template::static_diamond_data::Tables.Count();
    for (int id = 1; id <= gemRows; ++id) GemOrderId.push_back(id);
    if (shopGem && item2Root) {
        TitleRow(*shopGem, kTitleGems, true);
        for (int32_t id : GemOrderId) {
            ShopItem2* cell = MakeCell<ShopItem2>(fmt::format("shopItem2_{}", id), *item2Root, kGemCell);
            cell->InitData(id);
            AllGemItem.emplace_back(cell);
        }
        FitGrid(*item2Root, int(AllGemItem.size()), kGemCell);
    }

    const int goldRows = Template::static_gold_purchase::Tables.Count();
    for (int id = 1; id <= goldRows; ++id) CoinOrderId.push_back(id);
    if (shopCoin && item3Root) {
        TitleRow(*shopCoin, kTitleGold, false);
        for (int32_t id : CoinOrderId) {
            ShopItem3* cell = MakeCell<ShopItem3>(fmt::format("shopItem3_{}", id), *item3Root, kGoldCell);
            cell->InitData(id, false);
            AllGoldItem.emplace_back(cell);
        }
        FitGrid(*item3Root, int(AllGoldItem.size()), kGoldCell);
    }

    // Sections are measured after their grids were fitted, and the content after its sections,
    // since each size is the sum of the one inside it. Gift bags are left out: their section has a
    // fixed height or is collapsed to 0.
    for (const auto& section : {shopRandom, shopGem, shopCoin, shopDrawCard})
        if (section) RefreshSizeDelta(*section, false);
    // A sub-tab chosen before the cells were made is measured again with them.
    if (trans_content) RefreshSizeDelta(*trans_content, true);
    // Has to come after the cells are made, because the dots are worked out from the cells'
    // hasFree.
    RefreshBtnRedPoint();
}

void ShopView::InitGiftBagItem(const std::vector<int32_t>& ids, const std::string& title) {
    if (!shopNew || !giftTrans) return;
    eng::RectNode* row = TopNode("shopTitleItem", &shopNew->Owner(), {kWidth, kTitleHeight});
    eng::Image* image = row->Owner().AddComp<eng::Image>();
    image->SetSprite(TitleBG);
    W::Text("Text", &row->Owner(), {0, 0}, {900, 90}, 52)->SetAlignment(eng::TextAnchor::MiddleCenter);
    row->Owner().SetAsFirstSibling();
    ShopTitle shopTitle(row->Owner(), title);

    // A cell is built for each id and parked in the pool, but only those on offer enter AllGift,
    // which the carousel walks. The index i counts bought bags too: with LockLevelCount 2, the
    // bags at 0 and 1 may be offered, and buying the first doesn't bring forward the third.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        eng::RectNode* rect = eng::RectNode::Create(fmt::format("GiftBagItem{}", ids[i]), &shopNew->Owner());
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0.5f, 0});
        rect->SetSizeDelta(kGiftCell);
        ShopGiftBagItem* cell = ShopGiftBagItem::Build(rect->Owner());
        cell->InitData(ids[i]);
        cell->MoveToPool(shopNew->Owner());
        const auto* product = Template::static_product_data::Tables.Find(ids[i]);
        const int32_t productId = product ? product->ProductId : cell->ProductId;
        // The i-th bag (from 0) is offered once the furthest level is past i.
        if (!Bought(productId) && PlayerData::LockLevelCount > int(i)) AllGift.emplace_back(cell);
    }
    if (!AllGift.empty()) {
        // The carousel opens at index 0, so the first bag on offer goes into the slot without a
        // slide. That is also why the left arrow starts hidden even when there are several bags.
        AllGift.front()->MoveToGiftTrans(giftTrans->Owner());
        if (eng::RectNode* r = RectOf(AllGift.front().Get())) r->SetAnchoredPosition({kGiftX, kGiftY});
    } else {
        row->Owner().SetActive(false);
        CollapseGifts();
    }
    if (AllGift.size() <= 1) {
        Show(left, false);
        Show(right, false);
    } else {
        Show(left, false);
    }
}

void ShopView::CollapseGifts() {
    if (!shopNew) return;
    // The section's height goes to 0 instead of the section being switched off, because
    // HideAndShow switches it on again with the sales page. At height 0 it adds nothing to the
    // content's sum, and its mask hides what is left inside.
    const float width = trans_content ? trans_content->Size().x : kWidth;
    shopNew->SetSizeDelta({width, 0});
}

// --- sub-tabs ----------------------------------------------------------------------------------

void ShopView::PressTab(const eng::Ref<eng::Button>& button, int type, Action shown) {
    page = type;
    if (!button) {
        if (LastClickBtn != type) HideAndShow(type, std::move(shown));
        return;
    }
    // The button is dead while the click animation runs, so presses can't pile up, and `act`
    // brings it back after the page has changed. Without a hub there is no animation and `act`
    // runs at once.
    button->SetInteractable(false);
    const eng::Ref<ShopView> self(this);
    auto act = [self, button, type, shown = std::move(shown)] {
        if (!self) return;
        if (self->LastClickBtn != type) self->HideAndShow(type, shown);
        if (button) button->SetInteractable(true);
    };
    if (LobbyUIController* hub = LobbyUIController::Instance())
        hub->ClickAni(button->GetTransform(), act);
    else
        act();
}

void ShopView::OnClickBtnChest() {
    const eng::Ref<ShopView> self(this);
    PressTab(btn_Chest, kChest, [self] {
        // Opens the gate that ToSpecificPos waits at: the chest page has just been laid out when
        // this callback runs.
        if (self) self->isFit = true;
    });
}

void ShopView::OnClickBtnSales(Action act) {
    PressTab(btn_Sales, kSalesPage, [act = std::move(act)] {
        if (act) act();
    });
}

void ShopView::OnClickBtnPrimary(Action act) {
    PressTab(btn_Primary, kMainPage, [act = std::move(act)] {
        if (act) act();
    });
}

void ShopView::HideAndShow(int type, Action act) {
    page = type;
    const std::pair<const eng::Ref<eng::Button>*, int> tabs[] = {
        {&btn_Chest, kChest}, {&btn_Sales, kSalesPage}, {&btn_Primary, kMainPage}};
    for (const auto& [button, number] : tabs)
        if (*button)
            if (auto* image = (*button)->GetComp<eng::Image>()) image->SetSprite(number == type ? selectBtn : unSelectBtn);
    // The order matters: sections are switched first, because the content's height counts active
    // ones only, and `act` comes last, so a scroll started from it sees the new height.
    Show(shopDrawCard, type == kChest);
    Show(shopNew, type == kSalesPage);
    Show(shopRandom, type == kSalesPage);
    Show(shopGem, type == kMainPage);
    Show(shopCoin, type == kMainPage);
    if (trans_content) RefreshSizeDelta(*trans_content, true);
    if (act) act();
}

void ShopView::RefreshSizeDelta(eng::RectNode& temp, bool isContent) {
    float height = 0;
    int children = 0;
    for (eng::SceneObject* child : temp.Owner().Children()) {
        // Hidden children add no height but are still counted for the spacing. With the six
        // sections made by Build, the content gets its active sections' heights plus 20 + 30 x 6 +
        // 130 = 330, for the top padding, the gaps and the tab bar.
        ++children;
        if (!child->ActiveSelf()) continue;
        if (auto* r = child->GetComp<eng::RectNode>()) height += r->Size().y;
    }
    if (isContent) {
        float spacing = 0, top = 0;
        if (auto* column = temp.GetComp<eng::VerticalLayout>()) {
            spacing = column->Spacing();
            top = column->GetPadding().top;
        }
        eng::SceneObject* bar = Owner().FindChild("Buttons");
        eng::RectNode* barRect = bar ? bar->GetComp<eng::RectNode>() : nullptr;
        height += top + spacing * float(children) + (barRect ? barRect->Size().y : 0);
    } else {
        // A section gets a fixed kSectionExtra on top of its title row and grid.
        height += kSectionExtra;
    }
    temp.SetSizeOnAxis(1, height);
}

// --- outside entries and the scroll -------------------------------------------------------------

void ShopView::StartScroll(float value) {
    // A request made while the view is hidden is dropped, not kept for the next time it is shown.
    if (!Owner().ActiveInHierarchy()) return;
    StartRoutine(ToSpecificPos(this, value));
}

void ShopView::OpenShopToSpecificPos(int type, float value, bool isFirst) {
    // The parameter isFirst hides the member of the same name; here it only says whether to
    // scroll. `outside` is set before the tab is pressed, so that the first Shown keeps this
    // sub-tab rather than opening the chests. kScrollOnly leaves the current page as it is.
    const eng::Ref<ShopView> self(this);
    // Whether to scroll is decided once the sub-tab is on screen.
    auto scroll = [self, value, isFirst] {
        if (self && isFirst) self->StartScroll(value);
    };
    if (type == kMainPage) {
        outside = true;
        OnClickBtnPrimary(scroll);
    } else if (type == kSalesPage) {
        outside = true;
        OnClickBtnSales(scroll);
    } else if (type == kScrollOnly) {
        if (isFirst) StartScroll(value);
    }
}

// --- refresh and red dots ----------------------------------------------------------------------

void ShopView::RefreshShopItem() {
    // Cells redraw from the values they hold; InitData isn't run again, so changes in the store
    // reply don't reach them this way. Gift bags aren't part of this pass.
    for (const auto& cell : AllDraw)
        if (cell) cell->RefreshView();
    for (const auto& cell : AllRandomItem)
        if (cell) cell->RefreshView();
    for (const auto& cell : AllGoldItem)
        if (cell) cell->RefreshView();
    for (const auto& cell : AllGemItem)
        if (cell) cell->RefreshView();
}

void ShopView::DelayRefreshShopItem() { CallLater("RefreshShopItem", kRefreshDelay); }

void ShopView::RefreshBtnRedPoint() {
    SetRedPoint(btn_Chest, DrawItemHasFree());
    // Sales and Primary ask the first cell only: shelf place 0 of the daily goods and gold pack 1.
    // The shop's dot on the bottom bar is read back from the three tab dots, so it has to be set
    // after them.
    SetRedPoint(btn_Sales, !AllRandomItem.empty() && AllRandomItem.front() && AllRandomItem.front()->hasFree());
    SetRedPoint(btn_Primary, !AllGoldItem.empty() && AllGoldItem.front() && AllGoldItem.front()->hasFree());
    const bool any = RedPointOn(btn_Chest) || RedPointOn(btn_Sales) || RedPointOn(btn_Primary);
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->DownBtns) hub->DownBtns->SetRedDotActive(ClickBtnType::Shop, any);
}

bool ShopView::DrawItemHasFree() const {
    // An empty list gives false, and so does a list of cells that are gone, because each reference
    // is tested before the call.
    return std::any_of(AllDraw.begin(), AllDraw.end(), [](const auto& c) { return c && c->hasFree(); });
}
bool ShopView::DailyItemHasFree() const {
    return std::any_of(AllRandomItem.begin(), AllRandomItem.end(), [](const auto& c) { return c && c->hasFree(); });
}
bool ShopView::GoldItemHasFree() const {
    return std::any_of(AllGoldItem.begin(), AllGoldItem.end(), [](const auto& c) { return c && c->hasFree(); });
}

void ShopView::Clear() {
    // ShopItem2::OnDestroyed calls this, so the end of one gem cell empties the lists of every
    // section. Afterwards the red dot queries find no cells, and changeGift stops at its range
    // check.
    AllGift.clear();
    AllDraw.clear();
    AllRandomItem.clear();
    AllGoldItem.clear();
    AllGemItem.clear();
}

// --- the carousel -------------------------------------------------------------------------------

void ShopView::SetArrows() {
    const int count = int(AllGift.size());
    // With 3 bags, index 0 shows only the right arrow, index 1 both, and index 2 only the left.
    // The loop below also ends the lock that changeGift put on the arrows.
    const bool none = count == 0 || (nowGiftindex == 0 && count == 1);
    const bool atStart = nowGiftindex == 0, atEnd = nowGiftindex == count - 1;
    Show(left, !none && !atStart);
    Show(right, !none && !atEnd);
    for (const auto& arrow : {left, right})
        if (arrow) arrow->SetInteractable(true);
}

void ShopView::changeGift(int type, int removeId) {
    // removeId is either kArrowPress, to move by one bag, or the index of a bag to take out of
    // AllGift. Both indexes are checked before anything changes, so a refused call leaves arrows,
    // list and bag as they were.
    if (nowGiftindex < 0 || nowGiftindex >= int(AllGift.size())) {
        GameDebug::LogError(fmt::format("shop: no gift bag at {} of {}", nowGiftindex, AllGift.size()));
        return;
    }
    if (removeId != kArrowPress && (removeId < 0 || removeId >= int(AllGift.size()))) {
        GameDebug::LogError(fmt::format("shop: no gift bag {} to take out", removeId));
        return;
    }
    // An arrow past either end moves nothing.
    if (removeId == kArrowPress && ((type == 1 && nowGiftindex == 0) ||
                                    (type == 0 && nowGiftindex + 1 >= int(AllGift.size()))))
        return;
    // The index changes only after the slide out, so a second press in between would start from
    // the old one. SetArrows makes the arrows usable again at the end.
    for (const auto& arrow : {left, right})
        if (arrow) arrow->SetInteractable(false);
    // A reference of its own keeps the outgoing bag reachable, since it may be erased from AllGift
    // before its slide has ended. Type 1 sends it towards kGiftAway and brings the next one in
    // from -kGiftAway; type 0 mirrors that.
    const eng::Ref<ShopGiftBagItem> shown = AllGift[std::size_t(nowGiftindex)];
    const eng::Ref<ShopView> self(this);
    if (eng::RectNode* r = RectOf(shown.Get())) {
        const float x = type == 1 ? kGiftAway : -kGiftAway;
        eng::UiTweens::MoveAnchored(*r, {x, r->AnchoredPosition().y}, kSlideOut)->WhenDone([self, shown] {
            if (self && shown && self->shopNew) shown->MoveToPool(self->shopNew->Owner());
        });
    }
    // Waits as long as the slide out takes, so the new bag comes in when the old one has left the
    // slot.
    After(*this, kSlideOut, [self, type, removeId] {
        if (!self) return;
        ShopView& v = *self.Get();
        const bool arrow = removeId == kArrowPress;
        float from = kGiftAway;
        if (type == 1) {
            // Taking out the last bag leaves no bag at its index, so the index steps back first:
            // with 3 bags and index 2 it becomes 1, which is the last of the remaining two. In the
            // type 0 branch the index stays, because after the erase it already names the
            // following bag.
            if (removeId + 1 == int(v.AllGift.size())) --v.nowGiftindex;
            if (arrow)
                --v.nowGiftindex;
            else
                v.AllGift.erase(v.AllGift.begin() + removeId);
            from = -kGiftAway;
        } else {
            if (arrow)
                ++v.nowGiftindex;
            else
                v.AllGift.erase(v.AllGift.begin() + removeId);
        }
        if (!v.AllGift.empty()) {
            // Keeps the index inside the shortened list, as the next line reads AllGift with it.
            v.nowGiftindex = std::clamp(v.nowGiftindex, 0, int(v.AllGift.size()) - 1);
            const auto& cell = v.AllGift[std::size_t(v.nowGiftindex)];
            if (cell && v.giftTrans) {
                // A slide still running on this bag would pull it away from the start position set
                // below.
                eng::Tweens::StopOf(RectOf(cell.Get()));
                cell->MoveToGiftTrans(v.giftTrans->Owner());
                if (eng::RectNode* r = RectOf(cell.Get())) {
                    r->SetAnchoredPosition({from, kGiftY});
                    eng::UiTweens::MoveAnchored(*r, {kGiftX, kGiftY}, kSlideIn);
                }
            }
        } else {
            v.nowGiftindex = 0;
        }
        v.SetArrows();
    });
}

void ShopView::RefreshShopItem(int32_t OrderId) {
    for (std::size_t i = 0; i < AllGift.size(); ++i) {
        const auto& cell = AllGift[i];
        if (!cell || cell->OrderId != OrderId) continue;
        // With a single bag there is no neighbour to slide in, so it goes to the pool and the
        // section closes up; the content is measured again to take in the lost height.
        if (i == 0 && AllGift.size() == 1) {
            if (shopNew) cell->MoveToPool(shopNew->Owner());
            CollapseGifts();
            if (trans_content) RefreshSizeDelta(*trans_content, true);
        } else {
            // The last bag gives way to the one before it (type 1), any other to the one after it
            // (type 0): of 3 bags, index 2 calls changeGift(1, 2) and index 0 calls changeGift(0,
            // 0).
            changeGift(i + 1 == AllGift.size() ? 1 : 0, int(i));
        }
        return;
    }
}

// --- shown and hidden ----------------------------------------------------------------------------

int64_t ShopView::SecondsToMidnight() { return eng::WallClock::SecondsToLocalMidnight(eng::WallClock::NowMs()); }

void ShopView::OnEnabled() { Shown(); }

// A sub-tab asked for by another screen counts for one showing only; the flag is gone once the
// view is hidden.
void ShopView::OnDisabled() { outside = false; }

void ShopView::Shown() {
    if (scrollRect) scrollRect->SetAxes(false, true);
    // Until the shop guide is done the page can't be dragged, and the first showing scrolls to the
    // guide's place. That scroll only starts waiting here: isFit is set further down, directly or
    // through the chest tab. The callback in GuideSteps gives dragging back.
    if (Guide("guide_shop") == 0) {
        if (scrollRect) scrollRect->SetAxes(false, false);
        OpenShopToSpecificPos(kScrollOnly, kGuideScroll, isFirstGuide);
        isFirstGuide = false;
    }
    RefreshShopItem();
    // The time left is written when the view is shown; if ToTimeFormat returns nothing, the label
    // keeps its old text.
    if (countdown)
        if (const auto text = AccountManager::ToTimeFormat(float(SecondsToMidnight()), true, false))
            countdown->SetText(*text);
    GuideSteps();
    if (LobbyUIController* hub = LobbyUIController::Instance()) hub->RefreshEquipRedDot();
    // Only the first showing chooses a sub-tab; later ones come back to the page that was left.
    if (isFirstOpenPanel) {
        // A screen that asked for a sub-tab before the first show keeps it
        // (laid out when it is shown, so a later scroll need not wait).
        if (outside)
            isFit = true;
        else
            OnClickBtnChest();
        isFirstOpenPanel = false;
    }
}

void ShopView::GuideSteps() {
    LobbyUIController* hub = LobbyUIController::Instance();
    // Shared by both guide paths below; it does nothing unless the hub, the unlock panel and the
    // equipment button are all there.
    auto equipUnlock = [hub] {
        auto* tip = hub ? LobbyUIController::FieldComp<UnLockTipPanel>(&LobbyUIController::UnLockTipPanel) : nullptr;
        eng::Button* equip = hub && hub->DownBtns ? hub->DownBtns->Btn(ClickBtnType::Equip) : nullptr;
        if (tip && equip) tip->SpecialOpenPanel(kEquipUnlock, kEquipUnlock, equip, false, nullptr);
    };
    // Completes the shop guide when the talent guide is done, the first level's record is at least
    // kMinRecord and the stored step is 2. The follow-up depends on GuideDrawType: 2 opens the
    // equipment unlock, 1 starts the character guide, and any other value only frees the scroll.
    if (Guide("guide_talent") == 1 && Guide("guide_shop") == 0 && FirstRecord() >= kMinRecord &&
        eng::Prefs::GetInt("guide_shop") == 2) {
        const eng::Ref<ShopView> self(this);
        GuideManager::CompleteGuide("guide_shop", [self, equipUnlock] {
            if (self && self->scrollRect) self->scrollRect->SetAxes(false, true);
            if (GuideDrawType == 2)
                equipUnlock();
            else if (GuideDrawType == 1)
                GuideManager::GuideStepAction("guide_character", 0);
        });
    }
    // Picks up players who finished the shop guide but still lack the character or equipment
    // guide. SecondDrawType decides between them: 1 needs the character guide open, 2 the
    // equipment guide, so at most one of the two starts per showing.
    if (PlayerData::LockLevelCount == 1 && Guide("guide_shop") == 1 &&
        (Guide("guide_character") == 0 || Guide("guide_equipment") == 0)) {
        if (Guide("guide_character") == 0 && SecondDrawType == 1)
            GuideManager::GuideStepAction("guide_character", 0);
        else if (Guide("guide_equipment") == 0 && SecondDrawType == 2)
            equipUnlock();
    }
}
