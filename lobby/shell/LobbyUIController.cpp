/*
 * Runs the lobby from one central object: it starts the screens in order, switches views, shows
 * the tip bubble, keeps the equipment tab's red dot and the GameGuide flag current, and turns
 * rewards into rows of cells. Screens are reached through references that may be empty, so they
 * are tested before use. Player state is shared through GameData::PlayerData, whose item and cell
 * lists are trimmed and sorted here. Drawing a reward can also write: two of the ShowRewardItem
 * overloads bring the local blueprint and bottle counts up to date.
 */
#include "lobby/shell/LobbyUIController.h"

#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_system_unlock.h"
#include "engine/res/App.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/Label.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/GuideMask.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/TipRwardFrame.h"
#include "lobby/shell/TopInfo.h"
#include "server/http/AccountManager.h"
#include "server/startup/LoadingScenes.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kTipSeconds = 2.0f;
constexpr float kShortTipSeconds = 1.25f;
constexpr float kPanelPoll = 0.4f;
// These are ids to look for in the login reply's systemUnlock list, not player levels.
constexpr int kEquipTabUnlock = 9;
constexpr int kHeroesUnlock = 10;

// Any missing link between the login data and the list counts as locked, so this can be asked
// before a login reply is there.
bool SystemUnlocked(int id) {
    const auto& login = AccountManager::Instance()->LoginData;
    if (!login || !login->body || !login->body->gameData || !login->body->gameData->systemUnlock) return false;
    const auto& ids = *login->body->gameData->systemUnlock;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Reads the panel's own switch, not the state of its parents; an empty reference counts as hidden.
bool Showing(const eng::Ref<eng::SceneObject>& panel) { return panel && panel->ActiveSelf(); }

// `format` with every "{0}" replaced by `value` (a text with stray braces stays as it is).
std::string FillFirst(std::string format, int value) {
    const std::string number = std::to_string(value);
    // The search goes on behind the inserted number, so the loop ends: "{0}/{0}" with 5 becomes
    // "5/5" in two passes.
    for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + number.size()))
        format.replace(at, 3, number);
    return format;
}

}  // namespace

void LobbyUIController::OnCreate() {
    // A second live hub is left alone: neither installed nor destroyed.
    if (!instance_) instance_ = this;
    // These strings are the keys that CallLater, CallRepeating and CancelCalls use, so a changed
    // name has to change in those calls too.
    RegisterMethod("ChackPanel", [this] { ChackPanel(); });
    RegisterMethod("CloseUnLockTip", [this] { CloseUnLockTip(); });
    RegisterMethod("OpenEventSystem", [this] { OpenEventSystem(); });
}

void LobbyUIController::OnFirstFrame() {
    if (arrivalTip_.empty()) return;
    // The exchange empties arrivalTip_ before the tip opens, so the text left for this scene is
    // used once.
    OpenOtherTip(std::exchange(arrivalTip_, std::string()), nullptr);
}

void LobbyUIController::OnQuit() { LoadingScenes::SendRunTime(); }

// LobbyCanvas::Build calls this once the references are set. The order counts: the sprites are
// handed over and the old cell lists cleared before cells are added, and the red dot is worked out
// only after the views are filled.
void LobbyUIController::StartUp() {
    // The overlay goes up first and blocks touches during the start; nothing in StartUp closes it,
    // so other code has to.
    if (LoadingPanel)
        LoadingPanel->OpenPanel(false);
    else
        GameDebug::LogError("lobby: no LoadingPanel");
    if (SoundManager::Instance) SoundManager::Instance->PlayBGM(2);
    // The time scale is global and may still be 0 from a pop-up or scene that stopped game time.
    eng::Time::SetScale(1);
    eng::InputHub::SetMultiTouch(false);
    eng::SceneObject* sceneCanvas = eng::SceneObject::Find("Canvas");
    eng::SceneObject* mask = sceneCanvas ? sceneCanvas->ChildByName("GuideMask") : nullptr;
    if (GuideMask* guide = mask ? mask->GetComp<GuideMask>() : nullptr)
        guide->Init();
    else
        GameDebug::LogError("lobby: no GuideMask under Canvas");
    UIConst::InitSprites(spriteQualityBg, spriteEquipTypeIcon, spriteEquipTypeIconBg, QualityDot, QualityLock,
                         Drawings);
    // GameData::PlayerData is static and outlives a scene, so cells listed during an earlier visit
    // are dropped before AddRoleItem and AddEquipItem run.
    if (PlayerData* player = GameData::PlayerData.get()) {
        player->AllRoles.clear();
        player->AllEquips.clear();
    }
    if (GrowthFundView) GrowthFundView->RefreshReward(false);
    if (TopInfos) {
        TopInfos->LoginRefreshTextInfo();
        TopInfos->RefreshTextInfo();
    }
    if (RoleView) RoleView->AddRoleItem();
    if (EquipView) EquipView->AddEquipItem();
    if (PlayerData* player = GameData::PlayerData.get()) player->UpdataAttributeData();
    if (RoleMapView) RoleMapView->InitMapRoleData();
    if (LobbyView) LobbyView->InitMapLevel();
    // With true, a possible hero merge lights the dot even while heroes are locked; OpenView and
    // RefreshEquipRedDot pass false.
    if (SystemUnlocked(kEquipTabUnlock)) SetEquipRedDot(EquipRedDot(true));
    eng::App::SetScreenSleep(false);
    // Starts without delay and repeats every 0.4 seconds until ChackPanel cancels it.
    CallRepeating("ChackPanel", 0, kPanelPoll);
}

// --- views ------------------------------------------------------------------------------

std::vector<eng::SceneObject*> LobbyUIController::ViewsInToggleOrder() const {
    // Some references hold the object and others a component. Both become a plain object pointer
    // here, and an empty one becomes null.
    auto of = [](const auto& ref) -> eng::SceneObject* {
        if constexpr (std::is_same_v<std::decay_t<decltype(ref)>, eng::Ref<eng::SceneObject>>)
            return ref.Get();
        else
            return ref ? &ref->Owner() : nullptr;
    };
    // Paired by position with kOrder in OpenView. A view inserted in only one of the two lists
    // would show the wrong screen, and a longer list here would read past the end of kOrder.
    return {of(LobbyView),        of(ShopView),       of(BaseView),           of(EquipView),
            of(RoleView),         of(TalentView),     of(EquipSyntheticView), of(RoleSyntheticView),
            of(AniSyntheticView), of(GrowthFundView), of(ChallengeView),      of(EliteView),
            of(MainTalentView),   of(MuseumView),     of(LayoutTreasureView), of(MonthlyCardsView),
            of(DailyDealView),    of(RoleMapView)};
}

// Leaves active only the view whose type matches. A type that kOrder does not hold hides every
// view, and an empty reference is skipped without shifting the pairs behind it.
void LobbyUIController::OpenView(ViewType viewType) {
    // An open reward tooltip would otherwise stay up over the new view.
    if (TipRwardFrame)
        if (auto* frame = TipRwardFrame->GetComp<::TipRwardFrame>()) frame->CloseFrame();
    // The views' values in the order they are toggled.
    static constexpr ViewType kOrder[] = {
        ViewType::Battle,      ViewType::Shop,      ViewType::Base,       ViewType::Equip,  ViewType::Role,
        ViewType::Function,    ViewType::EquipSyn,  ViewType::RoleSyn,    ViewType::AniSyn, ViewType::GrowthFund,
        ViewType::Challenge,   ViewType::Elite,     ViewType::MainTalent, ViewType::Museum, ViewType::LayoutTreasure,
        ViewType::MonthlyCard, ViewType::DailyDeal, ViewType::RoleMap};
    const std::vector<eng::SceneObject*> views = ViewsInToggleOrder();
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (views[i]) views[i]->SetActive(kOrder[i] == viewType);
    }
    // More than a query: EquipRedDot can reach CanEquip, which sets the dots on the equipment
    // cells as well.
    if (SystemUnlocked(kEquipTabUnlock)) SetEquipRedDot(EquipRedDot(false));
}

// --- press animation and tips -------------------------------------------------------------

void LobbyUIController::ClickAni(eng::Transform& trans, Action action) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(32);
    // The action is handed to the animation and not called here, so a caller must not count on it
    // having run when ClickAni returns.
    UIConst::PunchThen(trans, eng::Vec3(0.1f), 0.1f, std::move(action));
}

void LobbyUIController::ShowTip(const std::string& text, float seconds) {
    // Stored before the bubble is tested, so lastTip_ holds the last text asked for, even if it
    // was not shown.
    lastTip_ = text;
    if (!SystemLockTip) {
        GameDebug::LogError("lobby: no SystemLockTip for \"" + text + "\"");
        return;
    }
    // The label sits on the first child that BuildTip made. Without it the bubble still opens,
    // with the text unchanged.
    eng::SceneObject* holder = SystemLockTip->Child(0);
    if (eng::Label* label = holder ? holder->GetComp<eng::Label>() : nullptr) label->SetText(text);
    SystemLockTip->SetActive(true);
    UIConst::PopupAni(SystemLockTip->GetTransform(), nullptr);
    // Each tip schedules its own hide; an earlier one still pending hides the newer text.
    CallLater("CloseUnLockTip", seconds);
}

void LobbyUIController::OpenUnLockTip(int orderId) {
    const auto* row = Template::static_system_unlock::GetTable(orderId);
    if (!row) return;
    // UnlockTips is not passed to GetValue directly; TabGet first turns it into the id that the
    // text lookup takes.
    std::string text = MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(row->UnlockTips));
    // Level wins over Chapter: a row with Level 12 and Chapter 3 puts 12 into the text. With both
    // at 0 the text is shown as it is.
    if (row->Level != 0 || row->Chapter != 0)
        text = FillFirst(std::move(text), row->Level != 0 ? row->Level : row->Chapter);
    ShowTip(text, kTipSeconds);
}

// This overload does not ask whether a tip is already showing, so the new text replaces the old
// one at once.
void LobbyUIController::OpenOtherTip(int OrderId, Action act) {
    ShowTip(MultilingualManager::GetValue(OrderId), kTipSeconds);
    if (act) act();
}

void LobbyUIController::OpenOtherTip(const std::string& info, Action act) {
    // The whole call is dropped in this case, `act` included, so `act` must not hold work that has
    // to happen.
    if (OtherTipShowing()) return;
    ShowTip(info, kShortTipSeconds);
    if (act) act();
}

void LobbyUIController::CloseUnLockTip() {
    if (SystemLockTip) SystemLockTip->SetActive(false);
}

void LobbyUIController::ClickTipAnimation(eng::Transform& temp, int Type) {
    // Plain texts and rich-text labels are both labels here; the kind only picks the component.
    (void)Type;
    eng::Label* text = temp.Owner().GetComp<eng::Label>();
    if (!text) {
        GameDebug::LogError("blinking hint: no text on " + temp.Owner().Name());
        return;
    }
    // Fades to alpha 0 over 2 seconds along ClickTipAni and then starts over without end; nothing
    // here stops the loop.
    eng::UiTweens::Fade(*text, 0, 2.0f)->EasedBy(ClickTipAni).Looped(-1, eng::LoopMode::Restart);
}

// --- gear and heroes ------------------------------------------------------------------------

void LobbyUIController::CreateItem(const BackpackItemData& data) {
    // The weapon slot stands for heroes, so such a record goes to the hero list and any other type
    // to the equipment list. The view's current sort index is passed along, so the player's
    // sorting is kept.
    if (data.EquipType == ::EquipType::Weapon) {
        if (RoleView) RoleView->RefreshRoleItems(RoleView->sortIndex, nullptr);
    } else if (EquipView) {
        EquipView->RefreshEquipItems(EquipView->sortIndex, nullptr);
    }
}

namespace {

using Records = std::vector<std::shared_ptr<BackpackItemData>>;

// Removes the first record with this id and returns it, or null when there is none. The shared
// pointer is copied before the erase, so the record survives leaving the list.
std::shared_ptr<BackpackItemData> Take(Records& list, int32_t id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const auto& r) { return r && r->ItemId == id; });
    if (it == list.end()) return nullptr;
    std::shared_ptr<BackpackItemData> taken = *it;
    list.erase(it);
    return taken;
}

void ReportConsumed(const BackpackItemData& record, const char* itemType, const char* reason) {
    PlayerData::UseGetProps("item_consume", itemType, record.NameId,
                            std::to_string(static_cast<int>(record.QualityType)), "1", "0", reason);
}

}  // namespace

// A record can sit both in the common backpack and in the list of its kind and has to leave both.
// Only the kind's list decides whether it is reported, so an id that is not found there is passed
// over silently.
void LobbyUIController::RemoveEquips(const std::vector<int32_t>& ids) {
    PlayerData* player = GameData::PlayerData.get();
    if (!player) return;
    for (int32_t id : ids) {
        Take(player->backpackItemDatas, id);
        if (auto record = Take(player->AllEquipItemDatas, id)) ReportConsumed(*record, "2", "40032");
    }
}

void LobbyUIController::RemoveRoles(const std::vector<int32_t>& ids) {
    PlayerData* player = GameData::PlayerData.get();
    if (!player) return;
    for (int32_t id : ids) {
        if (auto record = Take(player->AllRoleItemDatas, id)) ReportConsumed(*record, "3", "40028");
        Take(player->backpackItemDatas, id);
    }
}

namespace {

// Sorts the references first and then moves the objects: sending each to the end in turn leaves
// the siblings in list order. std::sort is not stable, so cells with equal keys may change places.
template <class Cell, class Key>
void SortCells(std::vector<eng::Ref<Cell>>& cells, Key key, bool descending) {
    std::sort(cells.begin(), cells.end(), [&](const eng::Ref<Cell>& a, const eng::Ref<Cell>& b) {
        // Destroyed cells sort last.
        if (!a || !b) return bool(a) && !b;
        // The comparison stays strict in both directions, as std::sort demands: equal keys give
        // false either way.
        return descending ? key(*a) > key(*b) : key(*a) < key(*b);
    });
    for (const auto& cell : cells)
        if (cell) cell->Owner().SetAsLastSibling();
}

}  // namespace

// An itemType of 1 means the equipment cells, any other value the heroes. Sort types 1 and 2 order
// by level and quality, highest first; 3 orders equipment by slot, lowest first. Other sort types
// leave the order alone.
void LobbyUIController::SortEquipOrRole(int sortType, int itemType) {
    PlayerData* player = GameData::PlayerData.get();
    if (!player) return;
    if (itemType == 1) {
        auto& cells = player->AllEquips;
        if (sortType == 1)
            SortCells(
                cells, [](const EquipItem& e) { return e.level; }, true);
        if (sortType == 2)
            SortCells(
                cells, [](const EquipItem& e) { return e.QualityType; }, true);
        if (sortType == 3)
            SortCells(
                cells, [](const EquipItem& e) { return static_cast<int>(e.EquipType); }, false);
        return;
    }
    auto& cells = player->AllRoles;
    if (sortType == 1)
        SortCells(
            cells, [](const RoleItem& r) { return r.Level; }, true);
    if (sortType == 2)
        SortCells(
            cells, [](const RoleItem& r) { return static_cast<int>(r.QualityType); }, true);
}

// --- the equipment tab's red dot ------------------------------------------------------------

bool LobbyUIController::EquipRedDot(bool withoutHeroesCountsHeroMerge) {
    // Stops at the first true term: CanEquip also sets the cells' dots, so it
    // runs only when every term before it is false.
    ::RoleView* roles = RoleView.Get();
    ::EquipView* gear = EquipView.Get();
    // With heroes unlocked, a hero merge counts in any case, so the parameter has no effect in
    // this branch; the hero in use and the hero map can light the dot too.
    if (SystemUnlocked(kHeroesUnlock)) {
        RoleItem* inUse = PlayerData::NowUseRoleItem.Get();
        return (roles && roles->CanSyn()) || (gear && gear->GetCanUp()) || (gear && gear->CanSyn()) ||
               (gear && gear->CanEquip()) || (inUse && inUse->CanUpgrade()) ||
               (RoleMapView && RoleMapView->IsHaveLockGet());
    }
    // With heroes locked, only the parameter decides whether a hero merge counts.
    return (withoutHeroesCountsHeroMerge && roles && roles->CanSyn()) || (gear && gear->GetCanUp()) ||
           (gear && gear->CanSyn()) || (gear && gear->CanEquip());
}

void LobbyUIController::SetEquipRedDot(bool on) {
    if (DownBtns) DownBtns->SetRedDotActive(ClickBtnType::Equip, on);
}

// The unlock of the equipment tab is not tested here, so that test is up to the caller.
void LobbyUIController::RefreshEquipRedDot() { SetEquipRedDot(EquipRedDot(false)); }

// --- panels and input -----------------------------------------------------------------------

bool LobbyUIController::HasPanelActive() const {
    // Not the same set as in ChackPanel: OpenOneOfFivePanel and PopUpGiftBagPanel count only here,
    // NoviceTaskPanel and the guide mask only there. A new pop-up has to be weighed for both.
    return Showing(LevelUpPanel) || Showing(UnLockTipPanel) || Showing(OpenOneOfFivePanel) ||
           Showing(RewardOnLobbyPanel) || Showing(PatrolPanel) || Showing(PopUpGiftBagPanel);
}

// GameGuide is refreshed by polling, so it can trail a panel that has just opened or closed by up
// to 0.4 seconds.
void LobbyUIController::ChackPanel() {
    const eng::Scene* scene = eng::Scenes::Active();
    if (!scene || scene->Name() != "Lobby") {
        // Ends the repetition that StartUp began; GameGuide keeps its last value from then on.
        CancelCalls("ChackPanel");
        return;
    }
    eng::SceneObject* mask = canvas ? canvas->ChildByName("GuideMask") : nullptr;
    GameGuide = Showing(LevelUpPanel) || Showing(UnLockTipPanel) || Showing(PatrolPanel) || Showing(NoviceTaskPanel) ||
                Showing(RewardOnLobbyPanel) || (mask && mask->ActiveSelf());
}

void LobbyUIController::OpenEventSystem() {
    if (EventSystem) EventSystem->SetActive(true);
}

// Only schedules the switching on; input has to be switched off by the caller.
void LobbyUIController::DelayOpenEventSystem(float time) { CallLater("OpenEventSystem", time); }

// --- reward rows ----------------------------------------------------------------------

#include "core/player/QualityType.h"
#include "core/player/SaturatingAdd.h"
#include "core/services/GameDebug.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/ui/Button.h"
#include "lobby/activities/PatrolPanel.h"
#include "lobby/gear/EquipInfoPanel.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/RoleInfoPanel.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/RwardItem.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

namespace {

// The cell templates of the reward rows: the patrol panel's icon, the hero
// and equipment views' cells (the plain ones where the hub lacks a screen).
struct CellTemplates {
    std::string icon = RwardItem::kTemplate;
    std::string hero = RoleItem::kTemplate;
    std::string equip = EquipItem::kTemplate;
};

void Icon(const CellTemplates& pre, eng::SceneObject& trans, int itemId, int number, bool click) {
    if (RwardItem* cell = RwardItem::Make(pre.icon, trans)) cell->initData(itemId, number, click);
}

bool IsSlot(int slot, int first) { return slot >= first && slot <= 6; }

// An entry's slot (heroes sit in slot 1) and quality index the cell's art:
// a value that names none is a bad reply, and the entry is skipped.
bool Usable(const Backpack& entry) {
    // Type 1 is a hero and type 2 a piece of equipment. Only equipment has its slot checked, so
    // slot 7 is refused there, while other types pass without any check.
    if (entry.type == 1 || entry.type == 2) {
        if (!IsQualityType(entry.quality) || (entry.type == 2 && !IsSlot(entry.subtype, 1))) {
            GameDebug::LogError(fmt::format("reward row: entry {} has slot {} and quality {}", entry.itemId,
                                            entry.subtype, entry.quality));
            return false;
        }
    }
    return true;
}

// Blueprints name their item by slot (2 to 6: items 6 to 10).
bool BlueprintSlot(const Backpack& entry) {
    if (IsSlot(entry.subtype, 2)) return true;
    GameDebug::LogError(fmt::format("reward row: a blueprint of slot {}", entry.subtype));
    return false;
}

RoleItem* HeroCell(const CellTemplates& pre, eng::SceneObject& trans, const Backpack& entry) {
    RoleItem* cell = RoleItem::Make(pre.hero, trans);
    if (cell) cell->Init(entry.id, entry.itemId, entry.lv, entry.quality);
    return cell;
}

// The cast of subtype relies on Usable having checked for slots 1 to 6, so entries should come in
// through ForEntries.
EquipItem* EquipCell(const CellTemplates& pre, eng::SceneObject& trans, const Backpack& entry) {
    EquipItem* cell = EquipItem::Make(pre.equip, trans);
    if (!cell) return nullptr;
    // Status 1: a reward is never worn yet.
    cell->EquipType = static_cast<::EquipType>(entry.subtype);
    cell->InitData(entry.id, entry.itemId, false, entry.lv, entry.quality, false);
    return cell;
}

// A blueprint or exp-bottle entry: the icon of the change, and the local count
// set to the entry's total. False for any other entry.
bool ShowNewTotal(const CellTemplates& pre, eng::SceneObject& trans, const Backpack& entry, bool click) {
    // True means that the entry is dealt with, also when it was refused or could not be counted,
    // so callers stop there.
    if (entry.type != 3 && entry.type != 4) return false;
    ::PropsData* props = PlayerData::PropsData.get();
    if (!props) {
        GameDebug::LogError("reward row: no consumables to count a blueprint or bottle into");
        return true;
    }
    if (entry.type == 3) {
        if (!BlueprintSlot(entry)) return true;
        const auto slot = static_cast<::EquipType>(entry.subtype);
        // The entry's amount is the new total, not the gain: with 30 held and an amount of 35, the
        // cell shows 5 and the count changes by 5. The old count has to be read before the change.
        const int current = props->GetDrawingsNumber(slot);
        Icon(pre, trans, entry.subtype + 4, std::abs(entry.amount - current), click);
        props->changeDrawings(slot, entry.amount - current);
    } else {
        // Bottles follow the same rule. If 120 are held and the total is 100, the icon shows 20
        // through abs, while the count gets the signed -20.
        const int current = props->ExpBottle;
        Icon(pre, trans, 5, std::abs(entry.amount - current), click);
        props->changeExpBottle(entry.amount - current);
    }
    return true;
}

template <class Each>
void ForEntries(const std::vector<eng::Shared<Backpack>>& backpack, Each each) {
    for (const auto& entry : backpack)
        if (entry && Usable(*entry)) each(*entry);
}

// The static empty list keeps the returned reference valid when a reward has no backpack.
// Otherwise the list belongs to `reward`, which must outlive its use.
const std::vector<eng::Shared<Backpack>>& EntriesOf(const Reward& reward) {
    static const std::vector<eng::Shared<Backpack>> none;
    return reward.backpack ? *reward.backpack : none;
}

// Each template is replaced on its own, so a hub with a RoleView but no PatrolPanel still uses
// that view's hero cells.
CellTemplates TemplatesOf(const LobbyUIController& hub) {
    CellTemplates pre;
    if (const auto* patrol = hub.PatrolPanel ? hub.PatrolPanel->GetComp<PatrolPanel>() : nullptr)
        pre.icon = patrol->rewardIremPre;
    if (hub.RoleView) pre.hero = hub.RoleView->roleItemPre;
    if (hub.EquipView) pre.equip = hub.EquipView->equipItemPre;
    return pre;
}

}  // namespace

// Draws the currencies first, then the entries in their own order, with hero and equipment cells
// opening their info panels on a tap. ShowNewTotal also updates the local counts here, so this is
// not a pure display.
void LobbyUIController::ShowRewardItem(const Reward& reward, eng::SceneObject& trans) {
    const CellTemplates pre = TemplatesOf(*this);
    // Pairs of item id and amount, drawn in this order; an amount of 0 gets no icon.
    // GetItemToReward uses the same ids, such as 3 for gold and 15 for energy.
    const std::pair<int, int> currencies[] = {
        {3, reward.gold},          {2, reward.diamond}, {15, reward.energy},        {14, reward.exp},
        {11, reward.resurrection}, {4, reward.gene},    {12, reward.whiteSheepKey}, {13, reward.blackSheepKey}};
    for (const auto& [itemId, number] : currencies)
        if (number != 0) Icon(pre, trans, itemId, number, true);
    ForEntries(EntriesOf(reward), [&pre, &trans](const Backpack& entry) {
        if (ShowNewTotal(pre, trans, entry, true)) return;
        if (entry.type == 1) {
            if (RoleItem* cell = HeroCell(pre, trans, entry)) ::RoleInfoPanel::OpenOnTap(*cell, cell->buttonClick);
        } else if (entry.type == 2) {
            if (EquipItem* cell = EquipCell(pre, trans, entry)) ::EquipInfoPanel::OpenOnTap(*cell, cell->Btn_click);
        }
    });
}

// The overload for a bare entry list: taps are off, and the gold icon comes last instead of first.
// It updates the local counts through ShowNewTotal as well.
void LobbyUIController::ShowRewardItem(const std::vector<eng::Shared<Backpack>>& backpack, eng::SceneObject& trans,
                                       int gold) {
    const CellTemplates pre = TemplatesOf(*this);
    ForEntries(backpack, [&pre, &trans](const Backpack& entry) {
        if (ShowNewTotal(pre, trans, entry, false)) return;
        if (entry.type == 1) {
            if (RoleItem* cell = HeroCell(pre, trans, entry)) cell->setBtnClick(false);
        } else if (entry.type == 2) {
            if (EquipItem* cell = EquipCell(pre, trans, entry)) cell->setBtnClick(false);
        }
    });
    if (gold != 0) Icon(pre, trans, 3, gold, false);
}

// Shows amounts as they are given and leaves the local counts alone, since ShowNewTotal is not
// called. The two flags are independent readings of the same entries; with neither set, only
// currencies appear.
void LobbyUIController::ShowRewardItem(const Reward& reward, eng::SceneObject& trans, bool inGift, bool inRedom) {
    const CellTemplates pre = TemplatesOf(*this);
    const std::pair<int, int> currencies[] = {
        {3, reward.gold},          {2, reward.diamond}, {12, reward.whiteSheepKey}, {13, reward.blackSheepKey},
        {11, reward.resurrection}, {4, reward.gene},    {15, reward.energy}};
    for (const auto& [itemId, number] : currencies)
        if (number != 0) Icon(pre, trans, itemId, number, true);
    const auto& entries = EntriesOf(reward);
    if (inGift) {
        ForEntries(entries, [&pre, &trans](const Backpack& entry) {
            if (entry.type == 1) {
                if (RoleItem* cell = HeroCell(pre, trans, entry)) ::RoleInfoPanel::OpenOnTap(*cell, cell->buttonClick);
            } else if (entry.type == 2) {
                Icon(pre, trans, entry.id, entry.amount, true);
            } else if (entry.type == 3) {
                // Id 16 is tested first because GetItemToReward gives it slot 0, which
                // BlueprintSlot would log and refuse.
                if (entry.id == 16)
                    Icon(pre, trans, 16, entry.amount, true);
                else if (BlueprintSlot(entry))
                    Icon(pre, trans, entry.subtype + 4, entry.amount, false);
            } else if (entry.type == 4) {
                Icon(pre, trans, 5, entry.amount, true);
            }
        });
    }
    if (inRedom) {
        ForEntries(entries, [&pre, &trans](const Backpack& entry) {
            if (entry.type == 1) {
                if (RoleItem* cell = HeroCell(pre, trans, entry)) {
                    cell->setBtnClick(false);
                    cell->CloseChackInPut();
                }
            } else if (entry.type == 2) {
                if (EquipItem* cell = EquipCell(pre, trans, entry)) {
                    cell->setBtnClick(false);
                    cell->CloseChackInPut();
                }
            } else if (entry.type == 3 || entry.type == 4) {
                int itemId = 0;
                const auto [end, ec] =
                    std::from_chars(entry.itemId.data(), entry.itemId.data() + entry.itemId.size(), itemId);
                // The whole text has to be a number: "12" passes, while "12a" stops before the end
                // and is logged. The return leaves only the lambda, so the entries after it are
                // still drawn.
                if (ec != std::errc() || end != entry.itemId.data() + entry.itemId.size()) {
                    GameDebug::LogError(fmt::format("reward row: goods entry names item \"{}\"", entry.itemId));
                    return;
                }
                Icon(pre, trans, itemId, entry.amount, true);
            }
        });
    }
}

// Turns reward table rows into a Reward: currencies are summed into its fields, heroes and goods
// become backpack entries. The result is not null but may be empty, as unknown rows and ids are
// skipped. Blueprint and bottle entries carry the amount gained, not a total, so they must not go
// to an overload that calls ShowNewTotal.
eng::Shared<Reward> LobbyUIController::GetItemToReward(const std::vector<int>& RewardIds) {
    auto reward = std::make_shared<Reward>();
    reward->backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>();
    const auto entry = [&reward](int id, std::string itemId, int type, int subtype, int quality, int lv, int amount) {
        auto b = std::make_shared<Backpack>();
        b->id = id;
        b->itemId = std::move(itemId);
        b->type = type;
        b->subtype = subtype;
        b->quality = quality;
        b->lv = lv;
        b->amount = amount;
        reward->backpack->push_back(std::move(b));
    };
    for (int rowId : RewardIds) {
        const auto* row = Template::static_reward_data::Tables.Get(rowId);
        if (!row) continue;
        const int n = row->ItemMinNum;
        const std::string& text = row->ItemId;
        // A leading C marks a hero, whose id stays text. Any other id has to be a whole number, or
        // the row is skipped.
        if (!text.empty() && text[0] == 'C') {
            entry(0, text, 1, 0, row->ItemQuality, 1, n);
            continue;
        }
        int item = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), item);
        if (ec != std::errc() || end != text.data() + text.size()) continue;
        // Rows with the same currency add up, so gold rows of 100 and 50 give 150, and
        // SaturatingAdd guards the sum against overflow. For blueprints, item - 4 is the slot:
        // item 6 becomes slot 2, the reverse of the subtype + 4 used for their icons.
        if (item == 2)
            reward->diamond = SaturatingAdd(reward->diamond, n);
        else if (item == 3)
            reward->gold = SaturatingAdd(reward->gold, n);
        else if (item == 4)
            reward->gene = SaturatingAdd(reward->gene, n);
        else if (item == 5)
            entry(0, "", 4, 0, 0, 0, n);
        else if (item >= 6 && item <= 10)
            entry(0, "", 3, item - 4, 0, 0, n);
        else if (item == 11)
            reward->resurrection = SaturatingAdd(reward->resurrection, n);
        else if (item == 12)
            reward->whiteSheepKey = SaturatingAdd(reward->whiteSheepKey, n);
        else if (item == 13)
            reward->blackSheepKey = SaturatingAdd(reward->blackSheepKey, n);
        else if (item == 14)
            reward->exp = SaturatingAdd(reward->exp, n);
        else if (item == 15)
            reward->energy = SaturatingAdd(reward->energy, n);
        else if (item == 16)
            entry(16, "", 3, 0, 0, 0, n);
        else if (item >= 17 && item <= 22) {
            entry(item, "", 2, 0, 0, 0, n);
            GameDebug::LogShowy("进来了", LogKind::MainThread);
        } else if (item == 23 || item == 24) {
            // n hours of patrol income at the rates of the highest playable level.
            const auto* award = Template::static_award_level::Tables.Get(
                TabGet::Get_static_award_level_ORDERID(PlayerData::LockLevelCount));
            if (!award) continue;
            // Widened to 64 bits before the multiplication, so a large rate does not overflow 32
            // bits on the way. A rate of 50 a minute with n = 2 gives 50 * 2 * 60 = 6000.
            const int64_t income = int64_t(item == 23 ? award->GoldPerMin : award->ExpPerMin) * n * 60;
            // A reference, so the sum lands in the reward's own field: gold for item 23, exp for
            // item 24.
            int32_t& total = item == 23 ? reward->gold : reward->exp;
            total = SaturatingAdd(total, income);
        }
    }
    return reward;
}
