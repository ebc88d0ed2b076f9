/*
 * Runs the lobby's level carousel, the record bar below it and the way into a battle. InitLevelMap
 * fills PlayerData::AllLevelMap and selects a cell; OnSelectionChanged then stores the level in
 * NowSelectLevel, slides in a new bar and refreshes the texts and claim arrows. startGameEvent
 * leads to StartGame, directly or through the trial-hero offer, and StartGame loads the battle
 * once the server agrees. Levels count from 1 and list indexes from 0, so a level sits at index
 * level - 1. Callbacks hold an eng::Ref to the view and test it, because they may run after the
 * view is gone.
 */
#include "battle/flow/HudWidgets.h"
#include "core/player/GameData.h"
#include "core/player/GlabolData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/Template/static_level_info.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/CharAdsFreePanel.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/EquipView.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/gear/ServiceDeck.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/LoadingInterludePanel.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/MoveBar.h"
#include "lobby/shell/ScrollView.h"
#include "lobby/shop/BuyTipPanel.h"
#include "server/http/AccountManager.h"
#include "server/startup/LoadingLevelMap.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using W = HudWidgets;

// At x 1500 a centred bar 960 wide spans 1020 to 1980, well beyond the map's half width of 540.
constexpr float kBarSlide = 1500;
constexpr float kBarSeconds = 0.25f;
constexpr int kBattleScene = 3;

// The arrow picture points down; `turn` degrees make it point aside.
eng::Image* Arrow(const char* name, eng::SceneObject& view, float x, float turn) {
    eng::Image* arrow = W::Picture(name, &view, {x, 160}, {90, 90});
    arrow->SetSprite(eng::Sprite::LoadOrPlaceholder("UI/map_arrow", {90, 90}));
    // Off, so the picture does not take touches meant for the carousel under it.
    arrow->SetRaycastTarget(false);
    arrow->GetTransform().SetLocalEulerZ(turn);
    // Starts hidden; RefreshArrows turns arrows on but does not turn them off.
    arrow->Owner().SetActive(false);
    return arrow;
}

::MoveBar* MakeBar(eng::SceneObject& parent, const char* name) {
    eng::RectNode* rect = eng::RectNode::Create(name, &parent);
    rect->SetSizeDelta({960, 160});
    return ::MoveBar::Build(rect->Owner());
}

// Box state "1" means ready to claim. {"2","1","0"} gives true; {"2","2","0"} and an empty list
// give false.
bool AnyClaimable(const ItemData& entry) {
    return std::any_of(entry.box.begin(), entry.box.end(), [](const std::string& s) { return s == "1"; });
}

// The worn equipment's ids in slot order, "_" between them.
std::string WornList() {
    const LobbyUIController* hub = LobbyUIController::Instance();
    std::string list;
    if (!hub || !hub->EquipView) return list;
    for (const auto& deck : hub->EquipView->ServiceDecks) {
        // Empty slots leave no gap: worn ids 11, none and 13 give "11_13", so the list does not
        // tell which slot an id came from.
        if (!deck || !deck->BindEquip) continue;
        if (!list.empty()) list += "_";
        list += deck->BindEquip->WeaponId;
    }
    return list;
}

// Returns null, with an error logged, when the table has no such level; callers must check before
// reading the row.
const Template::static_level_info* LevelRow(int level) {
    const auto* row = Template::static_level_info::GetTable(level, false);
    if (!row) GameDebug::LogError("level map: no level row " + std::to_string(level));
    return row;
}

}  // namespace

void LobbyView::BuildLevelMap(eng::SceneObject& view) {
    eng::RectNode* map = W::Node("scrollView", &view, {0, 160}, {1080, 480});
    scrollView = ScrollView::Build(map->Owner());
    image_left = Arrow("image_left", view, -480, -90);
    image_right = Arrow("image_right", view, 480, 90);
    text_NowMap = W::Text("text_NowMap", &view, {0, -130}, {900, 80}, 52);
    text_BestTime = W::Text("text_BestTime", &view, {0, -200}, {900, 60}, 40);
    eng::RectNode* bars = W::Node("BarTra", &view, {0, -330}, {1000, 180});
    BarTra = &bars->Owner();
    MoveBar = MakeBar(bars->Owner(), "MoveBar");
}

// Rebuilds the whole list, so entries held from an earlier call are no longer the ones in
// AllLevelMap.
void LobbyView::InitLevelMap() {
    const int count = Template::static_level_info::Tables.Count();
    PlayerData::AllLevelMap.clear();
    PlayerData::AllLevelMap.reserve(count);
    // Ids run from 1 without gaps, which is what lets the rest of the code find level n at index n
    // - 1.
    for (int id = 1; id <= count; ++id) PlayerData::AllLevelMap.push_back(std::make_shared<ItemData>(id));
    if (scrollView) {
        scrollView->UpdateData(PlayerData::AllLevelMap);
        // Set before SelectCell below, so that the opening selection can already reach the view.
        scrollView->onSelectionChanged = [self = eng::Ref<LobbyView>(this)](int index) {
            if (self) self->OnSelectionChanged(index);
        };
        // With LockLevelCount 5 this picks index 4, which is level 5.
        scrollView->SelectCell(PlayerData::LockLevelCount - 1);
    }
    if (rolesShownTra)
        for (eng::SceneObject* role : rolesShownTra->Children())
            role->SetActive(role->Name() == PlayerData::NowUseRoleCharId);
}

// Takes a list index, not a level. A bad index is logged and changes nothing, so the previous
// level stays selected.
void LobbyView::OnSelectionChanged(int index) {
    if (index < 0 || index >= int(PlayerData::AllLevelMap.size()) || !PlayerData::AllLevelMap[index]) {
        GameDebug::LogError("level map: no entry at " + std::to_string(index));
        return;
    }
    NowShownMapIndex = index;
    // Both arrows go off first because RefreshArrows can only switch them on; without this an
    // arrow from the previous level would linger.
    if (image_left) image_left->Owner().SetActive(false);
    if (image_right) image_right->Owner().SetActive(false);
    ItemData& entry = *PlayerData::AllLevelMap[index];
    entry.RefreshData();
    // Must come before NowSelectLevel is overwritten, since the comparison needs the old level.
    // Going from 2 to 5 brings the bar in from the right; going from 5 to 2, or staying on the
    // same level, from the left.
    SlideBars(entry.LevelId, PlayerData::NowSelectLevel < entry.LevelId);
    PlayerData::NowSelectLevel = entry.LevelId;
    RefreshMapLanguageInfo();
    RefreshArrows();
}

// Swaps the record bar for a fresh one: the old bar leaves on one side while the new one enters
// from the other. MoveBar keeps pointing to the old bar until the slide is over, and barComing_
// holds the new one meanwhile.
void LobbyView::SlideBars(int levelId, bool fromRight) {
    // A change still sliding ends at once, so one bar stays and one comes.
    if (barOut_) barOut_->Stop(true);
    if (barIn_) barIn_->Stop(true);
    if (!BarTra) return;
    ::MoveBar* fresh = MakeBar(*BarTra, MoveBar ? MoveBar->Owner().Name().c_str() : "MoveBar");
    // Placed off to the side with its boxes stacked at the mark nearest that side, so they can fan
    // out after the bar has come to rest.
    fresh->GetTransform().SetLocalPosition({fromRight ? kBarSlide : -kBarSlide, 0, 0});
    if (fromRight)
        fresh->setRightCur();
    else
        fresh->setLeftCur();
    barComing_ = fresh;
    // Hands the MoveBar role to the new bar and only then fills it, so the boxes stay unfilled
    // during the slide. The level is captured by value and does not follow later selections.
    auto arrived = [self = eng::Ref<LobbyView>(this), fresh = eng::Ref<::MoveBar>(fresh), levelId] {
        if (!self || !fresh) return;
        self->MoveBar = fresh;
        self->barComing_ = nullptr;
        fresh->RefreshBox(levelId);
    };
    if (MoveBar) {
        eng::SceneObject* old = &MoveBar->Owner();
        barOut_ =
            eng::TransformTweens::MoveLocalX(old->GetTransform(), fromRight ? -kBarSlide : kBarSlide, kBarSeconds);
        // The old bar is destroyed before the new one takes over. With no old bar there is nothing
        // to wait for, and the branch below does the handover at once.
        barOut_->WhenDone([old = eng::Ref<eng::SceneObject>(old), arrived] {
            if (old) eng::SceneObject::Destroy(old.Get());
            arrived();
        });
    } else {
        arrived();
    }
    barIn_ = eng::TransformTweens::MoveLocalX(fresh->GetTransform(), 0, kBarSeconds);
    // Waits for the end of the slide because DoInForRight aims at the marks' world positions,
    // which move with the bar until then.
    barIn_->WhenDone([fresh = eng::Ref<::MoveBar>(fresh)] {
        if (fresh) fresh->DoInForRight();
    });
}

// Shows an arrow on each side where another level has a box to claim. It reads NowSelectLevel, so
// that has to be up to date.
void LobbyView::RefreshArrows() {
    const auto& map = PlayerData::AllLevelMap;
    const int last = int(map.size()) - 1;
    const int selected = PlayerData::NowSelectLevel;
    auto scan = [&](int from, int to) {
        // Clamped to the list, so an empty list or a range reaching past the ends simply finds
        // nothing. The selected level falls inside both ranges and is skipped by its id.
        for (int i = std::max(from, 0); i <= std::min(to, last); ++i)
            if (map[i] && map[i]->LevelId != selected && AnyClaimable(*map[i])) return true;
        return false;
    };
    // With level 4 selected and LockLevelCount 7, the left scan covers indexes 0 to 3 and the
    // right one 3 to 6, that is levels 1 to 3 and 5 to 7 once level 4 is skipped.
    if (image_left && scan(0, selected - 1)) image_left->Owner().SetActive(true);
    if (image_right && scan(selected - 1, PlayerData::LockLevelCount - 1)) image_right->Owner().SetActive(true);
}

// Works from NowShownMapIndex alone, so the texts can be rebuilt without a new selection. An index
// with no entry leaves them as they are.
void LobbyView::RefreshMapLanguageInfo() {
    if (NowShownMapIndex < 0 || NowShownMapIndex >= int(PlayerData::AllLevelMap.size()) ||
        !PlayerData::AllLevelMap[NowShownMapIndex])
        return;
    const ItemData& entry = *PlayerData::AllLevelMap[NowShownMapIndex];
    if (text_NowMap) text_NowMap->SetText(std::to_string(entry.LevelId) + ". " + entry.LevelName);
    // A record that cannot be formatted leaves just the label.
    if (text_BestTime)
        text_BestTime->SetText(MultilingualManager::GetValue(688) +
                               AccountManager::ToTimeFormat(float(entry.Record), true, false).value_or(""));
}

// Checks a start in order: level row, energy, trial-hero offer. The button is disabled first so a
// second tap cannot start twice, and every path that stays in the lobby has to lead to
// EnableStart.
void LobbyView::startGameEvent() {
    if (Btn_StartGame) Btn_StartGame->SetInteractable(false);
    GameData::level_int += 1;
    GlabolData::CurMapKind = 1;
    PlayerData::NowEquipsList = WornList();
    // The carousel can rest on a level beyond LockLevelCount; with 8 selected and a count of 5,
    // level 5 is started.
    const int trueLevel = std::min(PlayerData::NowSelectLevel, PlayerData::LockLevelCount);
    const auto* row = LevelRow(trueLevel);
    if (!row) {
        EnableStart();
        return;
    }
    auto self = eng::Ref<LobbyView>(this);
    // Too little energy ends this start. Energy equal to the cost is enough. Both replies
    // re-enable the button, and the player has to press it again after buying.
    if (PlayerData::Energy < row->EnergyCost) {
        AccountManager::Instance()->GetPurchaseEnergyData(
            [self] {
                const LobbyUIController* hub = LobbyUIController::Instance();
                if (BuyTipPanel* dialog = hub && hub->BuyTipPanel ? hub->BuyTipPanel->GetComp<BuyTipPanel>() : nullptr)
                    dialog->OpenPanel(BuyTipPanel::kEnergy);
                if (self) self->EnableStart();
            },
            [self] {
                if (self) self->EnableStart();
            });
        return;
    }
    const LobbyUIController* hub = LobbyUIController::Instance();
    CharAdsFreePanel* offer =
        hub && hub->CharAdsFreePanel ? hub->CharAdsFreePanel->GetComp<CharAdsFreePanel>() : nullptr;
    if (!row->HeroId.empty() && offer) {
        // Both answers to the offer lead to a start: closing it plays with the own hero, accepting
        // it goes through TrialStart. They are set before the panel opens.
        offer->CloseAction = [self, trueLevel] {
            if (self) self->StartGame(trueLevel);
        };
        offer->GetAction = [self, trueLevel] {
            if (self) self->TrialStart(trueLevel);
        };
        offer->OpenPanel(row->HeroId);
        return;
    }
    if (!row->HeroId.empty()) GameDebug::LogError("level map: no trial-hero panel; the level starts with the own hero");
    StartGame(trueLevel);
}

// Puts the offered hero in place of the own one, then starts. If the row, panel or hero is
// missing, the level starts with the own hero instead.
void LobbyView::TrialStart(int trueLevel) {
    const auto* row = LevelRow(trueLevel);
    const LobbyUIController* hub = LobbyUIController::Instance();
    CharAdsFreePanel* offer =
        hub && hub->CharAdsFreePanel ? hub->CharAdsFreePanel->GetComp<CharAdsFreePanel>() : nullptr;
    if (!row || !offer || !offer->tryRole) {
        GameDebug::LogError("level map: no trial hero to take; the level starts with the own hero");
        StartGame(trueLevel);
        return;
    }
    // Kept as an optional because a missing key differs from a stored 0: a failed start deletes
    // the key in the first case and writes the old number back in the second.
    const std::optional<int> ownHero =
        eng::Prefs::HasKey("HERO") ? std::optional<int>(eng::Prefs::GetInt("HERO")) : std::nullopt;
    PlayerData::TryRoleItem = offer->tryRole;
    // Init comes before the attribute update and before OrderId is read, so both work with the
    // offered hero rather than whatever tryRole held earlier.
    offer->tryRole->Init(0, row->HeroId, row->HeroLevel, row->HeroQuality);
    if (GameData::PlayerData) GameData::PlayerData->UpdataAttributeData();
    eng::Prefs::SetInt("HERO", offer->tryRole->OrderId);
    eng::Prefs::SetInt("TryHERO", offer->tryRole->OrderId);
    // A refused start leaves no trial behind: the next battle is the own hero's.
    StartGame(trueLevel, [ownHero] {
        PlayerData::TryRoleItem = nullptr;
        if (GameData::PlayerData) GameData::PlayerData->UpdataAttributeData();
        if (ownHero)
            eng::Prefs::SetInt("HERO", *ownHero);
        else
            eng::Prefs::DeleteKey("HERO");
        eng::Prefs::SetInt("TryHERO", 0);
    });
}

// Asks the server to start the level. On success the battle scene loads; on refusal `failed`,
// which may be empty, runs before the button comes back, so a new press finds the trial already
// undone.
void LobbyView::StartGame(int trueLevel, std::function<void()> failed) {
    const LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->LoadingPanel) hub->LoadingPanel->OpenPanel(true);
    auto self = eng::Ref<LobbyView>(this);
    AccountManager::Instance()->StartGame(
        1, trueLevel,
        [self, trueLevel] {
            const LobbyUIController* lobby = LobbyUIController::Instance();
            if (lobby && lobby->LoadingPanel) lobby->LoadingPanel->ClosePanel();
            // Runs after the carousel has moved, or at once. trueLevel is captured by value, so
            // the selection change caused by that move cannot alter which level opens.
            auto leave = [trueLevel] {
                LoadingInterludePanel::ScaleDown([trueLevel] {
                    LoadingLevelMap::LoadSceneId = kBattleScene;
                    eng::Scenes::Load("Loading");
                    GlabolData::CurMapID = trueLevel;
                    PlayerData::NowSelectLevel = trueLevel;
                    AnalysisManager::Instance()->Analysis(
                        "gt_all_button_click",
                        {{"level_int", std::to_string(GameData::level_int)}, {"button_name", "18"}});
                });
            };
            // First back to the level really started; a carousel that would not move leaves at once.
            const int back = PlayerData::LockLevelCount - 1;
            // With LockLevelCount 5 and level 8 selected, the carousel scrolls to index 4 first
            // and leaves from there. The range checks keep an index without a cell from being
            // selected.
            ScrollView* carousel = self ? self->scrollView.Get() : nullptr;
            if (PlayerData::LockLevelCount < PlayerData::NowSelectLevel && carousel && back >= 0 &&
                back < carousel->ItemCount() && back != carousel->GetContext().SelectedIndex)
                carousel->SelectCell(back, leave);
            else
                leave();
            // Does not wait for the carousel: the cost comes off the local energy count as soon as
            // the server has agreed, and the amount reported is the one after the deduction.
            if (const auto* row = Template::static_level_info::GetTable(trueLevel, false)) {
                PlayerData::Energy -= row->EnergyCost;
                PlayerData::UseGetGameCoin("gt_cost_res", "energy", "30050", "15", "5",
                                           std::to_string(PlayerData::Energy));
            }
            AccountManager::Instance()->RecoverEnergy(nullptr);
        },
        [self, failed = std::move(failed)] {
            // The house's mend: a failed start leaves the button usable.
            if (failed) failed();
            if (self) self->EnableStart();
        });
}

// Counterpart of the disabling at the top of startGameEvent.
void LobbyView::EnableStart() {
    if (Btn_StartGame) Btn_StartGame->SetInteractable(true);
}
