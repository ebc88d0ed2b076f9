// The resume snapshot: written whole or not at all, read back into one checked
// record, and dropped with its reason when it could not resume the battle.
#include "BattleSceneFixture.h"

#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/UIManager.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace {

using battletest::BattleSceneTest;
using snapshottest::ValidSnapshot;
using R = ReconnectEnum;

// These tests save a battle into the preference store, read it back and check what decides whether
// it may resume. A snapshot goes in through Write and comes out through Load, whose card text
// ParseCards must accept. A starting battle calls BeginBattle and then ChooseReconnect, while the
// lobby goes through OfferResume and then AcceptResume or DeclineResume. The tests share the open
// store and the static map kind, map id and selected level, so what one step leaves there steers
// the next. The later tests fail a commit, or kill the writing process, to show that the store
// keeps one whole snapshot.
TEST_F(BattleSceneTest, TheCardTextReadsTheWritersFormat) {
    const auto cards = ReconnectionData::ParseCards("J018-2-40:W003-2-150:F011-3-7:");
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->weapons.size(), 2u);
    EXPECT_EQ(cards->weapons[0]->WeaponID, "J018");
    EXPECT_EQ(cards->weapons[1]->WeaponID, "W003");
    EXPECT_EQ(cards->weapons[1]->Lv, 2);
    EXPECT_EQ(cards->weapons[1]->TotalDmg, 150);
    ASSERT_EQ(cards->buffs.size(), 1u);
    EXPECT_EQ(cards->buffs[0]->WeaponID, "F011");
    EXPECT_EQ(cards->buffs[0]->Lv, 3);
    EXPECT_EQ(cards->buffs[0]->TotalDmg, 0);  // a passive card deals nothing
    // Empty text is a valid list without cards, not a refusal, because a hero without cards writes
    // exactly that.
    EXPECT_TRUE(ReconnectionData::ParseCards("")->weapons.empty());
}

TEST_F(BattleSceneTest, AMalformedCardTextIsRefusedWhole) {
    // Each text breaks one rule, and one broken entry refuses the lot: in W003-1-0:W003-2-0: the
    // first entry is good by itself, yet no list comes back. The two long texts hold seven
    // well-formed level 1 cards of one kind, so it is their number that fails.
    for (const char* text : {
             "W003-2:",                                             // a field missing
             "W003-x-150:",                                         // a level that is no number
             "W003-2-15a:",                                         // a total that is no number
             "W019-1-0:",                                           // no such card
             "J020-1-0:",                                           // no such hero weapon
             "F007x-1-0:",                                          // not a card id
             "X001-1-0:",                                           // an unknown kind
             "W003-7-0:",                                           // above a weapon's top level
             "F001-6-0:",                                           // above a passive card's top level
             "W003-0-0:",                                           // below level 1
             "W003-1--5:",                                          // a negative total
             "W003-1-0:W003-2-0:",                                  // one card twice
             "J018-1-0:W001-1-0:W002-1-0:W003-1-0:W004-1-0:W006-1-0:W007-1-0:",  // seven weapons
             "F001-1-0:F002-1-0:F003-1-0:F004-1-0:F005-1-0:F006-1-0:F008-1-0:",  // seven passive cards
         })
        EXPECT_FALSE(ReconnectionData::ParseCards(text)) << text;
}

TEST_F(BattleSceneTest, ASnapshotRoundTripsWithItsChecksumAndFlagLast) {
    // The card text mixes a hero weapon, a common weapon and a passive card, so the round trip
    // covers each kind.
    ReconnectionData::Snapshot s = ValidSnapshot(2, "J018-2-40:W003-2-1500:F001-1-0:");
    ASSERT_TRUE(ReconnectionData::Write(s));
    std::string reason;
    const auto back = ReconnectionData::Load(&reason);
    ASSERT_TRUE(back) << reason;
    for (std::size_t i = 0; i < s.values.size(); ++i) {
        const auto m = static_cast<R>(i);
        // These two cannot be compared with the source: ReCheck is held against a fresh Checksum
        // further down, and ReIsWaving has no key in the store after the write.
        if (m == R::ReCheck || m == R::ReIsWaving) continue;
        EXPECT_EQ(back->Get(m), s.Get(m)) << ReconnectKey(m);
    }
    EXPECT_EQ(back->cards, "J018-2-40:W003-2-1500:F001-1-0:");
    // The stored checksum must equal one worked out again from the loaded values, which proves
    // that Write computed it over the same fields that Load reads.
    EXPECT_EQ(back->Get(R::ReCheck), back->Checksum());
    // Check returns an empty result for a good snapshot and the reason otherwise. The dereference
    // is evaluated just when the expectation fails, so it does not touch an empty result.
    EXPECT_FALSE(ReconnectionData::Check(*back, 1, 1)) << *ReconnectionData::Check(*back, 1, 1);
    EXPECT_FALSE(eng::Prefs::HasKey("ReIsWaving"));
    ReconnectionData::BeginBattle();
    EXPECT_TRUE(ReconnectionData::ChooseReconnect());
    // The 7 is the kill count that ValidSnapshot fills in, so the value comes through the store
    // and not from the running battle.
    EXPECT_EQ(ReconnectionData::Resumed(R::ReEnemyDeadCount), 7);
}

// One bad snapshot: what is done to a whole one, and a word of the error line.
struct BadSnapshot {
    const char* name;
    // May be null. Because it runs before Write, the checksum agrees with the bad value, and the
    // rule for that value has to catch it.
    std::function<void(ReconnectionData::Snapshot&)> edit;  // before the write
    // May be null. It changes the store behind the checksum's back, as damage to single keys
    // would.
    std::function<void()> after;                             // after it, in the store
    // A part of the logged reason, which Contains looks for, so the rest of the wording may change
    // freely.
    const char* line;
};

TEST_F(BattleSceneTest, EveryBadSnapshotIsDroppedWithItsReason) {
    using S = ReconnectionData::Snapshot;
    // The first five cases damage the store after a good write: a missing key, a wrong type or a
    // value the checksum no longer fits. The others write a snapshot that is consistent as stored
    // but breaks a battle rule. The limits are tried right at their edge: 30 exp of 30 is refused
    // because the level-up should already have happened, and a weapon at 7 or a passive card at 6
    // is one above its top level.
    const std::vector<BadSnapshot> cases = {
        {"a key missing", nullptr, [] { eng::Prefs::DeleteKey("ReCurExp"); }, "ReCurExp 缺失"},
        {"a number stored as text", nullptr, [] { eng::Prefs::SetString("ReCurHp", "100"); }, "ReCurHp 不是整数"},
        {"the cards stored as a number", nullptr, [] { eng::Prefs::SetInt("ReRWeapons", 3); }, "ReRWeapons 不是文本"},
        {"a value changed after the write", nullptr, [] { eng::Prefs::SetInt("ReCurWave", 3); }, "ReCheck"},
        {"no checksum", nullptr, [] { eng::Prefs::DeleteKey("ReCheck"); }, "ReCheck 缺失"},
        {"another level", [](S& s) { s.Set(R::ReLevel, 2); }, nullptr, "不是要开始的 1/1"},
        {"another map kind", [](S& s) { s.Set(R::ReMapKind, 2); }, nullptr, "不是要开始的 1/1"},
        {"a wave beyond the level", [](S& s) { s.Set(R::ReCurWave, 99); }, nullptr, "波次 99"},
        {"the first wave", [](S& s) { s.Set(R::ReCurWave, 0); }, nullptr, "波次 0"},
        {"bosses that do not match the waves", [](S& s) { s.Set(R::ReBossIndex, 1); }, nullptr, "ReBossIndex 1"},
        {"zoom-outs that do not match the waves", [](S& s) { s.Set(R::ReWavingIndex, 2); }, nullptr,
         "ReWavingIndex 2"},
        {"HP 0", [](S& s) { s.Set(R::ReCurHp, 0); }, nullptr, "生命 0"},
        {"HP above the maximum", [](S& s) { s.Set(R::ReCurHp, 1000000); }, nullptr, "生命 1000000"},
        {"exp at the next level", [](S& s) { s.Set(R::ReCurExp, 30); }, nullptr, "经验 30/30"},
        {"a negative kill count", [](S& s) { s.Set(R::ReEnemyDeadCount, -1); }, nullptr, "ReEnemyDeadCount"},
        {"a clock beyond the battle", [](S& s) { s.Set(R::ReTime, 601); }, nullptr, "时间"},
        {"malformed card parts", [](S& s) { s.cards = "J018-1-0:W003-2:"; }, nullptr, "W003-2 不是"},
        {"an unknown card", [](S& s) { s.cards = "J018-1-0:W099-1-0:"; }, nullptr, "未知卡牌 W099"},
        {"another hero's weapon", [](S& s) { s.cards = "J003-1-0:"; }, nullptr, "J003 不是英雄的武器 J018"},
        {"a weapon at 7", [](S& s) { s.cards = "J018-7-0:"; }, nullptr, "等级 7"},
        {"a passive card at 6", [](S& s) { s.cards = "J018-1-0:F002-6-0:"; }, nullptr, "等级 6"},
        {"a card twice", [](S& s) { s.cards = "J018-1-0:F002-1-0:F002-2-0:"; }, nullptr, "F002 重复"},
    };
    for (const BadSnapshot& c : cases) {
        SCOPED_TRACE(c.name);
        ReconnectionData::Snapshot s = ValidSnapshot();
        if (c.edit) c.edit(s);
        // Write succeeds even for these values. It does not judge them; the checks belong to the
        // reading side.
        ASSERT_TRUE(ReconnectionData::Write(s));
        if (c.after) c.after();
        // The capture opens before BeginBattle, so the reason is caught whichever of the two calls
        // below logs it.
        eng::LogCapture log;
        ReconnectionData::BeginBattle();
        EXPECT_FALSE(ReconnectionData::ChooseReconnect());
        // A dropped snapshot leaves no record in memory and clears both the flag and the resume
        // count, so the next battle starts counting afresh.
        EXPECT_EQ(ReconnectionData::Resumed(), nullptr);
        EXPECT_EQ(ReconnectionData::GetValue(R::ReConnect), 0);
        EXPECT_EQ(ReconnectionData::GetValue(R::ReConnectTimes), 0);
        EXPECT_TRUE(log.Contains("续关数据无效, 已丢弃")) << testing::PrintToString(log.Lines());
        EXPECT_TRUE(log.Contains(c.line)) << testing::PrintToString(log.Lines());
        // The lobby sees nothing to offer either.
        EXPECT_FALSE(ReconnectionData::OfferResume());
    }
}

TEST_F(BattleSceneTest, TheLobbyOffersAGoodSnapshotAndDropsOneResumedThreeTimes) {
    ReconnectionData::Snapshot s = ValidSnapshot();
    // A count of 3 is the last one still offered; the same snapshot with 4 is dropped below.
    s.Set(R::ReConnectTimes, 3);
    ASSERT_TRUE(ReconnectionData::Write(s));
    GlabolData::CurMapKind = 2;  // whatever the lobby last played
    GlabolData::CurMapID = 3;
    PlayerData::NowSelectLevel = 3;
    const auto offer = ReconnectionData::OfferResume();
    ASSERT_TRUE(offer);
    // Accepting has to come before BeginBattle: it copies map kind, map id and selected level from
    // the snapshot. With the kind left at 2, ChooseReconnect would answer false.
    ReconnectionData::AcceptResume(*offer);
    EXPECT_EQ(GlabolData::CurMapKind, 1);
    EXPECT_EQ(GlabolData::CurMapID, 1);
    EXPECT_EQ(PlayerData::NowSelectLevel, 1);
    ReconnectionData::BeginBattle();
    EXPECT_TRUE(ReconnectionData::ChooseReconnect());

    s.Set(R::ReConnectTimes, 4);
    ASSERT_TRUE(ReconnectionData::Write(s));
    // Set to a non-zero value first, so that the 0 read below shows that the drop cleared it. The
    // default of -1 there tells a stored 0 from a missing key.
    eng::Prefs::SetInt("TryHERO", 5);
    EXPECT_FALSE(ReconnectionData::OfferResume());
    EXPECT_EQ(ReconnectionData::GetValue(R::ReConnect), 0);
    EXPECT_EQ(eng::Prefs::GetInt("TryHERO", -1), 0);

    ASSERT_TRUE(ReconnectionData::Write(ValidSnapshot()));
    // Declining clears the flag of a snapshot that is perfectly good, so this path does not depend
    // on a failed check.
    ReconnectionData::DeclineResume();
    EXPECT_EQ(ReconnectionData::GetValue(R::ReConnect), 0);
}

TEST_F(BattleSceneTest, OnlyAMainLevelResumes) {
    StoreSnapshot("J018-1-0:");
    ReconnectionData::BeginBattle();
    EXPECT_TRUE(ReconnectionData::ChooseReconnect());
    // Nothing but the map kind changes between the two calls, so ChooseReconnect looks at the
    // current kind each time and does not repeat its earlier answer.
    GlabolData::CurMapKind = 2;
    EXPECT_FALSE(ReconnectionData::ChooseReconnect());
}

TEST_F(BattleSceneTest, AGoldChallengeSavesAndIsTakenUpFromItsBeginning) {
    StoreSnapshot("J018-1-0:");
    GlabolData::CurMapKind = 2;
    StartBattle();
    // Only an elite level drops a pending snapshot as it starts; none restores here.
    EXPECT_EQ(ReconnectionData::GetValue(R::ReConnect), 1);
    EXPECT_FALSE(ReconnectionData::ChooseReconnect());
    EXPECT_EQ(LevelManager::Instance->curIndex, 0);
    // Keeps the hero alive while the loop runs on to the timer's save.
    HeroManager::Instance->InvincibleSwitch = true;
    // The card goes straight into the hero's list, to give the save a mark that can be searched
    // for, and missed after the restart.
    HeroManager::Instance->HeroWeapons.push_back(std::make_shared<LvupItem>("W003", 2, 150));
    LevelManager::Instance->curIndex = 1;  // past the first wave: the timer saves
    // The stored snapshot is from a main level, so the kind turning to 2 is the sign that the
    // challenge's own save has replaced it.
    ASSERT_TRUE(eng::Loop::RunUntil([] { return ReconnectionData::GetValue(R::ReMapKind) == 2; }, 60 * 4));
    const auto saved = ReconnectionData::Load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Get(R::ReLevel), 1);
    EXPECT_EQ(saved->Get(R::ReConnectTimes), 2);  // the count it found, plus one
    EXPECT_NE(saved->cards.find("W003-2-150:"), std::string::npos);

    // After a crash the lobby offers it, and the gold challenge starts again.
    Crash();
    const auto offer = ReconnectionData::OfferResume();
    ASSERT_TRUE(offer);
    ReconnectionData::AcceptResume(*offer);
    EXPECT_EQ(GlabolData::CurMapKind, 2);
    EXPECT_EQ(GlabolData::CurMapID, 1);
    StartBattle();
    EXPECT_FALSE(ReconnectionData::ChooseReconnect());
    // The challenge was saved past its first wave, but the index is back at 0: accepting chose the
    // map and restored no progress.
    EXPECT_EQ(LevelManager::Instance->curIndex, 0);
    EXPECT_LE(UIManager::Instance->passTime, 1);  // its clock started again, with its first tick
    for (const auto& card : HeroManager::Instance->HeroWeapons) EXPECT_NE(card->WeaponID, "W003");
    // It counts as a resume: its saves carry one more.
    EXPECT_EQ(LevelManager::Instance->ReConnectTimes, 2);
    // AutoSave stores one more than the count it is given, so 2 becomes 3. A challenge that
    // restarts thus uses up the same allowance of resumes as a main level.
    GameManager::Instance->AutoSave(LevelManager::Instance->ReConnectTimes);
    EXPECT_EQ(ReconnectionData::GetValue(R::ReConnectTimes), 3);
}

TEST_F(BattleSceneTest, AFailedCommitKeepsTheSnapshotBefore) {
    // Wave 2 is the good state and wave 3 the one that must not arrive, so the wave read at the
    // end tells which write survived.
    ASSERT_TRUE(ReconnectionData::Write(ValidSnapshot(2)));
    const auto file = eng::Prefs::File();
    // Another writer holds the database, so the commit cannot begin.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first change, so
    // the other connection is shut out from here until the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    eng::LogCapture log;
    EXPECT_FALSE(ReconnectionData::Write(ValidSnapshot(3)));
    EXPECT_TRUE(log.Contains("续关数据写入失败"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Closing and opening again makes Load read what is in the file, not something the open store
    // might still hold from the failed write.
    eng::Prefs::Close();
    ASSERT_TRUE(eng::Prefs::Open(file));
    const auto back = ReconnectionData::Load();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Get(R::ReCurWave), 2);
}

// A child process writes snapshot after snapshot; killed at any moment, it
// leaves the store holding one whole snapshot, never parts of two.
TEST_F(BattleSceneTest, AWriterKilledAtRandomLeavesOneWholeSnapshot) {
    const auto file = eng::Prefs::File();
    // Closed before the fork, because an SQLite connection must not be carried into a child
    // process. Parent and child each open their own.
    eng::Prefs::Close();
    // The fixed seed repeats the same delays on each run, though where the kill lands in a write
    // still depends on scheduling.
    std::mt19937 rng(1717);
    int whole = 0;
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            eng::Prefs::Open(file);
            // The loop has no exit, so the child cannot run on into the parent's part of the test;
            // the kill ends it.
            for (int i = 1;; ++i) {
                ReconnectionData::Snapshot s = ValidSnapshot(1 + i % 3);
                // Every value of write i says i, so a mix would show.
                s.Set(R::ReEnemyDeadCount, i);
                // Time, HP and card total all follow from i. For i = 450 the time is 100 + 50 =
                // 150, the HP 1 + 0 = 1 and the card text J018-1-450:, which the parent works out
                // again from the kill count.
                s.Set(R::ReTime, 100 + i % 400);
                s.Set(R::ReCurHp, 1 + i % 90);
                s.cards = "J018-1-" + std::to_string(i) + ":";
                ReconnectionData::Write(s);
            }
        }
        // Waits 20 to 99 ms, so the kill may fall before, inside or between writes.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + rng() % 80));
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure it is gone, and its file locks with it, before the
        // parent opens the store.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(eng::Prefs::Open(file));
        std::string reason;
        const auto s = ReconnectionData::Load(&reason);
        // Without the flag key no write has been committed yet, which is allowed. Once the key is
        // there, the whole snapshot must load. The file stays between rounds, so a child killed
        // early may leave the snapshot of a round before.
        if (eng::Prefs::HasKey("ReConnect")) {
            ASSERT_TRUE(s) << "round " << round << ": " << reason;
            const int i = s->Get(R::ReEnemyDeadCount);
            EXPECT_EQ(s->Get(R::ReTime), 100 + i % 400);
            EXPECT_EQ(s->Get(R::ReCurHp), 1 + i % 90);
            EXPECT_EQ(s->cards, "J018-1-" + std::to_string(i) + ":");
            ++whole;
        }
        // Closed again so that the next fork starts without an open connection.
        eng::Prefs::Close();
    }
    EXPECT_GT(whole, 10);  // most rounds got past their first write
    // Leaves the store open, as the test found it.
    ASSERT_TRUE(eng::Prefs::Open(file));
}

TEST_F(BattleSceneTest, TheCardTextListsWeaponsThenPassiveCards) {
    auto* manager = eng::SceneObject::Create("HeroManager")->AddComp<HeroManager>();
    // No cards give empty text, which ParseCards reads back as an empty list.
    EXPECT_EQ(manager->GetOwnerWeaponData(), "");
    manager->HeroWeapons.push_back(std::make_shared<LvupItem>("W003", 2, 1500));
    manager->HeroBuffs.push_back(std::make_shared<LvupItem>("F001", 1, 0));
    // Each card ends with a colon, the last one too, and weapons come before passive cards
    // whatever their ids.
    EXPECT_EQ(manager->GetOwnerWeaponData(), "W003-2-1500:F001-1-0:");
}

}  // namespace
