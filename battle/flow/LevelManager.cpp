/*
 * Turns the tables of the chosen map into waves or boss-rush rounds and spawns monsters, elites,
 * traps and bosses as the battle runs. InitLogKeepers must come before FightBegin, which plays
 * from the lists it fills. In the wave levels BeginPlay sets a wave up, playThisTurn and ins call
 * each other to spawn group after group, and secondClock only flips the flags that end the wave or
 * hold its spawning. In a boss rush refreshRushRound announces the bosses, and insMonsters re-arms
 * itself until it is cancelled. Both modes count boss wins in BossIndex, and the third ends the
 * battle.
 */
#include "battle/flow/LevelManager.h"

#include "battle/bosses/TargetIconController.h"
#include "battle/flow/BossRushUIData.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/ReconnectionData.h"
#include "battle/flow/UIManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/heroes/JoystickDriver.h"
#include "battle/world/BattleMath.h"
#include "battle/world/Spawner.h"
#include "battle/world/SpriteRecords.h"
#include "core/player/GlabolData.h"
#include "core/services/GameDebug.h"
#include "core/services/ZarnAlgo.h"
#include "core/tables/Template/static_3mins_director.h"
#include "core/tables/Template/static_boss_line.h"
#include "core/tables/Template/static_elite_attribute.h"
#include "core/tables/Template/static_level_director.h"
#include "core/tables/Template/static_monster_attribute.h"
#include "core/tables/Template/static_path_data.h"
#include "engine/ecs/EntityManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

eng::Ref<LevelManager> LevelManager::Instance;

namespace {

// strtof stops at the first character it cannot use, so "1.5s" reads as 1.5 without an error.
// Empty text, text with no leading number, and "nan" or "inf" are logged and give the fallback;
// `what` names the column in the log.
float ParseFloat(const std::string& text, float fallback, const char* what) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (text.empty() || end == text.c_str() || !std::isfinite(v)) {
        GameDebug::LogError(fmt::format("{}: \"{}\" is not a number", what, text));
        return fallback;
    }
    return v;
}

// There is no choice of fallback here: text without a number is logged and counts as 0.
int ParseInt(const std::string& text, const char* what) {
    const auto v = ZarnAlgo::GetNumFromString(text);
    if (!v) GameDebug::LogError(fmt::format("{}: \"{}\" is not a number", what, text));
    return v.value_or(0);
}

// Loads the table on first use, so callers need not care about loading order. The result refers to
// the shared static table, not to a copy.
template <class T>
const auto& RowsOf() {
    if (!T::Tables.Loaded()) StaticDataManager::Init<T>();
    return T::Tables;
}

// Turns one director row into a wave. The text columns are parsed here, so the play code works on
// numbers and lists only; a bad MonsterStrength counts as 1.
template <class Row>
LogKeeper WaveOf(const Row& row) {
    LogKeeper k;
    k.KeepTime = ParseInt(row.TimeGive, "TimeGive");
    k.Budget = row.MonsterGive;
    k.screenPlay = ZarnAlgo::GetNumListFromString(row.PathId);
    k.EnemyIDs = ZarnAlgo::GetNumListFromString(row.MonsterId);
    k.eventWave = row.EventWave;
    k.rogueSpin = row.RogueSpin;
    k.specialType = row.SpecialType;
    k.speicalMonsterId = row.SpecialMonster;
    k.specialNum = row.SpecialNum;
    k.eliteId = row.EliteId;
    k.eliteNum = row.EliteNum;
    k.trapID = row.Property3;
    k.monsterStrength = ParseFloat(row.MonsterStrength, 1, "MonsterStrength");
    return k;
}

// One director table: its waves in row order, and the arena kind and map of
// rows 1 and 2 (false when either is missing or not a number).
struct Director {
    std::vector<LogKeeper> waves;
    bool mapRows = false;
    int kind = 0;
    int id = 0;
};
using DirectorReader = Director (*)();

// The MapKind column has two uses: row 1 holds the arena kind and row 2 the map id, so "2"
// followed by "7" gives kind 2, id 7. Both must parse, or neither is taken.
template <class T>
Director ReadDirector() {
    Director d;
    const auto& table = RowsOf<T>();
    for (const T& row : table.Rows()) d.waves.push_back(WaveOf(row));
    const T* r1 = table.Find(1);
    const T* r2 = table.Find(2);
    if (r1 && r2) {
        const auto kind = ZarnAlgo::GetNumFromString(r1->MapKind);
        const auto id = ZarnAlgo::GetNumFromString(r2->MapKind);
        if (kind && id) {
            d.mapRows = true;
            d.kind = *kind;
            d.id = *id;
        }
    }
    return d;
}

// Slot i reads the table of map id i + 1, so the order matters. The array holds only function
// pointers; a table is loaded when its reader is called.
const DirectorReader kMainDirectors[40] = {
    &ReadDirector<Template::static_level_director1>,
    &ReadDirector<Template::static_level_director2>,
    &ReadDirector<Template::static_level_director3>,
    &ReadDirector<Template::static_level_director4>,
    &ReadDirector<Template::static_level_director5>,
    &ReadDirector<Template::static_level_director6>,
    &ReadDirector<Template::static_level_director7>,
    &ReadDirector<Template::static_level_director8>,
    &ReadDirector<Template::static_level_director9>,
    &ReadDirector<Template::static_level_director10>,
    &ReadDirector<Template::static_level_director11>,
    &ReadDirector<Template::static_level_director12>,
    &ReadDirector<Template::static_level_director13>,
    &ReadDirector<Template::static_level_director14>,
    &ReadDirector<Template::static_level_director15>,
    &ReadDirector<Template::static_level_director16>,
    &ReadDirector<Template::static_level_director17>,
    &ReadDirector<Template::static_level_director18>,
    &ReadDirector<Template::static_level_director19>,
    &ReadDirector<Template::static_level_director20>,
    &ReadDirector<Template::static_level_director21>,
    &ReadDirector<Template::static_level_director22>,
    &ReadDirector<Template::static_level_director23>,
    &ReadDirector<Template::static_level_director24>,
    &ReadDirector<Template::static_level_director25>,
    &ReadDirector<Template::static_level_director26>,
    &ReadDirector<Template::static_level_director27>,
    &ReadDirector<Template::static_level_director28>,
    &ReadDirector<Template::static_level_director29>,
    &ReadDirector<Template::static_level_director30>,
    &ReadDirector<Template::static_level_director31>,
    &ReadDirector<Template::static_level_director32>,
    &ReadDirector<Template::static_level_director33>,
    &ReadDirector<Template::static_level_director34>,
    &ReadDirector<Template::static_level_director35>,
    &ReadDirector<Template::static_level_director36>,
    &ReadDirector<Template::static_level_director37>,
    &ReadDirector<Template::static_level_director38>,
    &ReadDirector<Template::static_level_director39>,
    &ReadDirector<Template::static_level_director40>
};
const DirectorReader kGoldDirectors[3] = {
    &ReadDirector<Template::static_3mins_director1>,
    &ReadDirector<Template::static_3mins_director2>,
    &ReadDirector<Template::static_3mins_director3>
};

// The director table of a battle kind and map id, or null.
DirectorReader DirectorFor(int curMapKind, int curMapId) {
    // Ids count from 1: id 40 reads slot 39, and id 41 gives null. Kind 3 has no director table
    // and takes its rounds from static_boss_line instead.
    if (curMapKind == 1 && curMapId >= 1 && curMapId <= 40) return kMainDirectors[curMapId - 1];
    if (curMapKind == 2 && curMapId >= 1 && curMapId <= 3) return kGoldDirectors[curMapId - 1];
    return nullptr;
}

eng::Vec3 HeroPos() { return HeroManager::Instance ? HeroManager::Instance->POS() : eng::Vec3(0, 0, 0); }

int PassTime() { return UIManager::Instance ? UIManager::Instance->passTime : 0; }

// One line per wave start, so two runs of one seed can be laid side by side
// and show the wave where they part.
void LogWaveState(int wave) {
    const Spawner* spawner = Spawner::Instance.Get();
    const GameManager* game = GameManager::Instance.Get();
    const HeroBase* hero = HeroManager::Instance ? HeroManager::Instance->HeroBaseProxy.Get() : nullptr;
    GameDebug::LogShowy(fmt::format("wave {} at {} s: {} enemies alive, {} kills, hero HP {}, level {}", wave,
                                    PassTime(), spawner ? spawner->CurMonsterNumber : 0, game ? game->enemyDeadNum : 0,
                                    hero ? hero->CurHp() : 0, hero ? hero->CurLv() : 0),
                        LogKind::Fight);
}

// A random point in the unit circle is divided by its length to give a direction. A point almost
// at the centre has no usable direction, so it gives zero; callers multiply by a radius, which
// then puts the spawn at the middle of the ring.
eng::Vec3 RandomDirection() {
    const eng::Vec2 v = eng::Random::InsideUnitCircle();
    const float l = glm::length(v);
    return l <= 0.00001f ? eng::Vec3(0, 0, 0) : eng::Vec3(v / l, 0);
}

}  // namespace

LevelManager::LevelManager() = default;

void LevelManager::OnCreate() {
    Instance = this;
    ReConnectTimes = ReconnectionData::GetValue(ReconnectEnum::ReConnectTimes);
    // Calls are scheduled by name, so the names are registered before anything uses them. This
    // also has to precede the return for kind 3, because the boss rush schedules insMonsters.
    RegisterMethod("secondClock", [this] { secondClock(); });
    RegisterMethod("reconnect", [this] { reconnect(); });
    RegisterMethod("insMonsters", [this] { insMonsters(); });
    // The snapshot is written once a second from 2 s on, by a main level and a
    // gold challenge (which restarts from its beginning when taken up); an
    // elite level drops any pending one and saves nothing.
    if (GlabolData::CurMapKind == 3) {
        ReconnectionData::CancleReconnect();
        return;
    }
    CallRepeating("reconnect", 2, 1);
}

// --- tables to waves ------------------------------------------------------------------

bool LevelManager::ReadMapRows(int curMapKind, int curMapId, int& kind, int& id) {
    // Reads the tables without touching the level's own state, so it can be asked about a map that
    // is not being played. When it returns false, kind and id keep the caller's values.
    const DirectorReader reader = DirectorFor(curMapKind, curMapId);
    if (!reader) return false;
    const Director d = reader();
    if (!d.mapRows) return false;
    kind = d.kind;
    id = d.id;
    return true;
}

std::vector<LogKeeper> LevelManager::WavesOf(int curMapKind, int curMapId) {
    const DirectorReader reader = DirectorFor(curMapKind, curMapId);
    return reader ? reader().waves : std::vector<LogKeeper>{};
}

// Resets the level's lists and fills them again. The clearing comes before initGameMap because
// mappingBossRush appends to its list, and a second call would otherwise double the rounds. The
// saved BossIndex replaces the 0 at the end, so a battle taken up after two boss wins needs only
// one more.
void LevelManager::InitLogKeepers() {
    if (Spawner* s = Spawner::Instance.Get()) s->CurMonsterNumber = 0;
    distPlus = 0;
    curNum = 0;
    BossIndex = 0;
    if (eng::Camera* camera = eng::Camera::Main()) curCameraSize = camera->OrthoSize();
    isWaving = false;
    wavingIndex = 0;
    logKeepers.clear();
    logKeeperBossRunshes.clear();
    paths.clear();
    keepPlay = keepRefresh = true;
    TargetIconController::Instance()->Clear();

    // Keyed by OrderId, the number a wave's PathId list refers to. If two rows share an OrderId,
    // the later one stays.
    for (const auto& row : RowsOf<Template::static_path_data>().Rows())
        paths[row.OrderId] = PathBase{row.OrderId, ParseFloat(row.AoutputTime, 1, "AoutputTime"), row.MonsterNum};
    initGameMap();
    if (ReconnectionData::ChooseReconnect()) BossIndex = ReconnectionData::Resumed(ReconnectEnum::ReBossIndex);
}

void LevelManager::initGameMap() {
    switch (GlabolData::CurMapKind) {
        case 1:
            mappingNormal();
            break;
        case 2:
            mappingSpecial();
            break;
        case 3:
            mappingBossRush();
            break;
        default:
            GameDebug::LogError(fmt::format("initGameMap: no map kind {}", GlabolData::CurMapKind));
            break;
    }
    // CurMapKind is the kind of battle, mapKind the kind of arena read from the table; the two are
    // independent. Arena 2 limits the joystick's x, in keeping with GetNormalPoint, which there
    // spawns above and below the hero. The main camera is searched when the hero manager offers no
    // joystick.
    if (mapKind == 2) {
        JoystickDriver* joystick = HeroManager::Instance ? HeroManager::Instance->joystick.Get() : nullptr;
        if (!joystick) {
            if (eng::Camera* camera = eng::Camera::Main()) joystick = camera->GetComp<JoystickDriver>();
        }
        if (joystick) {
            joystick->limitX = true;
            joystick->xVal = 2.7f;
        }
    }
    const std::string map = fmt::format("Maps/{}", mapId);
    if (eng::Templates::Has(map))
        bgGO = eng::Templates::Instantiate(map);
    else
        GameDebug::LogError(fmt::format("initGameMap: no background {}", map));
}

void LevelManager::mappingNormal() { mappingDirector(1); }

void LevelManager::mappingSpecial() { mappingDirector(2); }

void LevelManager::mappingDirector(int curMapKind) {
    const DirectorReader reader = DirectorFor(curMapKind, GlabolData::CurMapID);
    if (!reader) {
        GameDebug::LogError(fmt::format("no director table for map kind {} id {}", curMapKind, GlabolData::CurMapID));
        return;
    }
    Director d = reader();
    logKeepers = std::move(d.waves);
    // Without usable map rows the waves are still played, and mapKind and mapId keep the values
    // they had.
    if (d.mapRows) {
        mapKind = d.kind;
        mapId = d.id;
    }
}

void LevelManager::mappingBossRush() {
    // Each matching row becomes one round in table order, so curIndex counts rounds as it counts
    // waves elsewhere. The last matching row decides mapId.
    for (const auto& row : RowsOf<Template::static_boss_line>().Rows()) {
        if (row.StoryId != GlabolData::CurMapID) continue;
        LogKeeperBossRunsh r;
        r.StoryID = row.StoryId;
        r.Boss1ID = row.BossID1;
        r.Boss2ID = row.BossID2;
        r.AppearTime = row.AppearTime;
        r.MonsterID = row.MonsterId;
        r.MonsterNum = row.MonsterNum;
        r.EliteID = row.EliteId;
        r.EliteNum = row.EliterNum;
        r.monsterStrength = ParseFloat(row.MonsterStrength, 1, "MonsterStrength");
        logKeeperBossRunshes.push_back(r);
        mapId = row.MapId;
    }
    // For kind 0 GetNormalPoint gives only the arena centre, so the rush's monsters and elites are
    // placed by GetBossRushPoint.
    mapKind = 0;
}

// --- the director ----------------------------------------------------------------------

void LevelManager::LaunchClock() { CallRepeating("secondClock", 0, 1); }

// Ticks once a second and only sets flags; playThisTurn and ins act on them at their next turn.
// passSeconds adds up the lengths of finished waves, so waves of 60 and 45 s end at 60 and 105 on
// the battle clock, and a late tick does not shift the waves after it.
void LevelManager::secondClock() {
    // A boss wave has no time limit: OnBossDead moves the level on instead.
    if (isBossFight) return;
    if (PassTime() - passSeconds >= roundKeepTime) {
        curNum = 0;
        keepPlay = false;
        keepRefresh = true;
        passSeconds += roundKeepTime;
    } else if (curNum >= roundMaxNumber) {
        // The budget counts monsters spawned, not monsters alive, and it is checked only on a
        // tick, so a group can overshoot it. With a budget of 50 and groups of 20, the third group
        // brings the count to 60 before this holds back the fourth.
        keepRefresh = false;
    }
}

// RestoreSavedWave only puts state back; the BeginPlay that follows starts the wave curIndex then
// points at. A new battle starts at monster level 0.
void LevelManager::FightBegin() {
    if (ReconnectionData::ChooseReconnect())
        RestoreSavedWave();
    else
        curLv = 0;
    if (GlabolData::CurMapKind == 3)
        BeginBossRusn();
    else
        BeginPlay();
}

void LevelManager::RestoreSavedWave() {
    // The checked snapshot's wave lies inside the level. Everything here is
    // put back as it stood when that wave began, so the wave's start that
    // follows plays as it did the first time: the clock and the monster level
    // from the snapshot, the wave timing from the waves the clock counted
    // (a boss wave stops it), the camera and spawn ring from the zoom-outs.
    using R = ReconnectEnum;
    const int w = ReconnectionData::Resumed(R::ReCurWave);
    const int begin = ReconnectionData::Resumed(R::ReWaveTime);
    // The clock goes back first, because BeginPlay reads it for waveBeginTime and for the level
    // rise at 120 s.
    if (UIManager* ui = UIManager::Instance.Get()) ui->passTime = begin;
    // Wave and level return to where they stood just before BeginPlay. A saved level of 4 for a
    // wave begun at 130 s is put back as 3, and BeginPlay makes it 4 again; for one begun at 90 s
    // it is put back as 4 and stays so.
    curIndex = w;
    // The wave's start raises the level again from 120 s on.
    curLv = ReconnectionData::Resumed(R::ReMonsterLevel) - (begin >= 120 ? 1 : 0);
    passSeconds = 0;
    // Waves of 60 s, a boss and 45 s with w = 3 give passSeconds 105 and roundKeepTime 45. Keeping
    // the last timed wave's length matches unbroken play, where ins replaces it only when the new
    // wave's first group starts.
    for (int i = 0; i < w; ++i) {
        const LogKeeper& wave = logKeepers[std::size_t(i)];
        if (wave.eventWave >= 1) continue;
        passSeconds += wave.KeepTime;
        roundKeepTime = wave.KeepTime;
    }
    cameraPlusIndex = wavingIndex = ReconnectionData::Resumed(R::ReWavingIndex);
    distPlus = 0;
    for (int i = 0; i < cameraPlusIndex && std::size_t(i) < distPlusTimes.size(); ++i)
        distPlus += distPlusTimes[std::size_t(i)];
    // Only the first two zoom-outs widen the view.
    if (eng::Camera* camera = eng::Camera::Main()) {
        // Three zoom-outs add 1.6 here, not 2.4. The sum is added to the camera's present size, so
        // the camera must still be at its starting size when this runs.
        camera->SetOrthoSize(camera->OrthoSize() + 0.8f * float(std::min(cameraPlusIndex, 2)));
        curCameraSize = camera->OrthoSize();
    }
}

void LevelManager::BeginPlay() {
    isWaving = false;
    specialOneTime = eliteOneTime = true;
    waveBeginTime = PassTime();
    // Each wave that starts at 120 s or later makes the monsters one level stronger, boss waves
    // included.
    if (PassTime() >= 120) curLv += 1;
    if (curIndex < 0 || std::size_t(curIndex) >= logKeepers.size()) {
        GameDebug::LogError(fmt::format("BeginPlay: no wave {} of {}", curIndex, logKeepers.size()));
        return;
    }
    logKeeper = logKeepers[std::size_t(curIndex)];
    LogWaveState(curIndex);
    const eng::Vec3 hero = HeroPos();
    if (logKeeper.rogueSpin != 0) {
        if (Spawner* s = Spawner::Instance.Get()) s->SpawnTreasure({hero.x, hero.y + 0.5f, 0}, logKeeper.rogueSpin);
    }
    insTrap(logKeeper.trapID);
    // eventWave picks the form of the wave: 1 or more is a boss fight, -1 a zoom-out without
    // special or elite monsters, and other values a plain wave. A boss wave needs no budget, path
    // or groups, so it leaves here, but the treasure and trap above still apply to it.
    if (logKeeper.eventWave >= 1) {
        isBossFight = true;
        if (UIManager* ui = UIManager::Instance.Get()) ui->BossAppearUI(logKeeper.eventWave, logKeeper.monsterStrength);
        return;
    }
    roundMaxNumber = logKeeper.Budget;
    if (logKeeper.screenPlay.empty()) {
        GameDebug::LogError(fmt::format("BeginPlay: wave {} has no path", curIndex));
    } else {
        const int pick = logKeeper.screenPlay[std::size_t(eng::Random::Range(0, int(logKeeper.screenPlay.size())))];
        // A wave may list several paths and one is drawn at random. If the drawn id is unknown,
        // curPath keeps the path of an earlier wave.
        const auto found = paths.find(pick);
        if (found != paths.end())
            curPath = found->second;
        else
            GameDebug::LogError(fmt::format("BeginPlay: no path {}", pick));
    }
    // Both flags must be up again before playThisTurn runs: secondClock cleared keepPlay to end
    // the last wave, and left that way it would skip this wave at once.
    keepPlay = keepRefresh = true;
    curNum = 0;
    if (logKeeper.eventWave != -1) {
        if (logKeeper.speicalMonsterId != 0)
            insSpecial(logKeeper.specialType, logKeeper.speicalMonsterId, logKeeper.specialNum,
                       logKeeper.monsterStrength);
        if (logKeeper.eliteId != 0) insElite(logKeeper.eliteId, logKeeper.eliteNum, logKeeper.monsterStrength);
        playThisTurn();
    } else {
        StartZoomOut();
    }
}

// Widens the spawn ring and the view, then starts the wave's groups after a 2 s delay and 1.5 s of
// tween. distPlus is raised before cameraPlusIndex moves on, so zoom-out n uses entry n - 1 of
// distPlusTimes, the same entries RestoreSavedWave adds up.
void LevelManager::StartZoomOut() {
    if (std::size_t(cameraPlusIndex) < distPlusTimes.size()) {
        distPlus += distPlusTimes[std::size_t(cameraPlusIndex)];
    } else {
        GameDebug::LogError(fmt::format("zoom-out wave {} beyond the six the ring can take", cameraPlusIndex + 1));
    }
    isWaving = true;
    wavingIndex += 1;
    cameraPlusIndex += 1;
    eng::Camera* camera = eng::Camera::Main();
    // From the third zoom-out on, curCameraSize keeps its last value, so the tween no longer
    // widens the view, but it still gives the pause before the groups start.
    if (cameraPlusIndex <= 2 && camera) curCameraSize = camera->OrthoSize() + 0.8f;
    UIManager* ui = UIManager::Instance.Get();
    if (ui) ui->ControlWaring(true);
    // The callbacks run seconds later, when these objects may be gone, so they hold Refs and test
    // them before use.
    const eng::Ref<LevelManager> self(this);
    const eng::Ref<UIManager> hud(ui);
    if (!camera) {
        playThisTurn();
        return;
    }
    const eng::Ref<eng::Camera> cam(camera);
    auto tween = eng::Tweens::ToOn<float>(
        *this, camera, [cam] { return cam ? cam->OrthoSize() : 0.0f; },
        [cam](const float& v) {
            if (cam) cam->SetOrthoSize(v);
        },
        curCameraSize, 1.5f);
    tween->Eased(eng::Ease::Linear).Delayed(2).WhenStarted([hud] {
        if (hud) hud->ControlWaring(false);
    });
    tween->WhenDone([self] {
        if (self) self->playThisTurn();
    });
}

// One beat of the wave loop. While keepPlay holds, it starts ins, which waits and calls back here;
// once secondClock has cleared the flag, the next beat moves to the next wave. A wave therefore
// ends at the first beat after its time is up, not in the middle of a wait.
void LevelManager::playThisTurn() {
    if (keepPlay) {
        const auto& ids = logKeeper.EnemyIDs;
        if (ids.empty()) {
            GameDebug::LogError(fmt::format("playThisTurn: wave {} has no monster", curIndex));
            return;
        }
        const int id = ids.size() == 1 ? ids[0] : ids[std::size_t(eng::Random::Range(0, int(ids.size())))];
        StartRoutine(ins(curPath.perSecond, id, curPath.monsterNum, logKeeper.KeepTime, 0, curPath.ThemeID,
                         logKeeper.monsterStrength));
        return;
    }
    // A gold challenge is finished by getting through its last wave; monsters still alive do not
    // hold it up.
    if (std::size_t(curIndex) + 1 == logKeepers.size() && GlabolData::CurMapKind == 2) {
        GameDebug::LogShowy("金币关卡刷新完毕");
        if (GameManager* game = GameManager::Instance.Get()) game->GameFinish();
        return;
    }
    // A main level is won by its third boss: a list that ends otherwise just stops.
    if (std::size_t(curIndex) + 1 >= logKeepers.size()) return;
    curIndex += 1;
    BeginPlay();
}

// HP and damage are summed in 64 bits and clamped to 0..INT32_MAX, so a high level cannot wrap
// them to a negative number. Hp 100 with HpAdd1 20 gives 160 at level 3. Each sprite list needs at
// least two numbers and any further ones are ignored; on failure `error` is set and `out` is left
// as it was.
bool LevelManager::StatsOf(const Template::static_monster_attribute& row, int level, bool hpAdd2, bool goldKeys,
                           MonsterStats& out, std::string& error) {
    const std::vector<int> move = ZarnAlgo::GetNumListFromString(goldKeys ? row.GoldmoveKey : row.MoveKey);
    const std::vector<int> dead = ZarnAlgo::GetNumListFromString(goldKeys ? row.GolddeadKey : row.DeadKey);
    if (move.size() < 2 || dead.size() < 2) {
        error = fmt::format("monster {} has no sprite cells", row.OrderId);
        return false;
    }
    const std::int64_t hp = std::int64_t(row.Hp) + std::int64_t(level) * (hpAdd2 ? row.HpAdd2 : row.HpAdd1);
    const std::int64_t dmg = std::int64_t(row.Dph) + std::int64_t(level) * row.DphAdd;
    out.hp = int(std::clamp<std::int64_t>(hp, 0, INT32_MAX));
    out.dmg = int(std::clamp<std::int64_t>(dmg, 0, INT32_MAX));
    out.move = {move[0], move[1]};
    out.dead = {dead[0], dead[1]};
    return true;
}

// Returns an empty string on success and the reason otherwise, so a caller can log it and go on
// with the rest of its group. plainKeys forces the ordinary sprite cells; without it, every battle
// kind but 1 takes the gold ones.
std::string LevelManager::SpawnMonster(int monsterID, eng::Vec3 pos, int level, bool hpAdd2, int specialType,
                                       float monsterStrength, bool plainKeys) {
    const Template::static_monster_attribute* row = RowsOf<Template::static_monster_attribute>().Find(monsterID);
    if (!row) return fmt::format("no monster {}", monsterID);
    Spawner* spawner = Spawner::Instance.Get();
    if (!spawner) return "no spawner";
    MonsterStats stats;
    std::string error;
    if (!StatsOf(*row, level, hpAdd2, !plainKeys && GlabolData::CurMapKind != 1, stats, error)) return error;
    spawner->SpawnEnemy(row->CharacterId, pos, stats.move, row->MoveLen, stats.dead, row->DeadLen,
                        ParseFloat(row->Ms1, 0, "Ms1"), stats.hp, stats.dmg, row->Drop, specialType,
                        ParseFloat(row->Scale, 1, "Scale"), row->Type, row->PjId, monsterStrength);
    return {};
}

eng::Routine LevelManager::ins(float waitTime, int monsterID, int monsterNum, int totalTime, int, int pathID,
                               float monsterStrength) {
    roundKeepTime = totalTime;
    // With keepRefresh off only the spawning is skipped. The wait and the next turn must still
    // happen, or the loop would stop and nothing would move the level to the next wave.
    if (keepRefresh && monsterNum > 0) {
        // In the main levels from map 5 on, HP grows by HpAdd2 per level instead of HpAdd1.
        const bool hpAdd2 = GlabolData::CurMapKind == 1 && GlabolData::CurMapID >= 5;
        for (int i = 0; i < monsterNum; ++i) {
            // Paths 20 and 21 place a monster by its index in the group, as a circle or as lines;
            // other paths draw a new random point for each one.
            const eng::Vec3 pos = pathID == 20 ? GetCirclePoint(i) : (pathID == 21 ? GetLinePoint(i) : GetNormalPoint());
            const std::string failed = SpawnMonster(monsterID, pos, curLv, hpAdd2, 0, monsterStrength);
            if (!failed.empty()) GameDebug::LogError("e:" + failed);
            // Failed spawns count too, so a bad table row still uses up the wave's budget.
            curNum += 1;
        }
    }
    co_await eng::WaitForSeconds(waitTime);
    playThisTurn();
}

void LevelManager::insSpecial(int type, int monsterID, int monsterNum, float monsterStrength) {
    if (monsterNum <= 0) return;
    const int s = eng::Random::Range(0, 2);
    const float p = float(cameraPlusIndex);
    const float a = p + 3;
    const float b = 2 * p + 5;
    const int half = monsterNum / 2;
    for (int i = 0; i < monsterNum; ++i) {
        eng::Vec3 pos;
        // Types 1 and 4 arrive as two packs in opposite corners, and s picks the diagonal. After
        // one zoom-out a is 4 and b is 7: with s at 0 the packs centre on (4, 7) and (-4, -7),
        // with s at 1 on (-4, 7) and (4, -7). Five monsters split into 2 above and 3 below.
        if (type == 1 || type == 4) {
            const bool first = i < half;
            const int slot = first ? i : i - half;
            // nearPos spreads a pack around its corner; members past the end of that list all
            // stand on the corner itself.
            const eng::Vec3 o = std::size_t(slot) < nearPos.size() ? nearPos[std::size_t(slot)] : eng::Vec3(0, 0, 0);
            const float side = (first == (s == 0)) ? a : -a;
            pos = {side + o.x, (first ? b : -b) + o.y, 0};
        } else {
            pos = GetNormalPoint();
        }
        const std::string failed = SpawnMonster(monsterID, pos, curIndex, false, type, monsterStrength);
        if (!failed.empty()) GameDebug::LogError("e:" + failed);
    }
}

// Scales and clamps HP and damage as StatsOf does, from the elite table. Neither elites nor
// special monsters add to curNum, so they take nothing from the wave's budget.
void LevelManager::insElite(int monsterID, int monsterNum, float monsterStrength) {
    const Template::static_elite_attribute* row = RowsOf<Template::static_elite_attribute>().Find(monsterID);
    Spawner* spawner = Spawner::Instance.Get();
    if (!row) GameDebug::LogError(fmt::format("insElite: no elite {}", monsterID));
    if (!row || !spawner) return;
    const int hp = int(std::clamp<std::int64_t>(std::int64_t(row->Hp) + std::int64_t(curLv) * row->HpAdd, 0, INT32_MAX));
    const int dmg =
        int(std::clamp<std::int64_t>(std::int64_t(row->Dph) + std::int64_t(curLv) * row->DphAdd, 0, INT32_MAX));
    for (int i = 0; i < monsterNum; ++i) {
        const eng::Vec3 pos = GlabolData::CurMapKind == 3 ? GetBossRushPoint() : GetNormalPoint();
        spawner->SpawnElite(row->CharacterId, pos, ParseFloat(row->Ms1, 0, "Ms1"), hp, dmg, row->Drop,
                            monsterStrength);
    }
}

void LevelManager::insTrap(int _trapId) {
    Spawner* spawner = Spawner::Instance.Get();
    if (!spawner) return;
    const float y = ZarnAlgo::GetScreenYPos();
    switch (_trapId) {
        case 1:
            spawner->SpawnTrap(1, {0, y, 1});
            break;
        case 2:
            for (int i = 0; i < 5; ++i) StartRoutine(insSmallTrp(i, y));
            break;
        case 3: {
            const eng::Vec3 hero = HeroPos();
            spawner->SpawnAllocTrap(2, 1, {hero.x - 1.5f, y, 1});
            spawner->SpawnAllocTrap(2, 2, {hero.x + 1.5f, y, 1});
            break;
        }
        default:
            break;
    }
}

eng::Routine LevelManager::insSmallTrp(int i, float y) {
    // For i from 0 to 4 the waits are 0, 1.5, 3, 4.5 and 6 s, with the traps on alternate sides.
    // The trap id is read after the wait, so once the level has moved to a wave without a trap the
    // remaining ones are dropped.
    co_await eng::WaitForSeconds(1.5f * float(i));
    const int id = logKeeper.trapID;
    if (id == 0) co_return;
    if (Spawner* spawner = Spawner::Instance.Get()) spawner->SpawnTrap(id, {i % 2 == 0 ? 1.7f : -1.7f, y, 1});
}

void LevelManager::InsPositionEnemy(eng::Vec3 pos) {
    const bool hpAdd2 = false;
    const std::string failed = SpawnMonster(5, pos, curLv, hpAdd2, 0, 1.0f);
    if (!failed.empty()) GameDebug::LogError("e:" + failed);
}

void LevelManager::InsCoin(eng::Vec3 beginPos) { StartRoutine(insCoinFx(beginPos)); }

eng::Routine LevelManager::insCoinFx(eng::Vec3 beginPos) {
    co_await eng::WaitForSeconds(0);
    // Looked up after the wait rather than before it, since the spawner may be gone by then.
    Spawner* spawner = Spawner::Instance.Get();
    if (!spawner || !spawner->entityManager || spawner->coinFxEnitty.IsNull()) co_return;
    eng::EntityManager& m = *spawner->entityManager;
    const eng::Entity e = m.Instantiate(spawner->coinFxEnitty);
    if (e.IsNull()) co_return;
    m.Add(e, eng::Translation{beginPos});
    m.Add(e, SpriteRecords::Make(0, 9, 4, 3, 3, 1, 0, 0, false, 0.3f, 21, 0, true));
}

// Shared by the wave levels and the boss rush. True means the battle is over and the caller must
// start nothing more. The scheduled calls are cancelled before GameFinish, so that the clock, the
// autosave and the rush's monsters do not run on.
bool LevelManager::CountBossWin() {
    BossIndex += 1;
    GameDebug::LogShowy(fmt::format("BossIndex:{}", BossIndex));
    if (BossIndex != 3) return false;
    CancelAllCalls();
    if (GameManager* game = GameManager::Instance.Get()) game->GameFinish();
    return true;
}

void LevelManager::OnBossDead() {
    // Lets secondClock measure time again; if this stayed set, the next wave would never reach its
    // end.
    isBossFight = false;
    if (CountBossWin()) return;
    curIndex += 1;
    BeginPlay();
}

void LevelManager::OnBossDeadForRush() {
    // insMonsters re-arms itself, so without this the old round's monsters would keep coming
    // during the 5 s before the next round.
    CancelCalls("insMonsters");
    if (CountBossWin()) return;
    curIndex += 1;
    StartRoutine(refreshRushRound(5));
}

// Moves to the next round without counting a win: BossIndex, and with it the reward tier and the
// third-boss finish, stays where it is.
void LevelManager::NextRoundForRush() {
    curIndex += 1;
    StartRoutine(refreshRushRound(5));
}

void LevelManager::BeginBossRusn() {
    if (UIManager* ui = UIManager::Instance.Get()) ui->InsFenceBossRush();
    StartRoutine(refreshRushRound(1));
    if (eng::Camera* camera = eng::Camera::Main()) camera->SetOrthoSize(6);
}

eng::Routine LevelManager::refreshRushRound(float dTime) {
    co_await eng::WaitForSeconds(dTime);
    GameDebug::LogShowy(fmt::format("当前生成第{}波boss战", curIndex + 1));
    if (curIndex < 0 || std::size_t(curIndex) >= logKeeperBossRunshes.size()) {
        // The level's rounds ran out before the third was cleared.
        GameDebug::LogError(fmt::format("refreshRushRound: no round {} of {}", curIndex, logKeeperBossRunshes.size()));
        co_return;
    }
    logKeeperBossRush = logKeeperBossRunshes[std::size_t(curIndex)];
    LogWaveState(curIndex);
    // The flags of the last round must go, or shares already paid then would count as paid for the
    // new bosses.
    BossGet.clear();
    std::vector<BossRushUIData> datas;
    // Slot 0 belongs to Boss1ID and slot 1 to Boss2ID, the same numbers GetBossIndex returns. Each
    // slot gets splitNum flags, none of them paid yet.
    const auto entry = [&](int bossID, int slot) {
        BossRushUIData d;
        d.bossID = bossID;
        d.strength = logKeeperBossRush.monsterStrength;
        d.waveID = curIndex;
        datas.push_back(d);
        BossGet[slot] = std::vector<bool>(std::size_t(splitNum), false);
    };
    entry(logKeeperBossRush.Boss1ID, 0);
    if (logKeeperBossRush.Boss2ID != 0) entry(logKeeperBossRush.Boss2ID, 1);
    insBossNum = int(datas.size());
    // The reward follows the number of bosses beaten, not the round number; a BossIndex past the
    // end of the table takes the last entry.
    curTotalExps = exps[std::size_t(std::clamp(BossIndex, 0, int(exps.size()) - 1))];
    perWaveExps = curTotalExps / splitNum;
    if (UIManager* ui = UIManager::Instance.Get()) ui->BossAppearUIForRush(datas);
}

// Call it once for each boss killed. In a round with two bosses the first call gives false and the
// second true, and both counts go back to 0 for the next round.
bool LevelManager::ClearAllBoss() {
    killBossNum += 1;
    if (killBossNum != insBossNum) return false;
    killBossNum = 0;
    insBossNum = 0;
    return true;
}

void LevelManager::BeginInsMonstersForRush() { CallLater("insMonsters", 3); }

// Each run schedules the next, so groups come 3 s after BeginInsMonstersForRush and then every
// AppearTime seconds until the call is cancelled.
void LevelManager::insMonsters() {
    const LogKeeperBossRunsh& r = logKeeperBossRush;
    if (r.MonsterID != 0) insMonster(r.MonsterID, r.MonsterNum, r.monsterStrength);
    if (r.EliteID != 0) insElite(r.EliteID, r.EliteNum, r.monsterStrength);
    CallLater("insMonsters", float(r.AppearTime));
}

void LevelManager::insMonster(int monsterID, int monsterNum, float monsterStrength) {
    if (monsterNum <= 0) return;
    for (int i = 0; i < monsterNum; ++i) {
        // The final true asks for the ordinary sprite cells, which the battle kind alone would not
        // select in a boss rush.
        const std::string failed = SpawnMonster(monsterID, GetBossRushPoint(), curLv, false, 0, monsterStrength, true);
        if (!failed.empty()) GameDebug::LogError("e:" + failed);
    }
}

// Any id other than Boss1ID gives 1, even in a round with a single boss; GiveStones then finds no
// slot 1 and pays nothing.
int LevelManager::GetBossIndex(int bossID) const { return bossID == logKeeperBossRush.Boss1ID ? 0 : 1; }

// Pays for a boss's lost HP in shares, each only once. 30 of 40 HP left is 75 percent, so n is
// splitNum - 75; were splitNum 100, the first 25 shares would be due. At 20 of 40, 50 are due but
// 25 are already marked, so 25 more are paid. Healing and losing the same HP again earns nothing.
// At 0 HP or below this returns 0.
int LevelManager::GiveStones(int curHp, int maxHp, int bossIndex) {
    if (maxHp == 0) return 0;
    const float r = float(curHp) / float(maxHp);
    if (r <= 0) return 0;
    const int n = splitNum - BattleMath::Trunc(r * 100);
    if (n <= 0) return 0;
    const auto it = BossGet.find(bossIndex);
    if (it == BossGet.end()) return 0;
    std::vector<bool>& slots = it->second;
    int earned = 0;
    for (int k = 0; k < n && std::size_t(k) < slots.size(); ++k) {
        if (slots[std::size_t(k)]) continue;
        slots[std::size_t(k)] = true;
        earned += perWaveExps;
    }
    return earned;
}

void LevelManager::reconnect() {
    // Nothing is saved during the first wave, when curIndex is still 0.
    if (curIndex != 0 && GameManager::Instance) GameManager::Instance->AutoSave(ReConnectTimes);
}

// --- spawn points ------------------------------------------------------------------------

eng::Vec3 LevelManager::GetNormalPoint() {
    const eng::Vec3 hero = HeroPos();
    switch (mapKind) {
        case 1: {
            const eng::Vec3 dir = RandomDirection();
            // The ring around the hero is 4 to 6 units out at first, and distPlus pushes it
            // outward with each zoom-out as the view widens.
            const float r = eng::Random::Range(distPlus + 4, distPlus + 6);
            return {hero.x + dir.x * r, hero.y + dir.y * r, 1};
        }
        case 2: {
            const float x = eng::Random::Range(-3.0f, 3.0f);
            // This arena spawns only above or below the hero, 0.5 to 1 unit beyond b. After one
            // zoom-out b is 6.3, so monsters appear 6.8 to 7.3 units away vertically. The integer
            // Range leaves out its upper end, so it draws 1 or 2.
            const float b = 2 * float(cameraPlusIndex) + 4.3f;
            const float y = eng::Random::Range(1, 3) == 1 ? hero.y + b + eng::Random::Range(0.5f, 1.0f)
                                                          : hero.y - b - eng::Random::Range(0.5f, 1.0f);
            return {x, y, 1};
        }
        case 3: {
            const eng::Vec3 dir = RandomDirection();
            // Measured from the arena centre, not from the hero, so the hero's position has no
            // effect here.
            const float r = eng::Random::Range(3.0f, 5.0f);
            return {dir.x * r, dir.y * r, 1};
        }
        default:
            return {0, 0, 1};
    }
}

eng::Vec3 LevelManager::GetCirclePoint(int index) const {
    const eng::Vec3 hero = HeroPos();
    const float a = 7.2f * float(index);
    return {hero.x + 3.8f * std::cos(a), hero.y + 3.8f * std::sin(a), 1};
}

eng::Vec3 LevelManager::GetLinePoint(int index) const {
    const eng::Vec3 hero = HeroPos();
    const float d = 2 * float(cameraPlusIndex) + 4;
    // Two rows of 12 with a step of 0.625: indices 0 to 11 run from x -3.5 to 3.375 above the
    // hero, and index 12 starts again at -3.5 below. Later indices continue the lower row to the
    // right.
    if (index <= 11) return {0.625f * float(index) - 3.5f, hero.y + d, 1};
    return {0.625f * float(index - 12) - 3.5f, hero.y - d, 1};
}

eng::Vec3 LevelManager::GetBossRushPoint() {
    const eng::Vec3 dir = RandomDirection();
    // Centred on the arena, since the rush is fought in a fixed view; with distPlus at 0 the ring
    // is 4 to 6 units out.
    const float r = eng::Random::Range(distPlus + 4, 6.0f);
    return {dir.x * r, dir.y * r, 1};
}

float LevelManager::GetMaxDist() const {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return 10;
    // The height of the view in world units, from the top and bottom screen edges, so it follows
    // the camera's present zoom.
    const float top = camera->ScreenToWorld({0, eng::Camera::ScreenSize().y, 0}).y;
    const float bottom = camera->ScreenToWorld({0, 0, 0}).y;
    return std::abs(top - bottom);
}
