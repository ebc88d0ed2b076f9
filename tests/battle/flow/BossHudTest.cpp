// The boss fight's HUD: the small bar's heights, the arena's fences, the
// progress bar's marks and count-down, the trailing boss fill and the
// entrance's timeline.
#include "BattleSceneFixture.h"

#include "battle/bosses/BossBase.h"
#include "battle/bosses/TreasureLogic.h"
#include "battle/flow/FollowBossBar.h"
#include "battle/flow/GameBossBar.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/LogKeeper.h"
#include "battle/flow/UIManager.h"
#include "core/tables/Template/static_boss_attribute.h"
#include "battle/heroes/JoystickDriver.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/ExpTag.h"
#include "engine/ecs/Components.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

#include <algorithm>
#include <cmath>

namespace {

using battletest::BattleSceneTest;

// Steps the loop at 60 frames to a second. Rounding matters because a product that lands just
// below a whole number would lose a frame in a plain cast, and the timeline tests add up many such
// spans.
void RunSeconds(float s) { eng::Loop::RunFrames(int(std::lround(s * 60))); }

// The boss's template, where the boss classes have not registered one.
void EnsureBossTemplate(int id) {
    const std::string path = "Boss/Boss" + std::to_string(id);
    // A template that is already registered wins, so a test gets the real boss class when there is
    // one, and calling this again for the same id changes nothing.
    if (eng::Templates::Has(path)) return;
    // The id is captured by value because the builder can run long after this function has
    // returned.
    eng::Templates::Register(path, [id](eng::SceneObject& o) {
        o.AddComp<eng::SpriteRenderer>()->SetSprite(eng::Sprite::Placeholder("Boss" + std::to_string(id), {200, 200}));
        o.AddComp<BossBase>();
    });
}

// Counts the fences still standing. One marked DeadBySystem still has its EnemyComponent and would
// otherwise be counted; the condition adds 1 or 0 for each enemy.
int LiveFences() {
    int fences = 0;
    eng::World::Default().Manager().ForEach<EnemyComponent>(
        [&](EnemyComponent& ec) { fences += ec.IsFence && !ec.DeadBySystem; });
    return fences;
}

// Counts the captured log lines that contain `part`, one per line however often it occurs there.
// The caller keeps an eng::LogCapture alive from before the logging starts until after this call.
int CountLines(const std::string& part) {
    int n = 0;
    for (const std::string& line : eng::Log::CapturedTexts()) n += line.find(part) != std::string::npos;
    return n;
}

// --- the small bar --------------------------------------------------------------------

TEST(FollowBossBarTable, EachBossIdHasItsHeightAndAnUnknownOneIsLogged) {
    FollowBossBar bar;
    const std::pair<int, float> known[] = {{1, 166}, {4, 166},  {5, 230},  {6, 160},  {7, 180},
                                           {8, 160}, {9, 160},  {10, 250}, {11, 280}, {12, 160},
                                           {13, 288}, {14, 230}, {15, 200}, {16, 185}, {17, 200},
                                           {18, 88}, {20, 88}};
    eng::LogCapture capture;
    for (const auto& [id, offset] : known) EXPECT_EQ(bar.OffsetOf(id), offset) << id;
    // Ids 1 and 4 have the same height as the fallback, 166, so the empty log is what shows they
    // were found in the table.
    EXPECT_EQ(CountLines("FollowBossBar"), 0);
    // Zero, a number past the table and a negative one each fall back to 166 and write one line,
    // which makes the three counted below.
    for (int unknown : {0, 21, -3}) EXPECT_EQ(bar.OffsetOf(unknown), 166) << unknown;
    EXPECT_EQ(CountLines("FollowBossBar"), 3);
}

TEST(FollowBossBarTable, TheFillIsThreeHundredTwentyScaledByHp) {
    EXPECT_EQ(FollowBossBar::FillSize(3800, 3800), (eng::Vec2{320, 29}));
    // 950 of 3800 is a quarter, so the width is 320 / 4 = 80; the height of 29 does not change
    // with the HP.
    EXPECT_EQ(FollowBossBar::FillSize(950, 3800), (eng::Vec2{80, 29}));
    EXPECT_EQ(FollowBossBar::FillSize(0, 3800), (eng::Vec2{0, 29}));
}

// --- the arena ---------------------------------------------------------------------------

TEST(BossArena, TheOpenMapBoxIsClosedOnAllFourSides) {
    // A boss at x 0 with the hero at y 0: -5.6..5.6 by -4..4.
    const auto posts = UIManager::ArenaFences({-5.6f, -4}, {5.6f, 4});
    // Top and bottom: 11.2 / 0.35 = 32 steps, so 33 posts each, the last on
    // the corner; sides: 8 / 0.35 = 22.9 steps, so 24 posts, the last 0.05 over.
    ASSERT_EQ(posts.size(), std::size_t(2 * 33 + 2 * 24));
    // The first 66 posts alternate bottom and top while x grows, so even indexes are the bottom
    // row and odd ones the top. The two sides follow from index 66.
    EXPECT_FLOAT_EQ(posts[0].x, -5.6f);
    EXPECT_FLOAT_EQ(posts[0].y, -4);
    EXPECT_FLOAT_EQ(posts[1].y, 4);
    // Index 64 is 2 * 32, the 33rd bottom post, and 65 is the top post above it. The positions
    // come from repeated steps of 0.35, hence the tolerance.
    EXPECT_NEAR(posts[64].x, 5.6f, 1e-4);
    EXPECT_NEAR(posts[65].x, 5.6f, 1e-4);
    // The list ends on the right side with its 24th post: -4 + 23 * 0.35 = 4.05, a little past the
    // corner, so no gap is left there.
    const eng::Vec3 lastSide = posts.back();
    EXPECT_FLOAT_EQ(lastSide.x, 5.6f);
    EXPECT_NEAR(lastSide.y, 4.05f, 1e-4);
    for (const auto& p : posts) EXPECT_EQ(p.z, -1);
    // Every side is walked 0.35 apart with no gap.
    for (std::size_t k = 2; k < 66; k += 2) EXPECT_NEAR(posts[k].x - posts[k - 2].x, 0.35f, 1e-4);
}

// The argument is the corridor's middle height: the rows stand 3 above and 3 below it. Within a
// pair the upper post comes first, the reverse of the open map's order.
TEST(BossArena, TheCorridorHasNineteenPairsUpperFirst) {
    const auto posts = UIManager::CorridorFences(10);
    ASSERT_EQ(posts.size(), std::size_t(38));
    EXPECT_EQ(posts[0], (eng::Vec3{-3, 13, -1}));
    EXPECT_EQ(posts[1], (eng::Vec3{-3, 7, -1}));
    // The last pair starts at index 36 = 2 * 18, so x is -3 + 18 * 0.35 = 3.3, the first step
    // beyond the corridor's edge at 3.
    EXPECT_NEAR(posts[36].x, 3.3f, 1e-4);
    EXPECT_EQ(posts[36].y, 13);
    EXPECT_EQ(posts[37].y, 7);
}

// --- the progress bar ----------------------------------------------------------------------

std::vector<LogKeeper> Waves(std::initializer_list<std::pair<int, int>> waves) {
    std::vector<LogKeeper> out;
    for (const auto& [time, event] : waves) {
        // Only the two fields ReadWaves is tested on are filled in; the others keep their
        // defaults.
        LogKeeper k;
        k.KeepTime = time;
        k.eventWave = event;
        out.push_back(k);
    }
    return out;
}

TEST(GameBossBarWaves, BossMarksComeFromTheWaveListWithoutTheLastWave) {
    GameBossBar bar;
    // A positive event is a boss, a negative one a marked wave and 0 neither. A mark sits at the
    // end of its wave: boss 1 at 60 + 60 = 120, the marked wave at 180, boss 2 at 240. The last
    // wave adds no time, so boss 3 stands at the total of 300.
    bar.ReadWaves(Waves({{60, 0}, {60, 1}, {60, -1}, {60, 2}, {60, 0}, {60, 3}}), false);
    EXPECT_EQ(bar.totalTime, 300);
    EXPECT_EQ(bar.bossCount, 3);
    EXPECT_EQ(bar.boss1Time, 120);
    EXPECT_EQ(bar.boss2Time, 240);
    EXPECT_EQ(bar.boss3Time, 300);
    EXPECT_EQ(bar.waveCount, 1);
    EXPECT_EQ(bar.wave1Time, 180);
    // With bosses the bar spans 578 units from -300, so 120 of 300 seconds gives 231.2 - 300 =
    // -68.8.
    EXPECT_FLOAT_EQ(bar.XOf(120), 578 * 0.4f - 300);
    EXPECT_FLOAT_EQ(bar.XOf(240), 578 * 0.8f - 300);
    // A gold challenge keeps its last wave.
    bar.ReadWaves(Waves({{45, 0}, {45, 0}, {45, 0}, {45, 0}}), true);
    // Four waves of 45 make 180 because the last one counts here. The same bar is read a second
    // time, so the boss count must start afresh and not stay at 3.
    EXPECT_EQ(bar.totalTime, 180);
    EXPECT_EQ(bar.bossCount, 0);
}

TEST_F(BattleSceneTest, DuringTheFirstBossFightTheArrowSitsOnTheFirstMark) {
    StartBattle();
    UIManager* ui = UIManager::Instance.Get();
    GameBossBar* bar = ui->GameBossBar.Get();
    ASSERT_NE(bar, nullptr);
    // The battle's own clock is stopped so that passTime keeps the values set by hand below.
    ui->stopCount();
    // These waves replace the level's own, which gives round numbers: a total of 300 and the first
    // boss at 120.
    bar->ReadWaves(Waves({{60, 0}, {60, 1}, {60, 0}, {60, 2}, {60, 0}, {60, 3}}), false);
    const auto arrowX = [&] { return bar->Arrow->GetComp<eng::RectNode>()->AnchoredPosition().x; };
    ui->passTime = 30;
    eng::Loop::RunFrames(1);
    // 30 of 300 seconds is a tenth: the arrow is at 57.8 - 300 = -242.2 and the fill is 0.1.
    EXPECT_FLOAT_EQ(arrowX(), bar->XOf(30));
    EXPECT_FLOAT_EQ(bar->Img_Bar->FillAmount(), 30.0f / 300);
    // The clock runs past the first boss's end while no boss is beaten: held at its mark.
    ui->passTime = 150;
    eng::Loop::RunFrames(1);
    EXPECT_FLOAT_EQ(arrowX(), bar->XOf(120));
    ui->passTime = 60;
    // The clock is set back to 60 first, where the arrow would stand at -184.4. Only the fight
    // flag can then account for its being on the mark at -68.8.
    LevelManager::Instance->isBossFight = true;
    eng::Loop::RunFrames(1);
    EXPECT_FLOAT_EQ(arrowX(), 578 * 0.4f - 300);
    LevelManager::Instance->isBossFight = false;
}

TEST_F(BattleSceneTest, TheBattleLevelLaysItsMarksOutFromItsWaves) {
    StartBattle();
    GameBossBar* bar = UIManager::Instance->GameBossBar.Get();
    ASSERT_NE(bar, nullptr);
    // A second bar reads the same wave list as a reference, so the test holds when the level's
    // wave lengths change, as long as it keeps three bosses.
    GameBossBar fresh;
    fresh.ReadWaves(LevelManager::Instance->logKeepers, false);
    EXPECT_EQ(bar->totalTime, fresh.totalTime);
    ASSERT_EQ(bar->bossCount, 3) << "level 1 has three boss waves";
    // The number of bosses picks the layout: Boss3 is the group with three marks, its children 0
    // to 2 in order, and the other group stays hidden.
    EXPECT_TRUE(bar->Boss3->ActiveSelf());
    EXPECT_FALSE(bar->Boss2->ActiveSelf());
    const auto markX = [&](int i) { return bar->Boss3->Child(i)->GetComp<eng::RectNode>()->AnchoredPosition().x; };
    EXPECT_FLOAT_EQ(markX(0), bar->XOf(float(bar->boss1Time)));
    EXPECT_FLOAT_EQ(markX(1), bar->XOf(float(bar->boss2Time)));
    EXPECT_FLOAT_EQ(markX(2), GameBossBar::kRight);
    // The count-down begins five seconds before the end of the bar.
    EXPECT_EQ(bar->countdown, bar->totalTime - 5);
}

// Runs the battle as map kind 2, the gold challenge, whose bar has no bosses and ends in a
// count-down.
class GoldBarTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // This has to be set before a test calls StartBattle, or the battle would start as another
        // kind of map.
        GlabolData::CurMapKind = 2;
    }
};

TEST_F(GoldBarTest, TheLastFiveSecondsAreCountedDownAndNoneAtTheEnd) {
    StartBattle();
    UIManager* ui = UIManager::Instance.Get();
    GameBossBar* bar = ui->GameBossBar.Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->totalTime, 180);
    ui->stopCount();
    const eng::Vec2 size = bar->Img_Bar->GetComp<eng::RectNode>()->SizeDelta();
    EXPECT_FLOAT_EQ(size.x, 598.5f);
    EXPECT_FLOAT_EQ(size.y, 25.95f);
    // The range takes in five seconds before the digits, the five with one, and the end itself, so
    // a digit that comes early or stays on is noticed.
    for (int second = 170; second <= 180; ++second) {
        ui->passTime = second;
        eng::Loop::RunFrames(1);
        const bool shown = bar->Img_Num->Owner().ActiveSelf();
        EXPECT_EQ(shown, second >= 175 && second <= 179) << second;
        if (shown) {
            // The sprites are indexed by seconds since 175: index 0 at 175, up to index 4 at 179.
            EXPECT_EQ(bar->Img_Num->GetSprite(), bar->numSprites[std::size_t(second - 175)]) << second;
        }
        // Without bosses the arrow travels the full 600 units, not 578: at 170 it is at 266.7 and
        // at 180 it reaches 300.
        EXPECT_FLOAT_EQ(bar->Arrow->GetComp<eng::RectNode>()->AnchoredPosition().x, 600.0f / 180 * second - 300);
    }
}

TEST_F(BattleSceneTest, TheBossMarkPulsesUntilStopped) {
    StartBattle();
    GameBossBar* bar = UIManager::Instance->GameBossBar.Get();
    ASSERT_NE(bar, nullptr);
    // A negative index means no mark, so no tween may be made.
    bar->StartAni(-1);
    EXPECT_FALSE(bar->tweener);
    // The index counts from zero, so 1 is the second mark of the three.
    bar->StartAni(1);
    ASSERT_TRUE(bar->tweener);
    EXPECT_EQ(bar->getTra.Get(), bar->Boss3->Child(1));
    eng::Time::SetScale(0);  // it pulses on unscaled time, through a paused panel
    eng::Loop::RunFrames(5);
    EXPECT_NE(bar->getTra->GetTransform().LocalScale(), (eng::Vec3{1, 1, 1}));
    bar->StopAni();
    // Stopping must put the scale back to exactly one, or the mark would stay frozen at whatever
    // size the pulse had reached.
    EXPECT_EQ(bar->getTra->GetTransform().LocalScale(), (eng::Vec3{1, 1, 1}));
    // The time scale is global, so it is put back before the next test runs.
    eng::Time::SetScale(1);
}

// --- the trailing fill -------------------------------------------------------------------

class TrailingFillTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        StartBattle();
        ui = UIManager::Instance.Get();
        // Both bars are set full by hand, so that each test's arithmetic starts from 1 whatever
        // StartBattle left in them.
        ui->hpImage->SetFillAmount(1);
        ui->hpPreviewImage->SetFillAmount(1);
    }
    // A hit that takes the big bar down by `loss`.
    void Hit(float loss) {
        // The order matters: hpPreviewFollow takes the big bar's fill as the value to catch up to,
        // so the loss has to be applied first.
        ui->hpImage->SetFillAmount(ui->hpImage->FillAmount() - loss);
        ui->hpPreviewFollow();
    }
    float Preview() const { return ui->hpPreviewImage->FillAmount(); }
    UIManager* ui = nullptr;
};

// Hits 0.2 s apart never leave the half-second delay time to run out, because each of the first
// nine starts it again.
TEST_F(TrailingFillTest, NineHitsPutTheCatchUpOffUntilHalfASecondAfterTheLast) {
    for (int i = 0; i < 9; ++i) {
        Hit(0.05f);
        RunSeconds(0.2f);
        EXPECT_FLOAT_EQ(Preview(), 1) << "hit " << i;
    }
    const float target = ui->hpImage->FillAmount();  // 0.55
    RunSeconds(0.25f);  // 0.45 s after the last hit
    EXPECT_FLOAT_EQ(Preview(), 1);
    // Now 0.6 s after the last hit, so the catch-up has been running for about 0.1 s.
    RunSeconds(0.15f);
    EXPECT_LT(Preview(), 1);
    // 0.45 of fill at 0.25 a second: 1.8 s.
    RunSeconds(1.9f);
    EXPECT_NEAR(Preview(), target, 1e-4);
    // Finishing the catch-up clears the hit count, so the next hit is a first one again.
    EXPECT_EQ(ui->recFollowTimes, 0);
}

TEST_F(TrailingFillTest, TheTenthHitInARowCatchesUpAtOnceAndLaterHitsRideAlong) {
    for (int i = 0; i < 9; ++i) {
        Hit(0.02f);
        RunSeconds(0.1f);
    }
    EXPECT_FLOAT_EQ(Preview(), 1);
    Hit(0.02f);  // the tenth
    const float tenth = ui->hpImage->FillAmount();  // 0.8
    // The tween is kept so that it can be compared after the later hits; a restart would put
    // another one in followTc.
    const eng::TweenPtr catchUp = ui->followTc;
    EXPECT_TRUE(ui->isFollowing);
    RunSeconds(0.1f);
    EXPECT_LT(Preview(), 1);  // no delay
    Hit(0.1f);
    Hit(0.1f);
    EXPECT_EQ(ui->followTc, catchUp);  // not restarted
    // Hits during the catch-up are still counted: nine, the tenth, and two more.
    EXPECT_EQ(ui->recFollowTimes, 12);
    // 0.2 of fill at 0.25 a second: 0.8 s, and it stops at the tenth hit's fill.
    RunSeconds(1.0f);
    // The big bar is down to 0.6 by now, but the trailing one stops at 0.8, the target fixed when
    // the tenth hit started the tween.
    EXPECT_NEAR(Preview(), tenth, 1e-4);
    EXPECT_FALSE(ui->isFollowing);
    EXPECT_EQ(ui->recFollowTimes, 0);
    // The next hit starts a fresh count, with the delay again.
    Hit(0.05f);
    RunSeconds(0.3f);
    // 0.3 s is inside the half-second delay, so the trailing bar has not moved although the big
    // one fell to 0.55.
    EXPECT_NEAR(Preview(), tenth, 1e-4);
}

// --- the entrance --------------------------------------------------------------------------

TEST_F(BattleSceneTest, TheEntranceRunsItsSevenSecondsOnTheWayToTheBoss) {
    EnsureBossTemplate(1);
    StartBattle();
    UIManager* ui = UIManager::Instance.Get();
    LevelManager* level = LevelManager::Instance.Get();
    HeroManager::Instance->InvincibleSwitch = true;
    HeroManager::Instance->FireSwitch = false;  // the boss keeps its full bar
    // Kind 1 is the open map, where the arena is a box round the hero.
    level->mapKind = 1;
    HeroManager::Instance->SyncPos2({1, 2, -1});
    RunSeconds(1);
    // The clock is read after a second of play, and compared at the end to show that the entrance
    // froze it.
    const int clock = ui->passTime;
    ui->BossAppearUI(1, 1.5f);
    EXPECT_EQ(ui->curBossID, 1);
    EXPECT_FLOAT_EQ(ui->BossStrength, 1.5f);
    EXPECT_TRUE(ui->timeLock);
    RunSeconds(0.1f);
    EXPECT_TRUE(ui->bossComingGO->ActiveSelf());  // the 3 s warning
    RunSeconds(2.8f);
    EXPECT_TRUE(ui->bossComingGO->ActiveSelf());
    EXPECT_FALSE(ui->bossComingGO2->ActiveSelf());
    RunSeconds(0.2f);  // 3.1 s
    EXPECT_EQ(ui->warningTimerValue, 10);
    EXPECT_FALSE(ui->bossComingGO->ActiveSelf());
    EXPECT_TRUE(ui->bossComingGO2->ActiveSelf());
    EXPECT_FALSE(ui->bossFight);
    RunSeconds(1.8f);  // 4.9 s
    EXPECT_FALSE(ui->bossFight);
    EXPECT_FALSE(ui->bossHpGO->ActiveSelf());
    RunSeconds(0.2f);  // 5.1 s: the HP bar replaces the top HUD and starts to fill
    EXPECT_TRUE(ui->bossFight);
    EXPECT_TRUE(ui->bossHpGO->ActiveSelf());
    EXPECT_FALSE(ui->timeText->Owner().ActiveInHierarchy());
    EXPECT_FALSE(ui->nameText->Owner().ActiveSelf());
    EXPECT_EQ(ui->nameText->Text(), "Boss 1");
    EXPECT_GT(ui->hpImage->FillAmount(), 0);
    EXPECT_LT(ui->hpImage->FillAmount(), 0.2f);
    // The trailing bar stays empty while the big one begins to fill; both are full by the last
    // check, 8.1 s in.
    EXPECT_EQ(ui->hpPreviewImage->FillAmount(), 0);
    RunSeconds(1.8f);  // 6.9 s
    EXPECT_TRUE(ui->bossComingGO2->ActiveSelf());
    // The limits stay at zero until the arena is built, so the hero can still walk during the
    // entrance.
    EXPECT_EQ(ui->Limit1, (eng::Vec2{0, 0}));
    // The hero moves up by 0.5 just before the 7 s mark. The arena must use this point and not the
    // one held when the entrance began, so its middle is at y 2.5, not 2.
    HeroManager::Instance->SyncPos2({1, 2.5f, -1});
    RunSeconds(0.2f);  // 7.1 s: the arena, round the boss's point
    EXPECT_FALSE(ui->bossComingGO2->ActiveSelf());
    EXPECT_EQ(ui->bossFightMidPoint, (eng::Vec3{1, 2.5f, -1}));
    // The boss enters 1.5 above the hero: 2.5 + 1.5 = 4.
    EXPECT_EQ(ui->bossPos, (eng::Vec3{1, 4.0f, 0}));
    EXPECT_FLOAT_EQ(ui->Limit1.x, 1 - 5.6f);
    EXPECT_FLOAT_EQ(ui->Limit1.y, 2.5f - 4);
    EXPECT_FLOAT_EQ(ui->Limit2.x, 1 + 5.6f);
    EXPECT_FLOAT_EQ(ui->Limit2.y, 2.5f + 4);
    JoystickDriver* driver = eng::Camera::Main()->GetComp<JoystickDriver>();
    EXPECT_EQ(driver->leftDown, ui->Limit1);
    EXPECT_EQ(driver->rightUp, ui->Limit2);
    // The box is 11.2 by 8, as in the open map's table: 2 * 33 + 2 * 24 posts.
    EXPECT_EQ(LiveFences(), 114);
    EXPECT_EQ(ui->passTime, clock);  // the clock stood still throughout
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(ui->hpImage->FillAmount(), 1);
    EXPECT_FLOAT_EQ(ui->hpPreviewImage->FillAmount(), 1);
}

TEST_F(BattleSceneTest, OnACorridorTheBossEntersAtXZero) {
    EnsureBossTemplate(1);
    StartBattle();
    UIManager* ui = UIManager::Instance.Get();
    HeroManager::Instance->InvincibleSwitch = true;
    LevelManager::Instance->mapKind = 2;
    HeroManager::Instance->SyncPos2({1.2f, 5, -1});
    ui->BossAppearUI(1, 1);
    RunSeconds(7.1f);
    // The hero's x of 1.2 is ignored and only the height is used: 5 + 1.5 = 6.5. The limits below
    // are 3 either side of x 0 and of y 5.
    EXPECT_EQ(ui->bossPos, (eng::Vec3{0, 6.5f, 0}));
    EXPECT_EQ(ui->Limit1, (eng::Vec2{-3, 2}));
    EXPECT_EQ(ui->Limit2, (eng::Vec2{3, 8}));
    EXPECT_EQ(LiveFences(), 38);
}

// The boss's own figures: its row's HP and damage plus the wave's share.
TEST_F(BattleSceneTest, TheBossGetsItsRowsHpAndDamageForTheWave) {
    EnsureBossTemplate(1);
    StartBattle();
    UIManager* ui = UIManager::Instance.Get();
    HeroManager::Instance->InvincibleSwitch = true;
    for (int wave : {0, 2}) {
        // The wave is set before the entrance starts, since the boss's figures depend on it: wave
        // 0 gives 3800 HP and 34 damage, wave 2 gives 4600 and 36. The 1.5 passed as strength does
        // not change either.
        LevelManager::Instance->curIndex = wave;
        ui->BossAppearUI(1, 1.5f);
        RunSeconds(7.1f);
        eng::SceneObject* go = eng::SceneObject::Find("Boss1(Clone)");
        ASSERT_NE(go, nullptr) << wave;
        BossBase* boss = go->GetComp<BossBase>();
        ASSERT_NE(boss, nullptr);
        // Row 1: Hp 3800 + 400 a wave, Dph 34 + 1 a wave, Ms1 1.5.
        EXPECT_EQ(boss->hp, 3800 + wave * 400) << wave;
        EXPECT_EQ(boss->dmg, 34 + wave) << wave;
        EXPECT_FLOAT_EQ(boss->spd, 1.5f);
        EXPECT_EQ(boss->bossID, 1);
        EXPECT_EQ(go->GetTransform().Position(), ui->bossPos);
        EXPECT_TRUE(eng::World::Default().Manager().Exists(boss->entity));
        // The next wave's boss has the same name, so this one must be gone at once or Find could
        // return it again.
        eng::SceneObject::DestroyNow(go);
    }
}

// A boss that cannot be made ends its wave the way a boss death does, with no drops.
TEST_F(BattleSceneTest, ABossThatCannotBeMadeEndsItsWaveWithoutDrops) {
    StartBattle();
    UIManager* ui = UIManager::Instance.Get();
    LevelManager* level = LevelManager::Instance.Get();
    HeroManager::Instance->InvincibleSwitch = true;
    level->isBossFight = true;  // as the wave director starts a boss wave
    eng::LogCapture capture;
    ui->BossAppearUI(99, 1);
    RunSeconds(7.1f);
    EXPECT_EQ(CountLines("Boss 99"), 1);
    EXPECT_FALSE(ui->bossFight);
    EXPECT_FALSE(level->isBossFight);
    EXPECT_EQ(level->BossIndex, 1);
    // BossIndex moves on so that the waves continue, but the kill counter does not, as no boss was
    // beaten.
    EXPECT_EQ(ui->killBossTimes, 0);
    EXPECT_FALSE(ui->bossHpGO->ActiveSelf());
    EXPECT_FALSE(ui->timeLock);  // the clock runs again
    EXPECT_EQ(LiveFences(), 0);
    const JoystickDriver* driver = eng::Camera::Main()->GetComp<JoystickDriver>();
    EXPECT_LT(driver->leftDown.x, -1e6f);  // the arena's limit is lifted
    EXPECT_TRUE(eng::SceneObject::FindAll<TreasureLogic>(true).empty());
}

// The small bar sits over its boss at the boss's height and shows its HP
// once the boss has had a hit report; it goes with its boss.
TEST_F(BattleSceneTest, TheSmallBarFollowsItsBossAndGoesWithIt) {
    // Boss 5 has a height of 230, which differs from the fallback of 166, so the offset checked
    // below must come from the table.
    EnsureBossTemplate(5);
    StartBattle();
    UIManager* ui = UIManager::Instance.Get();
    HeroManager::Instance->InvincibleSwitch = true;
    HeroManager::Instance->FireSwitch = false;  // only the reports below move the bar
    ui->BossAppearUI(5, 1);
    RunSeconds(7.1f);
    eng::SceneObject* go = eng::SceneObject::Find("Boss5(Clone)");
    ASSERT_NE(go, nullptr);
    BossBase* boss = go->GetComp<BossBase>();
    ASSERT_TRUE(boss->followBar);
    FollowBossBar* bar = boss->followBar->GetComp<FollowBossBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->_binding.Get(), boss);
    EXPECT_EQ(bar->_offSetY, 230);
    EXPECT_EQ(boss->followBar->SiblingIndex(), 1);
    const auto fillWidth = [&] { return bar->bar->GetComp<eng::RectNode>()->SizeDelta().x; };
    EXPECT_EQ(fillWidth(), 320);  // no hit report yet
    // The boss is moved off its entry point, so a bar that was only placed once would fail the
    // position check.
    go->GetTransform().SetPosition(ui->bossPos + eng::Vec3{0.5f, 0.25f, 0});
    // A quarter of the HP left gives 320 / 4 = 80 of width; the frame after it lets the bar take
    // up both the report and the move.
    ui->BossHpChange2(boss->hp / 4, boss->hp, go);
    eng::Loop::RunFrames(1);
    EXPECT_FLOAT_EQ(fillWidth(), 80);
    const eng::RectNode* canvas = bar->rectTransform->ParentRect();
    // The expected place is the boss's world position turned into the canvas's coordinates. The
    // 230 is added after that, in canvas units.
    const eng::Vec2 at =
        UIManager::WorldToUGUIPosition(*canvas, *eng::Camera::Main(), go->GetTransform().Position());
    EXPECT_NEAR(bar->rectTransform->AnchoredPosition().x, at.x, 0.01);
    EXPECT_NEAR(bar->rectTransform->AnchoredPosition().y, at.y + 230, 0.01);
    // A hidden bar stays behind; SetPos puts it over its boss at once.
    boss->followBar->SetActive(false);
    go->GetTransform().SetPosition(ui->bossPos + eng::Vec3{-1, -0.5f, 0});
    eng::Loop::RunFrames(1);
    // The boss has moved left, but the hidden bar still has the old x; SetPos then moves it
    // without a frame being run.
    EXPECT_NEAR(bar->rectTransform->AnchoredPosition().x, at.x, 0.01);
    bar->SetPos();
    const eng::Vec2 moved =
        UIManager::WorldToUGUIPosition(*canvas, *eng::Camera::Main(), go->GetTransform().Position());
    EXPECT_NEAR(bar->rectTransform->AnchoredPosition().x, moved.x, 0.01);
    EXPECT_NEAR(bar->rectTransform->AnchoredPosition().y, moved.y + 230, 0.01);
    boss->followBar->SetActive(true);
    // The reference is copied out because the boss that holds the original is about to be
    // destroyed. It turns false once the bar object is gone.
    const eng::Ref<eng::SceneObject> barObject = boss->followBar;
    eng::SceneObject::DestroyNow(go);
    eng::Loop::RunFrames(2);
    EXPECT_FALSE(barObject);
}

// The top bar in a boss fight, by map kind: the kill counter, exp bar, level
// and clock groups go for the fight and come back after it, except in an
// elite level, which keeps them hidden; the rest of the bar stays.
struct TopBarCase {
    // Also serves as the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    int mapKind;
    // Whether ControlTopUI(true) brings the four groups back.
    bool shownAfterTheFight;
};

class TopBarTest : public BattleSceneTest, public testing::WithParamInterface<TopBarCase> {};

TEST_P(TopBarTest, OnlyTheFourGroupsStepAsideForTheBoss) {
    GlabolData::CurMapKind = GetParam().mapKind;
    StartBattle();
    UIManager* ui = UIManager::Instance.Get();
    ASSERT_NE(ui, nullptr);
    eng::SceneObject* top = eng::SceneObject::Find("Canvas/MainPanel/Top");
    ASSERT_NE(top, nullptr);
    // What gets hidden is the parent of each counter, not the counter itself, so the groups are
    // reached through the text or image they hold.
    const std::vector<eng::SceneObject*> groups = {ui->deadText->Owner().Parent(), ui->expBar->Owner().Parent(),
                                                   ui->lvText->Owner().Parent(), ui->timeText->Owner().Parent()};
    for (eng::SceneObject* group : groups) {
        // If a counter sat directly in the top bar, its parent would be the bar, and hiding it
        // would take the pause button and the rest along.
        ASSERT_NE(group, top) << "a counter shares the top bar's group";
        EXPECT_EQ(group->Parent(), top);
    }
    const auto groupsShown = [&] {
        std::vector<bool> shown;
        for (eng::SceneObject* group : groups) shown.push_back(group->ActiveInHierarchy());
        return shown;
    };
    // Checked after hiding and again after showing: the bar's other parts are visible and the
    // boss's name is hidden both times.
    const auto restStays = [&] {
        EXPECT_TRUE(top->ActiveInHierarchy());
        EXPECT_TRUE(ui->pauseBtn->Owner().ActiveInHierarchy());
        EXPECT_TRUE(ui->manaBar->Owner().ActiveInHierarchy());
        EXPECT_TRUE(ui->GameBossBar->Owner().ActiveInHierarchy());
        EXPECT_FALSE(ui->nameText->Owner().ActiveSelf());
    };
    ui->ControlTopUI(false);
    EXPECT_EQ(groupsShown(), std::vector<bool>(4, false));
    restStays();
    ui->ControlTopUI(true);
    EXPECT_EQ(groupsShown(), std::vector<bool>(4, GetParam().shownAfterTheFight));
    restStays();
}

INSTANTIATE_TEST_SUITE_P(EveryMapKind, TopBarTest,
                         testing::Values(TopBarCase{"MainLevel", 1, true}, TopBarCase{"GoldChallenge", 2, true},
                                         TopBarCase{"EliteLevel", 3, false}),
                         [](const testing::TestParamInfo<TopBarCase>& info) { return info.param.name; });

class RushEntranceTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // Kind 3 must be set before StartBattle so that the level starts as a rush.
        GlabolData::CurMapKind = 3;
        StartBattle();
        // The rounds are driven by hand here.
        LevelManager::Instance->StopAllRoutines();
        // Routines and timed calls are stopped separately. Without both, the level could start a
        // round of its own in the middle of a test.
        LevelManager::Instance->CancelAllCalls();
        HeroManager::Instance->InvincibleSwitch = true;
    }
};

TEST_F(RushEntranceTest, TheArenaIsFencedOnceAroundTheOrigin) {
    UIManager* ui = UIManager::Instance.Get();
    // The posts are counted as a difference, so fences already standing do not matter.
    const int before = LiveFences();
    ui->InsFenceBossRush();
    EXPECT_EQ(ui->Limit1, (eng::Vec2{-5.6f, -4}));
    EXPECT_EQ(ui->Limit2, (eng::Vec2{5.6f, 4}));
    EXPECT_EQ(LiveFences() - before, 114);
    const JoystickDriver* driver = eng::Camera::Main()->GetComp<JoystickDriver>();
    EXPECT_EQ(driver->leftDown, ui->Limit1);
    EXPECT_EQ(driver->rightUp, ui->Limit2);
}

TEST_F(RushEntranceTest, ARoundsBossesStandAtTheirPointsWithTheRoundsHp) {
    UIManager* ui = UIManager::Instance.Get();
    ui->InsFenceBossRush();
    const int fences = LiveFences();
    std::vector<BossRushUIData> round(3);
    // The last field is the round counted from zero, so 1 is the second round.
    round[0] = {2, 1.0f, 1};
    round[1] = {3, 1.0f, 1};
    round[2] = {4, 1.0f, 1};
    for (const auto& d : round) EnsureBossTemplate(d.bossID);
    ui->BossAppearUIForRush(round);
    EXPECT_TRUE(ui->timeLock);
    // The HP bar is up at 5.4 s with the first boss's name on it, while the bosses themselves are
    // made between here and 5.6 s.
    RunSeconds(5.4f);
    EXPECT_TRUE(ui->bossFight);
    EXPECT_TRUE(ui->bossHpGO->ActiveSelf());
    EXPECT_EQ(ui->nameText->Text(), "Boss 2");
    EXPECT_EQ(LiveFences(), fences);  // the round clears enemies, not the arena
    EXPECT_EQ(eng::SceneObject::Find("Boss2(Clone)"), nullptr);
    RunSeconds(0.2f);  // 5.6 s
    const std::pair<int, eng::Vec3> where[] = {{2, {0, 1.5f, 0}}, {3, {2, 1.5f, 0}}, {4, {2, 1.5f, 0}}};
    for (const auto& [id, pos] : where) {
        eng::SceneObject* go = eng::SceneObject::Find("Boss" + std::to_string(id) + "(Clone)");
        ASSERT_NE(go, nullptr) << id;
        EXPECT_EQ(go->GetTransform().Position(), pos) << id;
        BossBase* boss = go->GetComp<BossBase>();
        const auto* row = Template::static_boss_attribute::GetTable(id);
        // The round's factor of 2.5 applies to the HP, cut down to a whole number; the damage
        // stays as the row has it.
        EXPECT_EQ(boss->hp, int(2.5f * float(row->Hp))) << id;  // the second round's factor
        EXPECT_EQ(boss->dmg, row->Dph) << id;
    }
    // SetUp cancelled every timed call, so this one must have been started by the round.
    EXPECT_TRUE(LevelManager::Instance->IsCalling("insMonsters"));  // the reinforcements start
}

TEST_F(RushEntranceTest, ARushBossThatLosesHpDropsItsExperienceAFrameLater) {
    UIManager* ui = UIManager::Instance.Get();
    LevelManager* level = LevelManager::Instance.Get();
    EnsureBossTemplate(1);
    // The boss's id has to match Boss1ID for its losses to be booked in BossGet[0].
    level->logKeeperBossRush.Boss1ID = 1;
    // One slot for each percent of HP, all unpaid. A slot is set once its share of the experience
    // has been given.
    level->BossGet[0] = std::vector<bool>(100, false);
    level->perWaveExps = 50;
    std::vector<BossRushUIData> round(1);
    round[0] = {1, 1.0f, 0};
    ui->BossAppearUIForRush(round);
    RunSeconds(5.6f);
    eng::SceneObject* go = eng::SceneObject::Find("Boss1(Clone)");
    ASSERT_NE(go, nullptr);
    eng::EntityManager& m = eng::World::Default().Manager();
    const auto stones = [&] {
        int n = 0;
        // Prototypes carry the tag too but are not stones on the ground, so they are left out.
        for (const eng::Entity e : m.AllEntities()) n += m.Has<ExpTag>(e) && !m.Has<eng::Prototype>(e);
        return n;
    };
    const int before = stones();
    ui->BossHpChange2(746, 1000, go);  // 26 % lost: 26 slots of 50
    // The report itself makes no stones; they appear in the frames run next.
    EXPECT_EQ(stones(), before);
    eng::Loop::RunFrames(2);
    EXPECT_GT(stones(), before);
    // The same HP again pays nothing more.
    const int after = stones();
    ui->BossHpChange2(746, 1000, go);
    eng::Loop::RunFrames(2);
    // The slots for this loss are already set, so repeating the report cannot pay twice.
    EXPECT_EQ(stones(), after);
    EXPECT_TRUE(std::all_of(level->BossGet[0].begin(), level->BossGet[0].begin() + 26, [](bool b) { return b; }));
}

// A rush boss that cannot be made counts as killed: a round of only that one is cleared.
TEST_F(RushEntranceTest, ARushBossThatCannotBeMadeCountsAsKilled) {
    UIManager* ui = UIManager::Instance.Get();
    LevelManager* level = LevelManager::Instance.Get();
    // The round holds a single boss, so one counted kill is enough to clear it.
    level->insBossNum = 1;
    eng::LogCapture capture;
    std::vector<BossRushUIData> round(1);
    round[0] = {99, 1.0f, 0};
    ui->BossAppearUIForRush(round);
    RunSeconds(5.6f);
    EXPECT_EQ(CountLines("Boss 99"), 1);
    EXPECT_EQ(level->BossIndex, 1);  // the round counts as won
    EXPECT_FALSE(ui->bossFight);
    EXPECT_TRUE(eng::SceneObject::FindAll<TreasureLogic>(true).empty());
}

}  // namespace
