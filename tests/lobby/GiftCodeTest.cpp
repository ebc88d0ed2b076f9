// The gift-code panel against the in-process local server, typed and tapped by
// path: what is not sent, a refused code, an accepted one. After each, a fresh
// login shows the wallet the screen showed.
#include "Shop41Fixture.h"

#include "core/services/MultilingualManager.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shop/RewardExChangePanel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using shoptest::ShopServerTest;
using shoptest::Wallet;

// Starts with the object name SetUp gives the panel under the lobby's canvas, so renaming it there
// breaks both lookups.
constexpr const char* kField = "Canvas/RewardExChangePanel/Body/inp_Code";
constexpr const char* kClaim = "Canvas/RewardExChangePanel/Body/btn_Claim";

class GiftCode : public ShopServerTest {
protected:
    void SetUp() override {
        ShopServerTest::SetUp();
        // The base SetUp has to run first, because the panel is built under the canvas of the
        // lobby it provides.
        panel = RewardExChangePanel::Build(eng::RectNode::Create("RewardExChangePanel", lobby->canvas.Get())->Owner());
        lobby->RewardExChangePanel = &panel->Owner();
    }
    // Opens the panel, types `code` and presses redeem; waits for the answer.
    void Redeem(const std::string& code) {
        panel->OpenPanel();
        Settle(0.4);
        // A failed ASSERT here returns from Redeem only; the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(eng::UiDriver::Type(kField, code));
        ASSERT_TRUE(eng::UiDriver::Tap(kClaim));
        // An idle client with no loading panel already meets the wait below, so the tap gets time
        // to take effect first.
        Settle(0.3);
        ASSERT_TRUE(RunUntilReal([this] { return Idle() && !lobby->LoadingPanel->Owner().ActiveSelf(); }));
        Settle(0.2);
    }
    bool Popped() const { return lobby->RewardOnLobbyPanel->ActiveSelf(); }

    RewardExChangePanel* panel = nullptr;
};

TEST(GiftCodeText, TrimmedAndBounded) {
    const std::string longest(RewardExChangePanel::kMaxCodeLength, 'A');
    const struct {
        // Trimming comes before the length check: the longest code with a space on each side is
        // still sent whole. One letter too many gives an empty string, not a shortened code.
        std::string typed, sent;
    } cases[] = {
        {"WELCOME", "WELCOME"}, {"  welcome \t", "welcome"}, {"", ""},           {"   ", ""},
        {longest, longest},     {longest + "A", ""},         {" " + longest + " ", longest},
    };
    for (const auto& c : cases) EXPECT_EQ(RewardExChangePanel::CodeToSend(c.typed), c.sent) << "[" << c.typed << "]";
}

TEST_F(GiftCode, AnEmptyOrOverLongCodeIsNotSent) {
    SetWallet({100, 10, 10});
    // The 65 letters stand for an over-long code only while kMaxCodeLength is below 65.
    for (const std::string& typed : {std::string(), std::string("   "), std::string(65, 'W')}) {
        SCOPED_TRACE("[" + typed + "]");
        lobby->SystemLockTip->SetActive(false);
        // A trap for a request that should not happen: if one went out, this refusal would answer
        // it and LastRefusal would no longer be empty.
        server->Faults().Set("receivedRewardByCode",
                             {.kind = RouteFault::Kind::Refuse, .code = 9, .message = "sent", .delayMs = 0, .times = 1});
        Redeem(typed);
        EXPECT_EQ(lobby->LastOtherTip(), MultilingualManager::GetValue(1157));
        EXPECT_EQ(AccountManager::Instance()->LastRefusal, "") << "nothing reached the server";
        EXPECT_TRUE(panel->Owner().ActiveSelf());
        EXPECT_EQ(panel->inp_Code->Text(), typed);
        EXPECT_TRUE(Usable(panel->btn_Claim));
        EXPECT_FALSE(Popped());
        // Nothing used up the armed refusal, so it is removed before the login below and the next
        // pass.
        server->Faults().Clear("receivedRewardByCode");
    }
    EXPECT_EQ(FreshLogin(), (Wallet{100, 10, 10}));
}

TEST_F(GiftCode, ARefusedCodeKeepsThePanelAndItsText) {
    SetWallet({100, 10, 10});
    struct Case {
        const char* name;
        std::string code;
        bool otherRefusal;  // a refusal other than the unknown code's 44587
    };
    for (const Case& c : {Case{"unknown code", "NOPE", false}, Case{"server trouble", "WELCOME", true}}) {
        SCOPED_TRACE(c.name);
        // NOPE is refused by the server itself. WELCOME is a code it accepts, so that case needs
        // an injected refusal, good for one request.
        if (c.otherRefusal)
            server->Faults().Set("receivedRewardByCode", {.kind = RouteFault::Kind::Refuse, .code = 7,
                                                          .message = "Try later", .delayMs = 0, .times = 1});
        Redeem(c.code);
        EXPECT_TRUE(panel->Owner().ActiveSelf());
        EXPECT_EQ(panel->inp_Code->Text(), c.code);
        EXPECT_TRUE(Usable(panel->btn_Claim));
        EXPECT_FALSE(Popped());
        if (!c.otherRefusal) EXPECT_EQ(lobby->LastOtherTip(), MultilingualManager::GetValue(1157));
        EXPECT_EQ(Shown(), (Wallet{100, 10, 10}));
        EXPECT_EQ(FreshLogin(), (Wallet{100, 10, 10}));
    }
}

TEST_F(GiftCode, AnAcceptedCodeGivesItsRewardOnceAndReopeningClearsTheField) {
    SetWallet({100, 10, 10});
    // CodeToSend trims but keeps the case, so the server is sent "welcome" and takes it as the
    // same code as WELCOME. The reward is 1000 on the first amount: 100 + 1000 = 1100.
    Redeem("  welcome ");
    EXPECT_EQ(Shown(), (Wallet{1100, 10, 10}));
    EXPECT_EQ(FreshLogin(), (Wallet{1100, 10, 10}));
    ASSERT_TRUE(Popped());
    EXPECT_FALSE(Usable(panel->btn_Claim)) << "enabled when the pop-up closes";
    // The second Redeem taps the same button, which stays disabled until this pop-up is closed.
    // Closing it also makes the later Popped check tell something about the second try.
    lobby->RewardOnLobbyPanel->GetComp<RewardOnLobbyPanel>()->ClosePanel();
    Settle(0.5);
    EXPECT_TRUE(Usable(panel->btn_Claim));

    // The same code again is refused and gives nothing.
    Redeem("WELCOME");
    EXPECT_FALSE(Popped());
    EXPECT_EQ(lobby->LastOtherTip(), MultilingualManager::GetValue(1157));
    EXPECT_EQ(FreshLogin(), (Wallet{1100, 10, 10}));

    // The field still holds the refused WELCOME here, so the empty text below comes from closing
    // and reopening.
    panel->OnClickBtnClose();
    panel->OpenPanel();
    EXPECT_EQ(panel->inp_Code->Text(), "");
}

}  // namespace
