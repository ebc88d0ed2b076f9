// The gold challenge and elite screens: headless on the lobby scene with the
// cached replies set by the test (the record's kills, the chances text, the
// unlocked and sweepable levels, the elite groups, map indexes, titles,
// cells and completion reward), then against the in-process local server,
// tapped as a player would: a sweep that a fresh login shows again, a gold
// and an elite level played into the battle and back, each refused request
// leaving nothing changed and its button usable, and a second tap during a
// request sending nothing more.
#include "Challenge43Fixture.h"

#include "battle/flow/GameScene.h"
#include "battle/flow/UIManager.h"
#include "core/player/PlayerData.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_level_data.h"
#include "core/tables/Template/static_level_info.h"
#include "core/tables/Template/static_reward_data.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/GuideManager.h"
#include "lobby/shell/GuideMask.h"
#include "lobby/shell/LoadingInterludePanel.h"
#include "lobby/shell/RewardOnLobbyPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace challengetest;

namespace {

// Builds a level row holding just the columns that the plan reads. Type 3 is the default and marks
// an elite row, while the tests pass type 1 for a main level that the plan has to skip.
// UnlockLevel stays text here, so "4" has to come back as the number 4 in the plan's entries.
Template::static_level_data EliteRow(int orderId, int levelId, int difficulty, const char* unlock, int type = 3) {
    Template::static_level_data row;
    row.OrderId = orderId;
    row.LevelId = levelId;
    row.Type = type;
    row.Difficulty = difficulty;
    row.UnlockLevel = unlock;
    row.UnlockDesc = "ldata_14";
    return row;
}

// Gives the tip's text while the tip itself is active. A null hub, tip, holder or label and a
// hidden tip give an empty string, so text left over on a closed tip never counts and a comparison
// fails instead of crashing.
std::string TipText() {
    auto* hub = LobbyUIController::Instance();
    eng::SceneObject* holder = hub && hub->SystemLockTip ? hub->SystemLockTip->Child(0) : nullptr;
    eng::Label* label = holder ? holder->GetComp<eng::Label>() : nullptr;
    return hub && hub->SystemLockTip && hub->SystemLockTip->ActiveSelf() && label ? label->Text() : std::string();
}

// Compares the channels exactly, without a tolerance, which works because the expected colours are
// plain zeros and ones. The label must not be null.
bool Colour(const eng::Label* label, eng::Color c) {
    const eng::Color got = label->GetColor();
    return got.r == c.r && got.g == c.g && got.b == c.b && got.a == c.a;
}

}  // namespace

// --- headless ------------------------------------------------------------------------------

TEST(ChallengeKills, TheRecordsFirstPieceWithoutItsBracket) {
    // The count is the text before the first comma, without its first character and a closing
    // bracket: "[1234,5,6]" gives 1234, and so does "K1234", because that first character may be
    // anything. A sign or a stray letter spoils the whole number, so "[12x,3]" gives 0 and not 12.
    // A real "[0]" also gives 0 but logs nothing, which is how the two zeros are told apart.
    struct Case {
        const char* box;
        int kills;
        bool logged;
    };
    for (const Case& c : {Case{"[1234,5,6]", 1234, false}, Case{"[77]", 77, false}, Case{"K1234", 1234, false},
                          Case{"[0]", 0, false}, Case{"", 0, true}, Case{"[]", 0, true}, Case{"[", 0, true},
                          Case{"[abc,1]", 0, true}, Case{"[-5]", 0, true}, Case{"[12x,3]", 0, true}}) {
        // The capture lives for one case. A shared one would let the line logged for the empty
        // text satisfy the later cases that expect a line of their own.
        eng::LogCapture log;
        EXPECT_EQ(ChallengePanel::KillsOf(c.box), c.kills) << c.box;
        EXPECT_EQ(log.Contains("no kill count"), c.logged) << c.box;
    }
}

// An entry reads as title or cell, the row's OrderId, its difficulty, the unlock level of its
// group and the map index. Titles carry map index 0, and the cells' index runs on from group to
// group without starting again.
TEST(ElitePlan, DifficultyOneRowsOpenGroupsAndEveryEliteRowTakesTheNextMapIndex) {
    using E = EliteView::Entry;
    {
        // Difficulties 1, 2, 1, 2 with a main-level row among them.
        SwapRows<Template::static_level_data> rows({EliteRow(1, 101, 1, "1", 1), EliteRow(2, 11, 1, "4"),
                                                    EliteRow(3, 12, 2, "5"), EliteRow(4, 102, 2, "2", 1),
                                                    EliteRow(5, 13, 1, "6"), EliteRow(6, 14, 2, "7")});
        // Row 2 opens a group and so gives a title and then cell 1. Row 3 joins as cell 2 and
        // takes the group's unlock level 4, not its own 5. Row 4 has type 1 and uses up no index,
        // so row 5 opens the next group with cell 3.
        EXPECT_EQ(EliteView::Plan(), (std::vector<E>{{true, 2, 1, 4, 0},
                                                     {false, 2, 1, 4, 1},
                                                     {false, 3, 2, 4, 2},
                                                     {true, 5, 1, 6, 0},
                                                     {false, 5, 1, 6, 3},
                                                     {false, 6, 2, 6, 4}}));
    }
    {
        // A first elite row of difficulty 2 still gets a group (and a line on the log).
        SwapRows<Template::static_level_data> rows({EliteRow(1, 11, 2, "3"), EliteRow(2, 12, 1, "5")});
        eng::LogCapture log;
        // Row 1 has no group to join, so it opens one with its own difficulty 2 and unlock level
        // 3. Row 2 still opens a second group, since difficulty 1 starts a new one whatever came
        // before.
        EXPECT_EQ(EliteView::Plan(), (std::vector<E>{{true, 1, 2, 3, 0},
                                                     {false, 1, 2, 3, 1},
                                                     {true, 2, 1, 5, 0},
                                                     {false, 2, 1, 5, 2}}));
        EXPECT_TRUE(log.Contains("comes before any group"));
    }
}

TEST(EliteText, ConditionAndTitleTextsAroundTheMark) {
    // The level goes in place of the mark at difficulty 1 and nowhere else. BeforeMark cuts the
    // text at the mark and keeps the space before it, so a level number can follow directly, as in
    // the locked title "Clear level 8". A text without a mark passes through both unchanged.
    EXPECT_EQ(EliteLevelItem::ConditionText("Clear level %s first", 1, 6), "Clear level 6 first");
    EXPECT_EQ(EliteLevelItem::ConditionText("Clear level %s", 2, 6), "Clear level %s") << "difficulty 2 as it is";
    EXPECT_EQ(EliteLevelItem::ConditionText("No mark", 1, 6), "No mark");
    EXPECT_EQ(EliteLevelTitle::BeforeMark("Clear level %s"), "Clear level ");
    EXPECT_EQ(EliteLevelTitle::BeforeMark("No mark"), "No mark");
}

class ChallengeScreens : public ChallengeHub {};

TEST_F(ChallengeScreens, ChancesShowRedAtNoneAndGreenOtherwise) {
    for (const int chances : {0, 1, 3}) {
        // The cached reply is set before the view and the panel open, because both take their
        // number and colour from it. The one count has to show the same way in two labels.
        SetChallenge(chances, {{1, "[10]"}});
        hub->OpenView(ViewType::Challenge);
        eng::Loop::RunFrames(2);
        Panel()->OpenPanel();
        hubtest::HubTest::RunSeconds(0.5);
        for (eng::Label* text : {View()->tex_chance.Get(), Panel()->tex_chance.Get()}) {
            EXPECT_EQ(text->Text(), std::to_string(chances));
            EXPECT_TRUE(Colour(text, chances == 0 ? eng::Color{1, 0, 0, 1} : eng::Color{0, 1, 0, 1})) << chances;
        }
        // Closing the panel and going back to the battle view makes the next count show through a
        // new opening, not through labels that are already up.
        Panel()->ClosePanel();
        hub->OpenView(ViewType::Battle);
        eng::Loop::RunFrames(1);
    }
}

TEST_F(ChallengeScreens, ListedLevelsOpenAndClearedOnesSweep) {
    eng::LogCapture log;
    // Level 1 is listed as won, level 2 is listed but not won, and level 3 is not in the list.
    // Being listed is enough for the play button, while the sweep button also needs the win.
    SetChallenge(2, {{1, "[300]"}, {0, "[0]"}});
    Panel()->OpenPanel();
    hubtest::HubTest::RunSeconds(0.5);
    // The flag in levelIsLock is 1 for an open level and 0 for a locked one, the reverse of what
    // its name suggests.
    EXPECT_EQ(Panel()->levelIsLock, (std::vector<int32_t>{1, 1, 0}));
    EXPECT_EQ(Panel()->levelSweep, (std::vector<int32_t>{1, 0, 0}));
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(eng::UiDriver::IsActive(Play(n)), n <= 2);
        EXPECT_EQ(eng::UiDriver::IsActive(Sweep(n)), n == 1);
        // The panel's lists count from 0 while Play and Sweep count from 1, hence the n - 1.
        EXPECT_EQ(Panel()->lockIcon[n - 1]->ActiveSelf(), n == 3);
        EXPECT_EQ(Panel()->levelMaterial[n - 1]->GetMaterial() != nullptr, n == 3) << "only a locked level stays grey";
    }
    // Order ids are filled in for a locked level too: level 3 holds row 13 although its play
    // button is hidden.
    EXPECT_EQ(Panel()->level1OrderId, 11);
    EXPECT_EQ(Panel()->level3OrderId, 13);
    EXPECT_FALSE(log.Contains("levels listed"));

    // A longer list than the three levels: the first three, and a line on the log.
    SetChallenge(2, {{1, "[1]"}, {1, "[1]"}, {1, "[1]"}, {1, "[1]"}});
    // The panel opens again without being closed first, and the flags must be replaced, not added
    // to. Levels 2 and 3 turn sweepable, and the list stays at three values to match the three
    // sets of buttons.
    Panel()->OpenPanel();
    EXPECT_EQ(Panel()->levelSweep, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_TRUE(log.Contains("4 levels listed, showing the first 3"));
}

TEST_F(ChallengeScreens, WithoutChancesPlayAndSweepShowTip368AndSendNothing) {
    SetChallenge(0, {{1, "[300]"}, {1, "[10]"}});
    hub->OpenView(ViewType::Challenge);
    Panel()->OpenPanel();
    hubtest::HubTest::RunSeconds(0.6);
    // (Level 1 first finishes its tutorial through the manager, which this scene has not: the roads below.)
    for (const std::string& path : {Play(2), Sweep(1), Sweep(2)}) {
        SCOPED_TRACE(path);
        eng::LogCapture log;
        // The tip of the previous path has the same text, so it is closed first. Otherwise a tap
        // that showed nothing would still find the expected words.
        hub->CloseUnLockTip();
        ASSERT_TRUE(eng::UiDriver::Tap(path));
        // Read straight after the tap, before the frames below run: the button is blocked at once,
        // and it has to be released again even though no reply will ever come to do it.
        EXPECT_FALSE(Usable(path)) << "taken at the tap";
        hubtest::HubTest::RunSeconds(0.3);
        EXPECT_EQ(TipText(), MultilingualManager::GetValue(ChallengePanel::kNoChanceText));
        EXPECT_TRUE(Usable(path));
        EXPECT_FALSE(log.Contains("/game/")) << "nothing sent";
        EXPECT_FALSE(AccountManager::Instance()->Lock);
    }
    EXPECT_EQ(CachedChances(), 0);
    // A gold start sets map kind 2 and an elite start sets 3, so 1 means that neither got as far
    // as choosing a battle.
    EXPECT_EQ(GlabolData::CurMapKind, 1);
}

TEST_F(ChallengeScreens, TheShippedEliteRowsMakeThreeGroupsOfTwo) {
    std::vector<int> maps, titles;
    // No rows are swapped in here, so the plan comes from the loaded tables. Titles are collected
    // by order id, because their map index is 0, and cells by map index.
    for (const EliteView::Entry& e : EliteView::Plan()) (e.title ? titles : maps).push_back(e.title ? e.orderId : e.mapIndex);
    EXPECT_EQ(titles, (std::vector<int>{14, 16, 18}));
    EXPECT_EQ(maps, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(ChallengeScreens, EliteGroupsTitlesAndCellsFollowTheServersList) {
    // A level counts as cleared when its number is below this value: 6 is below 7 and opens the
    // second group's title, while 8 keeps the third one locked.
    PlayerData::LockLevelCount = 7;  // main levels 1 to 6 cleared
    // The pairs are a map index and its status. A cell missing from this list is locked whatever
    // the player has cleared, whereas a title goes by LockLevelCount. That is why map 4 stays
    // locked under the open title of level 6.
    SetElite({{1, 1}, {2, 0}, {3, 0}});
    hub->OpenView(ViewType::Elite);
    hubtest::HubTest::RunSeconds(0.4);
    std::vector<EliteLevelTitle*> titles = eng::SceneObject::FindAll<EliteLevelTitle>();
    // The order in which the search finds the titles is not relied on. Sorting by OrderId makes
    // index 0 the group of row 14.
    std::sort(titles.begin(), titles.end(), [](auto* a, auto* b) { return a->OrderId < b->OrderId; });
    ASSERT_EQ(titles.size(), 3u);
    const auto levelName = [](int level) {
        return MultilingualManager::GetValue(
            TabGet::Get_static_language_list_ORDERID(Template::static_level_info::GetTable(level, false)->Name));
    };
    // An open group shows its level number and name. A locked one shows the condition text up to
    // its mark, followed by the level.
    EXPECT_EQ(titles[0]->tex_Info->Text(), "4. " + levelName(4));
    EXPECT_EQ(titles[1]->tex_Info->Text(), "6. " + levelName(6)) << "level 6 cleared at LockLevelCount 7";
    EXPECT_EQ(titles[2]->tex_Info->Text(), "Clear level 8");
    EXPECT_EQ(titles[0]->isLock, 1);
    EXPECT_FALSE(titles[1]->obj_LockBG->ActiveSelf());
    EXPECT_TRUE(titles[2]->obj_LockBG->ActiveSelf());

    const std::vector<EliteLevelItem*> cells = Cells();
    ASSERT_EQ(cells.size(), 6u);
    struct Want {
        int order, difficulty, levelId, isLock, status;
        bool tappable, condition, tip, got;
    };
    // Row 14 is done and can't be tapped again. Rows 15 and 16 are listed with status 0 and are
    // the ones that can be tapped. Rows 17 to 19 are not listed and show their condition. The tip
    // is on exactly where the cell can't be tapped, whether it is done or locked, and img_Got
    // tells those two apart.
    const Want want[] = {{14, 1, 4, 1, 1, false, false, true, true},  {15, 2, 4, 1, 0, true, false, false, false},
                         {16, 1, 6, 1, 0, true, false, false, false}, {17, 2, 6, 0, 0, false, true, true, false},
                         {18, 1, 8, 0, 0, false, true, true, false},  {19, 2, 8, 0, 0, false, true, true, false}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        const EliteLevelItem& c = *cells[std::size_t(i)];
        const Want& w = want[i];
        EXPECT_EQ(c.OrderId, w.order);
        EXPECT_EQ(c.Difficulty, w.difficulty);
        // The cell's levelId is the main level that opens its group, not the LevelId of its row:
        // the cell of row 16 has 6 here, while starting that row selects level 3.
        EXPECT_EQ(c.levelId, w.levelId);
        EXPECT_EQ(c.isLock, w.isLock);
        EXPECT_EQ(c.Status, w.status);
        EXPECT_EQ(c.btn_Select->Interactable(), w.tappable);
        EXPECT_EQ(c.tex_Condition->Owner().ActiveSelf(), w.condition);
        EXPECT_EQ(c.obj_Tip->ActiveSelf(), w.tip);
        EXPECT_EQ(c.img_Got->ActiveSelf(), w.got);
        EXPECT_EQ(c.img_DifficultyIcon->GetSprite(), w.difficulty == 1 ? c.elite : c.crazy);
        EXPECT_EQ(c.img_LevelIcon->GetSprite()->Path(), "MapIcon/" + std::to_string(w.levelId));
    }
    EXPECT_EQ(cells[4]->tex_Condition->Text(), "Clear level 8") << "difficulty 1: the mark replaced";
    EXPECT_EQ(cells[5]->tex_Condition->Text(), "Clear level 9") << "difficulty 2: its own text";

    // The content is as tall as its titles and frames with their spacing.
    const auto* content = Elite()->content->GetComp<eng::RectNode>();
    // Three titles and three frames make six pieces, and each brings one spacing, so there are six
    // spacings and not the five that would lie between them.
    EXPECT_FLOAT_EQ(content->SizeDelta().y,
                    3 * (EliteLevelTitle::kHeight + EliteView::kFrameHeight) + 6 * EliteView::kSpacing);
}

TEST_F(ChallengeScreens, TheCompletionRewardShowsGemsGeneAndBlackKeysOnly) {
    Template::static_reward_data gems, coins, keys, moreGems;
    gems.OrderId = 1, gems.RewardId = 301, gems.ItemId = "2", gems.ItemMinNum = 5;
    coins.OrderId = 2, coins.RewardId = 301, coins.ItemId = "3", coins.ItemMinNum = 900;
    keys.OrderId = 3, keys.RewardId = 301, keys.ItemId = "13", keys.ItemMinNum = 2;
    // This row belongs to another reward. If the rows were not filtered by RewardId, the gems
    // would come to 5 + 8 = 13 instead of 5.
    moreGems.OrderId = 4, moreGems.RewardId = 302, moreGems.ItemId = "2", moreGems.ItemMinNum = 8;
    // The swap has to stay in scope to the end of the test, because the panel opened below draws
    // its reward from the same rows.
    SwapRows<Template::static_reward_data> rows({gems, coins, keys, moreGems});
    const Reward r = EliteLevelInfoPanel::CompletionReward(301);
    EXPECT_EQ(r.diamond, 5);
    EXPECT_EQ(r.gold, 0) << "coins are not shown";
    EXPECT_EQ(r.blackSheepKey, 2);
    EXPECT_EQ(r.gene, 0);

    // The arguments are the row's order id, the level shown in the name and the map index. The
    // coin row of the reward gets no cell, which leaves two children.
    Info()->OpenPanel(14, 4, 1);
    eng::Loop::RunFrames(2);
    EXPECT_EQ(Info()->trans_Reward->ChildCount(), 2) << "the gems and the black keys";
    EXPECT_EQ(Info()->tex_LevelName->Text(), MultilingualManager::GetValue(772) + "4");
    Info()->OnClickBtnClose();
    // The frame lets the cells removed by the close leave the tree before they are counted.
    eng::Loop::RunFrames(1);
    EXPECT_EQ(Info()->trans_Reward->ChildCount(), 0);
    EXPECT_FALSE(Shown(Info()));
}

// --- against the local server --------------------------------------------------------------

class ChallengeRoad : public ChallengeChain {};

TEST_F(ChallengeRoad, ASweepPaysTheServersCoinsAndAFreshLoginShowsTheSameCoinsAndChances) {
    // The gold record holds level 1 as won with 250 kills, so level 1 can be swept and level 2
    // can't. The restart after it logs in again, so that the screens show this record as the
    // server sends it.
    ASSERT_NO_FATAL_FAILURE(Account(8, {{1, 1, "[250]"}}));
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    EXPECT_EQ(View()->tex_chance->Text(), "3");
    ASSERT_TRUE(Usable(Sweep(1)));
    EXPECT_FALSE(eng::UiDriver::IsActive(Sweep(2))) << "level 2 not won yet";
    const int coins = PlayerData::Coin;
    eng::LogCapture log;
    ASSERT_TRUE(eng::UiDriver::Tap(Sweep(1)));
    // The second tap comes before any wait for the reply. It still has to land, so the single
    // request counted below shows that the handler ignored it and not that the tap missed.
    ASSERT_TRUE(eng::UiDriver::Tap(Sweep(1))) << "a second tap during the request";
    ASSERT_TRUE(RunUntilReal([] { return Shown(signmailtest::Rewards()); }, 20));
    ASSERT_TRUE(Settle(0.3));
    EXPECT_EQ(Sent(log, "sweepGoldLevel"), 1);
    const auto& reply = AccountManager::Instance()->SweepGoldLevelData;
    ASSERT_TRUE(reply && reply->body && reply->body->reward);
    // The amount is taken from the reply, so the test holds for whatever the server pays at or
    // above the tier's 2000, and the player's coins must grow by exactly that much.
    const int paid = reply->body->reward->gold;
    EXPECT_GE(paid, 2000) << "level 1's tier for 250 kills";
    EXPECT_EQ(PlayerData::Coin, coins + paid);
    EXPECT_EQ(CachedChances(), 2);
    EXPECT_EQ(View()->tex_chance->Text(), "2");
    EXPECT_EQ(Panel()->tex_chance->Text(), "2");
    EXPECT_TRUE(Usable(Sweep(1)));

    signmailtest::SignMailChain::PutAwayRewards();
    const int shown = PlayerData::Coin;
    ASSERT_NO_FATAL_FAILURE(Restart());
    // Before the restart the balance was the client's own sum. After it the balance comes from the
    // login, so equal numbers show that both sides booked the same payment.
    EXPECT_EQ(PlayerData::Coin, shown);
    ASSERT_NO_FATAL_FAILURE(OpenChallenge());
    EXPECT_EQ(View()->tex_chance->Text(), "2");
    EXPECT_EQ(CachedChances(), 2);
}

TEST_F(ChallengeRoad, RefusedSweepAndStartsChangeNothingAndLeaveTheButtonsUsable) {
    ASSERT_NO_FATAL_FAILURE(Account(9, {{1, 1, "[250]"}}));
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    {
        // Level 1 first finishes the tutorial; a refusal there starts nothing.
        PlayerData::NoviceGuide["guide_goldchallenge"] = 0;  // as for a player new to it
        server->Faults().Set("noviceGuide", signmailtest::Refused());
        eng::LogCapture log;
        ASSERT_TRUE(eng::UiDriver::Tap(Play(1)));
        ASSERT_TRUE(Settle(0.6));
        // The tutorial route lies under /user/, so it is counted by its full path in the list of
        // requests.
        const auto sent = Requests(log);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "/user/noviceGuide"), 1);
        EXPECT_EQ(Sent(log, "startGame"), 0);
        EXPECT_TRUE(Usable(Play(1)));
        // A refused step must not be stored as finished, or the next tap on level 1 would pass
        // over the tutorial.
        EXPECT_EQ(PlayerData::NoviceGuide["guide_goldchallenge"], 0);
        server->Faults().ClearAll();
    }
    // With the tutorial marked as finished, the tap on level 1 in the loop goes straight to
    // startGame, which the expected single request relies on.
    PlayerData::NoviceGuide["guide_goldchallenge"] = 1;
    const int coins = PlayerData::Coin;
    // Each refusal leaves the coins, the three chances and the map kind as they were, so the cases
    // can share one account and one open panel. The faults are cleared after each so that a
    // refused route does not carry over.
    for (const auto& [route, path] : {std::pair<std::string, std::string>{"sweepGoldLevel", Sweep(1)},
                                      {"startGame", Play(2)}, {"startGame", Play(1)}}) {
        SCOPED_TRACE(path);
        server->Faults().Set(route, signmailtest::Refused());
        eng::LogCapture log;
        ASSERT_TRUE(eng::UiDriver::Tap(path));
        ASSERT_TRUE(Settle(0.6));
        EXPECT_EQ(Sent(log, route), 1);
        EXPECT_TRUE(Usable(path));
        EXPECT_EQ(PlayerData::Coin, coins);
        EXPECT_EQ(CachedChances(), 3);
        EXPECT_EQ(GlabolData::CurMapKind, 1);
        EXPECT_TRUE(SceneIs("Lobby"));
        EXPECT_FALSE(Shown(signmailtest::Rewards()));
        server->Faults().ClearAll();
    }

    // The elite start: refused, then usable again.
    Panel()->ClosePanel();
    ASSERT_NO_FATAL_FAILURE(OpenElite());
    ASSERT_NO_FATAL_FAILURE(OpenEliteLevel(2));
    server->Faults().Set("startGame", signmailtest::Refused());
    eng::LogCapture log;
    const std::string start = std::string(kEliteInfo) + "btn_Start";
    ASSERT_TRUE(eng::UiDriver::Tap(start));
    ASSERT_TRUE(eng::UiDriver::Tap(start)) << "a second tap during the request";
    ASSERT_TRUE(Settle(0.6));
    EXPECT_EQ(Sent(log, "startGame"), 1);
    EXPECT_TRUE(Usable(start));
    // The level's panel stays open after the refusal, so the player can press start again without
    // going back to the list.
    EXPECT_TRUE(Shown(Info()));
    EXPECT_EQ(GlabolData::CurMapKind, 1);
    EXPECT_TRUE(SceneIs("Lobby"));
}

TEST_F(ChallengeRoad, PlayingGoldLevelThreeLoadsTheBattleOfMapKindTwoAndComesBack) {
    // No gold record is given and level 3 can still be played: the progress in the first argument
    // opens it, and a win is needed just for sweeping.
    ASSERT_NO_FATAL_FAILURE(Account(8));
    ASSERT_NO_FATAL_FAILURE(Restart());
    GameScene::Register();  // the real battle
    PlayerData::NoviceGuide["guide_goldchallenge"] = 1;
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    eng::LogCapture log;
    ASSERT_TRUE(Usable(Play(3)));
    ASSERT_TRUE(eng::UiDriver::Tap(Play(3)));
    ASSERT_TRUE(eng::UiDriver::Tap(Play(3))) << "a second tap during the request";
    // Waits for the reply alone, because the values below belong to a state in between: the map is
    // already chosen while the chances are not yet lowered. Waiting for the battle scene would
    // miss it.
    ASSERT_TRUE(RunUntilReal([] { return AccountManager::Instance()->StartGameData != nullptr; }, 20));
    // The cached chances drop only once the iris has closed, just before the loading scene.
    EXPECT_EQ(CachedChances(), 3);
    EXPECT_EQ(GlabolData::CurMapKind, 2);
    EXPECT_EQ(GlabolData::CurMapID, 3);
    EXPECT_EQ(PlayerData::NowSelectLevel, 3) << "the LevelId of row 13";
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Game"); }, 20)) << "stuck in " << ActiveScene();
    // Shows that the way into the battle led through the loading scene.
    EXPECT_TRUE(log.Contains("Loading' loaded"));
    EXPECT_EQ(Sent(log, "startGame"), 1);
    EXPECT_EQ(CachedChances(), 2);
    EXPECT_EQ(GlabolData::CurMapKind, 2);
    EXPECT_EQ(GlabolData::CurMapID, 3);

    // The battle's manager can appear later than its scene becomes active, and the call below goes
    // through it without a check.
    ASSERT_TRUE(RunUntilReal([] { return UIManager::Instance.Get() != nullptr; }, 10));
    RunGame(1);
    // Opens the end window directly instead of playing the level out. The clearing reply and then
    // the OK button follow in their own time, so each gets its own wait.
    UIManager::Instance->CallGameOverWindow();
    ASSERT_TRUE(RunUntilReal([] { return AccountManager::Instance()->LevelClearingData != nullptr; }, 10));
    ASSERT_TRUE(RunUntilReal([] { return Pressable("Canvas/gameoverGO/BtnOk"); }, 10));
    // The line gives level type 2 and current level id 3, so the choice made in the lobby lasted
    // to the end of the battle.
    EXPECT_TRUE(log.Contains("关卡类型 : 2 ; 当前关卡Id : 3"));
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/gameoverGO/BtnOk"));
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Lobby"); }, 20)) << "stuck in " << ActiveScene();
}

TEST_F(ChallengeRoad, PlayingTheThirdEliteRowLoadsTheBattleOfMapKindThreeAndComesBackToTheList) {
    ASSERT_NO_FATAL_FAILURE(Account(9));
    ASSERT_NO_FATAL_FAILURE(Restart());
    GameScene::Register();  // the real battle
    ASSERT_NO_FATAL_FAILURE(OpenElite());
    ASSERT_NO_FATAL_FAILURE(OpenEliteLevel(3));
    // The elite rows start at order id 14 with map 1, so map 3 is row 16, the first row of the
    // second group.
    EXPECT_EQ(Info()->OrderId, 16);
    EXPECT_EQ(Info()->MapIndex, 3);
    eng::LogCapture log;
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kEliteInfo) + "btn_Start"));
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Game"); }, 20)) << "stuck in " << ActiveScene();
    EXPECT_TRUE(log.Contains("Loading' loaded"));
    EXPECT_EQ(Sent(log, "startGame"), 1);
    EXPECT_EQ(GlabolData::CurMapKind, 3);
    EXPECT_EQ(GlabolData::CurMapID, 3);
    EXPECT_EQ(PlayerData::NowSelectLevel, 3) << "the LevelId of row 16";

    ASSERT_TRUE(RunUntilReal([] { return UIManager::Instance.Get() != nullptr; }, 10));
    RunGame(1);
    UIManager::Instance->CallGameOverWindow();
    ASSERT_TRUE(RunUntilReal([] { return AccountManager::Instance()->LevelClearingData != nullptr; }, 10));
    ASSERT_TRUE(RunUntilReal([] { return Pressable("Canvas/gameoverGO/BtnOk"); }, 10));
    EXPECT_TRUE(log.Contains("关卡类型 : 3 ; 当前关卡Id : 3"));
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/gameoverGO/BtnOk"));
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Lobby"); }, 20)) << "stuck in " << ActiveScene();
    // The lobby asks for the elite data again and shows the list.
    ASSERT_TRUE(RunUntilReal([] { return Elite() && Shown(Elite()); }, 10));
}

TEST_F(ChallengeRoad, LeavingTheEliteListShowsTheCoreTalentStepWhileGeneIsOwned) {
    ASSERT_NO_FATAL_FAILURE(Account(9));
    ASSERT_NO_FATAL_FAILURE(Restart());
    for (const int gene : {0, 3}) {
        SCOPED_TRACE(gene);
        // Both values are set again in each pass. The guide is unfinished and its stored step is
        // 1; showing that step stores 2, so 2 means it was shown and 1 means it was left alone.
        PlayerData::NoviceGuide["guide_coretalent"] = 0;
        eng::Prefs::SetInt("guide_coretalent", 1);
        PlayerData::PropsData->Gene = gene;
        ASSERT_NO_FATAL_FAILURE(OpenElite());
        eng::LogCapture log;
        ASSERT_TRUE(eng::UiDriver::Tap("Canvas/EliteView/btn_Exit"));
        ASSERT_TRUE(Settle(0.4));
        EXPECT_FALSE(Shown(Elite()));
        EXPECT_TRUE(Shown(hub->LobbyView.Get()));
        EXPECT_TRUE(hub->TopInfos->Owner().ActiveSelf());
        EXPECT_TRUE(hub->DownBtns->Owner().ActiveSelf());
        EXPECT_TRUE(Usable("Canvas/EliteView/btn_Exit") || !Shown(Elite()));
        EXPECT_EQ(eng::Prefs::GetInt("guide_coretalent", 0), gene > 0 ? 2 : 1) << "step 1 shown and stored";
        // The logged path is that of the fifth tab, index 4, and the line must be absent when no
        // gene is owned.
        EXPECT_EQ(log.Contains(std::string("targetTraPath : ") + tabstest::kTabPaths[4]), gene > 0);
        if (gene > 0) {
            ASSERT_TRUE(GuideMask::Self);
            EXPECT_TRUE(GuideMask::Self->Owner().ActiveSelf()) << "the talent tab pointed at";
            // The mask would otherwise stay up over the lobby when the test ends.
            GuideMask::Self->Close();
        }
    }
}
