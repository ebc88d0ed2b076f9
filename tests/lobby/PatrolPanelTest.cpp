// Patrol and quick patrol: the shown time's cap, the tier and its rates, the
// waiting cells and the quick preview's drops; then against the local server
// the tutorial's claim, a patrol claim and the three quick patrols, each read
// back after a fresh start, and each refused with nothing changed and the
// button usable; the gates of the quick patrol and its greyed buttons.
#include "Patrol43Fixture.h"

#include "app/localserver/PatrolRoutes.h"
#include "core/records/LoginRecords.h"
#include "core/services/MultilingualManager.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_award_level.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "lobby/shell/ItemData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace patroltest;
using Cells = std::vector<PatrolPanel::Cell>;

namespace {

// Expected times are given in seconds and pass through the same formatter as the panel's text, so
// no layout is written out here. A formatter that yields no value becomes "?", which differs from
// a real time text and makes the comparison fail.
std::string TimeOf(int seconds) { return AccountManager::ToTimeFormat(float(seconds), true, false).value_or("?"); }

// Login records of main level 1 with this box text, and the map entry read from them.
void FrontierBoxes(const std::string& box) {
    // Only levelData is filled in on this fresh LoginData, and it replaces whatever login was
    // there. A test that needs other parts of the login has to set them after this call.
    auto login = std::make_shared<LoginData>();
    login->body = std::make_shared<LoginBody>();
    login->body->gameData = std::make_shared<LoginGameData>();
    auto record = std::make_shared<LevelData>();
    record->level = 1;
    record->box = box;
    login->body->gameData->levelData =
        std::make_shared<std::vector<eng::Shared<LevelData>>>(std::vector<eng::Shared<LevelData>>{record});
    // The new login must be in place before ItemData(1) is built below, since the entry takes its
    // boxes from these records. In the other order each call would build its entry from the
    // previous case's box text.
    AccountManager::Instance()->LoginData = login;
    PlayerData::LockLevelCount = 1;
    PlayerData::AllLevelMap = {std::make_shared<ItemData>(1)};
}

// Looks up the row by the order id made from level and tier. A missing row gives one shared
// default row instead of a null, so callers need no null check, but a test of rates should first
// make sure that they are not 0.
const Template::static_award_level& AwardRow(int level, int tier) {
    static Template::static_award_level none;
    const auto* row = Template::static_award_level::Tables.Get(TabGet::Get_static_award_level_ORDERID(level, tier));
    return row ? *row : none;
}

// Greyed means that the button's image carries the lobby's own LOCK_material, compared by
// identity. A null button, a missing image or an image without a material all read as not greyed,
// so EXPECT_FALSE(Locked(...)) alone does not prove that the button is there.
bool Locked(const eng::Button* button) {
    const auto* image = button ? button->Owner().GetComp<eng::Image>() : nullptr;
    return image && image->GetMaterial() && image->GetMaterial() == LobbyUIController::Instance()->LOCK_material;
}

}  // namespace

class PatrolRules : public hubtest::HubTest {};  // the texts and tables

// The cap is 16 * 3600 = 57600 seconds. Twenty hours would be 72000 and is cut to 57600, one
// second short of the cap stays 57599, and a negative span is raised to 0.
TEST_F(PatrolRules, TheShownTimeStopsAtSixteenHours) {
    constexpr int64_t start = signmailtest::kStartMs;
    const struct {
        int64_t elapsedMs;
        int shown;
    } cases[] = {
        {20 * kHourMs, 57600},
        {16 * kHourMs, 57600},
        {16 * kHourMs - 1000, 57599},
        {90 * 60 * 1000, 5400},
        {0, 0},
        {-5000, 0},  // a start ahead of the device's clock
    };
    for (const auto& c : cases)
        EXPECT_EQ(PatrolPanel::PatrolTimeText(start, start + c.elapsedMs), TimeOf(c.shown)) << c.elapsedMs;
    // If the format dropped the seconds, 57600 and 57599 could read alike and the boundary cases
    // above would prove nothing. This keeps the two texts apart.
    EXPECT_NE(TimeOf(57600), TimeOf(57599));
}

TEST_F(PatrolRules, TheTierFollowsTheFrontierBoxesAndAnEmptyTextReadsNoneReached) {
    // In each case the tier equals the run of boxes from the front that are not "0", with 1 as the
    // least. {"2","1","0"} has two and gives tier 2, while {"0","2","2"} stops at its first box
    // and stays at 1 although the later ones are set. A list of two boxes or none is accepted as
    // well.
    const struct {
        std::vector<std::string> box;
        int tier;
    } lists[] = {{{"0", "0", "0"}, 1}, {{"1", "0", "0"}, 1}, {{"0", "2", "2"}, 1},
                 {{"2", "1", "0"}, 2}, {{"2", "2", "1"}, 3}, {{}, 1},
                 {{"1", "1"}, 2}};
    for (const auto& c : lists) EXPECT_EQ(UIConst::PatrolTier(c.box), c.tier) << c.box.size();

    // The same rule read through the login's text. Both the empty text and the empty list "[]"
    // fall back to tier 1 and must leave a log line, while a text with states must not.
    const struct {
        const char* box;
        int tier;
        bool logged;
    } texts[] = {{"", 1, true}, {"[]", 1, true}, {"[2,1,0]", 2, false}, {"[2,2,1]", 3, false}};
    for (const auto& c : texts) {
        SCOPED_TRACE(c.box);
        FrontierBoxes(c.box);
        // Opened after FrontierBoxes and anew for each case, so it holds only what is logged from
        // here on and no line of an earlier case can satisfy the check.
        eng::LogCapture log;
        EXPECT_EQ(UIConst::GetPatrolTier(), c.tier);
        EXPECT_EQ(log.Contains("hold no states"), c.logged);
        // Compares addresses, not contents: GetPatrolAward must hand out the table's own row for
        // level 1 and this tier.
        EXPECT_EQ(UIConst::GetPatrolAward(),
                  Template::static_award_level::Tables.Get(TabGet::Get_static_award_level_ORDERID(1, c.tier)));
    }
    // No map entry for the level: tier 1, logged; its rates still read.
    PlayerData::AllLevelMap.clear();
    // LockLevelCount is still 1 from the last FrontierBoxes call, so the tier is asked for a level
    // that the emptied map no longer holds.
    eng::LogCapture log;
    EXPECT_EQ(UIConst::GetPatrolTier(), 1);
    EXPECT_TRUE(log.Contains("no level-map entry"));
}

TEST_F(PatrolRules, WaitingCellsShowTheTutorialsRewardUntilItIsDone) {
    Patrol p;
    p.gold = 900, p.exp = 480, p.gear = 0, p.paper = 3, p.expBottle = 2;
    // A cell is an item id and a count: 3 for gold, 14 for exp, 17 for gear, 16 for paper and 5
    // for the exp bottle, in that order. The second argument says whether the tutorial is done.
    // Gear is 0 here and gets no cell.
    EXPECT_EQ(PatrolPanel::WaitingCells(p, true), (Cells{{3, 900}, {14, 480}, {16, 3}, {5, 2}}));
    // Before the tutorial is done the gathered 900 and 480 are replaced by 2500 and 1000, not
    // added to them. Paper and bottles keep their own counts.
    EXPECT_EQ(PatrolPanel::WaitingCells(p, false), (Cells{{3, 2500}, {14, 1000}, {16, 3}, {5, 2}}));
    // An empty patrol shows no cells once the tutorial is done, yet before that it still shows the
    // fixed reward, so the first claim never looks empty.
    Patrol none;
    EXPECT_EQ(PatrolPanel::WaitingCells(none, true), Cells{});
    EXPECT_EQ(PatrolPanel::WaitingCells(none, false), (Cells{{3, 2500}, {14, 1000}}));
    Patrol gear;
    gear.gear = 1;
    EXPECT_EQ(PatrolPanel::WaitingCells(gear, true), (Cells{{17, 1}}));
}

// Gold and exp are minutes times the rate; each drop is minutes divided by its interval, rounded
// down. With 60 minutes, 60 * 15 = 900 gold, 60 * 8 = 480 exp and 60 / 25 = 2 paper, while 60 / 90
// = 0 pills gives no cell. An interval of 0 means no drop and must not be divided by. Zero minutes
// give no cells even with intervals of 1.
TEST_F(PatrolRules, TheQuickPreviewDropsOncePerWholeIntervalAndNeverForZero) {
    Template::static_award_level row;
    row.GoldPerMin = 15;
    row.ExpPerMin = 8;
    const struct {
        int minutes, gear, paper, pill;
        Cells cells;
    } cases[] = {
        {60, 0, 25, 90, {{3, 900}, {14, 480}, {16, 2}}},
        {60, 60, 61, 1, {{3, 900}, {14, 480}, {17, 1}, {5, 60}}},
        {120, 120, 60, 90, {{3, 1800}, {14, 960}, {17, 1}, {16, 2}, {5, 1}}},
        {0, 1, 1, 1, {}},
    };
    for (const auto& c : cases) {
        row.EquipmentDropInterval = c.gear;
        row.PaperDropInterval = c.paper;
        row.PillDropInterval = c.pill;
        EXPECT_EQ(QuickPatrolPanel::Preview(c.minutes, row), c.cells) << c.minutes << " " << c.gear << " " << c.paper;
    }
    // The row is reused from the loop, so every rate and interval has to be set to 0 here; one
    // left over would still produce a cell.
    row.GoldPerMin = row.ExpPerMin = 0;
    row.EquipmentDropInterval = row.PaperDropInterval = row.PillDropInterval = 0;
    EXPECT_EQ(QuickPatrolPanel::Preview(120, row), Cells{}) << "a row of nothing shows nothing";
}

// --- against the local server ----------------------------------------------------------

class PatrolServer : public PatrolChain {};

// The first claim is the tutorial's: the panel shows its 2500 coins and
// 1000 exp, the server pays them when told the tutorial is done, and a fresh
// start keeps them (they used to be added on the client only).
TEST_F(PatrolServer, TheTutorialsClaimIsPaidByTheServer) {
    Enter();
    TutorialToDo();
    ASSERT_TRUE(OpenPatrol());
    PatrolPanel* panel = PatrolScreen();
    EXPECT_EQ(CellsUnder(panel->trans_content.Get()), (Cells{{3, 2500}, {14, 1000}}));
    EXPECT_EQ(panel->text_level->Text(), MultilingualManager::GetValue(PatrolPanel::kLevelText) + "1");
    EXPECT_EQ(panel->text_coinTimeSpeed->Text(),
              std::to_string(AwardRow(1, 1).GoldPerMin) + MultilingualManager::GetValue(PatrolPanel::kPerMinuteText));
    EXPECT_EQ(panel->text_xpTimeSpeed->Text(),
              std::to_string(AwardRow(1, 1).ExpPerMin) + MultilingualManager::GetValue(PatrolPanel::kPerMinuteText));
    const Held before = Held::Now();
    const int exp = PlayerData::curExp;
    // The capture starts just before the tap, so the count of receivePatrolAward below covers this
    // claim and not what entering the lobby or opening the panel sent.
    eng::LogCapture log;
    ASSERT_TRUE(eng::UiDriver::Tap(kGet));
    ASSERT_TRUE(Settle(0.6));
    EXPECT_EQ(PlayerData::NoviceGuide[PatrolPanel::kGuide], 1);
    EXPECT_EQ(PlayerData::Coin, before.coins + 2500);
    EXPECT_EQ(PlayerData::curExp, exp + 1000);
    EXPECT_EQ(Sent(log, "receivePatrolAward"), 0) << "the tutorial's claim is no patrol claim";
    ASSERT_TRUE(Shown(signmailtest::Rewards()));
    EXPECT_EQ(signmailtest::Rewards()->IsGuide, 1);
    EXPECT_FALSE(Shown(PatrolScreen())) << "the guided pop-up closes the patrol";
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
    PutAwayRewards();
    const Held shown = Held::Now();
    // Shows that Held does notice the payment. Without it, the comparison after the restart could
    // pass on a snapshot that ignores coins.
    EXPECT_NE(shown, before);

    Restart();
    // The restart reads the wallet back from the server, so the two snapshots agree only if the
    // server stored the payment.
    EXPECT_EQ(Held::Now(), shown);
    ASSERT_TRUE(OpenPatrol());
    EXPECT_EQ(CellsUnder(PatrolScreen()->trans_content.Get()), Cells{}) << "nothing gathered yet";
}

TEST_F(PatrolServer, ARefusedTutorialClaimChangesNothing) {
    Enter();
    TutorialToDo();
    ASSERT_TRUE(OpenPatrol());
    const Held before = Held::Now();
    // The tutorial's claim travels on the noviceGuide route, so that is where the refusal is set.
    // It is set after the panel has opened and the wallet is noted, and cleared once the answer
    // has been handled.
    server->Faults().Set("noviceGuide", signmailtest::Refused());
    ASSERT_TRUE(eng::UiDriver::Tap(kGet));
    ASSERT_TRUE(Settle(0.6));
    server->Faults().Clear("noviceGuide");
    EXPECT_EQ(Held::Now(), before);
    // The guide must stay at 0, because a 1 here would turn the next tap into an ordinary patrol
    // claim and lose the tutorial's reward. The cells checked at the end depend on the same value.
    EXPECT_EQ(PlayerData::NoviceGuide[PatrolPanel::kGuide], 0);
    EXPECT_FALSE(Shown(signmailtest::Rewards()));
    EXPECT_TRUE(Shown(PatrolScreen()));
    EXPECT_TRUE(PatrolScreen()->btn_get->Interactable());
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
    EXPECT_EQ(CellsUnder(PatrolScreen()->trans_content.Get()), (Cells{{3, 2500}, {14, 1000}}));
}

// Three hours at level 1's rates: the cells show them, the claim pays them,
// the patrol starts again, and a fresh start shows the same.
TEST_F(PatrolServer, APatrolClaimPaysWhatItShowed) {
    Enter();
    FinishTutorial();
    // The clock moves before the panel opens, so the panel finds three hours, or 180 whole
    // minutes, already gathered.
    now += 3 * kHourMs;
    ASSERT_TRUE(OpenPatrol());
    PatrolPanel* panel = PatrolScreen();
    // The expected amounts come from the server's own rates, while the cells come from the panel,
    // so this also holds the two sides to the same numbers.
    const PatrolRoutes::Rates r = PatrolRoutes::RatesOf(1, 1);
    // Drops use whole-number division, one for each full interval in 180 minutes. The list names
    // five cells, and a count of 0 gets no cell, so level 1's intervals have to lie between 1 and
    // 180 for it to match.
    const Cells expected{{3, 180 * r.goldPerMin},
                         {14, 180 * r.expPerMin},
                         {17, 180 / r.gearInterval},
                         {16, 180 / r.paperInterval},
                         {5, 180 / r.bottleInterval}};
    EXPECT_EQ(CellsUnder(panel->trans_content.Get()), expected);
    EXPECT_EQ(panel->text_patrolTime->Text(), TimeOf(3 * 3600));
    const Held before = Held::Now();
    // Lit by hand so that the check after the claim shows the claim putting it out, rather than a
    // dot that was never on.
    hub->LobbyView->Btn_PatrolRedDot->SetActive(true);
    ASSERT_TRUE(eng::UiDriver::Tap(kGet));
    ASSERT_TRUE(Settle(0.6));
    ASSERT_TRUE(Shown(signmailtest::Rewards()));
    EXPECT_EQ(PlayerData::Coin, before.coins + 180 * r.goldPerMin);
    EXPECT_FALSE(hub->LobbyView->Btn_PatrolRedDot->ActiveSelf());
    EXPECT_EQ(CellsUnder(panel->trans_content.Get()), Cells{}) << "the patrol begins again";
    EXPECT_EQ(panel->text_patrolTime->Text(), TimeOf(0));
    EXPECT_TRUE(panel->btn_get->Interactable());
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
    PutAwayRewards();
    const int shown = PlayerData::Coin;

    // (Energy is left out here: the clock moved three hours, and the server's
    // regeneration is the login's to show.)
    Restart();
    EXPECT_EQ(PlayerData::Coin, shown);
    ASSERT_TRUE(OpenPatrol());
    EXPECT_EQ(CellsUnder(PatrolScreen()->trans_content.Get()), Cells{});
    EXPECT_EQ(PatrolScreen()->text_patrolTime->Text(), TimeOf(0));
}

TEST_F(PatrolServer, ARefusedPatrolClaimChangesNothing) {
    Enter();
    FinishTutorial();
    now += 3 * kHourMs;
    ASSERT_TRUE(OpenPatrol());
    const Cells cells = CellsUnder(PatrolScreen()->trans_content.Get());
    // Two empty lists would compare equal after the refusal, so there must be something in the
    // cells for that check to mean anything.
    ASSERT_FALSE(cells.empty());
    const Held before = Held::Now();
    server->Faults().Set("receivePatrolAward", signmailtest::Refused());
    ASSERT_TRUE(eng::UiDriver::Tap(kGet));
    ASSERT_TRUE(Settle(0.6));
    server->Faults().Clear("receivePatrolAward");
    EXPECT_EQ(Held::Now(), before);
    EXPECT_FALSE(Shown(signmailtest::Rewards()));
    EXPECT_EQ(CellsUnder(PatrolScreen()->trans_content.Get()), cells);
    EXPECT_TRUE(PatrolScreen()->btn_get->Interactable());
    EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
    // Usable: the same tap now claims.
    ASSERT_TRUE(eng::UiDriver::Tap(kGet));
    ASSERT_TRUE(Settle(0.6));
    EXPECT_TRUE(Shown(signmailtest::Rewards()));
    EXPECT_GT(PlayerData::Coin, before.coins);
}

// Levels 2, 3 and 4: the quick patrol button greyed, then normal but still
// shut (unlock tip 12), then open.
TEST_F(PatrolServer, TheQuickPatrolOpensFromLevelFour) {
    Enter();
    FinishTutorial();
    // Two limits are at work: the greyed look ends above level 2, but the panel opens only from
    // level 4. Level 3 is the case that tells them apart, as the button looks normal and a tap
    // still brings only the tip.
    for (int level : {2, 3, 4}) {
        SCOPED_TRACE(level);
        EditServer([level](PlayerProfile& p) { p.level = level; });
        // The edit is made on the server's profile; this makes sure that the client has taken it
        // over before the panel is judged.
        ASSERT_EQ(PlayerData::LockLevelCount, level);
        ASSERT_TRUE(OpenPatrol());
        EXPECT_EQ(Locked(PatrolScreen()->btn_quickPatrol.Get()), level <= 2);
        ASSERT_TRUE(eng::UiDriver::Tap(kQuick));
        ASSERT_TRUE(Settle(0.3));
        EXPECT_EQ(Shown(QuickScreen()), level == 4);
        EXPECT_EQ(hub->OtherTipShowing(), level < 4);
        if (level < 4) {
            // The text is copied before the tip is closed and opened again from its row, because
            // LastOtherTip then reports the newer one. Comparing the two avoids writing the tip's
            // wording into the test.
            const std::string shown = hub->LastOtherTip();
            hub->CloseUnLockTip();
            hub->OpenUnLockTip(PatrolPanel::kQuickUnlockRow);
            EXPECT_EQ(shown, hub->LastOtherTip()) << "the unlock tip of row 12";
        }
        EXPECT_TRUE(PatrolScreen()->btn_quickPatrol->Interactable());
    }
}

// At level 4: the free one, the ad one and the energy one, each paying the
// preview, lowering its count and closing both panels; a fresh start shows
// the same wallet and counts.
TEST_F(PatrolServer, TheThreeQuickPatrolsPayTheirPreview) {
    Enter();
    FinishTutorial();
    EditServer([](PlayerProfile& p) { p.level = 4; });
    // The edit raises the level only and sets no boxes, so the rates expected are those of tier 1.
    const Template::static_award_level& rates = AwardRow(4, 1);
    // AwardRow answers a missing row with a default one, and at a rate of 0 the coin checks below
    // would hold without any payment.
    ASSERT_GT(rates.GoldPerMin, 0);
    const int minutes = PatrolRoutes::QuickMinutes();
    const int price = PatrolRoutes::QuickEnergyCost();

    ASSERT_TRUE(OpenPatrol());
    ASSERT_TRUE(OpenQuick());
    QuickPatrolPanel* quick = QuickScreen();
    EXPECT_EQ(CellsUnder(quick->trans_content.Get()), QuickPatrolPanel::Preview(minutes, rates));
    // The counts left are listed as free, ad, energy.
    EXPECT_EQ(CountsList(), (std::vector<int32_t>{1, 2, 2}));
    EXPECT_TRUE(quick->trans_Free->ActiveSelf());
    EXPECT_FALSE(quick->trans_viewFree->ActiveSelf());
    EXPECT_EQ(quick->text_getOfEnengyTime->Text(), "2");
    EXPECT_EQ(quick->needEnergy, price);

    // One quick patrol to take: the button to tap and the counts that must be left after it.
    struct Way {
        const char* name;
        const char* button;
        std::vector<int32_t> countsAfter;
    };
    // The order matters. The free and the ad way share one button, which turns to the ad only when
    // no free one is left, and the counts run on from {1, 2, 2} to {0, 2, 2}, {0, 1, 2} and {0, 1,
    // 1}.
    for (const Way& way :
         {Way{"free", kQuickGet, {0, 2, 2}}, Way{"ad", kQuickGet, {0, 1, 2}}, Way{"energy", kQuickEnergy, {0, 1, 1}}}) {
        SCOPED_TRACE(way.name);
        // A paid quick patrol closes both panels, so every round but the first opens them again.
        // The quick pointer is kept across these rounds; after the restart the panel is looked up
        // anew.
        if (!Shown(QuickScreen())) {
            ASSERT_TRUE(OpenPatrol());
            ASSERT_TRUE(OpenQuick());
        }
        EXPECT_EQ(quick->trans_viewFree->ActiveSelf(), std::string(way.name) != "free");
        const Held before = Held::Now();
        ASSERT_TRUE(eng::UiDriver::Tap(way.button));
        ASSERT_TRUE(Settle(1.0));
        // The pop-up is waited for instead of expected after a fixed time, since the ad way has
        // its ad to get through first.
        ASSERT_TRUE(RunUntilReal([] { return Shown(signmailtest::Rewards()); }, 20));
        ASSERT_TRUE(Settle(0.3));  // the energy sync after the energy way
        EXPECT_FALSE(Shown(QuickScreen()));
        EXPECT_FALSE(Shown(PatrolScreen()));
        EXPECT_EQ(PlayerData::Coin, before.coins + minutes * rates.GoldPerMin);
        // Only the energy way costs anything; the free and the ad way must leave the energy as it
        // was.
        EXPECT_EQ(PlayerData::Energy, before.energy - (std::string(way.name) == "energy" ? price : 0));
        EXPECT_EQ(CountsList(), way.countsAfter);
        EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
        PutAwayRewards();
    }
    const Held shown = Held::Now();

    Restart();
    PutAwayPopUps();
    EXPECT_EQ(Held::Now(), shown);
    ASSERT_TRUE(OpenPatrol());
    ASSERT_TRUE(OpenQuick());
    EXPECT_EQ(CountsList(), (std::vector<int32_t>{0, 1, 1}));
    EXPECT_EQ(QuickScreen()->text_getOfEnengyTime->Text(), "1");
    EXPECT_TRUE(QuickScreen()->trans_viewFree->ActiveSelf());
}

// Each way refused by the server: nothing paid or counted, the panel open, its button usable.
TEST_F(PatrolServer, RefusedQuickPatrolsChangeNothing) {
    Enter();
    FinishTutorial();
    EditServer([](PlayerProfile& p) { p.level = 4; });
    ASSERT_TRUE(OpenPatrol());
    ASSERT_TRUE(OpenQuick());
    server->Faults().Set("receiveQuickPatrolAward", signmailtest::Refused());
    // With one free patrol left, the first button takes the free way here. The ad way cannot be
    // reached until that one is used, so it follows after the loop.
    for (const char* button : {kQuickGet, kQuickEnergy}) {
        SCOPED_TRACE(button);
        const Held before = Held::Now();
        ASSERT_TRUE(eng::UiDriver::Tap(button));
        ASSERT_TRUE(Settle(1.0));
        EXPECT_EQ(Held::Now(), before);
        EXPECT_EQ(CountsList(), (std::vector<int32_t>{1, 2, 2}));
        EXPECT_TRUE(Shown(QuickScreen()));
        EXPECT_FALSE(Shown(signmailtest::Rewards()));
        EXPECT_TRUE(eng::UiDriver::Find(button)->GetComp<eng::Button>()->Interactable());
        EXPECT_FALSE(hub->LoadingPanel->Owner().ActiveSelf());
    }
    // The ad way: the free one used up first, then refused after the ad.
    server->Faults().Clear("receiveQuickPatrolAward");
    // This claim succeeds and closes both panels, which is why they are opened again before the
    // refusal is set for the ad's claim.
    ASSERT_TRUE(eng::UiDriver::Tap(kQuickGet));
    ASSERT_TRUE(Settle(1.0));
    PutAwayRewards();
    ASSERT_TRUE(OpenPatrol());
    ASSERT_TRUE(OpenQuick());
    server->Faults().Set("receiveQuickPatrolAward", signmailtest::Refused());
    const Held before = Held::Now();
    ASSERT_TRUE(eng::UiDriver::Tap(kQuickGet));
    ASSERT_TRUE(Settle(1.0));
    server->Faults().Clear("receiveQuickPatrolAward");
    EXPECT_EQ(Held::Now(), before);
    // The free one is spent, but the ad count stays at 2: an ad whose claim is refused is not
    // counted.
    EXPECT_EQ(CountsList(), (std::vector<int32_t>{0, 2, 2}));
    EXPECT_TRUE(Shown(QuickScreen()));
    EXPECT_TRUE(QuickScreen()->btn_get->Interactable());
}

// Nothing left to take free or by ad: greyed, and a tap sends nothing. Too
// little energy: greyed, and a tap shows tip 1019 and sends nothing.
TEST_F(PatrolServer, GreyedWaysSendNothing) {
    Enter();
    FinishTutorial();
    EditServer([](PlayerProfile& p) { p.level = 4; });
    ASSERT_TRUE(OpenPatrol());
    ASSERT_TRUE(OpenQuick());
    QuickPatrolPanel* quick = QuickScreen();
    // These counts and the energy below are changed directly on the client, not through
    // EditServer, to reach the used-up state without playing through it.
    QuickPatrol* counts = QuickPatrolPanel::Counts();
    ASSERT_TRUE(counts);
    counts->free = counts->watchAds = 0;
    // One below the price, the highest energy that must still be refused.
    PlayerData::Energy = quick->needEnergy - 1;
    // The greying is brought up to date by opening the panel, so it is closed and opened again to
    // take in the new counts and energy. The patrol panel behind it stays open, so OpenQuick is
    // enough.
    quick->ClosePanel();
    ASSERT_TRUE(OpenQuick());
    EXPECT_TRUE(Locked(quick->btn_get.Get()));
    EXPECT_TRUE(Locked(quick->btn_getOfEnengy.Get()));
    const Held before = Held::Now();
    eng::LogCapture log;
    ASSERT_TRUE(eng::UiDriver::Tap(kQuickGet));
    RunGame(0.3);
    EXPECT_TRUE(Shown(quick));
    // Greyed is a look only. The button still takes taps, so it is the tap's handler that has to
    // hold the request back.
    EXPECT_TRUE(quick->btn_get->Interactable());
    ASSERT_TRUE(eng::UiDriver::Tap(kQuickEnergy));
    RunGame(0.3);
    EXPECT_TRUE(hub->OtherTipShowing());
    EXPECT_EQ(hub->LastOtherTip(), MultilingualManager::GetValue(QuickPatrolPanel::kShortText));
    // Leaves time for a late request to appear in the log before the count of 0 is checked.
    ASSERT_TRUE(Settle(0.5));
    EXPECT_EQ(Sent(log, "receiveQuickPatrolAward"), 0);
    EXPECT_EQ(Held::Now(), before);
    EXPECT_EQ(CountsList(), (std::vector<int32_t>{0, 0, 2}));
    EXPECT_FALSE(Shown(signmailtest::Rewards()));
    EXPECT_TRUE(quick->btn_getOfEnengy->Interactable());
}
