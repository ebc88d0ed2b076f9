// The record bar: its fill against the best survival and the box states, the
// boxes it shows, and claims against the in-process local server (one
// request, the claimed mark, the pop-up, the button back only after the
// pop-up closes; a refused or given-up claim gives the button back at once).
#include "Bar37Fixture.h"

#include "core/tables/KeyedTable.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/log/Log.h"
#include "server/http/ServerTipPanel.h"

#include <cmath>

namespace {

using bar37test::BarTest;

// One row of the fill table. The record is in seconds, and box holds one text per reward box: "0"
// locked, "1" claimable, "2" claimed.
struct FillCase {
    int record;
    std::vector<std::string> box;
    // The expected result as a share of the bar, where 1 is full; it is the raw value, so it may
    // go past 1.
    float fill;
};

// The rows imply marks at 180 s (0.25), 360 s (0.625) and 540 s (1), with a straight line between
// them. A record of 270 s with box 1 open is halfway from 180 to 360, so 0.25 + 0.375 / 2 =
// 0.4375. With box 1 locked, the same record stops at 0.25.
TEST(MoveBarFill, FollowsTheRecordAndHoldsAtALockedBoxsMark) {
    // The last rows cover the far end. With box 3 open the fill is 1 even at 450 s. With it still
    // locked, the last slope runs on: 700 s gives 0.625 + 0.375 * 340 / 180 = 1.3333. A locked box
    // 2 holds the fill at 0.625 even when box 3 is marked open.
    const std::vector<FillCase> cases = {
        {0, {"0", "0", "0"}, 0},
        {180, {"1", "0", "0"}, 0.25f},
        {90, {"0", "0", "0"}, 0.125f},
        {270, {"1", "0", "0"}, 0.4375f},
        {270, {"0", "0", "0"}, 0.25f},
        {360, {"0", "0", "0"}, 0.25f},
        {360, {"2", "1", "0"}, 0.625f},
        {450, {"1", "1", "0"}, 0.8125f},
        {450, {"1", "1", "1"}, 1},
        {450, {"1", "0", "0"}, 0.625f},
        {450, {"1", "0", "1"}, 0.625f},
        {600, {"2", "2", "2"}, 1},
        {700, {"2", "1", "0"}, 1.3333334f},  // above 1: drawn full
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.record << " s, " << c.box[0] << c.box[1] << c.box[2]);
        EXPECT_NEAR(MoveBar::Fill(c.record, c.box), c.fill, 1e-5f);
    }
}

TEST_F(BarTest, RefreshDrawsTheSelectedLevelsBoxesAndFill) {
    Levels({{1, "[1,0,0]"}, {2, "[2,1,2]"}}, 270);
    bar->RefreshBox(1);
    // Compares pointers, not contents: the bar has to work on the very entry in the level map, so
    // that a change to one is seen in the other.
    EXPECT_EQ(bar->ItemData().get(), PlayerData::AllLevelMap[0].get());
    EXPECT_NEAR(bar->Bar->FillAmount(), 0.4375f, 1e-5f);
    // Each box shows the first row of its reward group.
    ASSERT_EQ(bar->rewardID.size(), 3u);
    for (int box = 1; box <= 3; ++box) {
        // Boxes count from 1 in the tables but from 0 in rewardID, hence the box - 1 below. The
        // lookup goes from level and box to the award row, then to its reward group.
        const int order = TabGet::Get_static_award_level_ORDERID(1, box);
        const auto* award = Template::static_award_level::GetTable(order, false);
        ASSERT_TRUE(award);
        EXPECT_EQ(bar->rewardID[std::size_t(box - 1)],
                  TabGet::Get_static_reward_data_ORDERIDs(award->RewardId).front());
    }
    const auto* first = Template::static_reward_data::GetTable(bar->rewardID[0], false);
    ASSERT_TRUE(first && bar->Reward1);
    EXPECT_EQ(bar->Reward1->Number, first->ItemMaxNum);
    EXPECT_TRUE(Shown(&bar->Btn_rewardBox1->Owner()));
    EXPECT_TRUE(Shown(bar->obj_FxReward1));
    EXPECT_FALSE(Shown(bar->obj_GotReward1));
    for (const auto& hidden : {&bar->Btn_rewardBox2->Owner(), &bar->Btn_rewardBox3->Owner()})
        EXPECT_FALSE(hidden->ActiveInHierarchy());

    // The same bar is drawn again for a level with other states, so whatever level 1 left showing
    // must be undone: box 1 goes from claimable to claimed, and its button has to disappear.
    bar->RefreshBox(2);
    EXPECT_EQ(bar->ItemData()->LevelId, 2);
    EXPECT_FALSE(Shown(&bar->Btn_rewardBox1->Owner()));
    EXPECT_TRUE(Shown(bar->obj_GotReward1));
    EXPECT_TRUE(Shown(&bar->Btn_rewardBox2->Owner()));
    EXPECT_TRUE(Shown(bar->obj_FxReward2));
    EXPECT_TRUE(Shown(bar->obj_GotReward3));
    EXPECT_FALSE(Shown(bar->obj_FxReward3));
}

TEST_F(BarTest, AnUnknownLevelOrAShortBoxTextIsLoggedAndDrawnLocked) {
    // The text breaks off after one value. The two missing boxes must read as "0", so three
    // entries can still be relied on.
    Levels({{1, "[1"}}, 500);
    bar->RefreshBox(1);
    EXPECT_EQ(bar->ItemData()->box, (std::vector<std::string>{"1", "0", "0"}));
    EXPECT_NEAR(bar->Bar->FillAmount(), 0.625f, 1e-5f) << "box 2 locked holds the fill at its mark";
    eng::LogCapture log;
    bar->RefreshBox(99);
    EXPECT_FALSE(bar->ItemData());
    // The previous refresh left 0.625 here, so this also shows that an unknown level clears the
    // old drawing.
    EXPECT_EQ(bar->Bar->FillAmount(), 0);
    EXPECT_TRUE(log.Contains("no level-map entry for level 99"));
    for (const auto& b : {bar->Btn_rewardBox1, bar->Btn_rewardBox2, bar->Btn_rewardBox3})
        EXPECT_FALSE(b->Owner().ActiveSelf());
}

TEST_F(BarTest, TheBoxesSlideInFromEitherSideToTheirMarks) {
    Levels({{1, "[0,0,0]"}}, 0);
    // The button's parent is what slides, so positions are read from there and not from the
    // button.
    const auto holder = [this](int i) {
        const eng::Ref<eng::Button> b[3] = {bar->Btn_rewardBox1, bar->Btn_rewardBox2, bar->Btn_rewardBox3};
        return b[i]->Owner().Parent();
    };
    const eng::Ref<eng::SceneObject> marks[3] = {bar->pos1, bar->pos2, bar->pos3};
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "from the right" : "from the left");
        right ? bar->setRightCur() : bar->setLeftCur();
        // All three boxes start stacked on one outer mark: the third when coming from the right,
        // the first when coming from the left. This holds at once, before a frame has run.
        const eng::Vec3 start = (right ? bar->pos3 : bar->pos1)->GetTransform().Position();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(holder(i)->GetTransform().Position().x, start.x, 1e-3f);
        bar->DoInForRight();
        eng::Loop::RunFrames(16);  // 0.25 s and a frame
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(holder(i)->GetTransform().Position().x, marks[i]->GetTransform().Position().x, 1e-3f);
    }
}

// What a claim request leaves: one request, "2" in the record and the entry,
// the glow and button hidden, the mark shown, the pop-up open; the button
// usable again only once the pop-up has closed.
TEST_F(BarTest, ClaimingABoxMarksItClaimedAndGivesTheButtonBackWhenThePopUpCloses) {
    LogIn();
    // 200 s is past the first mark (180) and short of the second (360), so exactly box 1 becomes
    // claimable.
    Play(1, 200);
    FillMap(3);
    ASSERT_EQ(PlayerData::AllLevelMap[0]->box, (std::vector<std::string>{"1", "0", "0"}));
    bar->RefreshBox(1);
    const int coins = PlayerData::Coin;
    const auto* row = Template::static_reward_data::GetTable(bar->rewardID[0], false);
    ASSERT_TRUE(row);

    eng::LogCapture log;
    bar->Btn_rewardBox1->Press();
    // The button is off as soon as the press returns, before a reply can arrive, which keeps a
    // second tap from sending a second request.
    EXPECT_FALSE(bar->Btn_rewardBox1->Interactable());
    ASSERT_TRUE(RunUntilReal([this] { return popup->Owner().ActiveSelf(); }));
    int requests = 0;
    // Adds one for each log line that names the route, so a repeated request would raise the count
    // above 1.
    for (const std::string& line : log.Lines()) requests += line.find("/game/receiveLevelAward") != std::string::npos;
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(PlayerData::AllLevelMap[0]->box[0], "2");
    // The state is kept twice, as separate texts in the level map and as one bracketed text in the
    // login data. A claim has to update both or they disagree.
    EXPECT_EQ(AccountManager::Instance()->LoginData->body->gameData->levelData->at(0)->box, "[2,0,0]");
    EXPECT_FALSE(bar->Btn_rewardBox1->Owner().ActiveSelf());
    EXPECT_FALSE(Shown(bar->obj_FxReward1));
    EXPECT_TRUE(Shown(bar->obj_GotReward1));
    ASSERT_EQ(row->ItemId, "3") << "the shipped boxes start with coins";
    EXPECT_EQ(PlayerData::Coin, coins + row->ItemMaxNum) << "the cell shows what the claim gives";
    EXPECT_FALSE(bar->Btn_rewardBox1->Interactable()) << "back only when the pop-up closes";
    ASSERT_TRUE(ClosePopup());
    EXPECT_TRUE(bar->Btn_rewardBox1->Interactable());
}

TEST_F(BarTest, ARefusedOrGivenUpClaimGivesTheButtonBack) {
    LogIn();
    Play(1, 200);
    // Both passes use the same account and the same box. The second pass can only start because
    // the refused claim left box 1 claimable.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "given up");
        FillMap(3);
        bar->RefreshBox(1);
        ASSERT_TRUE(bar->Btn_rewardBox1->Owner().ActiveSelf());
        if (refused)
            server->Faults().Set("receiveLevelAward",
                                 {.kind = RouteFault::Kind::Refuse, .code = 7, .message = "no", .times = 1});
        else
            eng::Settings::Set("server.url", "http://127.0.0.1:1");
        bar->Btn_rewardBox1->Press();
        EXPECT_FALSE(bar->Btn_rewardBox1->Interactable());
        if (!refused) {
            // The given-up pass cannot reach a server, so the claim waits on the tip panel.
            // Pressing its exit button is what ends the claim and frees the box button.
            ServerTipPanel* tip = nullptr;
            ASSERT_TRUE(RunUntilReal([&tip] {
                for (ServerTipPanel* t : eng::SceneObject::FindAll<ServerTipPanel>())
                    if (t->Owner().ActiveInHierarchy()) tip = t;
                return tip != nullptr;
            }));
            EXPECT_FALSE(bar->Btn_rewardBox1->Interactable()) << "the tip may still retry";
            tip->btn_Exit->Press();
        }
        ASSERT_TRUE(RunUntilReal([this] { return bar->Btn_rewardBox1->Interactable(); }));
        EXPECT_EQ(PlayerData::AllLevelMap[0]->box[0], "1") << "nothing changed";
        EXPECT_FALSE(popup->Owner().ActiveSelf());
        // The given-up pass pointed the client at a dead address, so the local server's address is
        // put back.
        eng::Settings::Set("server.url", server->BaseUrl());
    }
}

// Box 3 rewarding a hero starts the hero tutorial once its pop-up closes.
TEST_F(BarTest, ClaimingAHeroFromBoxThreeStartsTheHeroTutorialAfterThePopUp) {
    // The tables are static and outlive the test, so the originals are kept here and put back at
    // the end.
    const auto savedAwards = Template::static_award_level::Tables;
    const auto savedRewards = Template::static_reward_data::Tables;
    // Level 1 box 3 shows a hero in this client's tables.
    KeyedTable<int32_t, Template::static_award_level> awards;
    for (const auto& r : savedAwards) {
        auto row = r;
        // Only level 1's third box is redirected, to group 9901, whose single row is the hero
        // added below.
        if (row.Level == 1 && row.Sector == 3) row.RewardId = 9901;
        awards.Add(row.OrderId, row);
    }
    awards.MarkLoaded();
    KeyedTable<int32_t, Template::static_reward_data> rewards = savedRewards;
    Template::static_reward_data hero{};
    // One past the count is a free key as long as the rows are numbered from 1 without gaps.
    hero.OrderId = rewards.Count() + 1;
    hero.RewardId = 9901;
    hero.ItemType = 3;
    hero.ItemId = "C003";
    hero.ItemQuality = 30;
    // Equal bounds fix the amount at one, whichever of them is read.
    hero.ItemMinNum = hero.ItemMaxNum = 1;
    rewards.Add(hero.OrderId, hero);
    Template::static_award_level::Tables = awards;
    Template::static_reward_data::Tables = rewards;

    LogIn();
    // 560 s is past the third mark (540), so box 3 is claimable.
    Play(1, 560);
    FillMap(3);
    bar->RefreshBox(1);
    ASSERT_TRUE(bar->Btn_rewardBox3->Owner().ActiveSelf());
    bar->Btn_rewardBox3->Press();
    ASSERT_TRUE(RunUntilReal([this] { return popup->Owner().ActiveSelf(); }));
    EXPECT_EQ(eng::Prefs::GetInt("guide_character", 0), 0) << "not before the pop-up closes";
    ASSERT_TRUE(ClosePopup());
    EXPECT_EQ(eng::Prefs::GetInt("guide_character", 0), 1);
    EXPECT_TRUE(bar->Btn_rewardBox3->Interactable());

    // Once the tutorial is done the claim leaves it alone.
    eng::Prefs::SetInt("guide_character", 5);
    // The stored step was just set to 5, a value that neither a fresh start (1) nor an unset key
    // (0) would give, so any write by the claim would show.
    PlayerData::NoviceGuide["guide_character"] = 1;
    PlayerData::AllLevelMap[0]->box[2] = "2";  // a tap on a claimed box runs its end step at once
    // Calls the handler directly because a claimed box's button is hidden.
    bar->btnRewardBox3();
    EXPECT_EQ(eng::Prefs::GetInt("guide_character", 0), 5);
    Template::static_award_level::Tables = savedAwards;
    Template::static_reward_data::Tables = savedRewards;
}

TEST_F(BarTest, TheBoxPreviewListsABoxsRowsAndClaimsOnlyAClaimableOne) {
    LogIn();
    Play(1, 200);
    FillMap(3);
    const int order = TabGet::Get_static_award_level_ORDERID(1, 1);
    const auto rows =
        TabGet::Get_static_reward_data_ORDERIDs(Template::static_award_level::GetTable(order, false)->RewardId);
    preview->OpenPanel(1, 2);
    EXPECT_TRUE(preview->Owner().ActiveSelf());
    EXPECT_EQ(preview->rwardItems.size(), rows.size());
    EXPECT_FALSE(preview->Btn_close->Interactable()) << "until the pop-up animation ends";
    eng::Loop::RunFrames(30);
    EXPECT_TRUE(preview->Btn_close->Interactable());
    eng::LogCapture log;
    preview->Btn_get->Press();  // box 2 is locked: nothing is sent
    // A few frames give a wrongly sent request time to reach the log before its absence is
    // checked.
    eng::Loop::RunFrames(5);
    EXPECT_FALSE(log.Contains("receiveLevelAward"));
    preview->Btn_close->Press();
    EXPECT_FALSE(preview->Owner().ActiveSelf());
    // The rows are required to be gone a frame after the close, not at once.
    eng::Loop::RunFrames(1);
    EXPECT_TRUE(preview->rwardItems.empty());

    preview->OpenPanel(1, 1);
    eng::Loop::RunFrames(30);
    preview->Btn_get->Press();
    // No close button is pressed here: a successful claim hides the preview by itself.
    ASSERT_TRUE(RunUntilReal([this] { return !preview->Owner().ActiveSelf(); }));
    EXPECT_EQ(PlayerData::AllLevelMap[0]->box[0], "2") << "the bar offers the claimed box no more";
}

}  // namespace
