// HeroSceneTest: one hero in the real battle scene "Game", headless.
//
//   H* hero = StartHero<H>(N);   // "HERO" = N, random seeded, scene loaded and
//                                // its first frames run; the wave director stopped
//                                // and its opening enemies cleared
//   eng::Entity e = Still(x, y); // a still enemy made by Spawner::SpawnEnemy
//   Cast();                      // energy filled to the skill cost: the skill casts
//   RunSeconds(s); Lost(e);      // battle time, HP an enemy has lost
//   PlayCircling(s);             // battle time with the stick circling and the
//                                // first card taken at every level-up (after
//                                // WearNewPlayersCards there are cards to take)
//
// Everything else is the battle's own: HeroManager's templates and charge,
// every battle system, the HUD. `StartBattleWith(N)` loads the same scene with
// the waves left on (for scripted whole battles).
#pragma once

#include "tests/battle/flow/BattleSceneFixture.h"

#include "battle/flow/CardItem.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/LvupController.h"
#include "battle/flow/UIManager.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/Spawner.h"
#include "battle/world/WeaponComponent.h"
#include "engine/ecs/Components.h"
#include "engine/input/Joystick.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Random.h"
#include "engine/ui/Button.h"
#include "tests/fixtures/WeaponEntities.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace battletest {

class HeroSceneTest : public BattleSceneTest {
protected:
    void TearDown() override {
        PlayerData::NowUseTreasure.clear();
        BattleSceneTest::TearDown();
    }

    // The cards a new player wears (as the local server gives them), so that
    // level-ups have cards to offer. Call before the battle starts.
    static void WearNewPlayersCards() {
        PlayerData::NowUseTreasure.clear();
        int n = 0;
        for (const char* id : {"W001", "W002", "W006", "W010", "F001", "F002", "F005", "F010"})
            PlayerData::NowUseTreasure.emplace_back(++n, 1, id[0] == 'W' ? 1 : 2, id);
    }

    // Loads the battle with hero `id`, waves on. Null when the hero is not hero `id`.
    HeroBase* StartBattleWith(int id, unsigned seed = 7) {
        eng::Prefs::SetInt("HERO", id);
        eng::Random::Seed(seed);
        StartBattle();
        HeroBase* hero = Hero();
        return hero && hero->id == id ? hero : nullptr;
    }

    // Loads the battle with hero `id` and stops the waves: no director clock or
    // spawn routine runs, and what the first frames spawned is cleared.
    template <class H = HeroBase>
    H* StartHero(int id, unsigned seed = 7) {
        if (!StartBattleWith(id, seed)) return nullptr;
        if (LevelManager* level = LevelManager::Instance.Get()) {
            level->StopAllRoutines();
            level->CancelAllCalls();
            level->keepPlay = level->keepRefresh = false;
        }
        if (Spawner* spawner = Spawner::Instance.Get()) spawner->ClearAllEnemies();
        eng::Loop::RunFrames(2);  // the cleared enemies leave
        return dynamic_cast<H*>(Hero());
    }

    static HeroBase* Hero() {
        HeroManager* manager = HeroManager::Instance.Get();
        return manager ? manager->HeroBaseProxy.Get() : nullptr;
    }
    static HeroManager& Manager() { return *HeroManager::Instance; }
    static eng::EntityManager& Entities() { return eng::World::Default().Manager(); }

    // A still, harmless enemy at (x, y) with `hp`, made as the waves make them.
    static eng::Entity Still(float x, float y, int hp = 100000) {
        const std::vector<eng::Entity> before = Enemies();
        Spawner::Instance->SpawnEnemy("M001", {x, y, 1}, {0, 2}, 4, {0, 3}, 6, 0, hp, 0, "0|0|0|1", 0, 1, 1, 0, 1);
        for (eng::Entity e : Enemies())
            if (std::find(before.begin(), before.end(), e) == before.end()) return e;
        return eng::kNullEntity;
    }
    // Live enemies (no templates), in entity order.
    static std::vector<eng::Entity> Enemies() {
        std::vector<eng::Entity> out;
        eng::EntityManager& em = Entities();
        for (eng::Entity e : em.AllEntities())
            if (em.Has<EnemyTag>(e) && !em.Has<eng::Prototype>(e)) out.push_back(e);
        return out;
    }
    static int Lost(eng::Entity e) {
        const EnemyComponent* c = Entities().Exists(e) ? Entities().Find<EnemyComponent>(e) : nullptr;
        return c ? c->MaxHp - c->Hp : 0;
    }

    // Energy one short of the skill cost, then the one the next hit would add:
    // the skill casts through HeroBase::AddEnergy and ends with the HUD's gauge.
    static void Cast() {
        HeroBase* hero = Hero();
        if (!hero || hero->energying) return;
        hero->energy = std::max(0, hero->skillCost - 1);
        hero->AddEnergy();
    }

    static void RunSeconds(double seconds) { eng::Loop::RunFrames(int(seconds * 60 + 0.5)); }

    // Plays `seconds` of battle time (paused panels not counted) as a player
    // would: the stick held on a slow circle (a turn in about 5 s), the first
    // card taken at each level-up.
    static void PlayCircling(double seconds) {
        eng::Joystick* stick = Spawner::Instance ? Spawner::Instance->finger.Get() : nullptr;
        UIManager* ui = UIManager::Instance.Get();
        const double end = eng::Time::Now() + seconds - 0.5 / 60;
        for (int f = 0; eng::Time::Now() < end && f < int(seconds * 60) * 4; ++f) {
            const float a = float(f) * 0.02f;
            if (stick) stick->Hold({std::cos(a), std::sin(a)});
            eng::Loop::RunFrames(1);
            LvupController* panel = LvupController::Instance.Get();
            if (!panel || !ui || !ui->lvupGO || !ui->lvupGO->ActiveSelf()) continue;
            for (const auto& card : panel->cardItems)
                if (card && card->Owner().ActiveSelf() && card->button && card->button->Interactable()) {
                    card->OnClickCard();
                    break;
                }
        }
        if (stick) stick->ReleaseHold();
    }

    static std::vector<eng::Entity> WeaponEntities(int weaponId) { return WeaponEntitiesOf(weaponId); }
    static std::vector<eng::Entity> Collect(int weaponId, double seconds) {
        return CollectWeaponEntities(weaponId, seconds);
    }
};

}  // namespace battletest
