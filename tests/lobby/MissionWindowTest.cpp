// The missions panel drawn in a real GL window over the lobby after a real
// start-up and read back, each tab in turn: its page alone shown with its
// rows stacked in their sections, a claimable row on the claim background and
// the point track filled to its points. Skipped where no GL window opens (run
// under xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include "LobbyWindowFixture.h"
#include "Mission43Fixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "lobby/activities/AchievementItem.h"
#include "lobby/activities/MissionItem.h"

namespace {

using battletest::AtObject;
using battletest::Near;

constexpr eng::Color kClaimRow{0.3f, 0.45f, 0.3f, 1};
constexpr eng::Color kRow{0.22f, 0.25f, 0.36f, 1};
constexpr eng::Color kTrackFill{0.95f, 0.75f, 0.2f, 1};

class MissionWindow : public lobbywindow::LobbyWindow<tabstest::LobbyChain> {
protected:
    void SetUp() override {
        eng::HttpClient::Drain(2000);
        AccountManager::Clock = [] { return missiontest::kWednesday; };
        LobbyWindow::SetUp();
        server->SetClock([] { return missiontest::kWednesday; });
    }
    void TearDown() override {
        AccountManager::Clock = nullptr;
        eng::HttpClient::Drain(2000);
        LobbyWindow::TearDown();
    }
    void SetMark(const std::string& family, const std::string& key, int64_t value) {
        missiontest::WriteMark(dir, family, key, value);
    }
};

TEST_F(MissionWindow, EachTabShowsItsPageRowsAndTrack) {
    if (!window.IsOpen()) GTEST_SKIP();
    SetMark("stat", fmt::format("1@d{}", PlayerRules::DayOf(missiontest::kWednesday)), 2);  // task 101 claimable
    SetMark("stat", "1", 10);                                                            // task 311 claimable
    SetMark("points", fmt::format("daily@{}", PlayerRules::DayOf(missiontest::kWednesday)), 40);
    bool done = false;
    AccountManager::Instance()->GetTaskData([&done] { done = true; });
    ASSERT_TRUE(RunUntilReal([&done] { return done; }));
    MissionPanel& panel = *MissionPanel::Instance();
    panel.OpenPanel();

    const struct {
        int tab;
        const char* file;
        eng::SceneObject* claimable;  // a row on the claim background, or none
        eng::SceneObject* plain;      // a row in progress
    } tabs[] = {
        {1, "qm_missions_daily.png", &panel.dailyItems[0]->Owner(), &panel.dailyItems[1]->Owner()},
        {2, "qm_missions_weekly.png", nullptr, &panel.weeklyItems[0]->Owner()},
        {3, "qm_missions_ach.png", &panel.achItems[0]->Owner(), &panel.achItems[1]->Owner()},
    };
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.file);
        if (t.tab == 2) panel.OnClickBtnWeekly();
        if (t.tab == 3) panel.OnClickBtnAch();
        battletest::WindowPicture p = Draw(50, t.file);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(panel.infoTrans[std::size_t(i)]->ActiveInHierarchy(), i + 1 == t.tab);
        // Rows stack downward in their section, none overlapping.
        eng::SceneObject* undone = panel.sections[std::size_t(t.tab - 1)][0].Get();
        float lastTop = 1e9f;
        for (eng::SceneObject* row : undone->Children()) {
            if (!row->ActiveSelf()) continue;
            const auto box = row->GetComp<eng::RectNode>()->WorldBox();
            EXPECT_LE(box.y + box.height, lastTop + 0.5f) << row->Name();
            lastTop = box.y;
        }
        if (t.claimable) {
            EXPECT_TRUE(Near(AtObject(p, *t.claimable, {-0.48f, 0.35f}), kClaimRow, 30));
        }
        EXPECT_TRUE(Near(AtObject(p, *t.plain, {-0.48f, 0.35f}), kRow, 30));
    }
    // The daily track: 40 points of 100 fill its first part only.
    panel.OnClickBtnDaily();
    battletest::WindowPicture p = Draw(40, "qm_missions_track.png");
    eng::SceneObject& fill = panel.img_Bar[0]->Owner();
    EXPECT_FLOAT_EQ(panel.img_Bar[0]->FillAmount(), 0.4f);
    EXPECT_TRUE(Near(AtObject(p, fill, {-0.375f, 0}), kTrackFill, 40)) << "between the first two boxes";
    EXPECT_FALSE(Near(AtObject(p, fill, {0.125f, 0}), kTrackFill, 40)) << "between the third and fourth";
}

}  // namespace
