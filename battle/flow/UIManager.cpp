#include "battle/flow/UIManager.h"

#include "battle/flow/LvupController.h"

#include "battle/flow/CardPoolData.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/PanelParts.h"
#include "battle/flow/ReconnectionData.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/Spawner.h"
#include "core/player/GameData.h"
#include "core/player/GlabolData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "core/tables/Template/static_level_info.h"
#include "engine/render/Camera.h"
#include "engine/res/App.h"
#include "engine/res/Settings.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

eng::Ref<UIManager> UIManager::Instance;

namespace {

constexpr eng::Color kReportGreen{0.0f, 1.0f, 0.0f, 1.0f};

bool Over() { return GameManager::GameStateProxy == GameState::Over; }

void ShowJoystick(eng::SceneObject* joystick, bool show) {
    if (joystick) joystick->GetTransform().SetLocalScale(show ? eng::Vec3{3, 3, 1} : eng::Vec3{0, 0, 0});
}

}  // namespace

UIManager::UIManager() = default;

namespace {

HeroBase* Hero() { return HeroManager::Instance ? HeroManager::Instance->HeroBaseProxy.Get() : nullptr; }

}  // namespace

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
    endAfter_ = std::max(0, eng::Settings::GetInt("dev.battle_end_after", 0));
    RegisterMethod("countDownOneSec", [this] { countDownOneSec(); });
}

void UIManager::OnFirstFrame() {
    canBeReconnnect = true;
    CardPoolData::ClearList();
    CardPoolData::InitList();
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
        for (int second : {60, 240, 450}) altarTimes += second < passTime ? 1 : 0;
    }
}

void UIManager::OnFrame() {
    // A pick-up at every full minute of battle, once per minute.
    if (passTime != 0 && passTime % 60 == 0 && passTime != bonusTime) {
        bonusTime = passTime;
        if (Spawner::Instance) Spawner::Instance->SpawnItem(false);
    }
    // The clocked altars, each at its second only.
    static constexpr int kAltarSeconds[] = {60, 240, 450};
    if (altarTimes < 3 && passTime == kAltarSeconds[altarTimes]) {
        ++altarTimes;
        if (Spawner::Instance) Spawner::Instance->SpawnAltar();
    }
}

void UIManager::OnLateFrame() {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera || !HeroManager::Instance) return;
    const eng::Vec3 hero = HeroManager::Instance->POS();
    eng::Vec3 at{hero.x, hero.y, -20};
    const bool corridor = LevelManager::Instance && LevelManager::Instance->mapKind == 2;
    const bool arena = GlabolData::CurMapKind == 3;
    if (corridor) at.x = std::clamp(at.x, -1.75f, 1.75f);
    if (arena) {
        at.x = std::clamp(at.x, -4.8f, 4.8f);
        at.y = std::clamp(at.y, -0.5f, 0.5f);
    }
    camera->GetTransform().SetPosition(at);
    if ((corridor || arena) && barGO) {
        // The bar group stays over the hero when the camera stops following.
        auto* rect = barGO->GetComp<eng::RectNode>();
        auto* parent = barGO->Parent() ? barGO->Parent()->GetComp<eng::RectNode>() : nullptr;
        if (rect && parent) {
            const eng::Vec3 v = camera->WorldToViewport(hero);
            const eng::Vec2 size = parent->Size();
            rect->SetAnchoredPosition({v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f - 70});
        }
    }
}

void UIManager::OnQuit() {
    AnalysisManager::Instance()->Analysis(
        "Event_GameRunTime", {{"time", std::to_string(static_cast<long long>(eng::Time::RealSinceStart()))}});
}

// --- the clock ------------------------------------------------------------------

void UIManager::LaunchUILogic() {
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
    CallRepeating("countDownOneSec", 0, 1);
}

void UIManager::stopCount() {
    timeLock = true;
    CancelCalls("countDownOneSec");
}

void UIManager::countDownOneSec() {
    if (timeLock) return;
    ++passTime;
    if (timeText) timeText->SetText(MappingTimeString(passTime));
    if (passTime >= GameManager::GameTotalTime) CancelAllCalls();
    if (endAfter_ > 0 && passTime == endAfter_ && !Over()) {
        GameDebug::LogShowy(fmt::format("dev.battle_end_after: 战斗在 {} 秒结束", endAfter_));
        CallGameOverWindow();
    }
}

std::string UIManager::MappingTimeString(int t) {
    const int m = t / 60;
    const int s = t % 60;
    const std::string minutes = t < 600 ? fmt::format("0{}", m) : std::to_string(m);
    const std::string seconds = s <= 9 ? fmt::format("0{}", s) : std::to_string(s);
    return minutes + ":" + seconds;
}

int UIManager::DeadNum() const {
    if (!deadText) return 0;
    const std::string& text = deadText->Text();
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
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
    if (manaBar && skillCost > 0) manaBar->SetFillAmount(static_cast<float>(curMana) / static_cast<float>(skillCost));
}

void UIManager::ManaDownToZero(std::function<void()> onDownFinish) {
    // The skill lasts the drain's time, bar or no bar.
    const float duration = HeroManager::Instance ? HeroManager::Instance->SkillSustainTime : 10.0f;
    eng::Ref<eng::Image> bar = manaBar;
    auto tween = eng::Tweens::Value(bar ? bar->FillAmount() : 1.0f, 0, duration, [bar](float v) {
        if (bar) bar->SetFillAmount(v);
    });
    tween->Eased(eng::Ease::Linear).LiveWith(*this);
    tween->WhenDone([done = std::move(onDownFinish)] {
        if (done) done();
    });
}

void UIManager::FrishBar() {
    if (!isFinish) return;
    isFinish = false;
    expFlash = 0;
    auto rise = eng::Tweens::Value(0, 1, 0.1f, [this](float v) { expFlash = v; });
    rise->LiveWith(*this);
    rise->WhenDone([this] {
        auto fall = eng::Tweens::Value(1, 0, 0.05f, [this](float v) {
            expFlash = v;
            isFinish = true;
        });
        fall->LiveWith(*this);
    });
}

void UIManager::ControlJoystickShow(bool show) { ShowJoystick(joystickScriptTrans.Get(), show); }

void UIManager::AddExp(int curExp, int lvupExp, int curLv, int, bool lvup, std::function<void()>) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(11);
    ++expAddTimes;
    if (expBar) {
        const float fill = lvup ? 1.0f : (lvupExp > 0 ? static_cast<float>(curExp) / static_cast<float>(lvupExp) : 0.0f);
        expBar->SetFillAmount(fill);
    }
    if (lvText) lvText->SetText(std::to_string(curLv));
    if (!lvup || Over()) return;
    eng::Time::SetScale(0);
    HeroLevelUp();
    StartRoutine(LevelUpWhenFree());
}

eng::Routine UIManager::LevelUpWhenFree() {
    // Ends with the battle: a level-up that finds the battle over never opens.
    co_await eng::WaitUntil([this] { return Over() || !HasPanelActive(); });
    if (Over()) co_return;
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
    AfterPanelClosed();
}

// --- panels and the end ----------------------------------------------------------

bool UIManager::HasPanelActive() const {
    if (Over()) return true;
    for (const auto* panel : {&lvupGO, &altarGO, &rewardPanel, &pausePanelGO})
        if (*panel && (*panel)->ActiveSelf()) return true;
    return false;
}

void UIManager::AfterPanelClosed() {
    const bool busy = HasPanelActive();
    eng::Time::SetScale(busy ? 0.0f : GlabolData::GameTimeScale);
    ControlJoystickShow(!busy);
}

void UIManager::CallChanceWindow() {
    eng::Time::SetScale(0);
    // No revive window yet: every death is a defeat.
    CallGameOverWindow();
}

void UIManager::CallGameOverWindow() { ReportResult(0); }

void UIManager::CallGameWinWindow() { ReportResult(1); }

std::string UIManager::CardsText() const {
    std::string out;
    if (!HeroManager::Instance) return out;
    for (const auto* list : {&HeroManager::Instance->HeroWeapons, &HeroManager::Instance->HeroBuffs})
        for (const auto& card : *list) out += fmt::format("{}:{},", card->WeaponID, card->Lv);
    return out;
}

void UIManager::ReportResult(int result) {
    if (Over()) return;  // one report per battle
    ReconnectionData::CancleReconnect();
    cardsAtEnd_ = CardsText();
    if (HeroManager::Instance) {
        HeroManager::Instance->HeroWeapons.clear();
        HeroManager::Instance->HeroBuffs.clear();
    }
    GameManager::GameStateProxy = GameState::Over;
    for (const auto* panel : {&lvupGO, &altarGO, &rewardPanel, &pausePanelGO})
        if (*panel) (*panel)->SetActive(false);
    ControlJoystickShow(false);
    eng::Time::SetScale(0);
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
    eng::Ref<UIManager> self = this;
    AccountManager::Instance()->LevelClearing(gameType, level, result, passTime, kills, bosses, gold,
                                              [self, gameType, result] {
                                                  if (result == 1) RaiseUnlockedLevel();
                                                  PlayerData::IsElite = gameType == 3;
                                                  if (!self) return;
                                                  self->ControlJoystickShow(false);
                                                  if (result == 1) self->GameEnd("Success");
                                                  BackToLobby();
                                              });
    if (result == 0) GameEnd("Fail");
}

void UIManager::RaiseUnlockedLevel() {
    const int levels = static_cast<int>(Template::static_level_info::Tables.Count());
    if (PlayerData::NowSelectLevel == PlayerData::LockLevelCount) {
        PlayerData::LockLevelCount = PlayerData::NowSelectLevel + 1;
        if (PlayerData::NowSelectLevel < levels) PlayerData::IsUnlockNewMap = true;
    }
    if (levels > 0 && PlayerData::LockLevelCount > levels) PlayerData::LockLevelCount = levels;
}

void UIManager::BackToLobby() {
    // The result panels come later; for now the report's completion leaves at once.
    eng::Time::SetScale(1);
    if (GameManager::Instance) GameManager::Instance->EndGame();
    eng::Scenes::Load("Lobby");
}

void UIManager::GameEnd(const std::string& resultString) {
    const float span = GlabolData::CurMapKind == 1 ? 600.0f : 180.0f;
    const float percentage = std::min(static_cast<float>(passTime) / span, 1.0f);
    const HeroStats hero = CurrentHeroStats();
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
    ControlTopUI(true);
    openCount();
}

void UIManager::OnBossDeadForRush() { ControlTopUI(true); }

void UIManager::ControlTopUI(bool) {}

void UIManager::ClearBoss() {
    if (bossGO) eng::SceneObject::Destroy(bossGO.Get());
}

void UIManager::OpenTreasure(int value) {
    if (Over()) return;
    StartRoutine(TreasureWhenFree(value));
}

eng::Routine UIManager::TreasureWhenFree(int value) {
    co_await eng::WaitUntil([this] { return Over() || !HasPanelActive(); });
    if (Over()) co_return;
    ControlJoystickShow(false);
    if (openRewardPanel) {
        openRewardPanel(value);  // the wheel stops time itself
        co_return;
    }
    GameDebug::LogShowy(fmt::format("OpenTreasure {}: no reward wheel in this scene", value), LogKind::Fight);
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
    ControlJoystickShow(false);
    if (openAltarPanel) {
        openAltarPanel();
        co_return;
    }
    GameDebug::LogShowy("OpenAltarPanel: no altar panel in this scene", LogKind::Fight);
    AfterPanelClosed();
}

void UIManager::CallPauseWindow() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(32);
    eng::Time::SetScale(0);
    if (eng::SceneObject* panel = pausePanelGO.Get()) PanelParts::PopIn(*panel, 1, 0.25f);
}

void UIManager::ControlWaring(bool show) {
    if (eng::SceneObject* go = waringGO.Get()) go->SetActive(show);
    GameDebug::LogShowy(show ? "warning on" : "warning off", LogKind::Fight);
}
