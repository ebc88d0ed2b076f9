// The seven-day task panel drawn in a real GL window over the lobby after a
// real start-up and read back: today's tab grown and coloured as selected,
// the later days greyed, the page's veil faded off its claimable row, the
// final box's hero card; then a task claimed by a tap: its row moves to the
// claimed section, the track fills to the first box and that box glows.
// Skipped where no GL window opens (run under xvfb-run, or with
// SDL_VIDEODRIVER=offscreen).
#include "LobbyWindowFixture.h"
#include "Mission43Fixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/activities/NoviceTaskPanel.h"
#include "lobby/gear/RoleItem.h"

namespace {

using battletest::AtObject;
using battletest::Near;

constexpr eng::Color kClaimRow{0.3f, 0.45f, 0.3f, 1};
constexpr eng::Color kTrackFill{0.95f, 0.75f, 0.2f, 1};
constexpr const char* kWindow = "Canvas/NoviceTaskPanel/Window/";

// A run whose earlier tests may have left the seven-day state or a request
// behind: the run-wide flags fresh, both clocks on one Wednesday.
class NoviceChain : public tabstest::LobbyChain {
protected:
    void SetUp() override {
        eng::HttpClient::Drain(2000);
        LobbyChain::SetUp();
        hubtest::FreshRunState();
        AccountManager::Clock = [] { return missiontest::kWednesday; };
        server->SetClock([] { return missiontest::kWednesday; });
    }
    void TearDown() override {
        AccountManager::Clock = nullptr;
        eng::HttpClient::Drain(2000);
        LobbyChain::TearDown();
    }
};

class NoviceTaskWindow : public lobbywindow::LobbyWindow<NoviceChain> {
protected:
    static NoviceTaskPanel& Panel() { return *NoviceTaskPanel::Instance(); }
    bool Idle() const { return !AccountManager::Instance()->Lock && !hub->LoadingPanel->Owner().ActiveSelf(); }
    static float Width(const eng::Button& b) { return b.Owner().GetComp<eng::RectNode>()->SizeDelta().x; }
    // A pixel without colour (the locked days' material).
    static bool Grey(std::array<int, 3> c) { return std::abs(c[0] - c[1]) < 12 && std::abs(c[1] - c[2]) < 12; }
};

TEST_F(NoviceTaskWindow, TodaysPageTabsCardAndAClaimedTask) {
    if (!window.IsOpen()) GTEST_SKIP();
    hubtest::PutAwayUnlockTip(*hub);
    missiontest::WriteMark(dir, "stat", "1", 1);  // task 411 (one battle) claimable
    Panel().OpenPanel();
    ASSERT_TRUE(RunUntilReal([this] { return Idle(); }, 20));
    NoviceTaskPanel& panel = Panel();
    battletest::WindowPicture p = Draw(60, "qm_novice_today.png");

    // Today is the first day: its tab selected and wide, the others narrow and greyed.
    EXPECT_EQ(panel.lastSelectIndex, 0);
    EXPECT_NEAR(Width(*panel.DownBtns[0]), 190, 0.5f);
    for (int d = 1; d < NoviceTaskPanel::kDays; ++d) {
        SCOPED_TRACE(d);
        EXPECT_NEAR(Width(*panel.DownBtns[std::size_t(d)]), 153.4654f, 0.5f);
        EXPECT_EQ(panel.DownBtns[std::size_t(d)]->Owner().GetComp<eng::Image>()->GetMaterial(), hub->LOCK_material);
        EXPECT_FALSE(panel.NoviceTaskInfoItems[std::size_t(d)]->Owner().ActiveSelf());
    }
    EXPECT_EQ(panel.DownBtns[0]->Owner().GetComp<eng::Image>()->GetMaterial(), nullptr);
    const eng::Color selected = panel.DownBtns[0]->Owner().GetComp<eng::Image>()->GetColor();
    // Tabs overlap their neighbours on the left: each is read at its right side, the first at its left.
    EXPECT_TRUE(Near(AtObject(p, panel.DownBtns[0]->Owner(), {-0.35f, 0.35f}), selected)) << "the selected look";
    EXPECT_TRUE(Grey(AtObject(p, panel.DownBtns[1]->Owner(), {0.3f, 0.35f}))) << "a later day, greyed";

    // The veil has faded: the claimable row shows on its claim background.
    NoviceTaskInfoItem& page = *panel.NoviceTaskInfoItems[0];
    NoviceTaskItem& task = *page.NoviceTaskItems[0];
    EXPECT_EQ(page.mask->GetColor().a, 0.f);
    EXPECT_EQ(task.Owner().Parent(), page.sections[1].Get()) << "claimable section";
    EXPECT_TRUE(Near(AtObject(p, task.Owner(), {-0.48f, 0.35f}), kClaimRow, 30));

    // The eighth box holds the hero card, without its level.
    ASSERT_TRUE(panel.finallyReward);
    EXPECT_EQ(panel.finallyRewardTrans->Child(0), &panel.finallyReward->Owner());
    EXPECT_EQ(panel.finallyReward->CharId, "C004");
    EXPECT_EQ(static_cast<int>(panel.finallyReward->QualityType), 40);
    if (eng::SceneObject* level = panel.finallyReward->Owner().FindChild("level")) EXPECT_FALSE(level->ActiveSelf());

    // A later day's tab does nothing.
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kWindow) + "DownBtn3"));
    RunUntilReal([] { return false; }, 0.3);
    EXPECT_EQ(panel.lastSelectIndex, 0);
    EXPECT_TRUE(panel.DownBtns[3]->Interactable());
    EXPECT_TRUE(page.Owner().ActiveSelf());
    EXPECT_TRUE(Grey(AtObject(Draw(2, "qm_novice_locked.png"), panel.DownBtns[3]->Owner(), {0.3f, 0.35f})))
        << "still greyed";

    // The claim: the row goes to the claimed section, the track to the first box, which glows.
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kWindow) + "Info0/Content/DoneTrans/NoviceTaskItem0/buttonClaim"));
    ASSERT_TRUE(RunUntilReal([&] { return Idle() && task.status == 2 && task.buttonClaim->Interactable(); }, 20));
    battletest::WindowPicture after = Draw(40, "qm_novice_claimed.png");
    EXPECT_EQ(task.Owner().Parent(), page.sections[2].Get());
    EXPECT_FLOAT_EQ(panel.img_Bar->FillAmount(), 0.125f);
    EXPECT_EQ(panel.tex_MedalValue->Text(), "10");
    EXPECT_TRUE(panel.fx_Get[0]->ActiveSelf());
    EXPECT_FALSE(panel.fx_Get[1]->ActiveSelf());
    EXPECT_TRUE(Near(AtObject(after, panel.img_Bar->Owner(), {-0.47f, 0}), kTrackFill, 40)) << "the filled start";
    EXPECT_FALSE(Near(AtObject(after, panel.img_Bar->Owner(), {0.0625f, 0}), kTrackFill, 40)) << "between boxes 4 and 5";
    // The glow's rim stands out above the first box and not above the second.
    EXPECT_NE(AtObject(after, *panel.fx_Get[0], {0, 0.46f}), AtObject(after, panel.RewardBtns[1]->Owner(), {0, 0.6f}));
}

}  // namespace
