// The resume prompt at a lobby start: offered for a snapshot resumed at most
// three times, cleared at four, dropped whole when it names a battle that
// cannot be, and its two buttons: Yes resumes (with the trial hero when one
// was used) behind the curtain, No clears the flags and stays.
#include "Entry37Fixture.h"

#include "core/player/GlabolData.h"
#include "engine/log/Log.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/ReconnectionGamePanel.h"
#include "tests/fixtures/SnapshotFixture.h"

#include <functional>
#include <vector>

namespace {

using entry37test::EntryTest;
using R = ReconnectEnum;

constexpr const char* kYes = "Canvas/ReconnectionGamePanel/Frame/Btn_Yes";
constexpr const char* kNo = "Canvas/ReconnectionGamePanel/Frame/Btn_No";

bool PromptShown(LobbyUIController* hub) { return hub->ReconnectionGamePanel->ActiveSelf(); }

// Writes a valid snapshot with the given resume count. The edit runs last, so it can override any
// value set before it, and a null edit leaves the snapshot valid. Call it before LoadAndEnter,
// since the lobby's entry is what reads the stored data.
void StoreSnapshot(int times, const std::function<void(ReconnectionData::Snapshot&)>& edit = nullptr) {
    ReconnectionData::Snapshot s = snapshottest::ValidSnapshot();
    s.Set(R::ReConnectTimes, times);
    if (edit) edit(s);
    ASSERT_TRUE(ReconnectionData::Write(s));
}

// The limit lies between 3 and 4. When the prompt opens, the entry leaves the count as stored and
// TryHERO at 7; at 4 it sets both flags and TryHERO to 0. The overlay closes either way.
TEST_F(EntryTest, ThePromptOpensAtThreeResumesAndTheLobbyClearsTheFlagsAtFour) {
    const struct {
        int times;
        bool prompt;
    } cases[] = {{1, true}, {3, true}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("ReConnectTimes " + std::to_string(c.times));
        StoreSnapshot(c.times);
        eng::Prefs::SetInt("TryHERO", 7);
        LobbyUIController* hub = LoadAndEnter();
        EXPECT_EQ(PromptShown(hub), c.prompt);
        EXPECT_EQ(ReconnectionData::GetValue(R::ReConnect), c.prompt ? 1 : 0);
        EXPECT_EQ(ReconnectionData::GetValue(R::ReConnectTimes), c.prompt ? c.times : 0);
        EXPECT_EQ(eng::Prefs::GetInt("TryHERO", -1), c.prompt ? 7 : 0);
        EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf()) << "the entry ends by closing the overlay";
    }
}

TEST_F(EntryTest, ASnapshotOfABattleThatCannotBeIsDroppedWithoutAPrompt) {
    const struct {
        const char* name;
        std::function<void(ReconnectionData::Snapshot&)> edit;
        const char* line;
    } cases[] = {
        {"a level with no row", [](auto& s) { s.Set(R::ReLevel, 99); }, "关卡 99 无数据"},
        {"a level not reached yet", [](auto& s) { s.Set(R::ReLevel, 3); }, "关卡 3 高于已解锁的 1"},
        {"a map kind of 0", [](auto& s) { s.Set(R::ReMapKind, 0); }, "关卡类型 0 不在 1..3"},
        {"a map kind of 4", [](auto& s) { s.Set(R::ReMapKind, 4); }, "关卡类型 4 不在 1..3"},
        {"an elite level", [](auto& s) { s.Set(R::ReMapKind, 3); }, "关卡 3/1 无数据"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One resume is well below the limit, so the edit alone is what keeps the prompt away.
        StoreSnapshot(1, c.edit);
        eng::Prefs::SetInt("TryHERO", 7);
        // The capture has to exist before the lobby is entered, because both lines are logged
        // during the entry.
        eng::LogCapture log;
        LobbyUIController* hub = LoadAndEnter();
        EXPECT_FALSE(PromptShown(hub));
        EXPECT_EQ(ReconnectionData::GetValue(R::ReConnect), 0);
        EXPECT_EQ(ReconnectionData::GetValue(R::ReConnectTimes), 0);
        EXPECT_EQ(eng::Prefs::GetInt("TryHERO", -1), 0);
        EXPECT_TRUE(log.Contains("续关数据无效, 已丢弃")) << testing::PrintToString(log.Lines());
        EXPECT_TRUE(log.Contains(c.line)) << testing::PrintToString(log.Lines());
    }
}

// Check looks at a loaded snapshot and CheckBattle at what is stored, and both must give the same
// reason. A level equal to the reached one is allowed: level 2 is refused at LockLevelCount 1 and
// passes at 2, where no reason comes back.
TEST_F(EntryTest, TheBattleRefusesALevelAboveTheReachedOneByTheSameCheck) {
    StoreSnapshot(1, [](auto& s) { s.Set(R::ReLevel, 2); });
    PlayerData::LockLevelCount = 1;
    const auto stored = ReconnectionData::Load();
    ASSERT_TRUE(stored);
    const auto reason = ReconnectionData::Check(*stored, 1, 2);
    ASSERT_TRUE(reason);
    EXPECT_EQ(*reason, "关卡 2 高于已解锁的 1");
    EXPECT_EQ(ReconnectionData::CheckBattle(1, 2), reason);
    PlayerData::LockLevelCount = 2;
    EXPECT_FALSE(ReconnectionData::CheckBattle(1, 2));
}

TEST_F(EntryTest, YesResumesTheOfferedBattleWithTheTrialHeroWhenOneWasUsed) {
    const struct {
        int tryHero;
        int heroAfter;
    } cases[] = {{0, 18}, {7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE("TryHERO " + std::to_string(c.tryHero));
        StoreSnapshot(2);
        eng::Prefs::SetInt("HERO", 18);  // the hero whose weapon the snapshot holds
        eng::Prefs::SetInt("TryHERO", c.tryHero);
        // These differ from the snapshot's level 1 and kind 1 on purpose. The checks after the tap
        // can then pass only if the resume has put the snapshot's values in their place.
        GlabolData::CurMapKind = 2;  // whatever the lobby played last
        GlabolData::CurMapID = 3;
        PlayerData::NowSelectLevel = 3;
        PlayerData::LockLevelCount = 1;
        LobbyUIController* hub = LoadAndEnter();
        ASSERT_TRUE(PromptShown(hub));
        RunSeconds(0.4);  // the dialog's pop-up
        eng::LogCapture log;
        ASSERT_TRUE(eng::UiDriver::Tap(kYes));
        // The result is ignored because the tap may well be turned away. What matters is that No
        // has no effect: a discard would hide the prompt and clear the flags.
        eng::UiDriver::Tap(kNo);  // no second choice while the first acts
        RunSeconds(0.2);          // the press animation
        EXPECT_TRUE(PromptShown(hub)) << "the discard did not run";
        // TryHERO 0 keeps the stored hero 18, while 7 replaces it. The choice is written while the
        // Lobby scene is still active, so the next scene finds it in place.
        EXPECT_EQ(eng::Prefs::GetInt("HERO", -1), c.heroAfter) << "before the curtain closes";
        EXPECT_EQ(ActiveScene(), "Lobby");
        ASSERT_TRUE(eng::Loop::RunUntil([] { return ActiveScene() != "Lobby"; }, 60 * 3));
        EXPECT_EQ(ActiveScene(), "Loading");
        // The hero's number follows "HERO2" directly, so the line holds "HERO218" in the first
        // case and "HERO27" in the second.
        EXPECT_TRUE(log.Contains("HERO2" + std::to_string(c.heroAfter)));
        EXPECT_EQ(ReconnectionData::GetValue(R::ReConnect), 1);
        EXPECT_EQ(ReconnectionData::GetValue(R::ReConnectTimes), 2) << "kept for the battle's own count";
        EXPECT_EQ(PlayerData::NowSelectLevel, 1);
        EXPECT_EQ(GlabolData::CurMapID, 1);
        EXPECT_EQ(GlabolData::CurMapKind, 1);
        // Drops the Loading scene, so the next case enters a fresh lobby.
        eng::Scenes::ResetAll();
    }
}

TEST_F(EntryTest, NoClearsTheFlagsSoThePromptDoesNotComeBack) {
    StoreSnapshot(1);
    eng::Prefs::SetInt("TryHERO", 7);
    LobbyUIController* hub = LoadAndEnter();
    ASSERT_TRUE(PromptShown(hub));
    RunSeconds(0.4);
    ASSERT_TRUE(eng::UiDriver::Tap(kNo));
    RunSeconds(0.2);
    EXPECT_FALSE(PromptShown(hub));
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_EQ(ReconnectionData::GetValue(R::ReConnect), 0);
    EXPECT_EQ(ReconnectionData::GetValue(R::ReConnectTimes), 0);
    // This differs from the lobby's own clearing at four resumes, which also sets TryHERO to 0.
    EXPECT_EQ(eng::Prefs::GetInt("TryHERO", -1), 7) << "the discard clears only the two flags";

    // A second entry reads the stored flags again, which shows that No was saved and did not just
    // hide the dialog.
    hub = LoadAndEnter();
    EXPECT_FALSE(PromptShown(hub));
}

}  // namespace
