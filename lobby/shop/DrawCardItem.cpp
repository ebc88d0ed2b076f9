/*
 * Runs one supply box cell of the shop, from its layout to the reports sent after a draw. Build
 * creates the widgets and InitData binds the cell to a box id: 1 and 2 offer key draws, 3 offers
 * gem draws, and free and ad draws depend on the store's counters. A click locks its button and
 * leads through Draw to the server; on success OnDrawn has OnClickBtnDraw spend the cost locally
 * and show the chest, then sends the reports. The cells share the store and draw replies cached in
 * AccountManager and the balances in PlayerData, so a finished draw refreshes the sibling cells
 * too.
 */
#include "lobby/shop/DrawCardItem.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/services/AdManager.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_drawbox_data.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/OpenBoxPanel.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shop/BuyTipPanel.h"
#include "lobby/shop/CardPoolShowPanel.h"
#include "lobby/shop/ShopView.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace {

using W = HudWidgets;

// The button row depends on these sizes: four buttons 230 wide, centred 250 apart from -375 to
// 375, span -490 to 490 and just fit the 1000 wide cell.
constexpr eng::Vec2 kCellSize{1000, 560};
constexpr eng::Vec2 kButton{230, 130};
constexpr float kRowY = -190;
constexpr eng::Color kWhiteText{1, 1, 1, 1};
// The caption of the free buttons, a text row of its own.
constexpr const char* kFreeKey = "shop_free";

// Switches the whole object that owns the component, not just the component. A null reference is
// skipped, so callers can run before every field is set. For a reference to a SceneObject the
// plain overload below wins over this template.
template <class T>
void Show(const eng::Ref<T>& c, bool on) {
    if (c) c->Owner().SetActive(on);
}
void Show(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void Enable(const eng::Ref<eng::Button>& b, bool on = true) {
    if (b) b->SetInteractable(on);
}

// Finds a label by its child name, so the names given in Build ("Value", "KeyValue") must match
// the ones asked for later. A missing button, child or label gives null.
eng::Label* ChildLabel(const eng::Ref<eng::Button>& b, const char* name) {
    eng::SceneObject* child = b ? b->Owner().ChildByName(name) : nullptr;
    return child ? child->GetComp<eng::Label>() : nullptr;
}

// Replaces each "{0}" in a table text, so "{0} of {0}" with 7 becomes "7 of 7". The search resumes
// behind the inserted number, and other braces in the text are left alone.
std::string Filled(std::string format, int value) {
    const std::string number = std::to_string(value);
    for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + number.size()))
        format.replace(at, 3, number);
    return format;
}

// A guide with no entry counts as not done, as does one with a value other than 1.
bool GuideDone(const char* name) {
    const auto it = PlayerData::NoviceGuide.find(name);
    return it != PlayerData::NoviceGuide.end() && it->second == 1;
}

ShopView* Shop() { return ShopView::Instance(); }

void RefreshShopCells(ShopView* shop) {
    if (shop) shop->RefreshShopItem();
}
void RefreshShopDots(ShopView* shop) {
    if (shop) shop->RefreshBtnRedPoint();
}

// Box ids start at 1 and the list at 0, so box 3 is entry 2. The range check must come before the
// index, because box 0 would wrap to a huge number. The result points into the cached reply
// itself: writing through it changes what other readers of the store see. It is null without a
// store, a list or a matching entry.
SupplyCrate* CrateOf(int box) {
    const auto& data = AccountManager::Instance()->StoreData;
    Store* store = data && data->body ? data->body->store.get() : nullptr;
    if (!store || !store->supplyCrate || box < 1 || std::size_t(box) > store->supplyCrate->size()) return nullptr;
    return (*store->supplyCrate)[std::size_t(box - 1)].get();
}

const Store* CachedStore() {
    const auto& data = AccountManager::Instance()->StoreData;
    return data && data->body ? data->body->store.get() : nullptr;
}

// The reward of the cached draw reply. The pointer belongs to that reply, so fetch it again after
// waiting instead of keeping it.
const Reward* DrawnReward() {
    const auto& reply = AccountManager::Instance()->SupplyData;
    return reply && reply->body ? reply->body->reward.get() : nullptr;
}

void Overlay(bool open) {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub || !hub->LoadingPanel) return;
    if (open)
        hub->LoadingPanel->OpenPanel(true);
    else
        hub->LoadingPanel->ClosePanel();
}

void RefreshTop() {
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && hub->TopInfos)
        hub->TopInfos->RefreshTextInfo(true);
}

// Plays the hub's press animation and hands it the follow-up step. Without a hub the step runs at
// once, so a draw doesn't stall for lack of an animation.
void Punch(eng::SceneObject& target, std::function<void()> then) {
    if (LobbyUIController* hub = LobbyUIController::Instance())
        hub->ClickAni(target.GetTransform(), std::move(then));
    else if (then)
        then();
}

// The dot sits 14 units in from the button's top right corner: 115 - 14 = 101 across and 65 - 14 =
// 51 up. It starts hidden, and RefreshView decides when it shows.
eng::Image* RedDot(eng::SceneObject& button, const char* name) {
    eng::Image* dot =
        W::Picture(name, &button, {kButton.x / 2 - 14, kButton.y / 2 - 14}, {34, 34}, {0.95f, 0.15f, 0.1f, 1});
    dot->Owner().SetActive(false);
    return dot;
}

// Lifts the caption to the upper half of the button, which leaves the lower half free for the icon
// and number that callers place at y -25.
eng::Button* DrawButton(const char* name, eng::SceneObject& cell, float x, const std::string& caption, eng::Color c) {
    eng::Button* b = W::Button(name, &cell, {x, kRowY}, kButton, caption, c);
    if (eng::SceneObject* text = b->Owner().ChildByName("Text")) {
        text->GetComp<eng::RectNode>()->SetAnchoredPosition({0, 32});
        text->GetComp<eng::RectNode>()->SetSizeDelta({kButton.x, 50});
    }
    return b;
}

}  // namespace

// Lays out the widgets for all three boxes in one cell; InitData later shows those that suit the
// box. Texts that depend on the table row or on the counters stay empty until then.
DrawCardItem* DrawCardItem::Build(eng::SceneObject& cell) {
    eng::RectNode* rect = cell.GetComp<eng::RectNode>();
    if (!rect) rect = cell.AddComp<eng::RectNode>();
    rect->SetSizeDelta(kCellSize);
    DrawCardItem* item = cell.AddComp<DrawCardItem>();
    item->trans = &cell;
    item->box1 = eng::Sprite::LoadOrPlaceholder("Sprite/chest1", {260, 260});
    item->box2 = eng::Sprite::LoadOrPlaceholder("Sprite/chest2", {260, 260});
    item->box3 = eng::Sprite::LoadOrPlaceholder("Sprite/chest3", {260, 260});
    // The backgrounds are plain tints (BG1..BG3 stay empty until there is art).
    item->Key1 = eng::Sprite::LoadOrPlaceholder("Sprite/key0", {56, 56});
    item->Key2 = eng::Sprite::LoadOrPlaceholder("Sprite/key1", {56, 56});

    item->image_BG = W::Picture("BG", &cell, {0, 0}, kCellSize);
    W::Picture("Shadow", &item->image_BG->Owner(), {0, -kCellSize.y / 2 + 70}, {kCellSize.x, 140}, {0, 0, 0, 0.35f});
    item->image_box = W::Picture("image_box", &cell, {-330, 90}, {260, 260});
    eng::Image* hero = W::Picture("CharC", &cell, {-330, 90}, {260, 260});
    hero->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/C009", {260, 260}));
    item->CharC = &hero->Owner();
    item->text_Up = W::Text("text_Up", &cell, {-330, 245}, {320, 50}, 30, MultilingualManager::GetValue(kRateUp));
    item->text_Up->SetColor({1, 0.85f, 0.2f, 1});
    item->text_name = W::Text("text_name", &cell, {150, 225}, {640, 64}, 44);
    item->text_info1 = W::Text("text_info1", &cell, {150, 165}, {640, 44}, 28);
    item->text_guaranteed = W::Text("text_guaranteed", &cell, {150, 110}, {640, 40}, 28);
    item->text_Equipguaranteed = W::Text("text_Equipguaranteed", &cell, {150, 65}, {640, 40}, 28);
    item->text_chance = W::Text("text_chance", &cell, {150, 10}, {640, 40}, 26);
    item->text_keyValue = W::Text("text_keyValue", &cell, {150, -40}, {300, 40}, 26);
    item->text_keyValue->Owner().SetActive(false);

    // Row 0 means the text has no table row; the free and ad buttons then get an empty caption.
    const int freeRow = GetBoxNameOrderID(kFreeKey);
    const std::string free = freeRow ? MultilingualManager::GetValue(freeRow) : std::string();
    eng::Button* freeButton = DrawButton("button_Free", cell, -375, free, {0.2f, 0.7f, 0.35f, 1});
    item->button_Free = freeButton;
    item->obj_RedPointFree = &RedDot(freeButton->Owner(), "obj_RedPointFree")->Owner();

    eng::Button* ads = DrawButton("button_Ads", cell, -125, free, {0.25f, 0.5f, 0.9f, 1});
    W::Picture("Icon", &ads->Owner(), {0, -25}, {64, 64})
        ->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/watch_ad", {64, 64}));
    item->button_Ads = ads;
    item->obj_RedPointAds = &RedDot(ads->Owner(), "obj_RedPointAds")->Owner();

    // Builds a gem button with a price label named "Value", which InitData fills and RefreshView
    // colours. The caption starts empty and is handed back through the reference so that
    // WriteCaptions can set it.
    const auto priced = [&cell](const char* name, float x, eng::Ref<eng::Label>& caption) {
        eng::Button* b = DrawButton(name, cell, x, "", {0.85f, 0.45f, 0.15f, 1});
        if (eng::SceneObject* text = b->Owner().ChildByName("Text")) caption = text->GetComp<eng::Label>();
        W::Picture("Icon", &b->Owner(), {-55, -25}, {56, 56})
            ->SetSprite(eng::Sprite::LoadOrPlaceholder("Sprite/gem", {56, 56}));
        W::Text("Value", &b->Owner(), {30, -25}, {140, 50}, 34);
        return b;
    };
    item->button_Gem = priced("button_Gem", 125, item->text_btnOneInfo);
    item->button_Ten = priced("button_Ten", 375, item->text_btnTenInfo);

    // Shares x 375 with the ten-draw button. InitData shows one or the other, so they don't
    // overlap.
    eng::Button* key =
        DrawButton("button_Key", cell, 375, MultilingualManager::GetValue(kOneCaption), {0.85f, 0.45f, 0.15f, 1});
    W::Picture("Icon", &key->Owner(), {-55, -25}, {56, 56});
    W::Text("KeyValue", &key->Owner(), {30, -25}, {140, 50}, 34);
    item->button_Key = key;
    item->obj_RedPointKey = &RedDot(key->Owner(), "obj_RedPointKey")->Owner();

    item->button_Detailed = W::Button("button_Detailed", &cell, {440, 225}, {80, 80}, "?", {0.3f, 0.3f, 0.45f, 1});
    // Hidden until InitData knows the box; otherwise an unbound cell would offer draws for box id
    // 0.
    for (const auto& b :
         {item->button_Free, item->button_Ads, item->button_Gem, item->button_Ten, item->button_Detailed})
        b->Owner().SetActive(false);
    // Has to follow the assignments above, since a button field that is still null gets no
    // listener.
    item->WireButtons();
    return item;
}

// Each listener keeps a reference to the cell and tests it at the click, so a click that arrives
// after the cell is gone does nothing.
void DrawCardItem::WireButtons() {
    const eng::Ref<DrawCardItem> self(this);
    const auto on = [self](const eng::Ref<eng::Button>& button, void (DrawCardItem::*handler)()) {
        if (button)
            button->OnClickEvent().AddListener([self, handler] {
                if (self) (self.Get()->*handler)();
            });
    };
    on(button_Free, &DrawCardItem::OnClickBtnFree);
    on(button_Ads, &DrawCardItem::OnClickBtnAds);
    on(button_Key, &DrawCardItem::OnClickBtnKey);
    on(button_Gem, &DrawCardItem::OnClickBtnGem);
    on(button_Ten, &DrawCardItem::OnClickBtnTen);
    on(button_Detailed, &DrawCardItem::OnClickBtnDetailed);
}

// Serves any text key, not just box names: the free caption and the box descriptions are looked up
// here as well.
int DrawCardItem::GetBoxNameOrderID(const std::string& nameId) {
    return TabGet::Get_static_language_list_ORDERID(nameId);
}

// Binds the cell to a box and may be called again to rebind it. A missing table row or store entry
// is logged and the cell is still filled, with zero for the values that would come from it.
void DrawCardItem::InitData(int32_t id, bool) {
    orderId = id;
    const auto* row = Template::static_drawbox_data::GetTable(id);
    if (!row) GameDebug::LogError(fmt::format("draw box {}: no table row", id));
    const SupplyCrate* crate = CrateOf(id);
    if (!crate) GameDebug::LogError(fmt::format("draw box {}: not in the cached store", id));
    Free = crate ? crate->totallyFree : 0;
    Ads = crate ? crate->watchAds : 0;
    if (const ::PropsData* props = PlayerData::PropsData.get()) {
        Key = props->AriesChestKey;
        GoldKey = props->BlackChestKey;
    }
    if (const Store* store = CachedStore()) {
        whiteGuarantee = store->whiteSheepGuarantee;
        blackGuarantee = store->blackSheepGuarantee;
        roleGuarantee = store->supplyBoxGuarantee;
        equipGuarantee = store->supplyBoxGearGuarantee;
    }
    // Box 3 is the gem box. The choice made here for the free and ad buttons is provisional:
    // RefreshView, at the end, sets both again from their counters.
    const bool gems = id == 3;
    Show(button_Ads, !gems);
    Show(button_Free, !gems);
    Show(button_Key, !gems);
    Show(button_Detailed, gems);
    Show(button_Gem, gems);
    Show(button_Ten, gems);
    Show(CharC, gems);
    if (image_BG)
        if (eng::SceneObject* shadow = image_BG->Owner().ChildByName("Shadow")) shadow->SetActive(!gems);
    // A starting value only; GemDraw overwrites it with the cost of the draw that was pressed.
    price = row ? row->OneCostNum : 0;
    if (row) {
        if (eng::Label* one = ChildLabel(button_Gem, "Value")) one->SetText(std::to_string(row->OneCostNum));
        if (eng::Label* ten = ChildLabel(button_Ten, "Value")) ten->SetText(std::to_string(row->TenCostNum));
    }
    WriteCaptions();
    Show(text_Up, gems);
    if (button_Key)
        if (eng::SceneObject* icon = button_Key->Owner().ChildByName("Icon"))
            icon->GetComp<eng::Image>()->SetSprite(id == 1 ? Key1 : Key2);
    Show(text_Equipguaranteed, gems);
    Show(image_box, !gems);
    if (image_box) image_box->SetSprite(id == 1 ? box1 : box2);
    if (image_BG) {
        image_BG->SetSprite(id == 1 ? BG1 : id == 2 ? BG2 : BG3);
        image_BG->SetColor(id == 1   ? eng::Color{0.55f, 0.62f, 0.75f, 1}
                           : id == 2 ? eng::Color{0.32f, 0.28f, 0.42f, 1}
                                     : eng::Color{0.75f, 0.45f, 0.25f, 1});
    }
    // Must come last, because it reads the id, counters and guarantee values stored above.
    RefreshView();
}

// Kept apart from the counters because the texts depend only on the table row and the language
// data. OnEnabled runs it again, so a cell that is shown again picks up the current texts.
void DrawCardItem::WriteCaptions() {
    if (text_btnOneInfo) text_btnOneInfo->SetText(MultilingualManager::GetValue(kOneCaption));
    if (text_btnTenInfo) text_btnTenInfo->SetText(MultilingualManager::GetValue(kTenCaption));
    const auto* row = Template::static_drawbox_data::GetTable(orderId, false);
    if (row && text_name) text_name->SetText(MultilingualManager::GetValue(GetBoxNameOrderID(row->Name)));
    if (row && text_info1) text_info1->SetText(MultilingualManager::GetValue(GetBoxNameOrderID(row->Desc)));
    if (text_Up) text_Up->SetText(MultilingualManager::GetValue(kRateUp));
}

// Unlocks the buttons that a click locked. A successful draw doesn't unlock its own button, so
// this is where it becomes usable again. With no id yet there is nothing to show, and the method
// stops after the buttons.
void DrawCardItem::OnEnabled() {
    for (const auto& b : {button_Ads, button_Free, button_Key, button_Gem, button_Ten}) Enable(b);
    if (orderId <= 0) return;
    RefreshView();
    WriteCaptions();
}

// Redraws what a draw can change, using the cell's own counters and the shared balances. Keys are
// read again from PropsData on each call, so a draw made in one cell shows up in the others once
// they are refreshed.
void DrawCardItem::RefreshView() {
    Show(obj_RedPointFree, Free != 0);
    Show(button_Free, Free != 0);
    Show(obj_RedPointAds, Ads != 0);
    Show(button_Ads, Ads != 0);
    if (const ::PropsData* props = PlayerData::PropsData.get()) {
        Key = props->AriesChestKey;
        GoldKey = props->BlackChestKey;
    }
    // Shows keys held against the one key a draw costs: two keys read "x2/1".
    if (eng::Label* keys = ChildLabel(button_Key, "KeyValue"))
        keys->SetText("x" + std::to_string(orderId == 1 ? Key : GoldKey) + "/1");
    const auto* row = Template::static_drawbox_data::GetTable(orderId, false);
    // Prices turn to the shortage colour when the gems don't cover them. The two are judged apart:
    // with 500 gems, a single draw at 300 stays white while ten at 2700 is marked.
    if (row) {
        if (eng::Label* one = ChildLabel(button_Gem, "Value"))
            one->SetColor(PlayerData::Gem < row->OneCostNum ? kShort : kWhiteText);
        if (eng::Label* ten = ChildLabel(button_Ten, "Value"))
            ten->SetColor(PlayerData::Gem < row->TenCostNum ? kShort : kWhiteText);
    }
    const SupplyCrate* crate = CrateOf(orderId);
    Show(text_chance, true);
    if (text_chance) text_chance->SetText(std::to_string(crate ? crate->currencyPay : 0) + "/999");
    const ::PropsData* props = PlayerData::PropsData.get();
    // The guarantee texts show what is left, the table's limit minus the stored count: a limit of
    // 10 with a count of 3 shows 7. Without a table row the limit is taken as 0.
    const int times = row ? row->GuaranteesTimes : 0;
    if (orderId == 1) {
        if (trans) trans->SetName("NormalDraw");
        if (text_guaranteed)
            text_guaranteed->SetText(Filled(MultilingualManager::GetValue(kGuaranteeWhite), times - whiteGuarantee));
        Show(obj_RedPointKey, props && props->AriesChestKey != 0);
    } else if (orderId == 2) {
        if (text_guaranteed)
            text_guaranteed->SetText(Filled(MultilingualManager::GetValue(kGuaranteeBlack), times - blackGuarantee));
        Show(obj_RedPointKey, props && props->BlackChestKey != 0);
    } else if (orderId == 3) {
        if (text_guaranteed)
            text_guaranteed->SetText(Filled(MultilingualManager::GetValue(kGuaranteeHero), times - roleGuarantee));
        if (text_Equipguaranteed)
            text_Equipguaranteed->SetText(Filled(MultilingualManager::GetValue(kGuaranteeBlack),
                                                 (row ? row->GuaranteesTimes2 : 0) - equipGuarantee));
    }
}

bool DrawCardItem::hasFree() const { return Ads > 0 || Free > 0 || Key > 0 || GoldKey > 0; }

// Hands out a reference into the cached draw reply, or to a shared empty list when there is none,
// so callers can loop without a null check. Entries inside the list may still be null.
const std::vector<eng::Shared<Backpack>>& DrawCardItem::Drawn() {
    static const std::vector<eng::Shared<Backpack>> kNone;
    const Reward* reward = DrawnReward();
    return reward && reward->backpack ? *reward->backpack : kNone;
}

// Writes each item as type, id and quality. With `joined`, two items look like
// "1,C001,2|2,E005,3". Null entries are skipped.
std::string DrawCardItem::RewardList(const Reward& reward, bool joined) {
    std::string list;
    const std::size_t n = reward.backpack ? reward.backpack->size() : 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& entry = (*reward.backpack)[i];
        if (!entry) continue;
        list += fmt::format("{},{},{}{}", entry->type, entry->itemId, entry->quality, joined && i + 1 < n ? "|" : "");
    }
    return list;
}

// All draws go through here. `payType` is "1" free, "2" ad, "3" key or "4" gems, and `drawType` is
// the same number for the local steps; `supplyType` "2" means ten draws. Nothing is spent locally
// before the server accepts, so a refusal only has to unlock the button and close the overlay.
void DrawCardItem::Draw(const char* payType, const char* supplyType, eng::Ref<eng::Button> pressed, int drawType) {
    const eng::Ref<DrawCardItem> self(this);
    const bool ten = std::string_view(supplyType) == "2";
    AccountManager::Instance()->BuySupply(
        orderId, payType, supplyType,
        [self, drawType, ten] {
            if (self) self->OnDrawn(drawType, ten);
        },
        [pressed] {
            // Refused or given up on the tip: nothing was taken, the box can be tried again.
            Enable(pressed);
            Overlay(false);
        });
}

// Runs once the server has accepted the draw and the reply is cached. The order matters: tutorial
// flag first, then the local spending, then the reports.
void DrawCardItem::OnDrawn(int drawType, bool ten) {
    const Reward* reward = DrawnReward();
    const auto& drawn = Drawn();
    // Only a key draw made before the shop guide is done counts as the tutorial's draw. The flag
    // must be settled before OnClickBtnDraw, which reads it to decide whether to choose the next
    // tutorial.
    if (drawType == 3) {
        ShopView::isFirstDraw = false;
        if (!GuideDone("guide_shop") && !drawn.empty() && drawn.front()) {
            ShopView::GuideDrawType = drawn.front()->type;
            ShopView::isFirstDraw = true;
        }
    } else {
        ShopView::isFirstDraw = false;
    }
    const auto* row = Template::static_drawbox_data::GetTable(orderId, false);
    const int box = orderId;
    const bool gems = drawType == 4;
    const Reward none;
    // Without a reward in the reply the reports still go out, with an empty item list.
    const Reward& got = reward ? *reward : none;
    // Must precede the reports, which send the balance after the draw. With 500 gems and a price
    // of 300, the cost is reported as 300 and the balance as 200.
    OnClickBtnDraw(drawType);
    RefreshTop();
    std::string cost, costNum;
    if (drawType == 3) {
        cost = row ? std::to_string(row->CostKey) : "";
        costNum = "1";
    } else if (gems) {
        cost = row ? std::to_string(row->CostId) : "";
        costNum = std::to_string(price);
    }
    // Key and gem draws are both reported as draw type 3; the cost id and amount tell them apart.
    // Free and ad draws leave the cost empty.
    AnalysisManager::Instance()->Analysis("drawbox", {{"box_id", std::to_string(box)},
                                                      {"level_int", std::to_string(GameData::level_int)},
                                                      {"draw_type", drawType >= 3 ? "3" : std::to_string(drawType)},
                                                      {"draw_cost", cost},
                                                      {"cost_num", costNum},
                                                      {"reward_list", RewardList(got, gems && box == 3)}});
    if (drawType == 1 || drawType == 2) {
        if (box == 1 || box == 2) PlayerData::AnalysisGet(got, box == 1 ? 15 : 17);
    } else if (drawType == 3) {
        PlayerData::AnalysisGet(got, box == 1 ? 15 : 17);
        PlayerData::UseGetProps("item_consume", "1", box == 1 ? "12" : "13", "", "1",
                                std::to_string(box == 1 ? Key : GoldKey), box == 1 ? "40016" : "40018");
    } else if (gems) {
        // A single draw reports the first item that isn't null, a ten draw all of its ids
        // separated by "|".
        std::string ids;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (!drawn[i]) continue;
            if (!ten) {
                ids = drawn[i]->itemId;
                break;
            }
            ids += drawn[i]->itemId + (i + 1 < drawn.size() ? "|" : "");
        }
        PlayerData::AnalysisGet(got, ten ? 19 : 17);
        PlayerData::UseGetGameCoin("gt_cost_res", "gem", ten ? "20020" : "20018", ids, std::to_string(price),
                                   std::to_string(PlayerData::Gem));
    }
}

void DrawCardItem::OnClickBtnFree() {
    Enable(button_Free, false);
    Overlay(true);
    Draw("1", "1", button_Free, 1);
}

void DrawCardItem::OnClickBtnAds() {
    Enable(button_Ads, false);
    const eng::Ref<DrawCardItem> self(this);
    const eng::Ref<eng::Button> pressed = button_Ads;
    // The failure handler is set before the ad is asked for, so a failed ad finds it in place and
    // the button is unlocked again.
    AdManager::FailAction([pressed] {
        if (LobbyUIController* hub = LobbyUIController::Instance()) hub->OpenOtherTip(kNoAd, nullptr);
        Enable(pressed);
    });
    const int placement = orderId == 1 ? kAdWhite : orderId == 2 ? kAdBlack : kAdOther;
    // The draw is requested only from this callback. The cell may be gone by then, hence the test.
    AdManager::IsVip(placement, [self, pressed] {
        if (self) self->Draw("2", "1", pressed, 2);
    });
}

void DrawCardItem::OnClickBtnKey() {
    Enable(button_Key, false);
    // Without a key nothing is sent to the server. The button stays locked during the animation
    // and is released together with the tip.
    if ((orderId == 1 && Key == 0) || (orderId == 2 && GoldKey == 0)) {
        const eng::Ref<eng::Button> pressed = button_Key;
        Punch(trans ? *trans : Owner(), [pressed] {
            if (LobbyUIController* hub = LobbyUIController::Instance()) hub->OpenOtherTip(kNoKeys, nullptr);
            Enable(pressed);
        });
        return;
    }
    Overlay(true);
    Draw("3", "1", button_Key, 3);
}

// Stores the cost before anything else, because OnClickBtnDraw later charges `price` and OnDrawn
// reports it. When gems are short, the dialog gets the missing amount: a cost of 300 with 120 held
// gives 180. The button isn't locked on that path, so there is nothing to release.
void DrawCardItem::GemDraw(int cost, const char* supplyType, eng::Ref<eng::Button> pressed) {
    price = cost;
    if (PlayerData::Gem < price) {
        const int missing = price - PlayerData::Gem;
        Punch(trans ? *trans : Owner(), [missing] {
            if (BuyTipPanel* dialog = BuyTipPanel::Instance.Get()) dialog->OpenPanel(BuyTipPanel::kShort, 2, missing);
        });
        return;
    }
    Enable(pressed, false);
    Overlay(true);
    Draw("4", supplyType, pressed, 4);
}

void DrawCardItem::OnClickBtnGem() {
    const auto* row = Template::static_drawbox_data::GetTable(orderId);
    if (row) GemDraw(row->OneCostNum, "1", button_Gem);
}

void DrawCardItem::OnClickBtnTen() {
    const auto* row = Template::static_drawbox_data::GetTable(orderId);
    if (row) GemDraw(row->TenCostNum, "2", button_Ten);
}

void DrawCardItem::OnClickBtnDetailed() {
    const auto open = [] {
        if (auto* pool = LobbyUIController::FieldComp<CardPoolShowPanel>(&LobbyUIController::CardPoolShowPanel))
            pool->OpenPanel();
        else
            GameDebug::LogError("draw box: no card pool panel in this lobby");
    };
    if (!button_Detailed) return open();
    Punch(button_Detailed->Owner(), open);
}

// The reply has one crate guarantee field whichever box was drawn, so the cell's own id decides
// which count it updates. Only box 3 takes the second, gear count. Without a reply the old counts
// stay.
void DrawCardItem::RefreshGuaranteed() {
    const auto& reply = AccountManager::Instance()->SupplyData;
    if (!reply || !reply->body) return;
    const SupplyBody& body = *reply->body;
    if (orderId == 1) {
        whiteGuarantee = body.supplyCrateGuarantee;
    } else if (orderId == 2) {
        blackGuarantee = body.supplyCrateGuarantee;
    } else if (orderId == 3) {
        roleGuarantee = body.supplyCrateGuarantee;
        equipGuarantee = body.supplyBoxGearGuarantee;
    }
}

// Applies an accepted draw to the cached data and then shows the chest. It sends no draw request
// itself, so it must run after the server's reply, and once per draw, since each call spends
// again.
void DrawCardItem::OnClickBtnDraw(int payType) {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(32);
    AccountManager& account = *AccountManager::Instance();
    const auto& drawn = Drawn();

    // Which tutorial follows the shop's: the kind of the first item drawn
    // after the tutorial's own draw, or for a mixed gem draw the tutorial still to do.
    const bool heroGuide = !GuideDone("guide_character"), equipGuide = !GuideDone("guide_equipment");
    if ((heroGuide || equipGuide) && !ShopView::isFirstDraw && !drawn.empty() && drawn.front()) {
        const int first = drawn.front()->type;
        ShopView::SecondDrawType = first;
        // Example: a gem draw from box 3 whose first item is type 2 but which also holds type 1
        // leads to the hero guide (1) if that is still open, else to the equipment guide (2). If
        // all items share one type, that type stands.
        const bool mixed =
            std::any_of(drawn.begin(), drawn.end(), [first](const auto& e) { return e && e->type != first; });
        if (orderId == 3 && payType == 4 && mixed) ShopView::SecondDrawType = heroGuide ? 1 : equipGuide ? 2 : first;
    }

    SupplyCrate* crate = CrateOf(orderId);
    if (!crate) GameDebug::LogError(fmt::format("draw box {}: not in the cached store", orderId));
    ::PropsData* props = PlayerData::PropsData.get();
    // The claim is cleared both in the cell and in the cached store. InitData copies from the
    // store, so clearing only the cell would bring the button back on the next bind.
    if (payType == 1 || payType == 2) {
        (payType == 1 ? Free : Ads) = 0;
        if (crate) (payType == 1 ? crate->totallyFree : crate->watchAds) = 0;
        account.GetStoreData(nullptr);
    } else if (payType == 3 && (orderId == 1 || orderId == 2)) {
        // The cell's copy and PropsData both go down by one. OnDrawn reports the cell's copy,
        // while RefreshView overwrites it from PropsData, so the two have to agree. Neither is
        // lowered below 0.
        int32_t& held = orderId == 1 ? Key : GoldKey;
        held = std::max(0, held - 1);
        if (props && (orderId == 1 ? props->AriesChestKey : props->BlackChestKey) > 0)
            orderId == 1 ? props->changeAriesChestKey(-1) : props->changeBlackChestKey(-1);
    } else if (payType == 4) {
        // Charged only if the gems cover the price, so the local balance can't turn negative here.
        if (PlayerData::Gem >= price) PlayerData::Gem -= price;
        RefreshTop();
        RefreshShopCells(Shop());
    }
    // This is the number shown before "/999"; it stops at 0.
    if (crate) crate->currencyPay = std::max(0, crate->currencyPay - 1);

    // The box's press animation, then the chest with the reply as it stands then.
    const auto open = [self = eng::Ref<DrawCardItem>(this), payType] {
        // The animation may outlast the cell, so it is tested again before use. The overlay is
        // closed before the panel check, so a missing panel or reply doesn't leave it covering the
        // lobby.
        if (!self) return;
        Overlay(false);
        OpenBoxPanel* box = OpenBoxPanel::Instance.Get();
        if (!box || !DrawnReward()) {
            GameDebug::LogError("draw box: no chest panel or no draw reply to show");
            return;
        }
        box->OpenPanel(*self, DrawnReward()->backpack, payType, [self] {
            if (!self) return;
            self->RefreshGuaranteed();
            // Gems and keys are shared between boxes, so the sibling cells are redrawn too; prices
            // there may now be out of reach. The parent's children include this cell, which is why
            // it refreshes itself directly only when it has no parent.
            eng::SceneObject* parent = self->Owner().Parent();
            if (!parent) self->RefreshView();
            if (parent)
                for (eng::SceneObject* cell : parent->Children())
                    if (DrawCardItem* other = cell->GetComp<DrawCardItem>()) other->RefreshView();
            RefreshShopDots(Shop());
        });
    };
    Punch(trans ? *trans : Owner(), open);
}
