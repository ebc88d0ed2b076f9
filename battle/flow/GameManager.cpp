/*
 * Runs a battle from scene creation to teardown. Creation sets up shared state and hands the rest
 * of the start to the table loader, whose callback builds the waves and the hero and then starts
 * the fight. Kills and boss deaths are reported here and passed on to the spawner, the HUD and the
 * level manager in a fixed order. The other managers are reached through static references that
 * are tested for null, so an absent one just skips its step. AutoSave gathers the live state into
 * a snapshot, and the next start takes its kill count from the resumed data.
 */
#include "battle/flow/GameManager.h"

#include "battle/flow/GameBossBar.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/ReconnectionData.h"
#include "battle/flow/UIManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/heroes/JoystickDriver.h"
#include "battle/world/Spawner.h"
#include "core/player/GlabolData.h"
#include "core/player/MuseumData.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabManager.h"
#include "core/tables/Template/static_character_attribute.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

eng::Ref<GameManager> GameManager::Instance;
// Static, so the value outlives the scene: a battle that ended in Over would still read Over in
// the next one if OnCreate did not set it back to Playing.
GameState GameManager::GameStateProxy = GameState::Playing;

namespace {

constexpr int kDefaultHero = 18;

// The progress bar's boss marker stops pulsing once its boss is dead.
void StopBossMarker() {
    if (UIManager::Instance && UIManager::Instance->GameBossBar) UIManager::Instance->GameBossBar->StopAni();
}

// The hero's face on the progress bar.
void ShowHeroIcon(int heroId) {
    const auto* row = Template::static_character_attribute::GetTable(heroId, false);
    if (!row || !UIManager::Instance || !UIManager::Instance->GameBossBar) return;
    if (const auto& icon = UIManager::Instance->GameBossBar->Img_ManaIcon)
        icon->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/" + row->CharacterId, {48, 48}));
}

}  // namespace

// The stored hero has to pass both the row test and the template test. Hero 18 is returned without
// either, so its row and template must stay in the data.
int GameManager::HeroToPlay() {
    const int stored = eng::Prefs::GetInt("HERO", kDefaultHero);
    const bool hasRow = Template::static_character_attribute::GetTable(stored, false) != nullptr;
    if (hasRow && eng::Templates::Has(fmt::format("Heroes/Hero{}", stored))) return stored;
    GameDebug::LogError(fmt::format("英雄 {} 无数据或模板, 使用英雄 {}", stored, kDefaultHero));
    return kDefaultHero;
}

// The two map groups use different steps: d = 5 gives 0.8 on map 3 but 0.85 on map 4, and d = 3
// gives 0.9 on map 3 but leaves map 4 at `current`. On maps up to 3 a d above 6 also returns
// `current`, while later maps treat all values from 5 up alike.
float GameManager::DifficultyFor(int mapId, int d, float current) {
    if (mapId <= 3) {
        if (d == 3) return 0.9f;
        if (d == 4 || d == 5) return 0.8f;
        if (d == 6) return 0.7f;
        return current;
    }
    if (d == 4) return 0.9f;
    if (d >= 5) return 0.85f;
    return current;
}

void GameManager::ApplyDifficulty() {
    if (GlabolData::CurMapKind == 1 && GlabolData::CurMapID == PlayerData::LockLevelCount) {
        const int d = eng::Prefs::GetInt("Difficulty", 0);
        // The present multiplier goes in as the fallback, so a stored 0 keeps whatever value was
        // set before.
        GlabolData::GlobalDifficulty = DifficultyFor(GlabolData::CurMapID, d, GlabolData::GlobalDifficulty);
    } else {
        GlabolData::GlobalDifficulty = 1.0f;
    }
}

void GameManager::OnCreate() {
    ReconnectionData::BeginBattle();
    eng::Time::SetTargetFrameRate(60);
    GameStateProxy = GameState::Playing;
    if (eng::SceneObject* root = eng::SceneObject::Find("Root")) Root = &root->GetTransform();
    // A second manager destroys its own object and returns, so the tables are loaded and the fight
    // is started only by the instance that stays.
    if (Instance && Instance.Get() != this) {
        eng::SceneObject::Destroy(&Owner());
        return;
    }
    Instance = this;
    // Copied once, so the Spawner must exist by now. With a null here the clearing calls on a
    // boss's death would do nothing.
    spawner = Spawner::Instance;

    MuseumData::InitMuseumData();  // from the account's cached artifact reply
    ApplyDifficulty();
    // Artifact data and difficulty are set before this call, so loadData finds them ready whenever
    // it runs. The callback holds a plain `this`, so the manager must still be alive then.
    TabManager::ThreadLoad([this] { loadData(); });
}

void GameManager::loadData() {
    GameDebug::LogShowy("加载表完毕");
    if (LevelManager::Instance) LevelManager::Instance->InitLogKeepers();
    // Asked once and used for both the hero and the icon, so the two agree even when the fallback
    // hero is taken.
    const int hero = HeroToPlay();
    if (HeroManager::Instance) HeroManager::Instance->InsHero(hero);
    ShowHeroIcon(hero);
    if (SoundManager::Instance) SoundManager::Instance->InitSoundManager();
    BeginFight();
}

void GameManager::BeginFight() {
    eng::Time::SetScale(GlabolData::GameTimeScale);
    GlabolData::RefreshData();
    // The resumed count replaces the counter before the HUD is told, so kills go on from it: after
    // resuming at 120 the next kill reports 121.
    enemyDeadNum = ReconnectionData::Resumed(ReconnectEnum::ReEnemyDeadCount);
    if (UIManager::Instance) {
        if (enemyDeadNum != 0) UIManager::Instance->EnemyDead(enemyDeadNum);
        UIManager::Instance->LaunchUILogic();
    }
    if (LevelManager::Instance) LevelManager::Instance->FightBegin();
    if (SoundManager::Instance) SoundManager::Instance->SetCurLvBgm();
    stopEnemyMove = false;
    ironyPos = {kNoDecoy, kNoDecoy, 0};
    if (HeroManager::Instance) HeroManager::Instance->manaSwitch = true;
}

// A system death skips the gear rolls but still counts as a kill. The skill flag is tested before
// a number is drawn, and the hero or spawner after it, so the absence of either does not change
// how many numbers are used.
void GameManager::EnemyDead(bool isDeadBySystem, eng::Vec3 trans) {
    HeroManager* heroes = HeroManager::Instance.Get();
    HeroBase* hero = heroes ? heroes->HeroBaseProxy.Get() : nullptr;
    if (!isDeadBySystem && heroes) {
        // Three rolls, always in this order, each only with its gear skill.
        if (heroes->isSkill2002 && eng::Random::Range(1, 101) <= 1 && hero) hero->HpAdd(5);
        if (heroes->isSkill2007 && eng::Random::Range(1, 10001) <= 3 && spawner)
            spawner->SpawnMeat({trans.x, trans.y, 0});
        if (heroes->isSkill2011 && eng::Random::Range(1, 101) <= 1 && hero) hero->SpeedMoveUp(1.2f, 2);
    }
    ++enemyDeadNum;
    if (UIManager::Instance) UIManager::Instance->EnemyDead(enemyDeadNum);
}

void GameManager::GameFinish() {
    if (UIManager::Instance) UIManager::Instance->CallGameWinWindow();
}

void GameManager::OnBossDead() {
    // The field is cleared before the level manager hears of the death, so anything it might spawn
    // in its own call would not be swept away.
    if (spawner) {
        spawner->ClearAllEnemies();
        spawner->ClearAllBullet();
    }
    if (UIManager::Instance) UIManager::Instance->OnBossDead();
    if (eng::Camera* camera = eng::Camera::Main())
        if (auto* driver = camera->GetComp<JoystickDriver>()) driver->CancleLimit();
    StopBossMarker();
    if (LevelManager::Instance) LevelManager::Instance->OnBossDead();
}

// Unlike OnBossDead, this neither calls ClearAllBullet nor touches the joystick driver.
void GameManager::OnBossDeadForRush() {
    if (spawner) spawner->ClearAllEnemiesWithoutFence();
    if (UIManager::Instance) UIManager::Instance->OnBossDeadForRush();
    StopBossMarker();
    if (LevelManager::Instance) LevelManager::Instance->OnBossDeadForRush();
}

void GameManager::CleanAllObjects() {
    if (spawner) spawner->ClearAllEntities();
    if (HeroManager::Instance) HeroManager::Instance->DestroyHero();
    if (UIManager::Instance) UIManager::Instance->ClearBoss();
}

void GameManager::EndGame() {
    CleanAllObjects();
    eng::Tweens::StopAll();
}

void GameManager::RestartGame() {
    eng::Time::SetScale(1);
    CleanAllObjects();
    resetGOs();
}

void GameManager::resetGOs() {
    // Stopped before the load, so that no running tween goes on acting on objects of the scene
    // being left.
    eng::Tweens::StopAll();
    eng::Scenes::Load("Game");
}

void GameManager::AutoSave(int reTimes) {
    // A hero found here also proves that HeroManager::Instance is set, which the weapon data call
    // below relies on.
    const HeroBase* hero = HeroManager::Instance ? HeroManager::Instance->HeroBaseProxy.Get() : nullptr;
    if (GameStateProxy == GameState::Over || !hero || hero->CurHp() < 1) return;
    if (GlabolData::CurMapKind == 3) return;  // an elite level never saves
    const LevelManager* level = LevelManager::Instance.Get();
    const UIManager* ui = UIManager::Instance.Get();
    using R = ReconnectEnum;
    ReconnectionData::Snapshot s;
    s.Set(R::ReLevel, GlabolData::CurMapID);
    s.Set(R::ReMapKind, GlabolData::CurMapKind);
    s.Set(R::ReConnectTimes, reTimes + 1);
    s.Set(R::ReTime, ui ? ui->passTime : 0);
    s.Set(R::ReCurWave, level ? level->curIndex : 0);
    s.Set(R::ReEnemyDeadCount, enemyDeadNum);
    s.Set(R::ReHeroLevel, hero->CurLv());
    s.Set(R::ReCurHp, hero->CurHp());
    s.Set(R::ReCurExp, hero->CurExp());
    s.Set(R::ReNextExp, hero->NextLvExp());
    s.Set(R::ReMonsterLevel, level ? level->curLv : 0);
    s.Set(R::ReCurEnergy, hero->RecordEnergy());
    s.Set(R::ReIsInBossFight, level && level->isBossFight ? 1 : 0);
    s.Set(R::ReKillBossTimes, ui ? ui->killBossTimes : 0);
    s.Set(R::ReBossIndex, level ? level->BossIndex : 0);
    s.cards = HeroManager::Instance->GetOwnerWeaponData();
    // While isWaving is set the index is stored one lower, so 5 is saved as 4; otherwise it is
    // saved unchanged.
    s.Set(R::ReWavingIndex, level ? (level->isWaving ? level->wavingIndex - 1 : level->wavingIndex) : 0);
    s.Set(R::ReWaveTime, level ? level->waveBeginTime : 0);
    ReconnectionData::Write(s);
}
