// The lobby entry after start-up and after a battle, against the local
// server: the patrol button at its thresholds, the replay counters, the
// swarms of what a battle gave, the elite screen reopened, the seven-day
// tasks' eight days, the artifact a new map reveals; the level reward routine
// with its waits and its refusal, and the collect-all of the record boxes.
#include "Entry37Fixture.h"

#include "core/player/PropsData.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_config_value.h"
#include "core/tables/Template/static_reward_data.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/LevelUpPanel.h"
#include "lobby/shell/OpenBoxPanel.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shell/UIFX_ItemFlock.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using entry37test::EntryTest;

// A battle result in the cache with this reward.
void BattlePlayed(int gold, int exp, int diamond) {
    // A new reply for every call, with each level of the nested data created here, since the entry
    // reads the reward through body and reward.
    auto reply = std::make_shared<LevelClearingData>();
    reply->body = std::make_shared<LevelClearingBody>();
    reply->body->reward = std::make_shared<Reward>();
    reply->body->reward->gold = gold;
    reply->body->reward->exp = exp;
    reply->body->reward->diamond = diamond;
    // The cached result is how the lobby entry knows that it comes after a battle, so this has to
    // be called before the scene is loaded.
    AccountManager::Instance()->LevelClearingData = reply;
}

// Looks at one animation track of the patrol button. The tests read two tracks, because
// "Patroling" plays on track 1 and "Finish" on track 0.
std::string SkeletonOn(const LobbyView& home, int track) { return home.Btn_PatrolSkeleton->State().CurrentName(track); }

TEST_F(EntryTest, ThePatrolButtonFollowsTheHoursOfPatrol) {
    PlayerData::NoviceGuide["guide_patrol"] = 0;  // no auto-open here
    // The thresholds are 12 hours (43200 s) and 16 hours (57600 s), each tested together with the
    // second before it. At 12 hours the still image gives way to the animated skeleton, and at 16
    // hours the red dot appears and "Finish" takes over from "Patroling".
    const struct {
        int elapsed;
        bool redDot;
        float alpha;
        bool skeleton;
        const char* track0;
        const char* track1;
    } cases[] = {
        {0, false, 1, false, "", ""},
        {43199, false, 1, false, "", ""},
        {43200, false, 0, true, "", "Patroling"},
        {57599, false, 0, true, "", "Patroling"},
        {57600, true, 0, true, "Finish", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("elapsed " + std::to_string(c.elapsed));
        // The clock has to be set before the load, because the button takes its state during the
        // entry.
        SetClientClock(c.elapsed);
        // Valid for this turn of the loop only, since the next load replaces the scene and the
        // view with it.
        const LobbyView& home = *LoadAndEnter()->LobbyView;
        EXPECT_EQ(home.Btn_PatrolRedDot->ActiveSelf(), c.redDot);
        const eng::Color colour = home.Btn_Patrol->Owner().GetComp<eng::Image>()->GetColor();
        // The image is hidden through alpha alone. Its colour has to stay untouched, or it would
        // come back tinted.
        EXPECT_EQ(colour.r, 1);
        EXPECT_EQ(colour.a, c.alpha);
        EXPECT_EQ(home.Btn_PatrolSkeleton->Owner().ActiveSelf(), c.skeleton);
        EXPECT_EQ(SkeletonOn(home, 0), c.track0);
        EXPECT_EQ(SkeletonOn(home, 1), c.track1);
    }
}

TEST_F(EntryTest, ThePatrolPanelOpensByItselfOnlyOnTheRunsFirstEntry) {
    PlayerData::NoviceGuide["guide_patrol"] = 1;
    // The number of hours is read from the table and not written here, so the test keeps to the
    // threshold if the row's value is changed.
    const auto* hours = Template::static_config_value::Tables.Find("21");
    ASSERT_TRUE(hours);
    SetClientClock(int64_t(std::stoi(hours->Value)) * 3600);
    LobbyUIController* hub = LoadAndEnter();
    EXPECT_TRUE(hub->PatrolPanel->ActiveSelf());
    // The first entry uses the flag up, which is why the second one below does not open the panel
    // although the hours are still reached.
    EXPECT_FALSE(PlayerData::IsFristOpenPatrol);
    hub = LoadAndEnter();
    EXPECT_FALSE(hub->PatrolPanel->ActiveSelf()) << "a later entry of the run";

    // The flag is set again by hand to imitate a new run. Being one second short uses it up as
    // well, so the panel will not open by itself later in that run.
    PlayerData::IsFristOpenPatrol = true;
    SetClientClock(int64_t(std::stoi(hours->Value)) * 3600 - 1);
    hub = LoadAndEnter();
    EXPECT_FALSE(hub->PatrolPanel->ActiveSelf()) << "a second short";
    EXPECT_FALSE(PlayerData::IsFristOpenPatrol) << "cleared in every case";
}

TEST_F(EntryTest, AReplayOfAnOlderLevelIsCountedAndTheHighestOneIsNot) {
    // A replay is counted when the level played is below the highest one reached and the battle
    // opened no new map. Level 2 of 3 in the last row looks like a replay, but the new map rules
    // it out.
    const struct {
        const char* name;
        int played, reached;
        bool newMap;
        int counted;
    } cases[] = {
        {"the highest playable level", 3, 3, false, 0},
        {"an older level", 1, 3, false, 1},
        {"a new map reached", 2, 3, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = "LevelCount" + std::to_string(c.played);
        // Starting from a stored 0, with -1 as the default on reading, separates a counter that
        // was left alone from one that was lost.
        eng::Prefs::SetInt(key, 0);
        BattlePlayed(0, 0, 0);
        PlayerData::NowSelectLevel = c.played;
        PlayerData::LockLevelCount = c.reached;
        PlayerData::IsUnlockNewMap = c.newMap;
        LoadAndEnter();
        EXPECT_EQ(eng::Prefs::GetInt(key, -1), c.counted);
        // The flag is static and outlives the scene, so leaving it set would carry the new-map
        // case into the entries below.
        PlayerData::IsUnlockNewMap = false;
    }
    // Counted once per entry after a battle, won or lost. The map built on
    // entry shows the highest playable level again, so level 1 is picked anew.
    PlayerData::NowSelectLevel = 1;
    // LevelCount1 stands at 1 after the second case, and the third case counts under another key.
    // Two more entries with level 1 picked bring it to 3.
    LoadAndEnter();
    PlayerData::NowSelectLevel = 1;
    LoadAndEnter();
    EXPECT_EQ(eng::Prefs::GetInt("LevelCount1", -1), 3);
}

TEST_F(EntryTest, OnlyWhatTheBattleGaveFliesToTheTopBar) {
    // The number of icons depends on the kinds of reward and not on the amounts: 20 for each kind
    // that is above zero. So 120 coins give 20 icons, and coins, experience and gems together give
    // 60.
    const struct {
        const char* name;
        int gold, exp, diamond;
        std::size_t icons;
    } cases[] = {
        {"nothing", 0, 0, 0, 0},
        {"coins", 120, 0, 0, 20},
        {"coins, experience and gems", 120, 30, 5, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattlePlayed(c.gold, c.exp, c.diamond);
        // Played and reached level are equal, which keeps the replay counter and the new-map
        // routine out of this test.
        PlayerData::NowSelectLevel = PlayerData::LockLevelCount = 1;
        // Read before the load, because the entry itself adds the reward to the coins.
        const int coinsBefore = PlayerData::Coin;
        LobbyUIController* hub = LoadAndEnter();
        const auto* flock = hub->UIFX_ItemFlock->GetComp<UIFX_ItemFlock>();
        EXPECT_EQ(flock->activeItemList.size(), c.icons);
        EXPECT_EQ(PlayerData::Coin, coinsBefore + c.gold) << "the reward is applied";
    }
}

TEST_F(EntryTest, AfterAnEliteBattleTheEliteScreenOpensAgainWhenItsDataArrives) {
    BattlePlayed(0, 0, 0);
    PlayerData::IsElite = true;
    LobbyUIController* hub = LoadAndEnter();
    // The overlay does not wait for the elite data. The home screen is usable first, and the elite
    // screen replaces it once the reply is in, which the next line waits for.
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf()) << "the entry went on without the reply";
    ASSERT_TRUE(Until([hub] { return hub->EliteView->ActiveSelf(); }));
    // The elite screen takes the whole display, so the home view, the top bar and the bottom
    // buttons must all be gone.
    EXPECT_FALSE(hub->LobbyView->Owner().ActiveSelf());
    EXPECT_FALSE(hub->TopInfos->Owner().ActiveSelf());
    EXPECT_FALSE(hub->DownBtns->Owner().ActiveSelf());
    EXPECT_NE(AccountManager::Instance()->EliteData, nullptr);
}

TEST_F(EntryTest, TheSevenDayTasksOpenByThemselvesForLessThanEightDays) {
    // Eight days are 8 * 86400 = 691200 s. The last second before that still opens the panel, and
    // the full eight days do not.
    const struct {
        int64_t since;
        bool opens;
    } cases[] = {{0, true}, {691199, true}, {691200, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("started " + std::to_string(c.since) + " s ago");
        AccountManager::Instance()->LoginData->body->user->novice7Task = 1;
        // Emptied for every case, so that the wait below ends on this entry's own reply and not on
        // the data of the case before.
        AccountManager::Instance()->Novice7TaskData = nullptr;
        PlayerData::LockLevelCount = 2;
        PlayerData::IsFirstOpenNoviceTask = true;
        SetClientClock(c.since);
        LobbyUIController* hub = LoadAndEnter();
        ASSERT_TRUE(Until([] { return AccountManager::Instance()->Novice7TaskData != nullptr; }));
        // A few frames between the arrival of the data and the check. In the last case they also
        // give a panel that should stay closed the time to open wrongly.
        RunSeconds(0.05);
        EXPECT_EQ(hub->NoviceTaskPanel->ActiveSelf(), c.opens);
        // The flag is used up even when the panel stays closed, as with the patrol panel.
        EXPECT_FALSE(PlayerData::IsFirstOpenNoviceTask);
    }
}

TEST_F(EntryTest, ANewMapRevealsTheFirstCompletedArtifactAndTheNextOneLater) {
    auto reply = std::make_shared<ArtifactData>();
    reply->body = std::make_shared<ArtifactBody>();
    reply->body->artifact = std::make_shared<std::vector<eng::Shared<Artifact>>>();
    // Entries are appended in call order, and that order matters, because the search returns the
    // first one that qualifies.
    const auto add = [&reply](const char* id, int level, int target, int progress) {
        auto a = std::make_shared<Artifact>();
        a->id = id;
        a->level = level;
        a->target = target;
        a->progress = progress;
        reply->body->artifact->push_back(a);
    };
    add("A01", 0, 10, 3);   // not complete
    add("A02", 1, 10, 10);  // already levelled
    add("A03", 0, 10, 10);
    // A progress of 9 against a target of 5 counts as complete, so going past the target does not
    // exclude an artifact.
    add("A04", 0, 5, 9);
    AccountManager::Instance()->ArtifactData = reply;

    // No lobby is loaded here: the function is static and works from the cached reply alone. A01
    // fails with 3 of 10 and A02 with its level 1, which leaves A03 as the first match.
    const Artifact* first = LobbyView::ArtifactToReveal();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, "A03");
    // The artifact's id is the key in the saved preferences. With the mark set A03 is skipped, A04
    // comes next, and once both are marked the result is null.
    eng::Prefs::SetInt("A03", 1);  // what the reveal records
    const Artifact* second = LobbyView::ArtifactToReveal();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->id, "A04");
    eng::Prefs::SetInt("A04", 1);
    EXPECT_EQ(LobbyView::ArtifactToReveal(), nullptr);
}

TEST_F(EntryTest, TheNewMapRoutineKeepsTheOverlayUpAndLeavesTheRunsFirstEntryFlags) {
    // An entry takes the new-map path here because a battle result is cached, level 2 is reached
    // after playing level 1, and the new-map flag is set.
    BattlePlayed(0, 0, 0);
    PlayerData::NowSelectLevel = 1;
    PlayerData::LockLevelCount = 2;
    PlayerData::IsUnlockNewMap = true;
    LobbyUIController* hub = LoadAndEnter();
    EXPECT_TRUE(hub->LobbyView->isUnLockNewLevel);
    EXPECT_TRUE(hub->LoadingPanel->Owner().ActiveSelf()) << "the routine holds the overlay";
    // Still inside the two seconds of waits at 1.5 s, and past them at 2.2 s.
    RunSeconds(1.5);
    EXPECT_TRUE(hub->LoadingPanel->Owner().ActiveSelf());
    RunSeconds(0.7);
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf()) << "two seconds of waits, then the overlay closes";
    // An ordinary entry clears both flags whether or not its panel opens. This path must leave
    // them set, so that the next ordinary entry can still open the patrol and seven-day panels.
    EXPECT_TRUE(PlayerData::IsFristOpenPatrol);
    EXPECT_TRUE(PlayerData::IsFirstOpenNoviceTask);
}

// The routine's waits, each tested once a frame: it sends nothing while the
// server is busy or a pop-up is up, and sends in the first frame after.
TEST_F(EntryTest, TheLevelRewardWaitsForTheServerAndThePopUpsThenShowsTheReward) {
    LobbyUIController* hub = LoadAndEnter();
    // The level is raised on the server only, which makes a level reward due there. At level 1 the
    // request is refused, as the next test shows.
    Sql("UPDATE players SET lv = 3");
    AccountManager* server = AccountManager::Instance();
    LobbyView& home = *hub->LobbyView;
    // Lock plays two parts in this test. Set by hand it stands for a busy server, and once it has
    // been released, finding it set again means that the routine has sent its own request.
    server->Lock = true;  // another request is out
    hub->UnLockTipPanel->SetActive(true);
    home.StartRoutine(home.IEReceiveLvReward());
    eng::Loop::RunFrames(5);
    // Only one of the two obstacles goes away. If the routine sent now, it would set Lock again,
    // so a false value in the next checks means that it is still waiting.
    server->Lock = false;
    eng::Loop::RunFrames(1);
    EXPECT_FALSE(server->Lock) << "a pop-up is still up";
    eng::Loop::RunFrames(3);
    EXPECT_FALSE(server->Lock);
    hub->UnLockTipPanel->SetActive(false);
    eng::Loop::RunFrames(1);
    EXPECT_TRUE(server->Lock) << "sent in the first frame with nothing in the way";

    ASSERT_TRUE(Until([&hub] { return hub->LevelUpPanel->ActiveSelf(); }));
    ASSERT_NE(server->LevelUpRewardData, nullptr);
    EXPECT_EQ(server->LevelUpRewardData->body->reward->diamond, 60);
    // Closed through the panel's own button handler. The two frames after it show that the routine
    // does not open the panel a second time.
    LevelUpPanel::Instance->OnClickBtnClose();
    eng::Loop::RunFrames(2);
    EXPECT_FALSE(hub->LevelUpPanel->ActiveSelf());
}

TEST_F(EntryTest, ARefusedLevelRewardEndsTheRoutineWithoutALevelUpPanel) {
    LobbyUIController* hub = LoadAndEnter();
    // A stale reward of an earlier level-up must not show again.
    auto stale = std::make_shared<LevelUpRewardData>();
    // The value 999 stands for a reward already shown. It is put into the cache before the
    // request, so a routine that looked only for the presence of data would open the panel with
    // it.
    stale->body = std::make_shared<LevelUpRewardBody>();
    stale->body->reward = std::make_shared<Reward>();
    stale->body->reward->diamond = 999;
    AccountManager* server = AccountManager::Instance();
    server->LevelUpRewardData = stale;
    LobbyView& home = *hub->LobbyView;
    const eng::RoutineHandle routine = home.StartRoutine(home.IEReceiveLvReward());  // level 1: nothing to reward
    // A refusal opens no panel to wait for, so the end of the routine itself is the signal.
    ASSERT_TRUE(Until([&routine] { return !routine.Running(); }));
    // The refusal has to release the lock, or every later request that waits for it would hang.
    // The overlay must be down as well, or it would cover the lobby.
    EXPECT_FALSE(server->Lock);
    EXPECT_FALSE(hub->LevelUpPanel->ActiveSelf());
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
}

// The record boxes of the level: level 1 with boxes 1 and 2 earned.
class CollectAllTest : public EntryTest {
protected:
    // The base set-up has to come first, since SetLevelOne uses the login data and the user id.
    void SetUp() override {
        EntryTest::SetUp();
        PlayerData::LockLevelCount = 1;
        SetLevelOne("1,1,0");
    }
    // Writes level 1 on both sides, but the argument reaches the server's row only. The client's
    // record is fixed at boxes 1 and 2 earned, so passing another text makes the two sides
    // disagree, which the refusal test relies on.
    void SetLevelOne(const std::string& serverBox) {
        const int64_t uid = AccountManager::Instance()->GetUid();
        // Replaces an existing row, because a test may call this again after SetUp has already
        // written level 1.
        Sql("INSERT OR REPLACE INTO levels(uid, kind, level, game_result, survival_time, box) VALUES(" +
            std::to_string(uid) + ", 1, 1, 1, 400, '" + serverBox + "')");
        auto record = std::make_shared<LevelData>();
        record->level = 1;
        record->gameResult = 1;
        record->survivalTime = 400;
        // The client's form of the list has brackets, while the server's column holds the bare
        // numbers.
        record->box = "[1,1,0]";
        auto& levels = AccountManager::Instance()->LoginData->body->gameData->levelData;
        levels = std::make_shared<std::vector<eng::Shared<LevelData>>>(1, record);
        auto entry = std::make_shared<ItemData>(1);
        entry->RefreshData();
        PlayerData::AllLevelMap = {entry};
    }
    // What box `box` of level 1 gives by the shipped tables (its item rows of coins and gems).
    static Reward Shipped(int box) {
        constexpr int kGems = 2, kCoins = 3, kItemRow = 1;
        // Stays at zero when the tables have no award for the box. The caller asserts that the two
        // boxes together give something, so a missing row cannot pass unnoticed.
        Reward out;
        const auto* award = Template::static_award_level::Tables.Get(TabGet::Get_static_award_level_ORDERID(1, box));
        if (!award) return out;
        // One award can consist of several rows, so the amounts are added up. Rows of another
        // type, or of items other than coins and gems, are left out.
        for (int id : TabGet::Get_static_reward_data_ORDERIDs(award->RewardId)) {
            const auto* row = Template::static_reward_data::Tables.Get(id);
            if (!row || row->ItemType != kItemRow) continue;
            if (row->ItemId == std::to_string(kCoins)) out.gold += row->ItemMaxNum;
            if (row->ItemId == std::to_string(kGems)) out.diamond += row->ItemMaxNum;
        }
        return out;
    }
};

TEST_F(CollectAllTest, TheBoxesAreClaimedInOrderUpToTheFirstNotReachedThenShownTogether) {
    LobbyUIController* hub = LoadAndEnter();
    LobbyView& home = *hub->LobbyView;
    // Read after the entry has finished, so the later difference comes from the claims alone.
    const int coins = PlayerData::Coin;
    const eng::RoutineHandle routine = home.StartRoutine(home.AtoGetReward());
    // Already true without a frame in between, so the routine sets it before its first wait.
    EXPECT_TRUE(home.IsAtoGetRewards);
    ASSERT_TRUE(Until([&routine] { return !routine.Running(); }));
    // Box 3 is at "0" and ends the run, which leaves two rewards.
    ASSERT_EQ(home._allRewards.size(), 2u);
    const Reward first = Shipped(1), second = Shipped(2);
    ASSERT_GT(first.gold + first.diamond + second.gold + second.diamond, 0) << "the shipped boxes give something";
    EXPECT_EQ(home._allRewards[0]->gold, first.gold) << "box 1 first";
    EXPECT_EQ(home._allRewards[0]->diamond, first.diamond) << "box 1 first";
    EXPECT_EQ(home._allRewards[1]->gold, second.gold) << "then box 2";
    EXPECT_EQ(home._allRewards[1]->diamond, second.diamond) << "then box 2";
    // The coins grow by the sum of both claims, although the panel shows them together only at the
    // end.
    EXPECT_EQ(PlayerData::Coin, coins + first.gold + second.gold);
    // A claimed box goes from "1" to "2", and the box that was not reached keeps its "0".
    EXPECT_EQ(PlayerData::AllLevelMap[0]->box, (std::vector<std::string>{"2", "2", "0"}));
    EXPECT_TRUE(hub->OpenBoxPanel->ActiveSelf());
    EXPECT_TRUE(home.IsAtoGetRewards) << "until the chest panel closes";
    // The callback that the routine leaves with the chest panel. Calling it directly takes the
    // place of closing the panel, and only then does the flag drop.
    ASSERT_TRUE(OpenBoxPanel::Instance->AcClose);
    OpenBoxPanel::Instance->AcClose();
    EXPECT_FALSE(home.IsAtoGetRewards);
}

TEST_F(CollectAllTest, ARefusedClaimEndsTheRunWithWhatWasClaimed) {
    // The client still takes box 1 for earned and asks for it first. The server refuses, the run
    // stops there, and box 2 is not claimed although it could be, so the list stays empty.
    SetLevelOne("2,1,0");  // the server has box 1 opened already
    LobbyUIController* hub = LoadAndEnter();
    LobbyView& home = *hub->LobbyView;
    const eng::RoutineHandle routine = home.StartRoutine(home.AtoGetReward());
    ASSERT_TRUE(Until([&routine] { return !routine.Running(); }));
    EXPECT_TRUE(home._allRewards.empty());
    // With nothing claimed no chest panel opens, so its close callback cannot clear the flag and
    // the routine has to do it.
    EXPECT_FALSE(home.IsAtoGetRewards);
    EXPECT_FALSE(hub->OpenBoxPanel->ActiveSelf());
    EXPECT_FALSE(AccountManager::Instance()->Lock);
}

TEST_F(CollectAllTest, NothingReachedClaimsNothing) {
    SetLevelOne("0,0,0");
    // SetLevelOne gives the client boxes 1 and 2 in any case, so the client's copy is set to match
    // the server by hand.
    PlayerData::AllLevelMap[0]->box = {"0", "0", "0"};
    LobbyUIController* hub = LoadAndEnter();
    LobbyView& home = *hub->LobbyView;
    const eng::RoutineHandle routine = home.StartRoutine(home.AtoGetReward());
    ASSERT_TRUE(Until([&routine] { return !routine.Running(); }));
    EXPECT_TRUE(home.getFinish);
    EXPECT_FALSE(home.IsAtoGetRewards);
    // No reply in the cache shows that no claim was answered: the run ended at the first box.
    EXPECT_EQ(AccountManager::Instance()->ReceiveLevelAwardData, nullptr);
}

}  // namespace
