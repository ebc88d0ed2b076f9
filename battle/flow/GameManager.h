// GameManager: the battle scene's coordinator. Its creation step runs the
// whole battle start (frame rate, artifact levels, difficulty, tables, waves,
// hero, clocks, music), so it must be created last in the scene. During the
// battle it keeps the state, counts kills and handles boss deaths; at the end
// it disposes of the battle world.
#pragma once

#include "battle/flow/GameState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace eng {
class Transform;
}
class Spawner;

class GameManager : public eng::Component {
public:
    static eng::Ref<GameManager> Instance;
    static GameState GameStateProxy;
    static constexpr int GameTotalTime = 600;
    // ironyPos.x holds this while there is no decoy.
    static constexpr float kNoDecoy = -10000.0f;

    bool stopEnemyMove = false;
    eng::Vec3 ironyPos{kNoDecoy, kNoDecoy, 0};
    eng::Ref<Spawner> spawner;
    int enemyDeadNum = 0;
    eng::Transform* Root = nullptr;  // the scene's "Root" object lives as long as this

    // The hero to play: the stored "HERO", or hero 18 (logged) when that one
    // has no row or no template.
    static int HeroToPlay();
    // The difficulty multiplier of the highest unlocked main level `mapId`
    // with the stored "Difficulty" d; `current` when d is not in the table.
    static float DifficultyFor(int mapId, int d, float current);
    // Sets GlabolData.GlobalDifficulty for the battle about to start.
    static void ApplyDifficulty();

    void EnemyDead(bool isDeadBySystem, eng::Vec3 trans);
    void GameFinish();
    void OnBossDead();
    void OnBossDeadForRush();
    void EndGame();
    void RestartGame();
    void CleanAllObjects();
    void resetGOs();
    void AutoSave(int reTimes);

protected:
    void OnCreate() override;

private:
    void loadData();
    void BeginFight();
};
