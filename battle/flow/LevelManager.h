// LevelManager: the wave director. At battle start it turns the level's
// director table into the wave list (main levels and gold challenges) or the
// boss-rush rounds (elite levels), reads the spawn paths and places the map
// background; then it plays the waves one at a time on the battle clock:
// batches of enemies along a spawn path until the wave's budget is used up,
// the wave's special group, elites, traps and chest at its start, zoom-out
// waves that widen the camera and push the spawn ring out, and boss waves.
// It also owns the monster level and the spawn points.
//
// A boss wave hands its boss to the entrance (UIManager::BossAppearUI); the
// third boss's death wins the level. An elite level is a boss rush instead:
// up to three rounds of one or two bosses in a fixed arena, reinforcements
// every round's AppearTime, experience paid per percent of a boss's HP lost,
// won by its third cleared round.
//
// Delayed and repeating calls by method name: "secondClock", "reconnect",
// "insMonsters".
#pragma once

#include "battle/flow/LogKeeper.h"
#include "battle/flow/LogKeeperBossRunsh.h"
#include "battle/flow/PathBase.h"
#include "battle/flow/SpecialData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Template {
class static_monster_attribute;
}
namespace eng {
class SceneObject;
}

class LevelManager : public eng::Component {
public:
    static eng::Ref<LevelManager> Instance;

    LevelManager();

    // --- fields, in declaration order -------------------------------------------------
    int curNum = 0;
    bool keepPlay = true;
    bool keepRefresh = true;
    int mapId = 0;
    int curIndex = 0;  // wave index
    int curLv = 0;     // monster level
    int mapKind = 0;   // 1 open field, 2 vertical corridor, 3 arena at the origin, 0 boss rush
    int BossIndex = 0;
    bool isBossFight = false;
    int passSeconds = 0;
    int roundKeepTime = 0;
    int roundMaxNumber = 0;
    std::vector<LogKeeper> logKeepers;
    std::vector<LogKeeperBossRunsh> logKeeperBossRunshes;
    std::map<int, PathBase> paths;
    LogKeeper logKeeper;
    PathBase curPath;
    bool isWaving = false;
    int wavingIndex = 0;
    float distPlus = 0;
    float curCameraSize = 4;
    bool specialOneTime = true;
    bool eliteOneTime = true;
    int cameraPlusIndex = 0;
    std::array<float, 6> distPlusTimes{2, 3, 4, 4, 4, 4};
    std::array<eng::Vec3, 17> nearPos{eng::Vec3{0, 0, 0},     {0.5f, 0, 0},     {-0.5f, 0, 0}, {0, 0.5f, 0},
                                      {0.5f, 0.5f, 0},        {-0.5f, 0.5f, 0}, {0, -0.5f, 0}, {0.5f, -0.5f, 0},
                                      {-0.5f, -0.5f, 0},      {1, 0, 0},        {-1, 0, 0},    {0, 1, 0},
                                      {1, 1, 0},              {-1, 1, 0},       {0, -1, 0},    {1, -1, 0},
                                      {-1, -1, 0}};
    eng::Ref<eng::SceneObject> bgGO;
    int ReConnectTimes = 0;
    int waveBeginTime = 0;  // the clock when the current wave began, for the snapshot

    // --- the boss rush ------------------------------------------------------------------
    int insBossNum = 0;
    int killBossNum = 0;
    LogKeeperBossRunsh logKeeperBossRush;
    std::array<int, 3> exps{2500, 5000, 10000};
    std::array<float, 3> HpPlus{1, 2.5f, 4.5f};
    int splitNum = 100;
    int curTotalExps = 0;
    int perWaveExps = 0;
    std::map<int, std::vector<bool>> BossGet;

    // --- read-only properties ----------------------------------------------------------
    int CurIndex() const { return curIndex; }
    int MonsterLv() const { return curLv; }
    int MapKind() const { return mapKind; }
    bool IsInBossFight() const { return isBossFight; }
    const std::vector<LogKeeper>& LogKeepers() const { return logKeepers; }
    const std::vector<LogKeeperBossRunsh>& LogKeeperBossRunshes() const { return logKeeperBossRunshes; }
    bool IsWaving() const { return isWaving; }
    int WavingIndex() const { return wavingIndex; }
    float DistPlus() const { return distPlus; }

    // --- tables to waves --------------------------------------------------------------
    void InitLogKeepers();
    void initGameMap();
    void mappingNormal();
    void mappingSpecial();
    void mappingBossRush();

    // --- the director ------------------------------------------------------------------
    void LaunchClock();
    void secondClock();
    void FightBegin();
    void BeginPlay();
    void playThisTurn();
    eng::Routine ins(float waitTime, int monsterID, int monsterNum, int totalTime, int totalNum, int pathID,
                     float monsterStrength);
    void insSpecial(int type, int monsterID, int monsterNum, float monsterStrength);
    void insElite(int monsterID, int monsterNum, float monsterStrength);
    void insTrap(int _trapId);
    eng::Routine insSmallTrp(int i, float y);
    void InsPositionEnemy(eng::Vec3 pos);
    // A gold-challenge kill's coin effect at beginPos, a frame later.
    void InsCoin(eng::Vec3 beginPos);
    eng::Routine insCoinFx(eng::Vec3 beginPos);
    void OnBossDead();
    void OnBossDeadForRush();
    void BeginBossRusn();
    // The rush's next round, after dTime scaled seconds.
    eng::Routine refreshRushRound(float dTime);
    // Counts one rush boss's death: true when it was the round's last.
    bool ClearAllBoss();
    // The round's reinforcements: first after 3 s, then every AppearTime.
    void BeginInsMonstersForRush();
    void insMonsters();
    void insMonster(int monsterID, int monsterNum, float monsterStrength);
    // The boss slot of the round: 0 for its Boss1ID, else 1.
    int GetBossIndex(int bossID) const;
    // Experience earned by a hit leaving a rush boss at curHp of maxHp.
    int GiveStones(int curHp, int maxHp, int bossIndex);
    void NextRoundForRush();
    // The save timer's tick.
    void reconnect();

    // --- spawn points -------------------------------------------------------------------
    eng::Vec3 GetNormalPoint();
    eng::Vec3 GetCirclePoint(int index) const;
    eng::Vec3 GetLinePoint(int index) const;
    eng::Vec3 GetBossRushPoint();
    // The world height the camera shows.
    float GetMaxDist() const;

    // MapKind of rows 1 and 2 of a director table: {mapKind, mapId}; false when
    // the map kind or id picks no table, or the rows are missing or not numbers.
    static bool ReadMapRows(int curMapKind, int curMapId, int& kind, int& id);
    // The wave list of a main level (1) or gold challenge (2); empty when the
    // map kind or id picks no table.
    static std::vector<LogKeeper> WavesOf(int curMapKind, int curMapId);

    // What a spawn passes on for one monster row at level L: the HP and damage
    // before the spawner's scaling and the sprite cells; false (with `error`)
    // when the row's sprite keys hold fewer than two numbers.
    struct MonsterStats {
        int hp = 0;
        int dmg = 0;
        glm::ivec2 move{0, 0};
        glm::ivec2 dead{0, 0};
    };
    static bool StatsOf(const Template::static_monster_attribute& row, int level, bool hpAdd2, bool goldKeys,
                        MonsterStats& out, std::string& error);

protected:
    void OnCreate() override;

private:
    // One enemy of a monster row; the text of what failed, empty on success.
    // plainKeys: the sprite cells of MoveKey and DeadKey whatever the map kind (a rush).
    std::string SpawnMonster(int monsterID, eng::Vec3 pos, int level, bool hpAdd2, int specialType,
                             float monsterStrength, bool plainKeys = false);
    void StartZoomOut();
    // A resumed battle's director as it stood when the saved wave began.
    void RestoreSavedWave();
    // One more boss (or rush round) beaten; at the third the level is won (true).
    bool CountBossWin();
    // The waves of a main level (1) or gold challenge (2) by the map id.
    void mappingDirector(int curMapKind);
    bool WaveTableExists() const;
};
