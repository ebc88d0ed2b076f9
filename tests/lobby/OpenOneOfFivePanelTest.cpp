// The tutorial's pick of one hero in five, in the real lobby against the
// local server: the opening show that input cuts short only after 0.75 s,
// the cards' selection look, the confirm that waits for the answer (and is
// free again after a refusal), the pick's reward pop-up, flag and analytics,
// a reply without a reward that still closes the pick, and the chain of
// tutorials after the first pick.
#include "Info38Fixture.h"

#include "engine/host/Attribution.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/OpenOneOfFivePanel.h"
#include "lobby/shell/RewardOnLobbyPanel.h"

#include <string>

namespace {

using info38test::InfoTest;

// Each test enters the lobby afresh and works on the panels that the hub holds. Taps go through
// the canvas by path, while the checks read the panel's fields directly.
class FivePickTest : public InfoTest {
protected:
    void SetUp() override {
        InfoTest::SetUp();
        hub = IntoTheLobby();
        ASSERT_NE(hub, nullptr);
        // A fatal failure here keeps the test body from running, so Pick() can follow both
        // pointers without a check of its own.
        ASSERT_TRUE(hub->OpenOneOfFivePanel && hub->OpenOneOfFivePanel->GetComp<OpenOneOfFivePanel>());
    }
    OpenOneOfFivePanel& Pick() { return *hub->OpenOneOfFivePanel->GetComp<OpenOneOfFivePanel>(); }
    RewardOnLobbyPanel& Popup() { return *hub->RewardOnLobbyPanel->GetComp<RewardOnLobbyPanel>(); }
    // Opens the pick and lets the show run to the choice layer.
    void OpenToTheChoice(int time = 1) {
        Pick().OpenPanel(time);
        // The show's full length plus 0.1 s, with no input on the way. The argument tells the
        // first pick from the second, which decides the flag, the analytics value and whether
        // tutorials follow.
        Frames(OpenOneOfFivePanel::kShowAfter + OpenOneOfFivePanel::kShowFor + 0.1f);
        ASSERT_TRUE(Pick().root2->ActiveSelf());
    }
    // i counts from 0 and the cards' names from 1: TapCard(2) taps Card3.
    bool TapCard(int i) {
        return eng::UiDriver::Tap("Canvas/OpenOneOfFivePanel/root2/rewards/Card" + std::to_string(i + 1) + "/bg");
    }
    // Size, outline, play button of card i.
    std::string LookOf(int i) {
        // One string holds the whole look, so a single comparison also catches an outline or play
        // button left on a card that lost the selection: "299x520 outline play" when selected,
        // "299x420" when not.
        const auto& card = Pick().allRewardItems.at(i);
        const eng::Vec2 size = card.ImageBg->Owner().GetComp<eng::RectNode>()->SizeDelta();
        return std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) +
               (card.TransOutLine->ActiveSelf() ? " outline" : "") +
               (card.Btn_Player->Owner().ActiveSelf() ? " play" : "");
    }
    // Press and release each get a frame of their own, so the panel can see both; done within one
    // frame, the press could pass unnoticed.
    static void Touch() {
        eng::Input::PressPointer({100, 100});
        eng::Loop::RunFrames(1);
        eng::Input::ReleasePointer({100, 100});
        eng::Loop::RunFrames(1);
    }
    // Counts the pairs that match within events of this name, so a result of 1 also says that the
    // event was not sent twice with this value.
    static int Events(const std::string& name, const std::string& key, const std::string& value) {
        int n = 0;
        for (const auto& e : eng::Attribution::Recorded())
            if (e.name == name)
                for (const auto& [k, v] : e.values) n += k == key && v == value;
        return n;
    }

    LobbyUIController* hub = nullptr;
};

TEST_F(FivePickTest, FiveCardsAndAShowThatInputCutsShortOnlyAfterThreeQuartersOfASecond) {
    Pick().OpenPanel(1);
    ASSERT_EQ(Pick().rewards.size(), 5u);
    ASSERT_EQ(Pick().allRewardItems.size(), 5u);
    // Card i carries rewardIds[i]; the later tests rely on this when they take a card's hero from
    // that list.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Pick().allRewardItems[i].rewardId, Pick().rewardIds[i]);
    EXPECT_TRUE(hub->HasPanelActive());
    EXPECT_TRUE(Pick().root1->ActiveSelf());
    EXPECT_FALSE(Pick().root2->ActiveSelf());
    EXPECT_TRUE(Pick().particleSystem->IsPlaying());

    // The first touch comes at 0.3 s, and the check after it at a little over 0.6 s, still below
    // the 0.75 s limit. A further 0.2 s passes the limit, and the second touch counts.
    Frames(0.3f);
    Touch();
    Frames(0.3f);
    EXPECT_TRUE(Pick().root1->ActiveSelf()) << "too early to cut";
    EXPECT_FALSE(Pick().root2->ActiveSelf());
    Frames(0.2f);
    // The limit has passed and the show still runs: the early touch was ignored, not kept for
    // later.
    EXPECT_TRUE(Pick().isCanShip);
    EXPECT_TRUE(Pick().show->ActiveSelf());
    Touch();
    EXPECT_FALSE(Pick().root1->ActiveSelf());
    EXPECT_TRUE(Pick().root2->ActiveSelf()) << "the choice at once";
    EXPECT_FALSE(Pick().isCanShip);
    // Cutting the show short does not cancel its timed end. That call still arrives and must leave
    // the choice layer as it is.
    Frames(OpenOneOfFivePanel::kShowFor);
    EXPECT_TRUE(Pick().root2->ActiveSelf()) << "the late call repeats it harmlessly";
}

TEST_F(FivePickTest, WithoutInputTheShowEndsAfterThreeSeconds) {
    Pick().OpenPanel(1);
    // Checked 0.1 s before the end and 0.1 s after it, so a show that is too short fails as well
    // as one that is too long.
    Frames(OpenOneOfFivePanel::kShowAfter + OpenOneOfFivePanel::kShowFor - 0.1f);
    EXPECT_TRUE(Pick().root1->ActiveSelf());
    Frames(0.2f);
    EXPECT_TRUE(Pick().root2->ActiveSelf());
}

TEST_F(FivePickTest, TheTappedCardGrowsAndTheConfirmSendsItsHero) {
    OpenToTheChoice();
    // Card 2 twice: still enlarged and the selection.
    ASSERT_TRUE(TapCard(1));
    // A second tap on the selected card must not switch it off, as a toggle would.
    ASSERT_TRUE(TapCard(1));
    EXPECT_EQ(LookOf(1), "299x520 outline play");
    EXPECT_EQ(Pick().NowSelect, 1);
    // The first card is the selection when the panel opens, so it has to shrink when another is
    // tapped.
    EXPECT_EQ(LookOf(0), "299x420");
    // Card 1, then card 3.
    ASSERT_TRUE(TapCard(0));
    ASSERT_TRUE(TapCard(2));
    EXPECT_EQ(LookOf(0), "299x420");
    EXPECT_EQ(LookOf(1), "299x420");
    EXPECT_EQ(LookOf(2), "299x520 outline play");
    // Kept in a copy, because closing the panel sets NowSelectId back to the first card before the
    // checks below run.
    const std::string hero = Pick().rewardIds[2];
    EXPECT_EQ(Pick().NowSelectId, hero);

    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/OpenOneOfFivePanel/root2/Btn_Confirm"));
    EXPECT_FALSE(Pick().Btn_Confirm->Interactable()) << "until the answer";
    // A second tap while the button is off. The single analytics event counted below shows that it
    // sent nothing more.
    eng::UiDriver::Tap("Canvas/OpenOneOfFivePanel/root2/Btn_Confirm");
    ASSERT_TRUE(RunUntilReal([&] { return !Shown("Canvas/OpenOneOfFivePanel"); }));
    const auto& reply = AccountManager::Instance()->NoviceGuideRewardData;
    ASSERT_TRUE(reply && reply->body && reply->body->reward && reply->body->reward->backpack);
    ASSERT_EQ(reply->body->reward->backpack->size(), 1u);
    EXPECT_EQ(reply->body->reward->backpack->at(0)->itemId, hero) << "the server granted card 3's hero";
    EXPECT_TRUE(Shown("Canvas/RewardOnLobbyPanel"));
    EXPECT_EQ(PlayerData::NoviceGuide["guide_1st5pick1"], 1);
    EXPECT_EQ(Events("5choose_box", "character_id", hero), 1);
    EXPECT_EQ(Events("5choose_box", "choose_times", "1"), 1);
    // Closed, the first card is the selection again.
    EXPECT_EQ(Pick().NowSelect, 0);
    EXPECT_EQ(Pick().NowSelectId, Pick().rewardIds[0]);
    EXPECT_EQ(LookOf(0), "299x520 outline play");
    EXPECT_EQ(LookOf(2), "299x420");
}

TEST_F(FivePickTest, ARefusedPickFreesTheConfirmAndChangesNothing) {
    OpenToTheChoice(2);
    // The fault holds for one request only: the first confirm is refused with code 1001, and the
    // second one below reaches the server's normal answer.
    server->Faults().Set("guideReward",
                         {.kind = RouteFault::Kind::Refuse, .code = 1001, .message = "No", .delayMs = 0, .times = 1});
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/OpenOneOfFivePanel/root2/Btn_Confirm"));
    ASSERT_TRUE(RunUntilReal([&] { return Pick().Btn_Confirm->Interactable(); }));
    EXPECT_TRUE(Shown("Canvas/OpenOneOfFivePanel"));
    EXPECT_FALSE(Shown("Canvas/RewardOnLobbyPanel"));
    // Flag and analytics wait for a granted pick, so a refused one can be repeated without being
    // counted twice.
    EXPECT_EQ(PlayerData::NoviceGuide["guide_2nd5pick1"], 0);
    EXPECT_EQ(EventCount("5choose_box"), 0);

    // Confirming without a tap sends the first card.
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/OpenOneOfFivePanel/root2/Btn_Confirm"));
    ASSERT_TRUE(RunUntilReal([&] { return !Shown("Canvas/OpenOneOfFivePanel"); }));
    EXPECT_EQ(PlayerData::NoviceGuide["guide_2nd5pick1"], 1);
    EXPECT_EQ(Events("5choose_box", "character_id", Pick().rewardIds[0]), 1);
    EXPECT_EQ(Events("5choose_box", "choose_times", "2"), 1);
    EXPECT_EQ(Popup().CloseCall, nullptr) << "the second pick chains nothing";
}

TEST_F(FivePickTest, AReplyWithoutARewardShowsAnEmptyPopUpAndRunsTheChain) {
    // Leaves the talent tutorial due, so the chain has something to log when the pop-up closes.
    PlayerData::NoviceGuide["guide_talent"] = 0;
    OpenToTheChoice();
    // Code 0 passes as a success but brings no reward body: the pick closes and sets its flag, and
    // the pop-up has to cope with nothing to show.
    server->Faults().Set("guideReward",
                         {.kind = RouteFault::Kind::Refuse, .code = 0, .message = "", .delayMs = 0, .times = 1});
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/OpenOneOfFivePanel/root2/Btn_Confirm"));
    ASSERT_TRUE(RunUntilReal([&] { return !Shown("Canvas/OpenOneOfFivePanel"); }));
    ASSERT_TRUE(Shown("Canvas/RewardOnLobbyPanel"));
    ASSERT_TRUE(RunUntilReal([&] { return Popup().Finish; }, 20));
    EXPECT_EQ(Popup().Root->ChildCount(), 0) << "nothing to show";
    EXPECT_EQ(PlayerData::NoviceGuide["guide_1st5pick1"], 1);
    // Starts after the pop-up has finished, so the line it finds was written by the close and not
    // earlier.
    eng::LogCapture log;
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/RewardOnLobbyPanel/Btn_close"));
    EXPECT_TRUE(log.Contains("five pick: the talent unlock tip follows")) << "the chain ran on close";
}

TEST_F(FivePickTest, AfterTheFirstPickTheHeroTutorialStartsWhenShopAndEquipmentAreDone) {
    // Two separate rules: the tip follows when talent is 0, the hero step when shop and equipment
    // are 1 and character is 0. The first row meets both, the last only the tip, because its
    // heroes are done.
    const struct {
        const char* what;
        int talent, shop, equipment, character;
        bool talentTip, heroStep;
    } cases[] = {{"talent 0, shop and gear done", 0, 1, 1, 0, true, true},
                 {"all done but heroes, talent done", 1, 1, 1, 0, false, true},
                 {"shop not done", 1, 0, 1, 0, false, false},
                 {"heroes done already", 0, 1, 1, 1, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This stored value is what the hero step is read from below, and an earlier case may have
        // left it at 1.
        eng::Prefs::SetInt("guide_character", 0);
        PlayerData::NoviceGuide["guide_talent"] = c.talent;
        PlayerData::NoviceGuide["guide_shop"] = c.shop;
        PlayerData::NoviceGuide["guide_equipment"] = c.equipment;
        PlayerData::NoviceGuide["guide_character"] = c.character;
        PlayerData::NoviceGuide["guide_patrol"] = 0;
        // Cleared so that each case makes its first pick anew; only that pick has a chain.
        PlayerData::NoviceGuide["guide_1st5pick1"] = 0;
        // Set again in each case, since one request uses it up.
        server->Faults().Set("guideReward",
                             {.kind = RouteFault::Kind::Refuse, .code = 0, .message = "", .delayMs = 0, .times = 1});
        OpenToTheChoice();
        ASSERT_TRUE(eng::UiDriver::Tap("Canvas/OpenOneOfFivePanel/root2/Btn_Confirm"));
        ASSERT_TRUE(RunUntilReal([&] { return !Shown("Canvas/OpenOneOfFivePanel"); }));
        ASSERT_TRUE(RunUntilReal([&] { return Popup().Finish; }, 20));
        eng::LogCapture log;
        ASSERT_TRUE(eng::UiDriver::Tap("Canvas/RewardOnLobbyPanel/Btn_close"));
        EXPECT_EQ(log.Contains("five pick: the talent unlock tip follows"), c.talentTip);
        // Two stores share this name: the local preference is written when the step starts, while
        // the flag in NoviceGuide keeps the value the case gave it.
        EXPECT_EQ(eng::Prefs::GetInt("guide_character", 0), c.heroStep ? 1 : 0);
        EXPECT_EQ(PlayerData::NoviceGuide["guide_character"], c.character) << "the flag itself waits for the server";
        Frames(0.5f);
        // An unlock tip the chain opened covers the lobby until tapped; the
        // next case's taps must reach the reward popup.
        hubtest::PutAwayUnlockTip(*hub);
    }
}

}  // namespace
