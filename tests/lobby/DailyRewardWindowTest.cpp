// The daily sign-in panel drawn in a real GL window over the lobby and read
// back: today's highlighted day, then after the claim its taken mark and
// mask, and the bar filled to the count within its ten. Skipped where no GL
// window opens (run under xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include "LobbyWindowFixture.h"
#include "SignMail43Fixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

#include <gtest/gtest.h>

namespace {

using battletest::AtObject;
using battletest::Near;
using battletest::WindowPicture;

class DailyRewardWindow : public lobbywindow::LobbyWindow<signmailtest::SignMailChain> {};

int Sum(std::array<int, 3> c) { return c[0] + c[1] + c[2]; }

TEST_F(DailyRewardWindow, TodayIsHighlightedThenShowsTaken) {
    if (!window.IsOpen()) GTEST_SKIP();
    equipinfotest::EquipInfoChain::hub = hub;  // the chain's helpers read their own
    hub->CloseUnLockTip();
    hubtest::PutAwayUnlockTip(*hub);
    ASSERT_TRUE(OpenDaily());
    DailyRewardPanel& panel = *signmailtest::Daily();
    const eng::SceneObject& day1 = *panel.DayRewardItems[0]->Owner().Child(0);
    const eng::SceneObject& day2 = *panel.DayRewardItems[1]->Owner().Child(0);
    const eng::Color visual = day2.GetComp<eng::Image>()->GetColor();
    const eng::Vec2 corner{0.42f, -0.45f};  // clear of the day's number and rewards
    WindowPicture before = Draw(30, "qm_signin_today.png");
    EXPECT_TRUE(Near(AtObject(before, *panel.Owner().Child(1), {0.45f, 0.45f}),
                     panel.Owner().Child(1)->GetComp<eng::Image>()->GetColor()))
        << "the panel's frame";
    EXPECT_TRUE(Near(AtObject(before, day2, corner), visual)) << "a later day, plain";
    EXPECT_FALSE(Near(AtObject(before, day1, corner), visual)) << "today's day, highlighted";

    ASSERT_TRUE(eng::UiDriver::Tap(DayPath(1)));
    ASSERT_TRUE(Settle(0.6));
    PutAwayRewards();
    WindowPicture after = Draw(30, "qm_signin_taken.png");
    const eng::Color mark = panel.DayRewardItems[0]->trans_tipGet->GetComp<eng::Image>()->GetColor();
    EXPECT_TRUE(Near(AtObject(after, *panel.DayRewardItems[0]->trans_tipGet, {0.35f, 0.35f}), mark)) << "taken mark";
    EXPECT_LT(Sum(AtObject(after, day1, corner)), Sum(AtObject(after, day2, corner))) << "the taken day is dimmed";
    // One sign-in: a tenth of the bar.
    const eng::Color fill = panel.img_bar->GetColor();
    EXPECT_TRUE(Near(AtObject(after, panel.img_bar->Owner(), {-0.47f, 0}), fill)) << "the filled start";
    EXPECT_FALSE(Near(AtObject(after, panel.img_bar->Owner(), {0.3f, 0}), fill)) << "the empty rest";
}

}  // namespace
