/*
 * Shows one equipment cell in detail and carries out what the player does with it. The OpenPanel
 * overloads choose the buttons, Open stores the cell in OpenEquip and shows the window, and
 * refreshView fills it from the cell and the tables. Taps pass through Listen to the handlers.
 * Upgrades and purchases change local data once the server has answered, while wearing and taking
 * off change the records and slots at once, and RebindFromRecords rebuilds the slots from the
 * records if the server refuses.
 */
#include "lobby/gear/EquipInfoPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UIConst.h"
#include "core/services/ZarnAlgo.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_gear_data.h"
#include "core/tables/Template/static_gear_paper.h"
#include "core/tables/Template/static_gearskill_data.h"
#include "core/tables/Template/static_product_data.h"
#include "core/tables/Template/static_reward_data.h"
#include "core/tables/Template/static_upgrade_data.h"
#include "core/tables/Template/static_upgrade_level.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/DemotionPanel.h"
#include "lobby/gear/EquipView.h"
#include "lobby/gear/ServiceDeck.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shell/UnLockTipPanel.h"
#include "lobby/shop/BuyTipPanel.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace {

// These two values serve both as the Status of a backpack record and as the state sent to
// UpdateGearStatus, so local records and requests must keep to the same numbers.
constexpr int kStored = 1;
constexpr int kWorn = 2;
// The quality at which each skill row unlocks, in row order. Quality 34 reaches 20 and 30, so the
// first two rows are unlocked and the other three are locked. The order must match the skill ids
// gathered in refreshView.
constexpr int kSkillThreshold[5] = {20, 30, 40, 50, 60};
constexpr float kSkillTextWidth = 700;
constexpr float kSkillTop = 250;  // the skill list's top, below the window's top
constexpr const char* kGuide = "guide_equipment";
// OnCreate registers the method under this name and Wear schedules it by the same name, so both
// must use this constant.
constexpr const char* kRefreshMethod = "WaitForRefresh";

// --- what the panel reads of the cells and slots --------------------------------------

int32_t LevelOf(const EquipItem& c) { return c.Level(); }
bool WornOf(const EquipItem& c) { return c.IsUse; }
void SetWorn(EquipItem& c, bool on) { c.IsUse = on; }
int32_t DeckSlot(const ServiceDeck& d, int /*index*/) { return static_cast<int32_t>(d.EquipType); }
// The slot's own cell (hidden while nothing is worn).
EquipItem* DeckCell(ServiceDeck& d) { return d.ObjEquip.Get(); }
void DeckShownLine(ServiceDeck& d) { d.ShownLine(); }
eng::Vec3 EndPosOf(const ::EquipView& view) { return view.endPos; }
int32_t CapOf(const EquipItem& c) { return c.Maxlevel; }
// An empty slot hides its own cell.
void HideOwn(ServiceDeck& d) {
    if (EquipItem* own = DeckCell(d)) own->Owner().SetActive(false);
}
void CellUpgrade(EquipItem& c, int32_t level) { c.Upgrade(level); }

// --- small helpers --------------------------------------------------------------------

LobbyUIController* Hub() { return LobbyUIController::Instance(); }
::EquipView* View() {
    LobbyUIController* hub = Hub();
    return hub ? hub->EquipView.Get() : nullptr;
}
void Sound(int id) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(id);
}
void Tip(int textId) {
    if (LobbyUIController* hub = Hub()) hub->OpenOtherTip(textId, nullptr);
}
void RedDot() {
    if (LobbyUIController* hub = Hub()) hub->RefreshEquipRedDot();
}
void Attributes() { EquipInfoPanel::Attributes(); }
void RefreshTop() {
    LobbyUIController* hub = Hub();
    if (hub && hub->TopInfos) hub->TopInfos->RefreshTextInfo();
}
std::shared_ptr<BackpackItemData> Record(int32_t itemId) {
    // Gives the player's own shared record, not a copy: writing its Status changes what
    // RebindFromRecords reads. The result is null without a player, so callers check it.
    PlayerData* player = GameData::PlayerData.get();
    return player ? player->GetBackpackItem(itemId) : nullptr;
}
void SetWidth(eng::Image* image, float width, float height) {
    if (!image) return;
    if (auto* rect = image->Owner().GetComp<eng::RectNode>()) rect->SetSizeDelta({width, height});
}
void SetHeight(eng::SceneObject* object, float height) {
    if (!object) return;
    if (auto* rect = object->GetComp<eng::RectNode>()) rect->SetSizeDelta({rect->SizeDelta().x, height});
}
float HeightOf(const eng::SceneObject* object) {
    const auto* rect = object ? object->GetComp<eng::RectNode>() : nullptr;
    return rect ? rect->SizeDelta().y : 0;
}
std::string Localised(const std::string& key) {
    return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key));
}
const Template::static_gear_data* GearRow(const EquipItem& cell) {
    // WeaponId names the kind of gear and finds its table row, while ItemId names the one owned
    // piece and finds its record. The row can be null, and callers then fall back to slot 0 and
    // empty texts.
    return Template::static_gear_data::GetTable(TabGet::Get_static_gear_data_ORDERID(cell.WeaponId));
}

// Anchored to the top of `parent`, `y` below it.
eng::RectNode* Top(eng::RectNode* rect, float x, float y) {
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetAnchoredPosition({x, -y});
    return rect;
}
eng::RectNode* RectOf(eng::Component* c) { return c->Owner().GetComp<eng::RectNode>(); }
eng::Label* TextAt(std::string_view name, eng::SceneObject* parent, float x, float y, eng::Vec2 size, int font,
                   bool rich = false) {
    eng::Label* label = HudWidgets::Text(name, parent, {0, 0}, size, font);
    Top(RectOf(label), x, y);
    label->SetRich(rich);
    return label;
}
eng::Button* ButtonAt(std::string_view name, eng::SceneObject* parent, float x, float y, std::string_view caption,
                      eng::Color color) {
    eng::Button* button = HudWidgets::Button(name, parent, {0, 0}, {200, 96}, caption, color);
    Top(RectOf(button), x, y);
    return button;
}
// A bar's track and its fill (pivot left, so a width change shortens it from the right).
eng::Image* BarAt(std::string_view name, eng::SceneObject* parent, float x, float y, eng::Color color) {
    eng::Image* track = HudWidgets::Picture(std::string(name) + "Track", parent, {0, 0},
                                            {EquipInfoPanel::kBarWidth, EquipInfoPanel::kBarHeight}, {0, 0, 0, 0.6f});
    Top(RectOf(track), x, y);
    eng::Image* fill = HudWidgets::Picture(name, &track->Owner(), {0, 0},
                                           {EquipInfoPanel::kBarWidth, EquipInfoPanel::kBarHeight}, color);
    eng::RectNode* rect = RectOf(fill);
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    return fill;
}

}  // namespace

// --- layout ---------------------------------------------------------------------------

EquipInfoPanel* EquipInfoPanel::Build(eng::SceneObject& panel) {
    if (!panel.GetComp<eng::RectNode>()) panel.AddComp<eng::RectNode>()->Stretch();
    // Child 0: a tap anywhere outside the window closes the panel.
    eng::RectNode* shade = HudWidgets::Node("Btn_close", &panel, {0, 0}, {0, 0});
    shade->Stretch();
    shade->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0.7f});
    auto* close = shade->Owner().AddComp<eng::Button>();
    // Child 1: the window, sized by the variant.
    eng::RectNode* windowRect = HudWidgets::Node("Window", &panel, {0, 0}, kFullSize);
    eng::SceneObject* w = &windowRect->Owner();
    w->AddComp<eng::Image>()->SetColor({0.12f, 0.15f, 0.22f, 0.98f});

    auto* p = panel.AddComp<EquipInfoPanel>();
    p->img_qualityBg = HudWidgets::Picture("img_qualityBg", w, {0, 0}, {kFullSize.x, 230});
    Top(RectOf(p->img_qualityBg.Get()), 0, 115);
    p->img_equipBg = HudWidgets::Picture("img_equipBg", w, {0, 0}, {190, 190});
    Top(RectOf(p->img_equipBg.Get()), -320, 130);
    p->img_equipIcon = HudWidgets::Picture("img_equipIcon", &p->img_equipBg->Owner(), {0, 0}, {150, 150});
    p->trans_quaImg = HudWidgets::Picture("trans_quaImg", w, {0, 0}, {56, 56});
    Top(RectOf(p->trans_quaImg.Get()), -245, 55);
    p->img_quaUp = HudWidgets::Picture("img_quaUp", &p->trans_quaImg->Owner(), {0, 0}, {40, 40});
    p->text_equipName = TextAt("text_equipName", w, 90, 60, {580, 60}, 44);
    p->text_qualityDes = TextAt("text_qualityDes", w, 90, 120, {580, 44}, 32);
    p->text_Level = TextAt("text_Level", w, 90, 175, {580, 48}, 34, true);

    // This icon and the next share one position; refreshView shows the first for ValueType 2 and
    // the second for ValueType 1.
    p->img1 = &HudWidgets::Picture("img1", w, {0, 0}, {44, 44}, {0.9f, 0.3f, 0.3f, 1})->Owner();
    Top(p->img1->GetComp<eng::RectNode>(), -380, 270);
    p->img2 = &HudWidgets::Picture("img2", w, {0, 0}, {44, 44}, {0.95f, 0.75f, 0.2f, 1})->Owner();
    Top(p->img2->GetComp<eng::RectNode>(), -380, 270);
    p->text_Value = TextAt("text_Value", w, -150, 270, {400, 48}, 36, true);
    p->text_equipDes = TextAt("text_equipDes", w, 0, 340, {860, 80}, 28);
    p->text_equipDes->SetWrap(true);

    // The skill list: one row per tier, a dot and the text two levels below the row.
    eng::RectNode* content = HudWidgets::Node("skillContent", w, {0, 0}, {860, 100});
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    // With the pivot at the top, a change of height extends the list downwards and its first row
    // stays in place.
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, -(kSkillTop + 150)});
    p->skillContent = content;
    const eng::Color tiers[5] = {UIConst::Superior, UIConst::Excellent, UIConst::Outstanding, UIConst::Epic,
                                 UIConst::Legend};
    for (int i = 0; i < 5; ++i) {
        // The nesting here is relied on later: refreshView hides a row through its dot's parent,
        // and FitSkillInfosView climbs from the text to its box and then to the row. An extra node
        // in between would make them act on the wrong object.
        eng::RectNode* row = HudWidgets::Node(fmt::format("Skill{}", i), &content->Owner(), {0, 0}, {860, 40});
        row->SetAnchors({0.5f, 1}, {0.5f, 1});
        row->SetPivot({0.5f, 1});
        p->Skills[std::size_t(i)] = HudWidgets::Picture("Dot", &row->Owner(), {0, 0}, {28, 28}, tiers[i]);
        eng::RectNode* dot = RectOf(p->Skills[std::size_t(i)].Get());
        dot->SetAnchors({0, 1}, {0, 1});
        dot->SetAnchoredPosition({40, -20});
        eng::RectNode* box = HudWidgets::Node("TextBox", &row->Owner(), {0, 0}, {kSkillTextWidth, 32});
        box->SetAnchors({0, 1}, {0, 1});
        box->SetPivot({0, 1});
        box->SetAnchoredPosition({80, -4});
        eng::Label* text = HudWidgets::Text("TextInfo", &box->Owner(), {0, 0}, {kSkillTextWidth, 32}, 26);
        eng::RectNode* textRect = RectOf(text);
        textRect->SetAnchors({0, 1}, {0, 1});
        textRect->SetPivot({0, 1});
        textRect->SetAnchoredPosition({0, 0});
        text->SetRich(true);
        text->SetWrap(true);
        text->SetAlignment(eng::TextAnchor::UpperLeft);
        p->TextInfos[std::size_t(i)] = text;
    }

    // The cost area and its stand-in at the highest level.
    eng::RectNode* cost = HudWidgets::Node("tran_useRoot", w, {0, 0}, {860, 130});
    Top(cost, 0, 1010);
    p->tran_useRoot = &cost->Owner();
    eng::SceneObject* c = p->tran_useRoot.Get();
    Top(RectOf(HudWidgets::Picture("img_coinIcon", c, {0, 0}, {48, 48}, {0.95f, 0.8f, 0.2f, 1})), -380, 40);
    p->text_needCoin = TextAt("text_needCoin", c, -200, 40, {280, 44}, 30, true);
    p->img_coinBar = BarAt("img_coinBar", c, -220, 95, {0.95f, 0.8f, 0.2f, 1});
    p->img_drawingIcon = HudWidgets::Picture("img_drawingIcon", c, {0, 0}, {48, 48});
    Top(RectOf(p->img_drawingIcon.Get()), 80, 40);
    p->text_needDrawings = TextAt("text_needDrawings", c, 250, 40, {280, 44}, 30, true);
    p->img_drBar = BarAt("img_drBar", c, 230, 95, {0.3f, 0.7f, 1, 1});
    p->text_MaxLevelTip = TextAt("text_MaxLevelTip", w, 0, 1060, {860, 50}, 30);
    p->text_MaxLevelTip->SetText(MultilingualManager::GetValue(1040));
    p->text_MaxLevelTip->Owner().SetActive(false);

    const eng::Color blue{0.25f, 0.55f, 0.95f, 1}, green{0.3f, 0.75f, 0.35f, 1}, grey{0.45f, 0.45f, 0.5f, 1};
    p->btn_res = ButtonAt("btn_res", w, -330, 1160, "Reset", grey);
    p->btn_use = ButtonAt("btn_use", w, -110, 1160, MultilingualManager::GetValue(744), blue);
    p->btn_upgrade = ButtonAt("btn_upgrade", w, 110, 1160, "Lv +1", green);
    p->btn_OCUpgrade = ButtonAt("btn_OCUpgrade", w, 330, 1160, "Lv Max", green);
    // It overlaps the middle buttons of the same row, which works because no opening shows it
    // together with them: the full panel hides it, and the shop preview hides the others.
    p->btn_buy = ButtonAt("btn_buy", w, 0, 1160, "Buy", green);
    HudWidgets::Text("Price", &p->btn_buy->Owner(), {0, -70}, {200, 40}, 30);  // child 1: the price
    p->closeTip = TextAt("closeTip", w, 0, 1280, {860, 40}, 26, false);
    p->closeTip->SetText("Tap outside to close");

    // The upgrade glows, shown while they play.
    for (int i = 0; i < 2; ++i) {
        eng::RectNode* fx = HudWidgets::Node(fmt::format("Fx{}", i), &p->img_equipBg->Owner(), {0, 0}, {10, 10});
        auto* ps = fx->Owner().AddComp<eng::ParticleSystem>();
        ps->SetDuration(0.6f);
        ps->SetColor(i == 0 ? eng::Color{1, 0.9f, 0.4f, 1} : eng::Color{0.5f, 0.9f, 1, 1});
        p->Fxs.emplace_back(ps);
        // Off until PlayFxs; StopFxs switches them off again at each opening and closing.
        fx->Owner().SetActive(false);
    }
    close->OnClickEvent().AddListener([p] { p->ClosePanel(); });
    return p;
}

void EquipInfoPanel::OnCreate() {
    RegisterMethod(kRefreshMethod, [this] { WaitForRefresh(); });
}

void EquipInfoPanel::OnFirstFrame() {
    if (LobbyUIController* hub = Hub(); hub && closeTip) hub->ClickTipAnimation(closeTip->GetTransform(), 1);
}

void EquipInfoPanel::OpenFrom(const eng::Ref<EquipItem>& cell, const eng::Ref<eng::Button>& button) {
    auto* panel = LobbyUIController::FieldComp<EquipInfoPanel>(&LobbyUIController::EquipInfoPanel);
    if (!panel || !cell || !button) return;
    button->SetInteractable(false);
    // The Action argument picks the view-only overload, so a panel opened from such a cell offers
    // no upgrade, wear or purchase.
    panel->OpenPanel(*cell, Action(nullptr));
    // Set after OpenPanel because Open clears closeWatch_. Set before, it would be lost and the
    // tapped button would stay disabled after the panel closes.
    panel->closeWatch_ = [button] {
        if (button) button->SetInteractable(true);
    };
}

void EquipInfoPanel::OpenOnTap(EquipItem& cell, const eng::Ref<eng::Button>& button) {
    if (!button) return;
    // Replaces earlier listeners, so calling this again for a reused cell doesn't make one tap
    // open the panel several times.
    button->OnClickEvent().RemoveAllListeners();
    button->OnClickEvent().AddListener([self = eng::Ref<EquipItem>(&cell), button] { OpenFrom(self, button); });
}

// --- what the panel reads of a cell ---------------------------------------------------

int32_t EquipInfoPanel::CellLevel(const EquipItem& cell) { return LevelOf(cell); }
bool EquipInfoPanel::CellWorn(const EquipItem& cell) { return WornOf(cell); }

int32_t EquipInfoPanel::CellSlot(const EquipItem& cell) {
    const auto* gear = GearRow(cell);
    // 0 means that the slot is unknown because the gear row is missing.
    return gear ? gear->Type : 0;
}

int32_t EquipInfoPanel::CellCap(const EquipItem& cell) { return CapOf(cell); }

// --- texts ----------------------------------------------------------------------------

std::string EquipInfoPanel::CostText(int32_t owned, int32_t need, bool shortForm) {
    // The short form changes only how the owned amount is written; the comparison uses the exact
    // numbers. Owning 5 of 20 gives "5/20" with the 5 in red and a second colour tag turning the
    // rest white. With enough owned, the text carries no tags.
    const std::string have = shortForm ? PlayerData::GetValueShowText(owned) : std::to_string(owned);
    if (owned < need) return "<color=#FF0000>" + have + "<color=#FFFFFF>/" + std::to_string(need);
    return have + "/" + std::to_string(need);
}

float EquipInfoPanel::BarWidth(int32_t owned, int32_t need) {
    // A cost of 0 is met by anything.
    if (need <= 0 || owned >= need) return kBarWidth;
    // Reached only when need is above owned and above 0, so the division is defined and the result
    // stays below the full width. Owning 30 of 120 gives a quarter of the bar, and a negative
    // amount gives 0.
    return kBarWidth * float(std::max(owned, 0)) / float(need);
}

std::string EquipInfoPanel::LevelText(int32_t level, int32_t cap) {
    return "Lv.<color=#55FF00>" + std::to_string(level) + "<color=#FFFFFF>/" + std::to_string(cap);
}

std::string EquipInfoPanel::SkillText(const std::string& desc, bool unlocked) {
    if (unlocked) return desc;
    // The description's own colours are stripped first, since a colour tag inside it would
    // override the dark tint put in front.
    return "<color=#314148>" + ZarnAlgo::RemoveRichTextColor(desc, true);
}

// --- opening and closing --------------------------------------------------------------

void EquipInfoPanel::Listen(const eng::Ref<eng::Button>& button, void (EquipInfoPanel::*act)(), bool disable) {
    if (!button) return;
    // The OpenPanel overloads call this on each opening, so the old listener has to go first;
    // otherwise one tap would run the handler once for every time the panel was opened.
    button->OnClickEvent().RemoveAllListeners();
    const eng::Ref<EquipInfoPanel> self(this);
    button->OnClickEvent().AddListener([self, button, act, disable] {
        if (!self || !button) return;
        // Disabled from the tap on, so the click animation and the request behind it can't be
        // started twice. Whoever passes disable as true must see that the button is enabled again
        // on the paths that leave it in use.
        if (disable) button->SetInteractable(false);
        const auto run = [self, act] {
            if (self) ((*self).*act)();
        };
        if (LobbyUIController* hub = Hub())
            hub->ClickAni(button->GetTransform(), run);
        else
            run();
    });
}

void EquipInfoPanel::Open(EquipItem& cell, Variant variant) {
    // A watch belongs to a single opening, so it must not carry over to the next cell.
    closeWatch_ = nullptr;
    eng::SceneObject* window = Owner().Child(1);
    if (auto* rect = window ? window->GetComp<eng::RectNode>() : nullptr)
        rect->SetSizeDelta(variant == Variant::ViewOnly ? kViewOnlySize : kFullSize);
    if (window)
        UIConst::PopupAni(window->GetTransform(), [variant] {
            // Only the full panel moves the equipment guide on, and only after the pop-up
            // animation has finished.
            if (variant == Variant::Full) GuideManager::GuideStepAction(kGuide, 2);
        });
    StopFxs();
    // refreshView and the button handlers all work on this reference, so it has to be set before
    // any of them runs.
    OpenEquip = &cell;
    Owner().SetActive(true);
    if (img_qualityBg) img_qualityBg->SetColor(UIConst::GetQualityColor(int(cell.QualityType)));
    if (img_equipBg && cell.img_equipIconBg) {
        img_equipBg->SetSprite(cell.img_equipIconBg->GetSprite());
        img_equipBg->SetColor(cell.img_equipIconBg->GetColor());
    }
    if (img_equipIcon && cell.img_equipIcon) img_equipIcon->SetSprite(cell.img_equipIcon->GetSprite());
}

void EquipInfoPanel::OpenPanel(EquipItem& equipItem) {
    // 0 lets ClosePanel refresh the red dot itself. TakeOff and the replacing branch of Wear set
    // it to 1, because their flights refresh the dot on landing.
    isReplace = 0;
    if (btn_use && btn_use->Owner().Child(0))
        if (auto* label = btn_use->Owner().Child(0)->GetComp<eng::Label>())
            label->SetText(MultilingualManager::GetValue(WornOf(equipItem) ? 819 : 744));
    for (const auto& b : {btn_use, btn_upgrade, btn_OCUpgrade})
        if (b) b->Owner().SetActive(true);
    Listen(btn_use, &EquipInfoPanel::btnUseEvent);
    Listen(btn_upgrade, &EquipInfoPanel::btnUpgradeEvent);
    Listen(btn_OCUpgrade, &EquipInfoPanel::btnOCUpgradeEvent);
    // Not disabled by the tap, because btnResEvent only opens another panel and nothing would
    // enable the button again.
    Listen(btn_res, &EquipInfoPanel::btnResEvent, false);
    // A level 1 item has no levels to refund, so the reset is offered from level 2 on.
    if (btn_res) btn_res->Owner().SetActive(LevelOf(equipItem) > 1);
    if (btn_buy) btn_buy->Owner().SetActive(false);
    // The number of rows in the level table is taken as the highest level of all. This is apart
    // from the cell's own cap, which leaves the upgrade buttons visible and is tested when they
    // are tapped.
    const bool top = LevelOf(equipItem) == Template::static_upgrade_level::Tables.Count();
    if (btn_upgrade && top) btn_upgrade->Owner().SetActive(false);
    if (btn_OCUpgrade && top) btn_OCUpgrade->Owner().SetActive(false);
    if (tran_useRoot) tran_useRoot->SetActive(!top);
    if (text_MaxLevelTip) text_MaxLevelTip->Owner().SetActive(top);
    // Open comes before refreshView for two reasons: refreshView returns at once without
    // OpenEquip, and it tests whether skill rows are active in the hierarchy. Under a hidden
    // panel, unlocked skills would be written as locked and no row would be measured.
    Open(equipItem, Variant::Full);
    refreshView();
}

void EquipInfoPanel::OpenPanel(EquipItem& equipItem, int32_t orderId, Action action) {
    // Kept for btnBuyEvent, which looks the product up again when the button is tapped.
    shopItemOrderId = orderId;
    for (const auto& b : {btn_use, btn_upgrade, btn_OCUpgrade, btn_res})
        if (b) b->Owner().SetActive(false);
    if (btn_buy) btn_buy->Owner().SetActive(true);
    if (tran_useRoot) tran_useRoot->SetActive(false);
    if (const auto* row = Template::static_product_data::GetTable(orderId); row && btn_buy) {
        // The price is in the currency the row names: 3 coins, 2 gems.
        const int32_t owned = row->CostId == 3 ? PlayerData::Coin : PlayerData::Gem;
        if (eng::SceneObject* price = btn_buy->Owner().Child(1))
            if (auto* label = price->GetComp<eng::Label>()) {
                label->SetText(std::to_string(row->CostNum));
                // The price is red when the player owns less than it and white otherwise, so the
                // colour left by an earlier product is overwritten in both cases.
                label->SetColor(owned < row->CostNum ? eng::Color{1, 0, 0, 1} : eng::kWhite);
            }
    }
    Listen(btn_buy, &EquipInfoPanel::btnBuyEvent);
    Open(equipItem, Variant::Shop);
    refreshView();
    if (action) action();
}

void EquipInfoPanel::OpenPanel(EquipItem& equipItem, Action action) {
    for (const auto& b : {btn_use, btn_upgrade, btn_OCUpgrade, btn_res, btn_buy})
        if (b) b->Owner().SetActive(false);
    if (tran_useRoot) tran_useRoot->SetActive(false);
    Open(equipItem, Variant::ViewOnly);
    refreshView();
    if (action) action();
}

void EquipInfoPanel::ClosePanel() {
    // While a taken-off item is still in flight the slots aren't settled, so the refresh is left
    // to the landing.
    if (isReplace == 0) RedDot();
    Sound(33);
    StopFxs();
    Owner().SetActive(false);
    // btnUseEvent ends by closing the panel and doesn't enable its button, so that happens here
    // for the next opening.
    if (btn_use) btn_use->SetInteractable(true);
    // The watch is taken out before it is called, so it runs at most once and may itself open the
    // panel again without its new watch being wiped.
    if (auto watch = std::exchange(closeWatch_, nullptr)) watch();
}

// --- the view -------------------------------------------------------------------------

void EquipInfoPanel::refreshView() {
    EquipItem* item = OpenEquip.Get();
    if (!item) return;
    const auto* gear = GearRow(*item);
    const int32_t slot = gear ? gear->Type : 0;
    const int32_t quality = int(item->QualityType);
    const int32_t level = LevelOf(*item);
    if (!gear) GameDebug::LogError("equipment panel: no gear row for " + item->WeaponId);

    // Without a gear row the panel still opens: the raw WeaponId stands in for the name, the
    // description is empty and every skill row is hidden through its 0 id.
    if (text_equipName) text_equipName->SetText(gear ? Localised(gear->Name) : item->WeaponId);
    if (text_equipDes) text_equipDes->SetText(gear ? Localised(gear->Desc) : std::string());
    if (img1) img1->SetActive(item->ValueType == 2);
    if (img2) img2->SetActive(item->ValueType == 1);
    if (text_Value) text_Value->SetText(fmt::format("+{}", item->Value));
    const auto* upgrade =
        Template::static_upgrade_data::GetTable(TabGet::Get_static_upgrade_data_ORDERID(slot, quality));
    if (text_qualityDes) text_qualityDes->SetText(upgrade ? Localised(upgrade->QualityDesc) : std::string());
    if (text_Level) text_Level->SetText(LevelText(level, CellCap(*item)));
    if (trans_quaImg) {
        trans_quaImg->SetSprite(UIConst::GetQualityTypeSpriteBg(3, quality));
        // The last digit of the quality is the step within a tier. Quality 32 shows the badge with
        // the numeral for 2, and 30 hides the badge because there is no step to show.
        trans_quaImg->Owner().SetActive(quality % 10 != 0);
    }
    if (img_quaUp) img_quaUp->SetSprite(UIConst::GetRomanNumeral(quality % 10));

    // Ordered from the lowest tier to the highest, to match kSkillThreshold and the rows made in
    // Build. An id of 0 means that the gear has no skill in that tier.
    const int32_t ids[5] = {gear ? gear->GreenSkill : 0, gear ? gear->BlueSkill : 0, gear ? gear->PurpleSkill : 0,
                            gear ? gear->GoldSkill : 0, gear ? gear->RedSkill : 0};
    const LobbyUIController* hub = Hub();
    for (std::size_t i = 0; i < 5; ++i) {
        eng::Image* dot = Skills[i].Get();
        eng::Label* text = TextInfos[i].Get();
        if (!dot || !text) continue;
        if (eng::SceneObject* row = dot->Owner().Parent()) row->SetActive(ids[i] != 0);
        const bool reached = quality >= kSkillThreshold[i];
        if (hub) {
            const auto& sprites = reached ? hub->QualityDot : hub->QualityLock;
            // A sprite list shorter than the five rows leaves the remaining dots with their old
            // sprite; the tint below still marks them as reached or not.
            if (i < sprites.size()) dot->SetSprite(sprites[i]);
        }
        dot->SetColor(reached ? eng::kWhite : eng::Color{0.35f, 0.38f, 0.42f, 1});
        if (ids[i] == 0) continue;
        const auto* skill = Template::static_gearskill_data::GetTable(ids[i]);
        const std::string desc = skill ? Localised(skill->SkillDesc) : std::string();
        text->SetText(SkillText(desc, reached && dot->Owner().ActiveInHierarchy()));
    }
    // Measured after the texts are written, because the row heights come from the line counts.
    FitSkillInfosView();

    // The row of the present level holds the price of the next one, so a level 3 item reads row 3.
    // The amounts are kept in needCoin and needDrawings, which the upgrade handlers test; with no
    // row both are 0.
    const auto* paper = Template::static_gear_paper::GetTable(level);
    needCoin = paper ? paper->Gold : 0;
    needDrawings = paper ? paper->Amount : 0;
    const int32_t drawings = PlayerData::PropsData ? PlayerData::PropsData->GetDrawingsNumber(::EquipType(slot)) : 0;
    if (text_needCoin) text_needCoin->SetText(CostText(PlayerData::Coin, needCoin, true));
    if (text_needDrawings) text_needDrawings->SetText(CostText(drawings, needDrawings, false));
    if (img_drawingIcon) img_drawingIcon->SetSprite(UIConst::GetDrawingsSprite(slot));
    SetWidth(img_coinBar.Get(), BarWidth(PlayerData::Coin, needCoin), kBarHeight);
    SetWidth(img_drBar.Get(), BarWidth(drawings, needDrawings), kBarHeight);
}

void EquipInfoPanel::FitSkillInfosView() {
    if (!skillContent) return;
    for (const auto& text : TextInfos) {
        // Rows hidden for lack of a skill are skipped and keep the height they had.
        if (!text || !text->Owner().ActiveInHierarchy()) continue;
        const float lines = float(text->LineCount());
        SetHeight(&text->Owner(), lines * kSkillLine);
        eng::SceneObject* box = text->Owner().Parent();
        SetHeight(box, lines * kSkillLine);
        // The text box starts 4 below the top of its row, so the 8 added here leaves 4 above and 4
        // below the text. Two lines give twice kSkillLine plus 8.
        SetHeight(box ? box->Parent() : nullptr, lines * kSkillLine + 8);
    }
    // Two totals are kept: y moves on for visible rows only, so they close up over hidden ones,
    // while sum takes in every row.
    float sum = 0, y = 0;
    for (eng::SceneObject* row : skillContent->Owner().Children()) {
        const float h = HeightOf(row);
        sum += h;
        if (!row->ActiveSelf()) continue;
        if (auto* rect = row->GetComp<eng::RectNode>()) rect->SetAnchoredPosition({0, -y});
        y += h;
    }
    // The content's height therefore counts hidden rows too and can be greater than what the
    // visible rows fill.
    skillContent->SetSizeDelta({skillContent->SizeDelta().x, 100 + sum});
}

void EquipInfoPanel::PlayFxs() {
    for (const auto& fx : Fxs) {
        if (!fx) continue;
        fx->Owner().SetActive(true);
        fx->Play();
    }
}

void EquipInfoPanel::StopFxs() {
    for (const auto& fx : Fxs)
        if (fx) fx->Owner().SetActive(false);
}

void EquipInfoPanel::RefreshDeckEuipData(int32_t itemId, const EquipItem& data) {
    ::EquipView* view = View();
    if (!view) return;
    for (const auto& deck : view->ServiceDecks) {
        EquipItem* own = deck ? DeckCell(*deck) : nullptr;
        // A worn item can be shown twice, by the cell the panel was opened from and by the slot's
        // own cell. The slot's copy is matched by ItemId and redrawn; when the panel was opened
        // from the slot itself, the cell is already up to date and is skipped.
        if (own && own->ItemId == itemId && own != &data)
            own->InitData(data.ItemId, data.WeaponId, WornOf(data), LevelOf(data), int(data.QualityType), false);
    }
}

int32_t EquipInfoPanel::DrawingsGetItemId(int32_t equipType) {
    // Slot 3 gives item 7. Other slots give 0 here, unlike DemotionPanel::DrawingsItemId, which
    // falls back to 6; the result goes into the analytics calls.
    return equipType >= 2 && equipType <= 6 ? equipType + 4 : 0;
}

void EquipInfoPanel::WaitForRefresh() { RedDot(); }

void EquipInfoPanel::Overlay(bool open) {
    LobbyUIController* hub = Hub();
    if (!hub || !hub->LoadingPanel) return;
    if (open)
        hub->LoadingPanel->OpenPanel(true);
    else
        hub->LoadingPanel->ClosePanel();
}

void EquipInfoPanel::Attributes() {
    if (PlayerData* player = GameData::PlayerData.get()) player->UpdataAttributeData();
}

// --- upgrades -------------------------------------------------------------------------

void EquipInfoPanel::UpgradeFailed(const eng::Ref<eng::Button>& button) {
    // Nothing local was changed before the reply, so a failed upgrade only has to close the
    // overlay and free the button.
    Overlay(false);
    if (button) button->SetInteractable(true);
}

void EquipInfoPanel::ApplyUpgrade(int32_t level) {
    EquipItem* item = OpenEquip.Get();
    if (!item) return;
    CellUpgrade(*item, level);
}

void EquipInfoPanel::btnUpgradeEvent() {
    EquipItem* item = OpenEquip.Get();
    if (!item) return;
    const int32_t next = LevelOf(*item) + 1;
    const int32_t slot = CellSlot(*item);
    // At the cell's cap the next level is above it: with level 20 and cap 20, next is 21, so the
    // player gets the same text as the highest-level notice and no request is sent.
    if (CellCap(*item) < next) {
        if (btn_upgrade) btn_upgrade->SetInteractable(true);
        Tip(1040);
        return;
    }
    const int32_t drawings = PlayerData::PropsData ? PlayerData::PropsData->GetDrawingsNumber(::EquipType(slot)) : 0;
    // Tests the costs that refreshView stored last, so the panel must have been refreshed since
    // the item's level last changed.
    if (PlayerData::Coin < needCoin || drawings < needDrawings) {
        Tip(1019);
        if (btn_upgrade) btn_upgrade->SetInteractable(true);
        return;
    }
    Overlay(true);
    const eng::Ref<EquipInfoPanel> self(this);
    const eng::Ref<EquipItem> cell(item);
    // Copied now, because refreshView overwrites needCoin and needDrawings with the price of the
    // following level before the panel is done with the reply.
    const int32_t paidCoin = needCoin, paidDrawings = needDrawings;
    AccountManager::Instance()->ItemUpgrade(
        item->ItemId, 1,
        [self, cell, next, slot, paidCoin, paidDrawings] {
            Overlay(false);
            if (!self) return;
            if (self->btn_upgrade) self->btn_upgrade->SetInteractable(true);
            Tip(1103);
            GuideManager::GuideStepAction(kGuide, 3);
            self->PlayFxs();
            // The cell may have been destroyed while the request was out. The player still sees
            // the success tip and the glow, but there is no cell left to redraw.
            if (!cell) return;
            self->ApplyUpgrade(next);
            int32_t left = 0;
            if (PlayerData::PropsData) {
                // The level and the blueprints must both change before refreshView below, which
                // reads them for the new price, texts and bars. Coins aren't changed in this
                // callback; their balance is read as it stands.
                PlayerData::PropsData->changeDrawings(::EquipType(slot), -paidDrawings);
                left = PlayerData::PropsData->GetDrawingsNumber(::EquipType(slot));
            }
            PlayerData::UseGetGameCoin("gt_cost_res", "coin", "10032", "3", std::to_string(paidCoin),
                                       std::to_string(PlayerData::Coin));
            PlayerData::UseGetProps("item_consume", "1", std::to_string(DrawingsGetItemId(slot)), "10",
                                    std::to_string(paidDrawings), std::to_string(left), "40032");
            RefreshTop();
            self->refreshView();
            // An item in the bag doesn't count towards the worn gear, so only a worn one calls for
            // the attributes to be updated.
            if (WornOf(*cell)) Attributes();
            RefreshDeckEuipData(cell->ItemId, *cell);
            RedDot();
        },
        [self] {
            if (self) self->UpgradeFailed(self->btn_upgrade);
        });
}

void EquipInfoPanel::btnOCUpgradeEvent() {
    EquipItem* item = OpenEquip.Get();
    if (!item) return;
    const int32_t slot = CellSlot(*item);
    const int32_t drawings = PlayerData::PropsData ? PlayerData::PropsData->GetDrawingsNumber(::EquipType(slot)) : 0;
    // At the cap the tap just frees the button without a tip. Otherwise only the next level's
    // price is tested, so being able to pay for one level is enough; how far the item rises is
    // taken from the reply.
    const bool belowCap = LevelOf(*item) < CellCap(*item);
    if (!belowCap || PlayerData::Coin < needCoin || drawings < needDrawings) {
        if (belowCap) Tip(1019);
        if (btn_OCUpgrade) btn_OCUpgrade->SetInteractable(true);
        return;
    }
    Overlay(true);
    const eng::Ref<EquipInfoPanel> self(this);
    const eng::Ref<EquipItem> cell(item);
    AccountManager::Instance()->ItemUpgrade(
        item->ItemId, 2,
        [self, cell, slot] {
            Overlay(false);
            if (!self) return;
            if (self->btn_OCUpgrade) self->btn_OCUpgrade->SetInteractable(true);
            Tip(1103);
            // The reply's list mixes the upgraded item and the blueprints that are left, so each
            // entry is told apart by its id first and then by type and subtype.
            const auto& reply = AccountManager::Instance()->ItemUpgradeData;
            const auto body = reply ? reply->body : nullptr;
            if (body && body->backpack && cell) {
                for (const auto& entry : *body->backpack) {
                    if (!entry) continue;
                    if (entry->id == cell->ItemId) {
                        self->ApplyUpgrade(entry->lv);
                        continue;
                    }
                    // The slot's blueprints, as their new total.
                    if (entry->type != 3 || entry->subtype != slot || !PlayerData::PropsData) {
                        GameDebug::LogError(fmt::format("one-click upgrade: entry {} (type {}) is not this slot's "
                                                        "blueprints; left alone",
                                                        entry->id, entry->type));
                        continue;
                    }
                    const int32_t before = PlayerData::PropsData->GetDrawingsNumber(::EquipType(slot));
                    // The entry holds a new total while changeDrawings takes a difference. With 50
                    // before and 20 in the reply, the change is -30, and 30 used with 20 left is
                    // reported.
                    PlayerData::PropsData->changeDrawings(::EquipType(slot), entry->amount - before);
                    PlayerData::UseGetProps("item_consume", "1", std::to_string(DrawingsGetItemId(slot)), "10",
                                            std::to_string(before - entry->amount), std::to_string(entry->amount),
                                            "40032");
                }
            }
            PlayerData::UseGetGameCoin("gt_cost_res", "coin", "10032", "3",
                                       std::to_string(body ? std::abs(body->gold) : 0),
                                       std::to_string(PlayerData::Coin));
            self->PlayFxs();
            RefreshTop();
            self->refreshView();
            if (cell && WornOf(*cell)) Attributes();
            if (cell) RefreshDeckEuipData(cell->ItemId, *cell);
            RedDot();
        },
        [self] {
            if (self) self->UpgradeFailed(self->btn_OCUpgrade);
        });
}

void EquipInfoPanel::btnResEvent() {
    // The reset works on the same cell and has its own confirmation and request; when its reply
    // comes, DemotionPanel closes this panel if it is open.
    DemotionPanel::OpenInLobby(OpenEquip.Get());
}

// --- the shop preview -----------------------------------------------------------------

void EquipInfoPanel::btnBuyEvent() {
    const auto* row = Template::static_product_data::GetTable(shopItemOrderId);
    // The listener has already disabled the button, so a missing product row or cell has to enable
    // it again before returning.
    if (!row || !OpenEquip) {
        if (btn_buy) btn_buy->SetInteractable(true);
        return;
    }
    // Tested and paid in the currency the row names (3 coins, 2 gems).
    const bool coins = row->CostId == 3;
    if (!coins && row->CostId != 2)
        GameDebug::LogError(fmt::format("equipment shop: product {} costs item {}; taken as gems", row->OrderId,
                                        row->CostId));
    const int32_t owned = coins ? PlayerData::Coin : PlayerData::Gem;
    if (owned < row->CostNum) {
        if (btn_buy) btn_buy->SetInteractable(true);
        Owner().SetActive(false);
        if (auto* tip = LobbyUIController::FieldComp<BuyTipPanel>(&LobbyUIController::BuyTipPanel)) {
            // The tip is told the currency, 1 for coins or 2 for gems, and the shortfall: a price
            // of 300 with 120 owned asks for 180.
            tip->OpenPanel(BuyTipPanel::kShort, coins ? 1 : 2, row->CostNum - owned);
        }
        return;
    }
    const auto rewards = TabGet::Get_static_reward_data_ORDERIDs(row->CostId);
    const int32_t rewardRow = rewards.empty() ? 0 : rewards.front();
    const eng::Ref<EquipInfoPanel> self(this);
    // Copied into the callback because the panel's fields describe whatever is open when the reply
    // comes, which may be another product by then.
    const int32_t orderId = shopItemOrderId, cost = row->CostNum, productId = row->ProductId;
    const std::string gearId = OpenEquip->WeaponId;
    const int32_t quality = int(OpenEquip->QualityType);
    AccountManager::Instance()->BuyRandomItem(
        productId, "4",
        [self, coins, cost, orderId, gearId, quality, rewardRow] {
            if (!self) return;
            if (self->btn_buy) self->btn_buy->SetInteractable(true);
            self->Owner().SetActive(false);
            const auto& reply = AccountManager::Instance()->BuyRandomItemData;
            const auto onClose = [rewardRow] {
                const auto* reward = Template::static_reward_data::GetTable(rewardRow, false);
                if (!reward || reward->ItemId.empty() || reward->ItemId[0] != 'G') return;
                if (PlayerData::NoviceGuide[kGuide] != 0) return;
                LobbyUIController* hub = Hub();
                auto* unlock = LobbyUIController::FieldComp<UnLockTipPanel>(&LobbyUIController::UnLockTipPanel);
                if (hub && hub->DownBtns && unlock) unlock->SpecialOpenPanel(9, 9, hub->DownBtns->equipBtn, false, nullptr);
            };
            auto* pop = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
            if (pop && reply && reply->body && reply->body->reward) pop->OpenPanel(*reply->body->reward, 1, onClose);
            // A reference to the chosen balance, so the subtraction changes the player's data
            // directly. It comes before the report and RefreshTop, which both need the amount that
            // is left.
            int32_t& purse = coins ? PlayerData::Coin : PlayerData::Gem;
            purse -= cost;
            PlayerData::UseGetGameCoin("gt_cost_res", coins ? "coin" : "gem", "20038", gearId, std::to_string(cost),
                                       std::to_string(purse));
            RefreshTop();
            BuyTipPanel::SpendDailyProduct(orderId);
            RedDot();
            PlayerData::UseGetProps("item_get", "2", gearId, std::to_string(quality), "1", "1", "40037");
        },
        [self] {
            if (self && self->btn_buy) self->btn_buy->SetInteractable(true);
        });
}

// --- wearing and taking off -----------------------------------------------------------

namespace {

// One wear action: what it changed, so a refusal can put it back.
struct WearAction {
    // Set by a refusal, so that a flight still in the air changes nothing when it lands. The
    // request callbacks and the landing share one WearAction, as either may come first.
    bool failed = false;
    bool offReplied = false;  // a replace: the take-off was answered
    bool landed = false;      // a replace: the flight has landed
    std::function<void()> sendWear;
};

// Every worn slot shows exactly the worn record of its slot, as the records say.
void RebindFromRecords() {
    ::EquipView* view = View();
    PlayerData* player = GameData::PlayerData.get();
    if (!view || !player) return;
    for (std::size_t i = 0; i < view->ServiceDecks.size(); ++i) {
        ServiceDeck* deck = view->ServiceDecks[i].Get();
        if (!deck) continue;
        const int32_t slot = DeckSlot(*deck, int(i));
        std::shared_ptr<BackpackItemData> worn;
        // The search doesn't stop at a match, so with several worn records for a slot the last one
        // counts. Slot 1 takes no record here.
        for (const auto& record : player->backpackItemDatas)
            if (record && int(record->EquipType) == slot && record->Status == kWorn && slot != 1) worn = record;
        EquipItem* own = DeckCell(*deck);
        if (worn && own) {
            // The slot's cell is filled from the record and not from what it showed before, so
            // leftovers of a refused change are replaced. Callers must therefore correct the
            // records' Status before calling this.
            own->InitData(worn->ItemId, worn->NameId, true, worn->Level, int(worn->QualityType), false);
            own->Owner().SetActive(true);
            deck->BindEquip = own;
        } else {
            HideOwn(*deck);
            deck->BindEquip = nullptr;
        }
    }
    // The bag list, attributes and red dot follow once all slots are settled, so they don't see a
    // mix of old and new bindings.
    view->RefreshEquipItems(view->sortIndex, nullptr);
    Attributes();
    view->CanEquip();
    RedDot();
}

void SetStatus(int32_t itemId, int status) {
    if (auto record = Record(itemId)) record->Status = status;
}

// A copy of the slot's bound cell flies off to the view's end position;
// `land` runs on arrival with the copy (destroyed right after).
void FlyOff(ServiceDeck& deck, std::function<void(EquipItem&)> land) {
    ::EquipView* view = View();
    EquipItem* bound = deck.BindEquip.Get();
    // The slot must still be bound when this is called; with nothing bound there is nothing to
    // copy, and land isn't called.
    if (!view || !bound) return;
    EquipItem* copy = EquipItem::Make(view->equipItemPre, deck.Owner());
    if (!copy) return;
    copy->GetTransform().SetLocalPosition({0, 0, 0});
    copy->InitData(bound->ItemId, bound->WeaponId, WornOf(*bound), LevelOf(*bound), int(bound->QualityType), false);
    copy->setBtnClick(false);
    // Made under the slot so that it starts there, then moved under the view, because the flight's
    // end position is given in the view's local space.
    copy->Owner().SetParent(&view->Owner(), true);
    auto* fade = copy->Owner().AddComp<eng::FadeGroup>();
    eng::TransformTweens::Scale(copy->GetTransform(), 0.8f, EquipInfoPanel::kFlightSeconds);
    const eng::Ref<eng::FadeGroup> fadeRef(fade);
    // The fade takes its own 0.4 s and isn't tied to kFlightSeconds. It lives with the copy, so it
    // stops if the copy is destroyed early, and the weakly checked reference covers a lost fade
    // group.
    eng::Tweens::Value(1, 0, 0.4f, [fadeRef](float a) {
        if (fadeRef) fadeRef->SetAlpha(a);
    })->LiveWith(copy->Owner());
    // The slot's cell is hidden for the flight, so the item isn't seen in the slot and in the air
    // at once.
    if (EquipItem* own = DeckCell(deck)) own->Owner().SetActive(false);
    const eng::Ref<EquipItem> copyRef(copy);
    eng::TransformTweens::MoveLocal(copy->GetTransform(), EndPosOf(*view), EquipInfoPanel::kFlightSeconds)
        ->LiveWith(copy->Owner())
        .WhenDone([copyRef, fadeRef, land = std::move(land)] {
            if (!copyRef) return;
            if (fadeRef) fadeRef->SetAlpha(1);
            land(*copyRef);
            eng::SceneObject::Destroy(&copyRef->Owner());
        });
}

std::vector<ServiceDeck*> DecksOf(int32_t slot) {
    // A list, because several decks may share a slot: TakeOff clears each of them, while Wear
    // fills the first. It is empty without a view.
    std::vector<ServiceDeck*> out;
    ::EquipView* view = View();
    if (!view) return out;
    for (std::size_t i = 0; i < view->ServiceDecks.size(); ++i)
        if (ServiceDeck* deck = view->ServiceDecks[i].Get(); deck && DeckSlot(*deck, int(i)) == slot)
            out.push_back(deck);
    return out;
}

void WearEvent(const EquipItem& cell, bool worn) {
    AnalysisManager::Instance()->Analysis("equipment_upgrade",
                                          {{"equipment_id", cell.WeaponId},
                                           {"level_int", std::to_string(GameData::level_int)},
                                           {"upgrade_type", "4"},
                                           {"after_level", std::to_string(LevelOf(cell))},
                                           {"after_quality", std::to_string(int(cell.QualityType))},
                                           {"is_use", worn ? "True" : "False"}});
}

}  // namespace

void EquipInfoPanel::TakeOff(EquipItem& cell) {
    // Tells ClosePanel to leave the red dot to the landing.
    isReplace = 1;
    const int32_t id = cell.ItemId;
    auto action = std::make_shared<WearAction>();
    const eng::Ref<EquipItem> cellRef(&cell);
    // The success callback is null because the local change below is already made by then; only a
    // refusal has work to do.
    AccountManager::Instance()->UpdateGearStatus(id, kStored, nullptr, [action, id, cellRef] {
        action->failed = true;
        SetStatus(id, kWorn);
        // The id is compared because InitData may have given the cell another item while the
        // request was out, and that item must not be marked as worn.
        if (cellRef && cellRef->ItemId == id) SetWorn(*cellRef, true);
        RebindFromRecords();
    });
    Sound(25);
    // The cell and the record change without waiting for the answer, so the panel can close at
    // once and the bag refresh on landing already finds the item stored.
    SetWorn(cell, false);
    SetStatus(id, kStored);
    const auto record = Record(id);
    for (ServiceDeck* deck : DecksOf(CellSlot(cell))) {
        const eng::Ref<ServiceDeck> deckRef(deck);
        FlyOff(*deck, [action, deckRef, record](EquipItem&) {
            // After a refusal RebindFromRecords has already put the item back in the slot, and
            // emptying it now would undo that.
            if (action->failed || !deckRef) return;
            if (EquipItem* own = DeckCell(*deckRef)) own->Owner().SetActive(false);
            deckRef->BindEquip = nullptr;
            Attributes();
            if (::EquipView* view = View()) view->RefreshEquipItems(view->sortIndex, record);
            RedDot();
        });
    }
}

void EquipInfoPanel::Wear(EquipItem& cell) {
    const int32_t id = cell.ItemId;
    // Set before anything is sent, so btnUseEvent can report the new state as soon as this
    // returns.
    SetWorn(cell, true);
    const auto decks = DecksOf(CellSlot(cell));
    // With no deck for the slot, the item is still sent and recorded as worn, but no slot is
    // filled.
    ServiceDeck* deck = decks.empty() ? nullptr : decks.front();
    const eng::Ref<EquipItem> cellRef(&cell);
    auto action = std::make_shared<WearAction>();
    // Puts the new item back in the bag; the records decide the rest. The
    // action holds this (through its wear request), so it sees the action weakly.
    const auto wearRefused = [weak = std::weak_ptr<WearAction>(action), id, cellRef] {
        // If the refusal follows a replacement, the old item's removal has been accepted and its
        // record stays stored, so the rebuild leaves the slot empty instead of bringing the old
        // item back.
        if (const auto action = weak.lock()) action->failed = true;
        SetStatus(id, kStored);
        if (cellRef && cellRef->ItemId == id) SetWorn(*cellRef, false);
        RebindFromRecords();
    };
    const auto fillSlot = [id, cellRef](ServiceDeck& d) {
        // The slot shows its own cell filled with a copy of the item's data, not the cell the
        // player tapped. Binding that same cell means a later FlyOff or replacement reads the new
        // item from it.
        d.BindEquip = DeckCell(d);
        SetStatus(id, kWorn);
        if (EquipItem* own = DeckCell(d); own && cellRef) {
            own->Owner().SetActive(true);
            own->InitData(cellRef->ItemId, cellRef->WeaponId, true, LevelOf(*cellRef), int(cellRef->QualityType), false);
        }
        DeckShownLine(d);
    };

    // A slot that already holds this same item isn't a replacement and goes through the plain
    // branch.
    if (deck && deck->BindEquip && deck->BindEquip->ItemId != id) {
        // Replace: the old item goes first; the new one once that is answered and the flight has landed.
        isReplace = 1;
        EquipItem* old = deck->BindEquip.Get();
        // Kept as a number because the old item sits in the slot's own cell, which fillSlot later
        // overwrites with the new item.
        const int32_t oldId = old->ItemId;
        const auto oldRecord = Record(oldId);
        Sound(25);
        // Sent by whichever comes second, the answer to the take-off or the landing. If the answer
        // comes first, offReplied is set and the landing sends; if the flight lands first, landed
        // is set and the answer sends. Each happens once, so the request goes out once.
        action->sendWear = [id, wearRefused] {
            AccountManager::Instance()->UpdateGearStatus(id, kWorn, nullptr, wearRefused);
        };
        AccountManager::Instance()->UpdateGearStatus(
            oldId, kStored,
            [action] {
                action->offReplied = true;
                if (action->landed && !action->failed) action->sendWear();
            },
            [action, id, oldId, cellRef] {
                action->failed = true;
                // The old item goes back to worn and the new one to stored, which also covers a
                // refusal that arrives after the landing has already marked the new one as worn.
                // The rebuild then shows the old item again.
                SetStatus(oldId, kWorn);
                SetStatus(id, kStored);
                if (cellRef && cellRef->ItemId == id) SetWorn(*cellRef, false);
                RebindFromRecords();
            });
        // Only the old record changes now; the new one becomes worn in fillSlot at the landing, so
        // for the length of the flight neither is worn.
        SetStatus(oldId, kStored);
        const eng::Ref<ServiceDeck> deckRef(deck);
        FlyOff(*deck, [action, deckRef, fillSlot, oldRecord](EquipItem&) {
            // A refused take-off ends the replacement here: the slot isn't filled and the wear
            // request isn't sent.
            if (action->failed || !deckRef) return;
            action->landed = true;
            Sound(26);
            fillSlot(*deckRef);
            if (::EquipView* view = View()) view->RefreshEquipItems(view->sortIndex, oldRecord);
            Attributes();
            RedDot();
            if (action->offReplied) action->sendWear();
        });
        // Unbound only after FlyOff, which copies the item and its worn flag from BindEquip and
        // would return without a flight if the slot were already empty.
        SetWorn(*old, false);
        deck->BindEquip = nullptr;
    } else {
        Sound(26);
        // Nothing has to leave the slot first, so the request goes out at once and the slot is
        // filled without a flight.
        AccountManager::Instance()->UpdateGearStatus(
            id, kWorn,
            [] {
                if (PlayerData::NoviceGuide[kGuide] == 0) GuideManager::GuideStepAction(kGuide, 4);
            },
            wearRefused);
        SetStatus(id, kWorn);
        if (deck) fillSlot(*deck);
        if (::EquipView* view = View()) view->RefreshEquipItems(view->sortIndex, nullptr);
        Attributes();
        // isReplace stays 0 in this branch, so ClosePanel refreshes the red dot at once and this
        // call does so again 0.1 s later.
        CallLater(kRefreshMethod, 0.1f);
    }
}

void EquipInfoPanel::btnUseEvent() {
    EquipItem* item = OpenEquip.Get();
    if (!item) return;
    // The cell's worn flag decides the direction, matching the caption that OpenPanel gave the
    // button.
    if (WornOf(*item))
        TakeOff(*item);
    else
        Wear(*item);
    // Read after TakeOff or Wear has switched the flag, so the event reports the new state, before
    // the server has confirmed it.
    WearEvent(*item, WornOf(*item));
    if (::EquipView* view = View()) view->CanEquip();
    // Closes without waiting for the answer; the request callbacks and the flight hold what they
    // need themselves and don't use the panel.
    ClosePanel();
}
