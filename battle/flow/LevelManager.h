// LevelManager: the wave director. For now the least the battle start needs:
// the arena kind and background map of the level (rows 1 and 2 of its
// director table), the resume counters and the save timer, and the visible
// world height; it plays no waves yet.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

class LevelManager : public eng::Component {
public:
    static eng::Ref<LevelManager> Instance;

    LevelManager();

    int curIndex = 0;  // wave index
    int curLv = 0;     // monster level
    int mapKind = 0;   // 1 open field, 2 vertical corridor, 3 arena at the origin, 0 boss rush
    int mapId = 0;
    int BossIndex = 0;
    bool isBossFight = false;
    int ReConnectTimes = 0;
    int wavingIndex = 0;
    bool isWaving = false;

    // Reads the level's arena kind and map; restores BossIndex of a resumed battle.
    void InitLogKeepers();
    void FightBegin();
    void LaunchClock();
    // The world height the camera shows.
    float GetMaxDist() const;
    void OnBossDead();
    void OnBossDeadForRush();
    // The save timer's tick.
    void reconnect();
    // A gold-challenge kill's coin at pos.
    void InsCoin(eng::Vec3 pos);

    // MapKind of rows 1 and 2 of a director table: {mapKind, mapId}; false when
    // the map kind or id picks no table, or the rows are missing or not numbers.
    static bool ReadMapRows(int curMapKind, int curMapId, int& kind, int& id);

protected:
    void OnCreate() override;
};
