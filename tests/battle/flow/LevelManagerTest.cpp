// The wave director on the shipped level tables.
#include <gtest/gtest.h>

#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/UIManager.h"
#include "core/player/GlabolData.h"
#include "core/tables/Template/static_monster_attribute.h"
#include "engine/render/Camera.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace {

// Builds a bare scene with just a UIManager and a LevelManager, so the tests set the clock and
// call the wave steps by hand. The scene owns both objects and ResetAll destroys them; the two
// pointers are not to be deleted.
class LevelManagerTest : public ::testing::Test {
protected:
    LevelManagerTest() {
        eng::Scenes::ResetAll();
        // A fixed seed makes the random spawn points the same on every run.
        eng::Random::Seed(3);
        // Set again for each test because these are static and one test below picks an unknown
        // level.
        GlabolData::CurMapKind = 1;
        GlabolData::CurMapID = 1;
        ui_ = eng::SceneObject::Create("UIManager")->AddComp<UIManager>();
        level_ = eng::SceneObject::Create("LevelManager")->AddComp<LevelManager>();
    }
    ~LevelManagerTest() override { eng::Scenes::ResetAll(); }
    UIManager* ui_;
    LevelManager* level_;
};

TEST_F(LevelManagerTest, LevelOneTableBecomesItsWaves) {
    level_->InitLogKeepers();
    const auto& waves = level_->LogKeepers();
    ASSERT_EQ(waves.size(), 13u);
    EXPECT_EQ(level_->mapKind, 1);
    EXPECT_EQ(level_->mapId, 1);
    EXPECT_EQ(waves[0].screenPlay, (std::vector<int>{1, 2}));
    EXPECT_EQ(waves[0].KeepTime, 40);
    EXPECT_FLOAT_EQ(waves[0].monsterStrength, 1.05f);
    EXPECT_EQ(waves[2].speicalMonsterId, 2);
    EXPECT_EQ(waves[2].specialNum, 9);
    EXPECT_EQ(waves[3].screenPlay, (std::vector<int>{20, 21}));
    // The sign of eventWave tells the kind of event: -1 is a zoom-out, a positive number is the id
    // of the boss that comes.
    EXPECT_EQ(waves[4].eventWave, -1);
    EXPECT_EQ(waves[5].eventWave, 1);
    EXPECT_EQ(waves[6].rogueSpin, 1);
    EXPECT_EQ(waves[6].trapID, 3);
    EXPECT_FALSE(level_->paths.empty());
}

TEST_F(LevelManagerTest, MapRowsPickTheTableByKindAndId) {
    struct Case {
        int kind, id;
        bool found;
    };
    // Tries both ends of the id range of kind 1 and the ids just outside it; kind 3 has no rows
    // here.
    for (const Case& c : {Case{1, 1, true}, Case{1, 40, true}, Case{1, 0, false}, Case{1, 41, false},
                          Case{2, 2, true}, Case{2, 4, false}, Case{3, 1, false}}) {
        int kind = -1, id = -1;
        EXPECT_EQ(LevelManager::ReadMapRows(c.kind, c.id, kind, id), c.found) << c.kind << " " << c.id;
    }
}

TEST_F(LevelManagerTest, AnUnknownLevelGivesNoWavesAndNoCrash) {
    GlabolData::CurMapID = 99;
    level_->InitLogKeepers();
    EXPECT_TRUE(level_->LogKeepers().empty());
    // With no waves, starting the fight must neither read a wave nor move the index.
    level_->FightBegin();
    EXPECT_EQ(level_->curIndex, 0);
}

TEST_F(LevelManagerTest, MonsterStatsByLevelMapAndFamily) {
    // The fixture does not load this table, so the test does.
    StaticDataManager::Init<Template::static_monster_attribute>();
    const auto* row = Template::static_monster_attribute::GetTable(2);
    ASSERT_NE(row, nullptr);
    LevelManager::MonsterStats s;
    std::string error;
    ASSERT_TRUE(LevelManager::StatsOf(*row, 3, true, false, s, error));
    // The first flag selects HpAdd2 and the second, alone, HpAdd1. With Hp 20 and an HpAdd2 of 5,
    // level 3 gives 35.
    EXPECT_EQ(s.hp, row->Hp + 3 * row->HpAdd2);
    EXPECT_EQ(s.dmg, row->Dph + 3 * row->DphAdd);
    ASSERT_TRUE(LevelManager::StatsOf(*row, 3, false, true, s, error));
    EXPECT_EQ(s.hp, row->Hp + 3 * row->HpAdd1);
    // A copy, so the shared table row stays intact.
    Template::static_monster_attribute broken = *row;
    broken.MoveKey = "7";
    EXPECT_FALSE(LevelManager::StatsOf(broken, 0, false, false, s, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(LevelManagerTest, BudgetStopsSpawningButTheWaveLastsItsTime) {
    level_->roundKeepTime = 40;
    level_->roundMaxNumber = 10;
    // Twelve spawned against a budget of ten stops the spawning, but at 20 of 40 seconds the wave
    // itself goes on.
    level_->curNum = 12;
    ui_->passTime = 20;
    level_->secondClock();
    EXPECT_FALSE(level_->keepRefresh);
    EXPECT_TRUE(level_->keepPlay);
    ui_->passTime = 40;
    level_->secondClock();
    EXPECT_FALSE(level_->keepPlay);
    // Ending the wave stores the clock and zeroes the spawn count, so the next wave begins with
    // its whole budget.
    EXPECT_EQ(level_->passSeconds, 40);
    EXPECT_EQ(level_->curNum, 0);
}

TEST_F(LevelManagerTest, MonsterLevelRisesFromTwoMinutesAndBossWavesStartTheEntrance) {
    level_->InitLogKeepers();
    ui_->passTime = 119;
    level_->BeginPlay();
    EXPECT_EQ(level_->curLv, 0);
    ui_->passTime = 120;
    level_->curIndex = 5;  // a boss wave: the boss's entrance starts, the wave clock waits
    level_->BeginPlay();
    EXPECT_EQ(level_->curLv, 1);
    EXPECT_TRUE(level_->isBossFight);
    // The id comes from eventWave of wave 5. BossIndex counts defeated bosses, so it is still 0.
    EXPECT_EQ(ui_->curBossID, 1);
    EXPECT_EQ(level_->BossIndex, 0);
    EXPECT_EQ(level_->curIndex, 5);
}

TEST_F(LevelManagerTest, TheZoomOutWidensTheCameraEvenlyAfterItsWarning) {
    // The bare scene has no camera, so one must exist under this tag before the wave starts.
    eng::SceneObject* cam = eng::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    eng::Camera* camera = cam->AddComp<eng::Camera>();
    camera->SetOrthoSize(4);
    level_->InitLogKeepers();
    level_->curIndex = 4;  // level 1's first zoom-out wave
    level_->BeginPlay();
    ASSERT_TRUE(level_->isWaving);
    // The target size, 4 + 0.8, is fixed at once; the camera itself moves only after the warning.
    EXPECT_FLOAT_EQ(level_->curCameraSize, 4.8f);
    eng::Loop::RunFrames(120);  // the 2 s warning
    // Then 1.5 s (90 frames) at an even pace.
    int ran = 0;
    // Frame counts from the end of the warning; the 0 checks that the camera has not moved yet.
    for (int frames : {0, 22, 45, 68, 90}) {
        eng::Loop::RunFrames(frames - ran);
        ran = frames;
        SCOPED_TRACE(frames);
        // Halfway, at frame 45, the size is 4.4. One frame widens it by about 0.009, so the
        // tolerance allows little more than a frame of lag.
        EXPECT_NEAR(camera->OrthoSize(), 4 + 0.8f * float(frames) / 90, 0.012f);
    }
}

TEST_F(LevelManagerTest, CircleAndLineFormations) {
    for (int i : {0, 3, 11}) EXPECT_NEAR(glm::length(eng::Vec2(level_->GetCirclePoint(i))), 3.8f, 1e-4);
    EXPECT_EQ(level_->GetLinePoint(0), eng::Vec3(-3.5f, 4, 1));
    // A row holds twelve points 0.625 apart; point 12 starts the second row, at the bottom.
    EXPECT_EQ(level_->GetLinePoint(11), eng::Vec3(0.625f * 11 - 3.5f, 4, 1));
    EXPECT_EQ(level_->GetLinePoint(12), eng::Vec3(-3.5f, -4, 1));
    level_->mapKind = 1;
    level_->distPlus = 3;
    // The point is random, so twenty draws are checked against the ring's inner and outer radius.
    for (int i = 0; i < 20; ++i) {
        const float r = glm::length(eng::Vec2(level_->GetNormalPoint()));
        EXPECT_GE(r, 7 - 1e-4f);
        EXPECT_LE(r, 9 + 1e-4f);
    }
}

}  // namespace
