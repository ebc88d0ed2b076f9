// The pop-up packs against the in-process local server: which packs the lobby
// starts (energy 4 but not 5, the hero pack once at level 5, the gear pack
// after a level replayed three times), the queue of packs started together,
// the pack row and the time left; and, tapped by path, a pack popped up on the
// way back from a battle and bought through the order road: delivered with
// "1" (caches replaced, reward pop-up, the buy button off, the same after a
// fresh login), nothing changed with "0" or "2".
#include "PopUp42Fixture.h"

#include "core/services/MultilingualManager.h"
#include "core/tables/Template/static_product_data.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using popuptest::kDayMs;
using popuptest::PopUpServer;

constexpr const char* kBuy = "Canvas/PopUpGiftBagPanel/Body/btn_Buy";
constexpr const char* kClose = "Canvas/PopUpGiftBagPanel/Body/btn_Close";
// Milliseconds, the unit of the clocks and of the packs' end times. GetLestTime answers in
// seconds, so a pack started just now is expected to have 7200000 / 1000 = 7200 left.
constexpr int64_t kTwoHours = 2 * 3600 * 1000;

// Returns a copy of the lobby's list of pack buttons, so it has to be called again after a change.
// An entry is the pack type minus 1: energy is 0, hero 1 and gear 2. The lobby must exist first.
std::vector<int> Buttons() { return LobbyUIController::Instance()->LobbyView->PopUpGiftBagBtnIndex; }

// The cases share one lobby, so each sets again what the decision reads or the case before it
// changed: clock, packs, energy, levels, replay counter, device flag and button list. In "all
// three", energy 0 is below 5, level 5 is selected with RoleGift 0, and level 2 has 7 replays, so
// types 2, 1 and 3 start in that order.
TEST_F(PopUpServer, TheLobbyStartsThePacksItsSituationCallsForInTheOrderHeroEnergyGear) {
    ASSERT_NE(Home(), nullptr);
    struct Case {
        const char* name;
        int energy;
        int selected;
        int replays;  // the counter of level 2, below the highest playable level 5
        int roleGift;
        std::vector<int> started;  // OpenCount: the starts confirmed, in order
    };
    // The pairs sit on both sides of a limit: energy 4 starts the pack and 5 does not, three
    // replays start the gear pack and two do not.
    const Case cases[] = {
        {"energy 4", 4, 1, 0, 0, {1}},
        {"energy 5", 5, 1, 0, 0, {}},
        {"energy and gear", 4, 1, 3, 0, {1, 3}},
        {"gear after three replays", 10, 1, 3, 0, {3}},
        {"two replays are not enough", 10, 1, 2, 0, {}},
        {"hero at level 5", 10, 5, 0, 0, {2}},
        {"hero once per device", 10, 5, 0, 1, {}},
        {"all three", 0, 5, 7, 0, {2, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new day: every pack is on offer and not started again.
        Later(kDayMs);
        ASSERT_TRUE(FetchPacks());
        PlayerData::LockLevelCount = 5;
        PlayerData::Energy = c.energy;
        PlayerData::NowSelectLevel = c.selected;
        // Written for each case because a decision that finds three or more replays sets the
        // counter back to 0.
        eng::Prefs::SetInt("LevelCount2", c.replays);
        // The hero start stores 1 here, so without this write the hero case would shut the pack
        // out of "all three".
        eng::Prefs::SetInt("RoleGift", c.roleGift);
        // Emptied so that the counts below see just the buttons added by this case's starts.
        LobbyUIController::Instance()->LobbyView->PopUpGiftBagBtnIndex.clear();
        DecideAndWait();
        EXPECT_EQ(Panel()->OpenCount, c.started);
        // Each start confirmed: its end is two hours on, and its lobby button shows.
        const std::vector<int> buttons = Buttons();
        for (int type = 1; type <= 3; ++type) {
            const bool started = std::count(c.started.begin(), c.started.end(), type) == 1;
            // The clocks stand still between the start and this read, so the time left is exactly
            // 7200 and needs no tolerance. A pack that was not started has no end and gives
            // kNoEnd.
            EXPECT_EQ(PopUpGiftBagPanel::GetLestTime(type), started ? kTwoHours / 1000 : PopUpGiftBagPanel::kNoEnd)
                << "pack " << type;
            EXPECT_EQ(std::count(buttons.begin(), buttons.end(), type - 1), started ? 1 : 0) << "pack " << type;
        }
        EXPECT_EQ(PanelShown(), !c.started.empty());
        if (!c.started.empty()) EXPECT_EQ(Panel()->type, c.started.front()) << "the first confirmed shows";
        if (c.selected == 5 && c.roleGift == 0) EXPECT_EQ(eng::Prefs::GetInt("RoleGift", 0), 1);
        // The queue: the others one after another as each is closed.
        for (std::size_t next = 1; next < c.started.size(); ++next) {
            // The front pack is already on screen, so the loop begins at index 1. With {2, 1, 3}
            // the first close brings up type 1 and the second brings up type 3; the close after
            // the loop leaves nothing shown.
            Panel()->OnClickBtnClose();
            Settle(0.2);
            EXPECT_TRUE(PanelShown());
            EXPECT_EQ(Panel()->type, c.started[next]);
        }
        if (PanelShown()) Panel()->OnClickBtnClose();
        EXPECT_FALSE(PanelShown()) << "nothing left in the queue";
    }
}

// The scan goes up from the low levels and stops at the first counter of three or more. Level 2
// with 3 replays is set back to 0, while level 4 keeps its 5 although it has passed the limit too.
// Energy stays at the 10 from SetUp, so the energy pack does not mix in.
TEST_F(PopUpServer, OnlyTheFirstLevelReplayedThreeTimesIsResetEvenWithoutAGearPackOnOffer) {
    ASSERT_NE(Home(), nullptr);
    PlayerData::LockLevelCount = 6;
    struct Case {
        const char* name;
        int gearState;
        int64_t gearEnd;
        int level2After, level4After;
        std::vector<int> started;
    };
    // The reset does not depend on the offer: with gearState 0 level 2 still drops to 0 though no
    // pack starts. An end other than 0 stops the counters from being read at all, so level 2 keeps
    // its 3.
    const Case cases[] = {
        {"on offer", 1, 0, 0, 5, {3}},
        {"not on offer", 0, 0, 0, 5, {}},
        {"already running: not read", 1, popuptest::kNow + 1000, 3, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Later(kDayMs);
        ASSERT_TRUE(FetchPacks());
        // These edits touch the client's cache and not the server, and they must follow
        // FetchPacks, which would write the server's state over them.
        Cached().gearGiftPack = c.gearState;
        Cached().gearLimitTime = c.gearEnd;
        eng::Prefs::SetInt("LevelCount2", 3);
        eng::Prefs::SetInt("LevelCount4", 5);
        eng::Prefs::SetInt("LevelCount6", 9);  // the highest playable level is not counted
        DecideAndWait();
        EXPECT_EQ(eng::Prefs::GetInt("LevelCount2", -1), c.level2After);
        EXPECT_EQ(eng::Prefs::GetInt("LevelCount4", -1), c.level4After);
        EXPECT_EQ(eng::Prefs::GetInt("LevelCount6", -1), 9);
        EXPECT_EQ(Panel()->OpenCount, c.started);
        // A panel left open would carry over into the next case.
        if (PanelShown()) Panel()->OnClickBtnClose();
    }
}

TEST_F(PopUpServer, TheGearRowIsTheFirstWhoseIndexTimesTenPlusTenIsAboveTheHighestLevel) {
    // Gear rows 401..405 have Index 0..4; the energy and hero packs one row each.
    struct Case {
        int type, level, row;
    };
    // A row is taken when Index * 10 + 10 is greater than the level. Level 9 gives 10 > 9, row
    // 401; level 10 fails 10 > 10 and takes 20 > 10, row 402; level 49 takes 50 > 49, row 405. At
    // level 50 no gear row is left and the answer is 0, as it is for the unknown type 4.
    const Case cases[] = {{3, 1, 401}, {3, 9, 401}, {3, 10, 402}, {3, 15, 402}, {3, 49, 405},
                          {3, 50, 0},  {1, 50, 24}, {2, 1, 400},  {4, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PopUpGiftBagPanel::PackRow(c.type, c.level), c.row) << "type " << c.type << " level " << c.level;

    // Opened at level 15 the panel sells row 402, and shows its price and rebate.
    ASSERT_NE(Home(), nullptr);
    PlayerData::LockLevelCount = 15;
    // Gives the pack 60 seconds to run in the cache alone, so the panel can be opened directly
    // without a start on the server.
    Cached().gearLimitTime = now + 60000;
    ASSERT_TRUE(Panel()->OpenPanel(3));
    Settle(0.2);
    EXPECT_EQ(Panel()->orderId, 402);
    EXPECT_EQ(Panel()->tex_GiftName->Text(), MultilingualManager::GetValue(1171));
    EXPECT_EQ(Panel()->tex_Price->Text(), MultilingualManager::GetValue(1134) + "34");
    EXPECT_EQ(Panel()->tex_Value->Text(), "60" + MultilingualManager::GetValue(818));
    EXPECT_FALSE(Panel()->trans_Rewards->Children().empty());
    Panel()->OnClickBtnClose();
    EXPECT_TRUE(Panel()->trans_Rewards->Children().empty()) << "the cells go with the close";

    // No row for the level: nothing to sell, the buy button stays off.
    PlayerData::LockLevelCount = 50;
    // A missing row does not stop the panel from opening. OpenPanel still returns true, and it is
    // orderId 0 together with the disabled button that keeps a purchase from beginning.
    ASSERT_TRUE(Panel()->OpenPanel(3));
    Settle(0.2);
    EXPECT_EQ(Panel()->orderId, 0);
    EXPECT_FALSE(Panel()->btn_Buy->Interactable());
    Panel()->OnClickBtnClose();
}

TEST_F(PopUpServer, ARefusedStartOpensNothingForItsPackAndTheNextStartStillGoes) {
    ASSERT_NE(Home(), nullptr);
    PlayerData::LockLevelCount = 5;
    PlayerData::Energy = 0;
    // Four replays of level 3, below the highest playable level 5, call for the gear pack, and
    // energy 0 calls for the energy pack, so two starts are queued.
    eng::Prefs::SetInt("LevelCount3", 4);
    // The fault answers one request and is then used up. Starts go out one after the other with
    // energy before gear, so the energy start meets the refusal and the gear start gets through.
    server->Faults().Set("giftPackPopup", {.kind = RouteFault::Kind::Refuse, .code = 7, .message = "Later",
                                           .delayMs = 0, .times = 1});
    DecideAndWait();
    EXPECT_EQ(Panel()->OpenCount, std::vector<int>{3}) << "energy refused, gear started";
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Panel()->type, 3);
    EXPECT_EQ(PopUpGiftBagPanel::GetLestTime(1), PopUpGiftBagPanel::kNoEnd);
    // The loading overlay must not stay up after the refusal, or it would cover the lobby.
    EXPECT_FALSE(LobbyUIController::Instance()->LoadingPanel->Owner().ActiveSelf());
    Panel()->OnClickBtnClose();
}

TEST_F(PopUpServer, TimeLeftIs999999WithoutAnEndAndTheLeastOfTheThree) {
    EXPECT_EQ(PopUpGiftBagPanel::GetLestTime(1), 999999);
    EXPECT_EQ(PopUpGiftBagPanel::GetLestTime(), 999999);
    // The ends lie 90 and 3600 seconds ahead, and the energy pack has none. Type 0, like the call
    // without an argument, gives the least of the three, here 90.
    Cached().characterLimitTime = now + 90 * 1000;
    Cached().gearLimitTime = now + 3600 * 1000;
    EXPECT_EQ(PopUpGiftBagPanel::GetLestTime(2), 90);
    EXPECT_EQ(PopUpGiftBagPanel::GetLestTime(3), 3600);
    EXPECT_EQ(PopUpGiftBagPanel::GetLestTime(1), 999999);
    EXPECT_EQ(PopUpGiftBagPanel::GetLestTime(0), 90);
    EXPECT_EQ(PopUpGiftBagPanel::GetLestTime(7), 999999) << "an unknown type";
    Cached().characterLimitTime = now - 5000;
    // A passed end is not cut off at 0: 5000 ms ago gives -5. Callers have to treat zero and
    // negative values alike as run out.
    EXPECT_EQ(PopUpGiftBagPanel::GetLestTime(2), -5);
}

TEST_F(PopUpServer, TheCountDownClosesAtZeroAndAPackWithNoTimeLeftNeverOpens) {
    ASSERT_NE(Home(), nullptr);
    // Both sides of "no time left": an end exactly now and one three seconds ago. OpenPanel
    // reports the refusal by returning false, and the frames run afterwards show that nothing
    // opens late.
    for (int64_t left : {int64_t(0), int64_t(-3000)}) {
        SCOPED_TRACE(left);
        Cached().energyLimitTime = now + left;
        EXPECT_FALSE(Panel()->OpenPanel(1));
        RunSeconds(0.3);
        EXPECT_FALSE(PanelShown());
    }
    Cached().energyLimitTime = now + 2000;
    ASSERT_TRUE(Panel()->OpenPanel(1));
    RunSeconds(0.2);
    ASSERT_TRUE(PanelShown());
    {
        const std::string shown = Panel()->tex_Time->Text(), text = MultilingualManager::GetValue(1185);
        // The text holds a {0} where the time goes. The label has to begin with what stands before
        // the mark, and the mark itself has to be gone.
        EXPECT_EQ(shown.rfind(text.substr(0, text.find("{0}")), 0), 0u) << shown;
        EXPECT_EQ(shown.find("{0}"), std::string::npos) << shown;
    }
    RunSeconds(1.0);
    EXPECT_TRUE(PanelShown());
    // The fixture's clock does not move here, so the end in the cache is still 2000 ms ahead. The
    // panel counts its own time down as frames run: 2 at the open, 1 after about 1.2 seconds, and
    // 0 with the close after about 2.2.
    EXPECT_FLOAT_EQ(Panel()->time, 1);
    RunSeconds(1.0);
    EXPECT_FALSE(PanelShown()) << "closed as its time reached 0";
    EXPECT_FALSE(Panel()->PanelisOpen);
    const float at = Panel()->time;
    RunSeconds(2.0);
    // A count that went on after the close would have lost about 2 in this stretch.
    EXPECT_FLOAT_EQ(Panel()->time, at) << "no tick after the close";
}

TEST_F(PopUpServer, APanelWaitsForARunningTutorialStep) {
    ASSERT_NE(Home(), nullptr);
    Cached().energyLimitTime = now + 60000;
    // The tutorial mask up: the hub's poll says a step runs.
    eng::SceneObject* mask = LobbyUIController::Instance()->canvas->ChildByName("GuideMask");
    ASSERT_NE(mask, nullptr);
    mask->SetActive(true);
    // GameGuide follows the mask through a poll, so the frames have to run before the flag can be
    // relied on.
    RunSeconds(0.5);
    ASSERT_TRUE(LobbyUIController::Instance()->GameGuide);
    // OpenPanel returns true for a panel that is accepted but held back. Its return value
    // therefore does not say that the panel is on screen.
    ASSERT_TRUE(Panel()->OpenPanel(1));
    RunSeconds(1.0);
    EXPECT_FALSE(PanelShown());
    mask->SetActive(false);
    RunSeconds(0.6);
    EXPECT_TRUE(PanelShown());
    RunSeconds(0.4);
    EXPECT_NEAR(Panel()->Owner().Child(1)->GetTransform().LocalScale().x, 0.89f, 0.01f) << "opened to 0.89";
    Panel()->OnClickBtnClose();

    // A pack that runs out while the step runs does not open after it.
    mask->SetActive(true);
    RunSeconds(0.5);
    ASSERT_TRUE(Panel()->OpenPanel(1));
    // The end was set 60000 ms ahead, so 61000 puts it one second in the past while the panel is
    // still waiting. The time left has to be looked at again when the step ends, not just at the
    // call.
    Later(61000);
    mask->SetActive(false);
    RunSeconds(1.0);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Panel()->PanelisOpen);
}

// --- bought, tapped by path -------------------------------------------------------------------

class PopUpBuy : public PopUpServer {
protected:
    // Back from a third replay of level 2: the gear pack pops up.
    void PopUpGear() {
        // Level 5 selects row 401, as 10 > 5. AfterBattle has to come before Home(), because
        // entering the lobby raises the counter of level 2 from 2 to 3 and then decides. ASSERT
        // macros need a void function, which is why this helper returns nothing.
        PlayerData::LockLevelCount = 5;
        eng::Prefs::SetInt("LevelCount2", 2);
        AfterBattle(2);
        ASSERT_NE(Home(), nullptr);
        ASSERT_TRUE(RunUntilReal([] { return PanelShown() && Idle(); }));
        Settle(0.5);
        ASSERT_EQ(Panel()->type, 3);
        ASSERT_EQ(Panel()->orderId, 401);
        ASSERT_EQ(Buttons(), std::vector<int>{2});
    }
    void TapBuy() {
        // Set pay.result before calling this. The first Settle lets the order's requests begin;
        // without it Idle could already hold before anything was sent. The last one gives the
        // panel time to take in the answer.
        ASSERT_TRUE(eng::UiDriver::Tap(kBuy));
        Settle(0.5);
        ASSERT_TRUE(RunUntilReal([] { return Idle(); }));
        Settle(0.5);
    }
    int FreshLoginGems() {
        // Logs in again to read the gems the server holds, then puts the former login data back,
        // so that the checks on the client's cache still see what the purchase left there. EXPECT
        // is used because a function that returns a value cannot use ASSERT.
        const auto login = AccountManager::Instance()->LoginData;
        bool done = false;
        AccountManager::Instance()->Init([&done] { done = true; });
        EXPECT_TRUE(RunUntilReal([&done] { return done; }));
        const int gems = AccountManager::Instance()->LoginData->body->wallet->curDiamond;
        AccountManager::Instance()->LoginData = login;
        return gems;
    }
    static LobbyUIController* Hub() { return LobbyUIController::Instance(); }
};

TEST_F(PopUpBuy, APaidPackIsDeliveredItsCachesReplacedAndItsBuyButtonTurnedOff) {
    PopUpGear();
    const int gems = PlayerData::Gem;
    // Client and server gems are noted separately, so the 20 can be proved on both sides and a
    // change made just in the client's cache would show.
    const int serverGems = FreshLoginGems();
    eng::Settings::Set("pay.result", "1");
    TapBuy();
    // Row 401's reward 301: 20 gems and an equipment.
    EXPECT_EQ(PlayerData::Gem, gems + 20);
    EXPECT_TRUE(Hub()->RewardOnLobbyPanel->ActiveSelf()) << "the reward pop-up";
    EXPECT_TRUE(PanelShown()) << "the panel stays open";
    EXPECT_FALSE(Panel()->btn_Buy->Interactable()) << "bought: no second buy";
    EXPECT_FALSE(Hub()->LoadingPanel->Owner().ActiveSelf());
    EXPECT_TRUE(Buttons().empty()) << "its lobby button goes";
    EXPECT_EQ(Cached().gearGiftPack, 0) << "the delivery's pack state replaced the cache";
    EXPECT_EQ(Cached().gearLimitTime, 0);
    EXPECT_EQ(AccountManager::Instance()->LoginData->body->user->firstRecharge, 1);
    const auto& delivered = AccountManager::Instance()->OrderUpdatedData;
    ASSERT_TRUE(delivered && delivered->body && delivered->body->reward);
    EXPECT_EQ(delivered->body->reward->diamond, 20);

    // A fresh login and data request say the same.
    EXPECT_EQ(FreshLoginGems(), serverGems + 20);
    ASSERT_TRUE(FetchPacks());
    EXPECT_EQ(Cached().gearGiftPack, 0);
    EXPECT_EQ(PopUpGiftBagPanel::GetLestTime(3), PopUpGiftBagPanel::kNoEnd);
    // The list is emptied and built again from the fetched state, which shows that the button is
    // gone because of the pack's state and not merely because the purchase removed it.
    Hub()->LobbyView->PopUpGiftBagBtnIndex.clear();
    PopUpGiftBagPanel::AddBtnIndex();
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(PopUpBuy, AFailedOrCancelledPaymentChangesNothingAndLeavesThePanelUsable) {
    PopUpGear();
    const int serverGems = FreshLoginGems();
    // Kept to show that a payment that did not go through neither ends the pack nor gives it more
    // time.
    const int64_t end = Cached().gearLimitTime;
    for (const char* result : {"0", "2"}) {
        SCOPED_TRACE(result);
        const int gems = PlayerData::Gem;
        eng::Settings::Set("pay.result", result);
        TapBuy();
        EXPECT_EQ(PlayerData::Gem, gems);
        EXPECT_FALSE(Hub()->RewardOnLobbyPanel->ActiveSelf());
        EXPECT_TRUE(PanelShown());
        EXPECT_TRUE(Panel()->btn_Buy->Interactable());
        EXPECT_FALSE(Hub()->LoadingPanel->Owner().ActiveSelf());
        EXPECT_EQ(Buttons(), std::vector<int>{2});
        EXPECT_EQ(Cached().gearGiftPack, 1);
        EXPECT_EQ(Cached().gearLimitTime, end);
        EXPECT_EQ(FreshLoginGems(), serverGems) << "nothing delivered";
    }
    // Still usable: a paid try goes through.
    eng::Settings::Set("pay.result", "1");
    TapBuy();
    // Measured from before the loop: the three tries together add 20, so neither of the first two
    // was delivered late.
    EXPECT_EQ(FreshLoginGems(), serverGems + 20);
    EXPECT_FALSE(Panel()->btn_Buy->Interactable());
    ASSERT_TRUE(eng::UiDriver::Tap(kClose) || !PanelShown());
}

TEST_F(PopUpBuy, ARefusedOrderIdLeavesTheBuyButtonAndTheLobbyUsable) {
    PopUpGear();
    // Set after the pack has popped up, and for one request. With pay.result at "1" the payment
    // itself would go through, so the refused order id is what keeps the gems and the pack
    // unchanged.
    server->Faults().Set("getOrderId", {.kind = RouteFault::Kind::Refuse, .code = 7, .message = "Try later",
                                        .delayMs = 0, .times = 1});
    eng::Settings::Set("pay.result", "1");
    const int serverGems = FreshLoginGems();
    TapBuy();
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Panel()->btn_Buy->Interactable());
    EXPECT_FALSE(Hub()->LoadingPanel->Owner().ActiveSelf());
    EXPECT_EQ(Cached().gearGiftPack, 1);
    EXPECT_EQ(FreshLoginGems(), serverGems);
}

}  // namespace
