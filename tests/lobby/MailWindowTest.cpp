// The mail list and its detail drawn in a real GL window over the lobby after
// a real start-up and read back: the welcome gift's row in the unread group
// with its open button and box, the detail with its claim button, and after
// the claim the row in the taken group with its done button. Skipped where no
// GL window opens (run under xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include "LobbyWindowFixture.h"
#include "SignMail43Fixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/OpenBoxPanel.h"

#include <gtest/gtest.h>

namespace {

using battletest::AtObject;
using battletest::MostlyShown;
using battletest::Near;
using signmailtest::Shown;

constexpr eng::Color kRowBG{0.2f, 0.24f, 0.34f, 1};

class MailWindow : public lobbywindow::LobbyWindow<signmailtest::SignMailChain> {
protected:
    static MailPanel* List() { return LobbyUIController::FieldComp<MailPanel>(&LobbyUIController::MailPanel); }
    static MailInfoPanel* Info() {
        return LobbyUIController::FieldComp<MailInfoPanel>(&LobbyUIController::MailInfoPanel);
    }
    static eng::Color Look(const eng::Button& b) { return MostlyShown(*b.Owner().GetComp<eng::Image>()->GetSprite()); }
};

TEST_F(MailWindow, TheGiftRowItsDetailAndTheTakenRow) {
    if (!window.IsOpen()) GTEST_SKIP();
    equipinfotest::EquipInfoChain::hub = hub;  // the chain's helpers read their own
    hub->CloseUnLockTip();
    hubtest::PutAwayUnlockTip(*hub);
    hub->LobbyView->Btn_Email->OnClickEvent().Invoke();
    ASSERT_TRUE(RunUntilReal([] { return Shown(List()); }, 20));
    ASSERT_TRUE(Settle(0.1));
    MailPanel& list = *List();
    MailItem& gift = *list.mailItems[0];
    battletest::WindowPicture p = Draw(40, "qm_mail_list.png");
    ASSERT_TRUE(gift.hasReward);
    EXPECT_EQ(gift.Owner().Parent(), list.UnRead.Get());
    EXPECT_FALSE(list.tex_Tip->Owner().ActiveSelf());
    EXPECT_TRUE(gift.btn_Claim->Owner().ActiveSelf());
    EXPECT_FALSE(gift.btn_Read->Owner().ActiveSelf());
    EXPECT_FALSE(gift.btn_Claimed->Owner().ActiveSelf());
    EXPECT_TRUE(gift.img_Box->Owner().ActiveSelf());
    EXPECT_FALSE(gift.tex_Info1->Text().empty());
    EXPECT_TRUE(Near(AtObject(p, gift.Owner(), {-0.47f, 0.42f}), kRowBG)) << "the row";
    EXPECT_TRUE(Near(AtObject(p, gift.btn_Claim->Owner(), {0.42f, 0.4f}), Look(*gift.btn_Claim))) << "open button";
    EXPECT_TRUE(Near(AtObject(p, gift.img_Box->Owner(), {0.3f, 0.3f}),
                     MostlyShown(*gift.img_Box->GetSprite())))
        << "the closed box";

    // The tap reads the gift and opens its detail with the claim button.
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/MailPanel/Body/Scroll/Content/UnRead/Mail0/btn_Claim"));
    ASSERT_TRUE(Settle(0.5));
    ASSERT_TRUE(Shown(Info()));
    battletest::WindowPicture detail = Draw(40, "qm_mail_detail.png");
    MailInfoPanel& info = *Info();
    EXPECT_TRUE(info.btn_Claim->Owner().ActiveSelf());
    EXPECT_TRUE(info.obj_Reward->ActiveSelf());
    EXPECT_FALSE(info.tex_Info->Text().empty());
    EXPECT_TRUE(Near(AtObject(detail, info.btn_Claim->Owner(), {0.42f, 0.4f}), Look(*info.btn_Claim)))
        << "claim button";
    const eng::SceneObject& frame = *info.Owner().Child(1);
    EXPECT_TRUE(Near(AtObject(detail, frame, {0.45f, -0.45f}), frame.GetComp<eng::Image>()->GetColor())) << "frame";

    // The claim: the detail closes and the row moves to the taken group.
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/MailInfoPanel/Body/btn_Claim"));
    ASSERT_TRUE(Settle(0.5));
    if (auto* box = LobbyUIController::FieldComp<OpenBoxPanel>(&LobbyUIController::OpenBoxPanel))
        box->Owner().SetActive(false);
    signmailtest::SignMailChain::PutAwayRewards();
    EXPECT_FALSE(Shown(Info()));
    MailItem& taken = *list.mailItems[0];
    battletest::WindowPicture after = Draw(40, "qm_mail_taken.png");
    EXPECT_EQ(taken.status, 2);
    EXPECT_EQ(taken.Owner().Parent(), list.Got.Get());
    EXPECT_TRUE(taken.btn_Claimed->Owner().ActiveSelf());
    EXPECT_FALSE(taken.btn_Claim->Owner().ActiveSelf());
    EXPECT_TRUE(Near(AtObject(after, taken.btn_Claimed->Owner(), {0.42f, 0.4f}), Look(*taken.btn_Claimed)))
        << "done button";
    EXPECT_FALSE(Near(AtObject(after, taken.btn_Claimed->Owner(), {0.42f, 0.4f}), Look(*gift.btn_Claim), 10))
        << "not the open look";
}

}  // namespace
