// Level 1 played headless for 180 s of battle time: the hero invincible and
// circling by a scripted joystick hold. Waves start on time and keep to their
// budgets, the special group, the elite and the zoom-out come, kills and
// stones count, the hero levels up, nothing moves to NaN, and the live-enemy
// counter matches the live normal enemies.
#include "BattleSceneFixture.h"

#include "battle/flow/CardItem.h"
#include "battle/flow/LvupController.h"
#include "engine/ui/Button.h"

#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/UIManager.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/MoveDiagonalComponent.h"
#include "battle/world/Spawner.h"
#include "engine/input/Joystick.h"
#include "engine/scene/Random.h"

#include <cmath>
#include <map>

namespace {

using battletest::BattleSceneTest;

struct Census {
    int normal = 0;
    int elites = 0;
    int crossing = 0;  // the special group's straight walkers
    bool finite = true;
};

Census Count() {
    Census c;
    eng::EntityManager& m = eng::World::Default().Manager();
    m.ForEach<eng::Translation>([&](eng::Entity e, eng::Translation& t) {
        c.finite = c.finite && std::isfinite(t.value.x) && std::isfinite(t.value.y) && std::isfinite(t.value.z);
        const EnemyComponent* ec = m.Find<EnemyComponent>(e);
        if (!ec) return;
        if (ec->isElite) {
            ++c.elites;
        } else if (!ec->IsFence) {
            ++c.normal;
        }
        if (m.Has<MoveDiagonalComponent>(e)) ++c.crossing;
    });
    return c;
}

TEST_F(BattleSceneTest, LevelOnePlaysItsFirstThreeMinutes) {
    eng::Random::Seed(2024);
    StartBattle();
    HeroManager* hero = HeroManager::Instance.Get();
    LevelManager* level = LevelManager::Instance.Get();
    UIManager* ui = UIManager::Instance.Get();
    Spawner* spawner = Spawner::Instance.Get();
    ASSERT_TRUE(hero && level && ui && spawner);
    hero->InvincibleSwitch = true;
    eng::Joystick* stick = spawner->finger.Get();
    ASSERT_NE(stick, nullptr);

    std::map<int, int> waveStart;  // wave index -> battle second it started
    std::map<int, int> spawnedInWave;
    bool crossed = false, elite = false, zoomed = false, finite = true, counterHeld = true;
    int frame = 0;
    while (ui->passTime < 180 && frame < 60 * 200) {
        const float a = float(frame) * 0.02f;
        stick->Hold({std::cos(a), std::sin(a)});
        eng::Loop::RunFrames(1);
        ++frame;
        // A level-up waits for a card: take the first one offered.
        if (LvupController* panel = LvupController::Instance.Get(); panel && ui->lvupGO && ui->lvupGO->ActiveSelf())
            for (const auto& card : panel->cardItems)
                if (card && card->Owner().ActiveSelf() && card->button && card->button->Interactable()) {
                    card->OnClickCard();
                    break;
                }
        waveStart.emplace(level->curIndex, ui->passTime);
        spawnedInWave[level->curIndex] = std::max(spawnedInWave[level->curIndex], level->curNum);
        if (frame % 30 == 0) {
            const Census c = Count();
            crossed = crossed || c.crossing > 0;
            elite = elite || c.elites > 0;
            finite = finite && c.finite;
            if (counterHeld && spawner->CurMonsterNumber != c.normal)
                ADD_FAILURE() << "frame " << frame << " count " << spawner->CurMonsterNumber << " live " << c.normal;
            counterHeld = counterHeld && spawner->CurMonsterNumber == c.normal;
        }
        zoomed = zoomed || level->isWaving;
    }
    ASSERT_GE(ui->passTime, 180);

    // Forty-second waves; each starts at the tick that ends the last one, or
    // up to one batch interval (1.5 s) later, counted in whole clock seconds.
    for (int w = 1; w <= 4; ++w) {
        ASSERT_TRUE(waveStart.count(w)) << w;
        EXPECT_GE(waveStart[w], 40 * w) << w;
        EXPECT_LE(waveStart[w], 40 * w + 3) << w;
    }
    for (const auto& [w, n] : spawnedInWave) {
        const LogKeeper& k = level->logKeepers[std::size_t(w)];
        EXPECT_LE(n, k.Budget + 8) << w;  // a batch under way when the budget tick comes completes
    }
    EXPECT_TRUE(crossed);
    EXPECT_TRUE(elite);
    EXPECT_TRUE(zoomed);
    EXPECT_EQ(level->wavingIndex, 1);
    EXPECT_FLOAT_EQ(level->distPlus, 2);
    EXPECT_TRUE(finite);
    EXPECT_TRUE(counterHeld);
    EXPECT_GT(GameManager::Instance->enemyDeadNum, 20);
    EXPECT_GT(hero->HeroBaseProxy->CurLv(), 0);
}

}  // namespace
