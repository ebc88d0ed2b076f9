/*
 * Drives the battle's HUD, its clock and its modal panels, and ends the battle with a single
 * report. A repeating call raises passTime once a second, and OnFrame compares that value with the
 * times of pick-ups and altars. Level-ups, chests and altars wait in routines until HasPanelActive
 * is false, so they open one after another, and AfterPanelClosed decides whether the battle may
 * run again. ReportResult sets the state to Over, which blocks further reports and ends the
 * waiting routines; the server's answer then reaches the result panel through ShowResult.
 */
#include "battle/flow/UIManager.h"

#include "battle/flow/CardPoolData.h"
#include "battle/flow/ChangeUI.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/GameOverPanel.h"
#include "battle/flow/GameWinPanel.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/LvupController.h"
#include "battle/flow/ReconnectionData.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/Spawner.h"
#include "core/player/BackpackItemData.h"
#include "core/player/GameData.h"
#include "core/player/GlabolData.h"
#include "core/player/PlayerData.h"
#include "core/records/ReplyCommon.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "core/services/UIConst.h"
#include "core/tables/Template/static_level_info.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Settings.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/shell/GameGuidePanel.h"
#include "lobby/shell/RwardItem.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

eng::Ref<UIManager> UIManager::Instance;

namespace {

constexpr eng::Color kReportGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr const char* kGuideText = "Help us! Take control of the port, eliminate those alien invaders!";
constexpr float kGuideSeconds = 6;
// Altars at 1:00, 4:00 and 7:30 of battle time. The values must rise, because OnFrame looks only
// at the next one due.
constexpr int kAltarSeconds[3] = {60, 240, 450};

bool Over() { return GameManager::GameStateProxy == GameState::Over; }

HeroBase* Hero() { return HeroManager::Instance ? HeroManager::Instance->HeroBaseProxy.Get() : nullptr; }

void PlaySound(int id) {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(id);
}

bool DebugKeysEnabled() {
#ifdef NDEBUG
    // A build with NDEBUG ignores the setting altogether.
    return false;
#else
    return eng::Settings::GetBool("dev.debug_keys", false);
#endif
}

// Shows `panel` at scale 0 and grows it to 1 on real time (the battle is paused).
void GrowOpen(eng::SceneObject& panel, float seconds, std::function<void()> done = nullptr) {
    panel.GetTransform().SetLocalScale({0, 0, 0});
    panel.SetActive(true);
    auto tween = eng::TransformTweens::Scale(panel.GetTransform(), 1.0f, seconds);
    tween->Unscaled();
    if (done) tween->WhenDone(std::move(done));
}

}  // namespace

UIManager::UIManager() = default;

UIManager::HeroStats UIManager::CurrentHeroStats() {
    const HeroBase* hero = Hero();
    if (!hero) return {};
    return {hero->CurHp(), hero->ReviveTimes(), hero->CurLv()};
}

int UIManager::HeroSkillCost() {
    const HeroBase* hero = Hero();
    return hero ? hero->SkillCost() : 0;
}

void UIManager::HeroLevelUp() {
    if (HeroBase* hero = Hero()) hero->LvUp();
}

void UIManager::OnCreate() {
    Instance = this;
    // A negative setting counts as 0, which means off.
    endAfter_ = std::max(0, eng::Settings::GetInt("dev.battle_end_after", 0));
    debugKeys_ = DebugKeysEnabled();
    // The clock and the tip are started and cancelled by these strings, so a name changed here
    // must change in CallRepeating, CallLater and CancelCalls too.
    RegisterMethod("countDownOneSec", [this] { countDownOneSec(); });
    RegisterMethod("CloseUnLockTip", [this] { CloseUnLockTip(); });
    RegisterBossMethods();
}

void UIManager::OnFirstFrame() {
    if (pauseBtn) pauseBtn->OnClickEvent().AddListener([this] { CallPauseWindow(); });
    canBeReconnnect = true;
    // The pool is static and not tied to this component, so it is emptied before it is filled for
    // the new battle.
    CardPoolData::ClearList();
    CardPoolData::InitList();
    // The guide opens only if its entry exists and is still 0; a missing entry counts as nothing
    // to show.
    const auto guide = PlayerData::NoviceGuide.find("guide_control");
    if (guide != PlayerData::NoviceGuide.end() && guide->second == 0 && GameGuidePanel)
        GameGuidePanel->OpenPanel(kGuideText, true, true, kGuideSeconds);
    killBossTimes = 0;
    expAddTimes = 0;
    AnalysisManager::Instance()->Analysis("gt_start_play",
                                          {{"level_int", std::to_string(GameData::level_int)},
                                           {"level_id", std::to_string(GlabolData::CurMapID)},
                                           {"level_type", std::to_string(GlabolData::CurMapKind)}});
    GameDebug::LogShowy("gt_start_play");
    if (GlabolData::CurMapKind != 3 && Spawner::Instance) Spawner::Instance->SpawnItem(true);
    if (ReconnectionData::ChooseReconnect()) {
        killBossTimes = ReconnectionData::Resumed(ReconnectEnum::ReKillBossTimes);
        // The clocked altars the saved battle had before its wave began.
        altarTimes = 0;
        // Counts the altars whose second has already passed. Resumed at 300 this gives 2, so the
        // next altar is the one at 450. Resumed at exactly 240 it gives 1, and OnFrame still
        // spawns that altar. It reads passTime, so the resumed second has to be set by then.
        for (int second : kAltarSeconds) altarTimes += second < passTime ? 1 : 0;
    }
}

void UIManager::OnFrame() {
    // A pick-up at every full minute of battle, once per minute.
    if (passTime != 0 && passTime % 60 == 0 && passTime != bonusTime) {
        bonusTime = passTime;
        if (Spawner::Instance) Spawner::Instance->SpawnItem(false);
    }
    // Three altars a battle, each at its own second only.
    if (altarTimes < 3 && passTime == kAltarSeconds[altarTimes]) {
        ++altarTimes;
        if (Spawner::Instance) Spawner::Instance->SpawnAltar();
    }
    if (debugKeys_) DebugKeys();
}

void UIManager::DebugKeys() {
    if (eng::Input::KeyDown(eng::Key::R)) OpenTreasure(1);
    if (eng::Input::KeyDown(eng::Key::U))
        if (HeroBase* hero = Hero()) hero->AddExp(200000);
    if (eng::Input::KeyDown(eng::Key::A)) OpenAltarPanel();
}

eng::Vec2 UIManager::WorldToUGUIPosition(const eng::RectNode& rect, const eng::Camera& camera, eng::Vec3 world) {
    const eng::Vec3 v = camera.WorldToViewport(world);
    const eng::Vec2 size = rect.Size();
    // A viewport runs from 0 to 1 and the result is measured from the centre of the rect: in a
    // rect 1000 wide, a viewport x of 0.75 gives 750 - 500 = 250.
    return {v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f};
}

void UIManager::OnLateFrame() {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera || !HeroManager::Instance) return;
    const eng::Vec3 hero = HeroManager::Instance->POS();
    eng::Vec3 at{hero.x, hero.y, -20};
    const bool corridor = LevelManager::Instance && LevelManager::Instance->mapKind == 2;
    const bool arena = GlabolData::CurMapKind == 3;
    // The camera stops at the limit while the hero can go on: with the hero at x = 3 the camera
    // stays at 1.75.
    if (corridor) at.x = std::clamp(at.x, -1.75f, 1.75f);
    if (arena) {
        at.x = std::clamp(at.x, -4.8f, 4.8f);
        at.y = std::clamp(at.y, -0.5f, 0.5f);
    }
    // The camera is moved before the bar is placed, because the projection below has to use this
    // frame's camera position.
    camera->GetTransform().SetPosition(at);
    if (!(corridor || arena) || !barGO) return;
    // The bar group stays over the hero when the camera stops following.
    auto* rect = barGO->GetComp<eng::RectNode>();
    auto* parent = barGO->Parent() ? barGO->Parent()->GetComp<eng::RectNode>() : nullptr;
    // Uses the hero's own position and not the clamped one, so the bar follows the hero away from
    // the middle of the screen.
    if (rect && parent) rect->SetAnchoredPosition(WorldToUGUIPosition(*parent, *camera, hero));
}

void UIManager::OnQuit() {
    AnalysisManager::Instance()->Analysis(
        "Event_GameRunTime", {{"time", std::to_string(static_cast<long long>(eng::Time::RealSinceStart()))}});
}

// --- the clock ------------------------------------------------------------------

void UIManager::LaunchUILogic() {
    // A resumed battle keeps its passTime and gets its first tick after one second; a new one
    // starts from 0 and ticks without delay.
    if (ReconnectionData::ChooseReconnect()) {
        // A resumed battle gets its clock from the wave director, at the
        // second its wave began: that second is counted, the next one is a
        // second away.
        timeLock = false;
        CallRepeating("countDownOneSec", 1, 1);
        if (LevelManager::Instance) LevelManager::Instance->LaunchClock();
        return;
    }
    passTime = 0;
    BeginCountDown();
}

void UIManager::BeginCountDown() {
    openCount();
    if (LevelManager::Instance) LevelManager::Instance->LaunchClock();
}

void UIManager::openCount() {
    timeLock = false;
    // The delay of 0 also applies when the clock is started again after a boss, so a second is
    // counted right away.
    CallRepeating("countDownOneSec", 0, 1);
}

void UIManager::stopCount() {
    // The lock goes with the cancelled call: a tick that still arrives finds it set and leaves
    // passTime alone.
    timeLock = true;
    CancelCalls("countDownOneSec");
}

void UIManager::countDownOneSec() {
    if (timeLock) return;
    ++passTime;
    // The label is written before the limits are checked, so the last second of the battle is
    // still shown.
    if (timeText) timeText->SetText(MappingTimeString(passTime));
    if (passTime >= GameManager::GameTotalTime) CancelAllCalls();
    // Tested for equality and with the battle not over, so the setting ends the battle once and
    // leaves a finished one alone.
    if (endAfter_ > 0 && passTime == endAfter_ && !Over()) {
        GameDebug::LogShowy(fmt::format("dev.battle_end_after: 战斗在 {} 秒结束", endAfter_));
        CallGameOverWindow();
    }
}

std::string UIManager::MappingTimeString(int t) {
    const int m = t / 60;
    const int s = t % 60;
    // 65 gives 01:05 and 600 gives 10:00. The test against 600 is the same as asking for fewer
    // than ten full minutes.
    const std::string minutes = t < 600 ? fmt::format("0{}", m) : std::to_string(m);
    const std::string seconds = s <= 9 ? fmt::format("0{}", s) : std::to_string(s);
    return minutes + ":" + seconds;
}

std::string UIManager::FinalTime() const { return timeText ? timeText->Text() : std::string(); }

int UIManager::DeadNum() const {
    // The kill label is also where the count is kept: EnemyDead writes it and this reads it back
    // for the report and the result pages. Without a label the battle counts as 0 kills.
    if (!deadText) return 0;
    const std::string& text = deadText->Text();
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number. Something like 12a stops at the letter and is refused,
    // not read as 12, so decorating the label would lose the count.
    if (ec != std::errc() || end != text.data() + text.size()) {
        GameDebug::LogError(fmt::format("击杀数文本不是整数: {}", text));
        return 0;
    }
    return value;
}

// --- the HUD ----------------------------------------------------------------------

void UIManager::EnemyDead(int num) {
    if (deadText) deadText->SetText(std::to_string(num));
}

void UIManager::RefreshMana(int curMana) {
    const int skillCost = HeroSkillCost();
    // A cost of 0, which is also what a missing hero gives, would divide by zero, so the bar then
    // keeps its last fill.
    if (manaBar && skillCost > 0) manaBar->SetFillAmount(static_cast<float>(curMana) / static_cast<float>(skillCost));
}

void UIManager::ManaDownToZero(std::function<void()> onDownFinish) {
    // The skill lasts the drain's time, bar or no bar.
    const float duration = HeroManager::Instance ? HeroManager::Instance->SkillSustainTime : 10.0f;
    eng::Ref<eng::Image> bar = manaBar;
    if (bar) bar->SetMaterial(Mana_material);
    auto tween = eng::Tweens::Value(bar ? bar->FillAmount() : 1.0f, 0, duration, [bar](float v) {
        if (bar) bar->SetFillAmount(v);
    });
    // Not unscaled, unlike the panel tweens: the drain stands still while the battle is paused,
    // and so does the end of the skill.
    tween->Eased(eng::Ease::Linear).LiveWith(*this);
    tween->WhenDone([bar, done = std::move(onDownFinish)] {
        if (bar) bar->SetMaterial(nullptr);
        if (done) done();
    });
}

void UIManager::FrishBar() {
    // Calls are dropped while a flash is rising, so two flashes do not fight over the same
    // opacity. The flag is set again from the fall's own updates. Without a material the tweens
    // still run, and the flag still comes back.
    if (!isFinish) return;
    isFinish = false;
    const eng::MaterialRef material = expBar ? expBar->GetMaterial() : nullptr;
    const auto write = [material](float v) {
        if (material) material->SetFloat("_Opacity", v);
    };
    write(0);
    auto rise = eng::Tweens::Value(0, 1, 0.1f, write);
    rise->LiveWith(*this);
    rise->WhenDone([this, write] {
        auto fall = eng::Tweens::Value(1, 0, 0.05f, [this, write](float v) {
            write(v);
            isFinish = true;
        });
        fall->LiveWith(*this);
    });
}

void UIManager::ControlJoystickShow(bool show) {
    if (joystickScriptTrans)
        joystickScriptTrans->GetTransform().SetLocalScale(show ? eng::Vec3{3, 3, 1} : eng::Vec3{0, 0, 0});
}

// The kill counter, exp bar, level and clock groups step aside for the boss
// bar; an elite level is all boss fight and keeps them hidden.
void UIManager::ControlTopUI(bool show) {
    const bool shown = show && GlabolData::CurMapKind != 3;
    const auto group = [shown](const auto& widget) {
        // What is switched is the parent of each widget, so everything grouped with the widget
        // goes too. A widget without a parent is left alone.
        if (eng::SceneObject* parent = widget ? widget->Owner().Parent() : nullptr) parent->SetActive(shown);
    };
    group(deadText);
    group(expBar);
    group(lvText);
    group(timeText);
    // The boss's name is filled in but never shown.
    if (nameText) nameText->Owner().SetActive(false);
}

void UIManager::ControlWaring(bool flag) {
    if (warningGO) warningGO->SetActive(flag);
    GameDebug::LogShowy(flag ? "warning on" : "warning off", LogKind::Fight);
}

void UIManager::OpenTip(const std::string& info, std::function<void()> act) {
    if (SystemLockTip) {
        if (eng::SceneObject* first = SystemLockTip->Child(0))
            if (auto* label = first->GetComp<eng::Label>()) label->SetText(info);
        SystemLockTip->GetTransform().SetLocalScale({0, 0, 0});
        SystemLockTip->SetActive(true);
        auto tween = eng::TransformTweens::Scale(SystemLockTip->GetTransform(), 1.0f, 0.3f);
        tween->Eased(eng::Ease::OutBack).Unscaled();
    }
    // The tip closes by itself after the delay, while act runs at once and does not wait for it.
    // The text goes to the label on the tip's first child.
    CallLater("CloseUnLockTip", 2);
    if (act) act();
}

void UIManager::CloseUnLockTip() {
    if (SystemLockTip) SystemLockTip->SetActive(false);
}

void UIManager::AddExp(int curExp, int lvupExp, int curLv, int, bool lvup, std::function<void()>) {
    PlaySound(11);
    ++expAddTimes;
    if (expBar) {
        // A level-up shows a full bar whatever the numbers say. Otherwise 30 of 120 gives 0.25,
        // and a requirement of 0 gives an empty bar instead of a division by zero.
        const float fill = lvup ? 1.0f : (lvupExp > 0 ? static_cast<float>(curExp) / static_cast<float>(lvupExp) : 0.0f);
        expBar->SetFillAmount(fill);
    }
    if (lvText) lvText->SetText(std::to_string(curLv));
    if (!lvup || Over()) return;
    // The battle stops and the hero's level rises immediately; only the choice of a card may have
    // to wait for another panel to close.
    eng::Time::SetScale(0);
    HeroLevelUp();
    StartRoutine(LevelUpWhenFree());
}

eng::Routine UIManager::LevelUpWhenFree() {
    // Ends with the battle: a level-up that finds the battle over never opens.
    co_await eng::WaitUntil([this] { return Over() || !HasPanelActive(); });
    if (Over()) co_return;
    // A level-up that waited behind another panel keeps the battle stopped.
    eng::Time::SetScale(0);
    ControlJoystickShow(false);
    if (LvupController* panel = LvupController::Instance.Get()) {
        panel->OpenLvUpPanel();  // it gives the time back when it closes
        co_return;
    }
    // Without the card panel the level-up opens and closes at once.
    if (lvupGO) {
        lvupGO->SetActive(true);
        lvupGO->SetActive(false);
    }
    // No panel stays open on this path, so nothing else would start time again or bring the
    // joystick back.
    AfterPanelClosed();
}

void UIManager::ShowRewardItem(const Reward& reward, std::string_view rewardItem, std::string_view equipItem,
                               eng::SceneObject& parent, const std::function<void()>& action) {
    const auto icon = [&](int itemId, int number) {
        if (RwardItem* cell = RwardItem::Make(rewardItem, parent)) cell->initData(itemId, number, false);
    };
    // Pairs each counter of the reward with the item id its cell shows. The order here is the
    // order of the cells, and counters at 0 get none.
    const std::pair<int, int> counters[] = {
        {14, reward.exp}, {3, reward.gold}, {2, reward.diamond}, {13, reward.blackSheepKey}, {4, reward.gene}};
    for (const auto& [itemId, number] : counters)
        if (number != 0) icon(itemId, number);
    if (reward.backpack) {
        for (const auto& entry : *reward.backpack) {
            if (!entry) continue;
            if (entry->type == 3) {
                // Subtypes 2 to 6 map to item ids 6 to 10; others show item 0 and change no count.
                const bool slot = entry->subtype >= 2 && entry->subtype <= 6;
                const auto equipType = static_cast<EquipType>(entry->subtype);
                const int current =
                    slot && PlayerData::PropsData ? PlayerData::PropsData->GetDrawingsNumber(equipType) : 0;
                // The cell shows the difference: a new total of 12 over 9 owned shows 3. The old
                // count is read before changeDrawings is called, and a drop is shown without its
                // sign. Without PropsData the old count is taken as 0, so the full total is shown.
                icon(slot ? entry->subtype + 4 : 0, std::abs(entry->amount - current));
                // The entry carries the new total of the stack.
                if (slot && PlayerData::PropsData) PlayerData::PropsData->changeDrawings(equipType, entry->amount - current);
            } else if (entry->type == 2) {
                // Equipment is only displayed from this temporary item; unlike drawings, nothing
                // is written to the player's data here.
                const BackpackItemData item(entry->id, entry->itemId, entry->lv, entry->amount, 2, entry->subtype,
                                            entry->quality, 1);
                if (EquipItem* cell = EquipItem::Make(equipItem, parent)) {
                    cell->InitData(item.ItemId, item.NameId, false, item.Level, static_cast<int32_t>(item.QualityType), true);
                    cell->setBtnClick(false);
                }
            }
        }
    }
    if (action) action();
}

eng::SpriteRef UIManager::GetQualityTypeSpriteBg(int type, int qualityType) const {
    // Quality 20 gives index 1, and 40 to 42 share index 3. A value outside the listed ones, such
    // as 43, keeps -1 and yields no sprite, as does an index beyond the sprites that are set.
    int index = -1;
    if (qualityType == 10) index = 0;
    else if (qualityType == 20) index = 1;
    else if (qualityType == 30) index = 2;
    else if (qualityType >= 40 && qualityType <= 42) index = 3;
    else if (qualityType >= 50 && qualityType <= 52) index = 4;
    else if (qualityType >= 60 && qualityType <= 62) index = 5;
    const auto& sprites = type == 1 ? spriteQualityBg : spriteEquipTypeIconBg;
    if (index < 0 || std::size_t(index) >= sprites.size()) return nullptr;
    return sprites[std::size_t(index)];
}

// --- panels and the end ----------------------------------------------------------

bool UIManager::HasPanelActive() const {
    // A finished battle counts as busy, so AfterPanelClosed keeps time stopped and the joystick
    // hidden even when the panels have been closed.
    if (Over()) return true;
    // The revive window counts too: nothing may open over a dying hero.
    for (const auto* panel : {&lvupGO, &occupationGO, &altarGO, &rewardPanel, &pausePanelGO, &chancePanelGO})
        if (*panel && (*panel)->ActiveSelf()) return true;
    return false;
}

void UIManager::AfterPanelClosed() {
    // The closing panel must already be inactive when this runs, or it would count itself and the
    // battle would stay stopped. When free, time returns to GameTimeScale and not simply to 1. If
    // another panel is still up, the pause stays.
    const bool busy = HasPanelActive();
    eng::Time::SetScale(busy ? 0.0f : GlabolData::GameTimeScale);
    ControlJoystickShow(!busy);
}

void UIManager::OpenTreasure(int result) {
    if (Over()) return;
    // Time is not stopped here, so a chest that has to wait leaves the time scale to whatever is
    // open at that moment.
    StartRoutine(TreasureWhenFree(result));
}

eng::Routine UIManager::TreasureWhenFree(int result) {
    // Two waiting requests do not open together: the panel opened by the first makes
    // HasPanelActive true again for the second. The test for Over is made first so the wait also
    // ends with the battle.
    co_await eng::WaitUntil([this] { return Over() || !HasPanelActive(); });
    if (Over()) co_return;
    ControlJoystickShow(false);
    if (openRewardPanel) {
        openRewardPanel(result);  // the wheel stops time itself
        co_return;
    }
    GameDebug::LogShowy(fmt::format("OpenTreasure {}: no reward wheel in this scene", result), LogKind::Fight);
    AfterPanelClosed();
}

void UIManager::OpenAltarPanel() {
    if (Over()) return;
    eng::Time::SetScale(0);
    StartRoutine(AltarWhenFree());
}

eng::Routine UIManager::AltarWhenFree() {
    co_await eng::WaitUntil([this] { return Over() || !HasPanelActive(); });
    if (Over()) co_return;
    // Stopped a second time because the panel waited for may have given time back on closing,
    // after the stop in OpenAltarPanel.
    eng::Time::SetScale(0);
    ControlJoystickShow(false);
    if (openAltarPanel) {
        openAltarPanel();
        co_return;
    }
    GameDebug::LogShowy("OpenAltarPanel: no altar panel in this scene", LogKind::Fight);
    AfterPanelClosed();
}

void UIManager::CallPauseWindow() {
    PlaySound(32);
    eng::Time::SetScale(0);
    if (pausePanelGO) GrowOpen(*pausePanelGO, 0.25f);
}

void UIManager::CallChanceWindow() {
    eng::Time::SetScale(0);
    ChangeUI* window = chancePanelGO ? chancePanelGO->GetComp<ChangeUI>() : nullptr;
    // HasChance returning true leads to defeat: the revive window opens only when it returns
    // false. A missing window also means defeat, so the battle cannot hang on a stopped clock.
    if (!window || window->HasChance()) {
        CallGameOverWindow();
        return;
    }
    const eng::Ref<ChangeUI> ref(window);
    // The window is filled and the joystick hidden only after it has grown to full size, and the
    // reference is tested again since that takes 0.25 s.
    GrowOpen(*chancePanelGO, 0.25f, [this, ref] {
        if (!ref) return;
        ref->Init();
        ControlJoystickShow(false);
    });
}

void UIManager::CallGameOverWindow() { ReportResult(0); }

void UIManager::CallGameWinWindow() { ReportResult(1); }

void UIManager::ClosePanelWhenGameOver() {
    for (const auto* panel : {&lvupGO, &altarGO, &rewardPanel, &pausePanelGO})
        if (*panel) (*panel)->SetActive(false);
}

std::string UIManager::CardsText() const {
    // Weapons come first, then buffs, each as id, colon, level and a comma, so W1 at 3 and W2 at 1
    // give W1:3,W2:1, with the last comma kept.
    std::string out;
    if (!HeroManager::Instance) return out;
    for (const auto* list : {&HeroManager::Instance->HeroWeapons, &HeroManager::Instance->HeroBuffs})
        for (const auto& card : *list) out += fmt::format("{}:{},", card->WeaponID, card->Lv);
    return out;
}

void UIManager::ReportResult(int result) {
    if (Over()) return;  // one report per battle
    ReconnectionData::CancleReconnect();
    // Taken before the lists are cleared, because GameEnd sends this text later and would find
    // them empty.
    cardsAtEnd_ = CardsText();
    if (HeroManager::Instance) {
        HeroManager::Instance->HeroWeapons.clear();
        HeroManager::Instance->HeroBuffs.clear();
    }
    // Set before the request goes out, so a second call while the answer is awaited returns at the
    // top. It also ends the waiting routines, which then open nothing.
    GameManager::GameStateProxy = GameState::Over;
    ClosePanelWhenGameOver();
    ControlJoystickShow(false);
    eng::Time::SetScale(0);
    // The page is shown at once and filled by its Init only when the report has been answered or
    // refused.
    if (eng::SceneObject* panel = (result == 1 ? gamewinGO : gameoverGO).Get()) panel->SetActive(true);

    const int gameType = GlabolData::CurMapKind;
    const int level = PlayerData::NowSelectLevel;
    const int kills = DeadNum();
    const int bosses = LevelManager::Instance ? LevelManager::Instance->BossIndex : 0;
    const int gold = PlayerData::GetCoinAdd(kills);
    GameDebug::LogShowy(fmt::format("{}界面传入参数: 关卡类型 : {} ; 当前关卡Id : {} ; 关卡结果 : {} ; 游戏时间 : {} ; "
                                    "杀怪数 : {} ; 击杀Boss数 : {} ; 金币加成 : {}",
                                    result == 1 ? "胜利" : "失败", gameType, level, result, passTime, kills, bosses,
                                    gold),
                        kReportGreen);
    // The answer can come after the scene has gone, so the callbacks hold a reference they can
    // test. The unlocked level is raised even then, as it touches only static player data.
    eng::Ref<UIManager> self = this;
    AccountManager::Instance()->LevelClearing(
        gameType, level, result, passTime, kills, bosses, gold,
        [self, result] {
            if (result == 1 && GlabolData::CurMapKind == 1) RaiseUnlockedLevel();
            if (self) self->ShowResult(result, false);
        },
        // A refused or abandoned report still ends the battle on its panel,
        // with nothing to show, and its OK leads to the lobby.
        [self, result] {
            GameDebug::LogError("levelClearing failed: the result panel shows no reward");
            if (self) self->ShowResult(result, true);
        });
    // A defeat is logged at once, without waiting for the answer; a victory is logged from
    // ShowResult, whether the report was accepted or refused.
    if (result == 0) GameEnd("Fail");
}

void UIManager::ShowResult(int result, bool refused) {
    PlayerData::IsElite = GlabolData::CurMapKind == 3;
    if (result == 1) {
        if (GameWinPanel* panel = gamewinGO ? gamewinGO->GetComp<GameWinPanel>() : nullptr) panel->Init(!refused);
    } else if (GameOverPanel* panel = gameoverGO ? gameoverGO->GetComp<GameOverPanel>() : nullptr) {
        panel->Init(!refused);
    }
    ControlJoystickShow(false);
    if (result == 1) GameEnd("Success");
}

void UIManager::RaiseUnlockedLevel() {
    const int levels = static_cast<int>(Template::static_level_info::Tables.Count());
    // Only winning the newest unlocked level moves the limit; replaying an older one changes
    // nothing. With 20 levels, winning 7 at limit 7 gives 8 and flags a new map. Winning 20 gives
    // 21 for a moment, sets no flag and is cut back to 20 below.
    if (PlayerData::NowSelectLevel == PlayerData::LockLevelCount) {
        PlayerData::LockLevelCount = PlayerData::NowSelectLevel + 1;
        if (PlayerData::NowSelectLevel < levels) PlayerData::IsUnlockNewMap = true;
    }
    if (levels > 0 && PlayerData::LockLevelCount > levels) PlayerData::LockLevelCount = levels;
}

void UIManager::GameEnd(const std::string& resultString) {
    // Progress is measured against 600 s for map kind 1 and 180 s for the others, with a ceiling
    // of 1: 300 s is 0.5 on the first, and 200 s is 1 on the rest.
    const float span = GlabolData::CurMapKind == 1 ? 600.0f : 180.0f;
    const float percentage = std::min(static_cast<float>(passTime) / span, 1.0f);
    const HeroStats hero = CurrentHeroStats();
    // A hero at 0 health gives 2 even during a boss fight; 1 means a boss fight with health left,
    // and 0 neither.
    const int deathType = hero.curHp == 0 ? 2 : (bossFight ? 1 : 0);
    AnalysisManager::Instance()->Analysis(
        "gt_end_play", {{"level_int", std::to_string(GameData::level_int)},
                        {"level_id", std::to_string(GlabolData::CurMapID)},
                        {"level_type", std::to_string(GlabolData::CurMapKind)},
                        {"result", resultString},
                        {"duration", std::to_string(passTime)},
                        {"percentage", fmt::format("{}", percentage)},
                        {"deathType", std::to_string(deathType)},
                        {"revive_behavior", std::to_string(hero.reviveTimes)},
                        {"levelGem", std::to_string(expAddTimes)},
                        {"levelCoin", ""},
                        {"failTimes", "0"},
                        {"ingame_level", std::to_string(hero.curLv)},
                        {"equip_id", PlayerData::NowEquipsList},
                        {"first_challenge", ""},
                        {"first_complete", ""},
                        {"complete_type", "1"},
                        {"boss_kill_lv_stage", std::to_string(killBossTimes)},
                        {"monster_kill", deadText ? deadText->Text() : std::string()},
                        {"character_use", PlayerData::NowRoleList()},
                        {"R_equipment_list", cardsAtEnd_}});
}

void UIManager::OnBossDead() {
    if (bossHpGO) bossHpGO->SetActive(false);
    ControlTopUI(true);
    openCount();
}

void UIManager::OnBossDeadForRush() {
    if (bossHpGO) bossHpGO->SetActive(false);
    // Unlike OnBossDead, this does not start the clock, so the caller must not count on it running
    // afterwards.
    ControlTopUI(true);
}

void UIManager::ClearBoss() {
    if (bossGO) eng::SceneObject::Destroy(bossGO.Get());
}

void UIManager::InsBonusItems(eng::Vec3 pos) {
    const auto make = [pos](const char* path) {
        eng::SceneObject* fx = eng::Templates::Instantiate(path, eng::InstantiateAt{pos});
        if (!fx) {
            // No effect art yet: a labelled sprite stands in.
            fx = eng::SceneObject::Create(path);
            fx->GetTransform().SetPosition(pos);
            fx->AddComp<eng::SpriteRenderer>()->SetSprite(eng::Sprite::Picture(path, {40, 40}));
        }
        return fx;
    };
    bonus1 = make("Fx/FX_WX_TY_ZB_random");
    bonus2 = make("Fx/FX_WX_TY_ZB_random_Chip");
    // The two pick-ups jump to opposite sides, one unit left and right and one up, before each
    // flies to the hero in its own routine.
    StartRoutine(HomeOnHero(bonus1, pos + eng::Vec3{-1, 1, 0}));
    StartRoutine(HomeOnHero(bonus2, pos + eng::Vec3{1, 1, 0}));
}

eng::Routine UIManager::HomeOnHero(eng::Ref<eng::SceneObject> bonus, eng::Vec3 to) {
    if (!bonus) co_return;
    eng::TransformTweens::Move(bonus->GetTransform(), to, 0.5f);
    // Half a second for the move started above, then one more second at rest before the chase
    // begins.
    co_await eng::WaitForSeconds(0.5 + 1.0);
    constexpr float kSpeed = 2;
    // Both are tested again on each pass, because the bonus or the hero manager can disappear
    // while the routine is suspended between frames.
    while (bonus && HeroManager::Instance) {
        const eng::Vec3 hero = HeroManager::Instance->POS();
        eng::Vec3 at = bonus->GetTransform().Position();
        const float dx = hero.x - at.x, dy = hero.y - at.y;
        const float dist = std::sqrt(dx * dx + dy * dy);
        // Leaving at 0.2 also protects the division below, since the distance is then above zero.
        if (dist <= 0.2f) break;
        // At most 2 units a second and never further than the hero: a frame of 0.02 s moves 0.04.
        // The cap keeps a long frame from carrying the bonus past its target.
        const float step = std::min(dist, kSpeed * eng::Time::Delta());
        at.x += dx / dist * step;
        at.y += dy / dist * step;
        bonus->GetTransform().SetPosition(at);
        co_await eng::NextFrame();
    }
    if (bonus) eng::SceneObject::Destroy(bonus.Get());
}

void UIManager::OpenAnimation(eng::SceneObject& temp, int index, std::function<void()> act) {
    eng::SceneObject* child = temp.Child(index);
    temp.SetActive(true);
    // Without the child there is nothing to animate, but the panel is already shown, so act still
    // runs and a caller waiting for it goes on.
    if (!child) {
        if (act) act();
        return;
    }
    child->GetTransform().SetLocalScale({0, 0, 0});
    child->SetActive(true);
    auto tween = eng::TransformTweens::Scale(child->GetTransform(), 1.0f, 0.3f);
    tween->Eased(eng::Ease::OutBack).Unscaled();
    if (act) tween->WhenDone(std::move(act));
}

void UIManager::CloseAnimation(eng::SceneObject& temp, int index) {
    const eng::Ref<eng::SceneObject> panel(&temp);
    const auto close = [this, panel] {
        // The panel goes inactive before AfterPanelClosed looks for open panels; the other way
        // round it would find this one and keep the battle stopped. If the panel is already gone,
        // the battle is still released.
        if (panel) panel->SetActive(false);
        AfterPanelClosed();
    };
    eng::SceneObject* child = temp.Child(index);
    if (!child) {
        close();
        return;
    }
    auto tween = eng::TransformTweens::Scale(child->GetTransform(), 0.0f, 0.25f);
    // Has to run on real time: the battle is usually stopped here, and a scaled tween would not
    // reach the step that starts it again.
    tween->Unscaled().LiveWith(*this);
    tween->WhenDone(close);
}

void UIManager::BtnAnimation(eng::SceneObject& trans, std::function<void()> act) {
    PlaySound(32);
    auto punch = eng::TransformTweens::PunchScale(trans.GetTransform(), {0.1f, 0.1f, 0.1f}, 0.1f, 1, 1);
    punch->Unscaled();
    // The action waits for the 0.1 s punch, so the press is seen before the panel changes.
    if (act) punch->WhenDone(std::move(act));
}
