// The real main levels 1 to 6 played headless from their first wave to the
// victory page: the hero fights with its own weapon and the worn cards, the
// stick circles, and every panel that opens (level-up, altar, reward wheel)
// is answered through its own buttons. Each boss wave brings the boss the
// level's table names and that boss dies through the battle's own hits; the
// third death wins the level. Nothing moves to NaN and the log holds no
// missing template or animation and no error.
#include "BattleSceneFixture.h"

#include "battle/bosses/BossBase.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/UIManager.h"
#include "battle/world/Spawner.h"
#include "core/tables/Template/static_boss_line.h"
#include "engine/input/Joystick.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using battletest::BattleSceneTest;

struct LevelCase {
    int level;
    std::array<int, 3> bosses;  // in the order of its boss waves
};

class LevelsWonTest : public BattleSceneTest {
protected:
    void TearDown() override {
        // The result report has no server here: its failure lands in this
        // battle, not as a server tip that pauses the next test's battle.
        eng::HttpClient::Drain(3000);
        PlayerData::NowUseTreasure.clear();
        PlayerData::ATK = 0;
        PlayerData::HP = 0;
        BattleSceneTest::TearDown();
    }

    // A player past the level (difficulty 1) with a middling attack stat, so
    // that each boss goes through its attacks before it falls; an HP stat no
    // boss can take, so the script never has to dodge; and a full set of worn
    // cards, so that level-ups, the altar and the wheel have cards to give.
    static void PlayerAccount(int level) {
        GlabolData::CurMapID = level;
        PlayerData::NowSelectLevel = level;
        PlayerData::LockLevelCount = level + 1;
        PlayerData::ATK = 300;
        PlayerData::HP = 50000000;
        PlayerData::NowUseTreasure.clear();
        int n = 0;
        for (const char* id : {"W001", "W002", "W006", "W010", "F001", "F002", "F005", "F010"})
            PlayerData::NowUseTreasure.emplace_back(++n, 1, id[0] == 'W' ? 1 : 2, id);
    }

    // The boss ids of the level's boss waves, in wave order, as its table names them.
    static std::vector<int> TableBosses() {
        std::vector<int> out;
        for (const LogKeeper& wave : LevelManager::Instance->logKeepers)
            if (wave.eventWave > 0) out.push_back(wave.eventWave);
        return out;
    }

    static bool Pressable(const std::string& path) {
        eng::SceneObject* o = eng::UiDriver::Find(path);
        const eng::Button* button = o ? o->GetComp<eng::Button>() : nullptr;
        return button && o->ActiveInHierarchy() && button->Interactable() && o->GetTransform().LocalScale().x > 0.99f;
    }

    // Answers the panel that is open as a player would: the first card of a
    // level-up, the free upgrade of the altar, a spin of the wheel, then the
    // closing button of each. True when a button was tapped.
    static bool AnswerPanels() {
        static const char* const kButtons[] = {
            "Canvas/lvupGO/Root/Reward/Card0",     "Canvas/altarGO/Offer/Buttons/BtnFree",
            "Canvas/altarGO/Offer/BtnOk",          "Canvas/altarGO/Result/BtnConfirm",
            "Canvas/rewardPanel/Spin/Btn/BtnSpin", "Canvas/rewardPanel/Reward/BtnExit",
            "Canvas/occupationGO/Root/Item0",
        };
        for (const char* path : kButtons)
            if (Pressable(path)) return eng::UiDriver::Tap(path);
        return false;
    }

    static bool AllFinite() {
        bool finite = true;
        eng::World::Default().Manager().ForEach<eng::Translation>([&](eng::Translation& t) {
            finite = finite && std::isfinite(t.value.x) && std::isfinite(t.value.y) && std::isfinite(t.value.z);
        });
        for (BossBase* boss : eng::SceneObject::FindAll<BossBase>()) {
            const eng::Vec3 p = boss->Tra().Position();
            finite = finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
        }
        return finite;
    }

    // Plays the level to its end and checks the victory and its three bosses.
    void Win(const LevelCase& c);
};

void LevelsWonTest::Win(const LevelCase& c) {
    eng::LogCapture log;
    eng::Random::Seed(4000 + unsigned(c.level));
    PlayerAccount(c.level);
    StartBattle();
    LevelManager* level = LevelManager::Instance.Get();
    UIManager* ui = UIManager::Instance.Get();
    Spawner* spawner = Spawner::Instance.Get();
    ASSERT_TRUE(level && ui && spawner && HeroManager::Instance && HeroManager::Instance->HeroBaseProxy);
    ASSERT_EQ(TableBosses(), std::vector<int>(c.bosses.begin(), c.bosses.end()));
    eng::Joystick* stick = spawner->finger.Get();
    ASSERT_NE(stick, nullptr);

    std::vector<int> fights;       // the boss of each boss wave, as it started
    std::vector<int> killsAtEnd;   // BossIndex when each boss wave ended
    std::set<int> seenBoss;        // boss objects by instance id
    std::vector<int> bossObjects;  // the boss id of each boss object that stood
    bool inFight = false, finite = true;
    const int maxFrames = 60 * 1500;
    int frame = 0;
    for (; frame < maxFrames && GameManager::GameStateProxy != GameState::Over; ++frame) {
        const float a = float(frame) * 0.02f;
        stick->Hold({std::cos(a), std::sin(a)});
        eng::Loop::RunFrames(1);
        if (ui->HasPanelActive()) AnswerPanels();
        if (level->isBossFight != inFight) {
            inFight = level->isBossFight;
            if (inFight)
                fights.push_back(ui->curBossID);
            else
                killsAtEnd.push_back(level->BossIndex);
        }
        if (inFight && frame % 15 == 0)  // a boss stands for far longer than a quarter second
            for (BossBase* boss : eng::SceneObject::FindAll<BossBase>())
                if (boss->BossID() != 0 && seenBoss.insert(boss->Owner().InstanceId()).second)
                    bossObjects.push_back(boss->BossID());
        if (frame % 60 == 0) finite = finite && AllFinite();
    }
    stick->ReleaseHold();
    RecordProperty("frames", frame);
    RecordProperty("battle_seconds", ui->passTime);

    ASSERT_EQ(GameManager::GameStateProxy, GameState::Over) << "not over after " << frame << " frames";
    EXPECT_EQ(fights, std::vector<int>(c.bosses.begin(), c.bosses.end()));
    EXPECT_EQ(killsAtEnd, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(level->BossIndex, 3);
    // Every boss of the level stood as its own object (boss 4 splits into more of its own id).
    for (int boss : c.bosses)
        EXPECT_NE(std::find(bossObjects.begin(), bossObjects.end(), boss), bossObjects.end()) << boss;
    ASSERT_TRUE(ui->gamewinGO);
    EXPECT_TRUE(ui->gamewinGO->ActiveSelf());
    EXPECT_FALSE(ui->gameoverGO && ui->gameoverGO->ActiveSelf());
    EXPECT_TRUE(log.Contains(fmt::format("胜利界面传入参数: 关卡类型 : 1 ; 当前关卡Id : {} ; 关卡结果 : 1", c.level)));
    EXPECT_TRUE(log.Contains("BossIndex:3"));
    EXPECT_TRUE(finite);
    for (const eng::LogLine& line : eng::Log::Captured()) {
        const bool bad = line.level == eng::LogLevel::Error || line.text.find("[Error]") != std::string::npos ||
                         line.text.find("no template") != std::string::npos ||
                         line.text.find("no animation") != std::string::npos;
        EXPECT_FALSE(bad) << line.text;
    }
}

// What the full battles found missing once: a background or a boss that a
// level, gold-challenge or elite table names has its template.
TEST_F(BattleSceneTest, EveryMapAndBossTheTablesNameHasATemplate) {
    std::set<int> maps, bosses;
    for (const auto& [kind, last] : {std::pair{1, 40}, std::pair{2, 3}}) {
        for (int id = 1; id <= last; ++id) {
            int arena = 0, map = 0;
            EXPECT_TRUE(LevelManager::ReadMapRows(kind, id, arena, map)) << kind << " " << id;
            maps.insert(map);
            for (const LogKeeper& wave : LevelManager::WavesOf(kind, id))
                if (wave.eventWave > 0) bosses.insert(wave.eventWave);
        }
    }
    for (const auto& row : Template::static_boss_line::Tables.Rows()) {
        maps.insert(row.MapId);
        for (int boss : {row.BossID1, row.BossID2})
            if (boss != 0) bosses.insert(boss);
    }
    for (int map : maps) EXPECT_TRUE(eng::Templates::Has(fmt::format("Maps/{}", map))) << map;
    for (int boss : bosses) EXPECT_TRUE(eng::Templates::Has(fmt::format("Boss/Boss{}", boss))) << boss;
}

TEST_F(LevelsWonTest, Level1) { Win({1, {1, 2, 3}}); }
TEST_F(LevelsWonTest, Level2) { Win({2, {4, 5, 6}}); }
TEST_F(LevelsWonTest, Level3) { Win({3, {7, 8, 9}}); }
TEST_F(LevelsWonTest, Level4) { Win({4, {10, 11, 13}}); }
TEST_F(LevelsWonTest, Level5) { Win({5, {13, 14, 15}}); }
TEST_F(LevelsWonTest, Level6) { Win({6, {16, 17, 1}}); }

}  // namespace
