// The gold challenge pop-up and the elite list drawn in a real GL window over
// the lobby and read back: the three levels top to bottom, a won level's
// sweep button, a locked level's lock, the chances green and then red; the
// elite groups in row order, a locked group's shade and a locked cell
// dimmed beside an open one. Skipped where no GL window opens (run under
// xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include "Challenge43Fixture.h"
#include "LobbyWindowFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using battletest::AtObject;
using battletest::WindowPicture;
using namespace challengetest;

class ChallengeWindow : public lobbywindow::LobbyWindow<ChallengeSteps> {
protected:
    void Enter() {
        equipinfotest::EquipInfoChain::hub = LobbyWindow::hub;  // the chain's helpers read their own
        LobbyWindow::hub->CloseUnLockTip();
        hubtest::PutAwayUnlockTip(*LobbyWindow::hub);
    }
    static float Y(const eng::SceneObject& o) { return eng::UiDriver::ScreenCentre(o).y; }
    static eng::Color ColourOf(const eng::SceneObject& o) { return o.GetComp<eng::Image>()->GetColor(); }
};

int Brightness(std::array<int, 3> c) { return c[0] + c[1] + c[2]; }

TEST_F(ChallengeWindow, TheLevelsShowTheirButtonsLockAndChances) {
    if (!window.IsOpen()) GTEST_SKIP();
    Enter();
    ASSERT_NO_FATAL_FAILURE(Account(6, {{1, 1, "[250]"}}));
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ChallengePanel& panel = *Panel();
    WindowPicture p = Draw(30, "qm_gold_challenge.png");

    // The UI tree: level 1 above 2 above 3 (screen y grows upwards); 1 and 2 open, 3 locked; only 1 swept.
    eng::SceneObject* level[3];
    for (int i = 0; i < 3; ++i) level[i] = panel.levelMaterial[std::size_t(i)]->Owner().Parent();
    EXPECT_GT(Y(*level[0]), Y(*level[1]));
    EXPECT_GT(Y(*level[1]), Y(*level[2]));
    EXPECT_TRUE(Pressable(Play(1)) && Pressable(Play(2)) && Pressable(Sweep(1)));
    EXPECT_FALSE(eng::UiDriver::IsActive(Play(3)) || eng::UiDriver::IsActive(Sweep(2)) || eng::UiDriver::IsActive(Sweep(3)));
    EXPECT_TRUE(panel.lockIcon[2]->ActiveInHierarchy());

    // Pixels: the play buttons' colour where they are shown and not on the locked level.
    const eng::Color play = ColourOf(panel.btn_challenge[0]->Owner());
    const eng::Color sweep = ColourOf(panel.btn_sweep[0]->Owner());
    EXPECT_TRUE(battletest::Near(AtObject(p, panel.btn_challenge[0]->Owner(), {0.4f, 0.35f}), play)) << "level 1 play";
    EXPECT_TRUE(battletest::Near(AtObject(p, panel.btn_sweep[0]->Owner(), {0.4f, 0.35f}), sweep)) << "level 1 sweep";
    EXPECT_FALSE(battletest::Near(AtObject(p, panel.btn_challenge[2]->Owner(), {0.4f, 0.35f}), play)) << "level 3 has none";
    EXPECT_FALSE(battletest::Near(AtObject(p, panel.btn_sweep[1]->Owner(), {0.4f, 0.35f}), sweep)) << "level 2 not swept";
    // The locked level's picture is grey, an open one's keeps its colour.
    const auto spread = [](std::array<int, 3> c) {
        return *std::max_element(c.begin(), c.end()) - *std::min_element(c.begin(), c.end());
    };
    const auto open = AtObject(p, panel.levelMaterial[0]->Owner(), {0.3f, 0.3f});
    const auto locked = AtObject(p, panel.levelMaterial[2]->Owner(), {0.3f, 0.3f});
    EXPECT_LE(spread(locked), 12) << "grey";
    EXPECT_GT(spread(open), spread(locked));
    // The chances: three, in green.
    EXPECT_GT(lobbywindow::PixelsNear(p, panel.tex_chance->Owner(), {0, 1, 0, 1}), 20);
    EXPECT_EQ(lobbywindow::PixelsNear(p, panel.tex_chance->Owner(), {1, 0, 0, 1}), 0);

    // None left: red.
    AccountManager::Instance()->ChallengeData->body->goldLevel = 0;
    panel.RefreshView();
    WindowPicture none = Draw(5, "qm_gold_challenge_none.png");
    EXPECT_GT(lobbywindow::PixelsNear(none, panel.tex_chance->Owner(), {1, 0, 0, 1}), 20);
    EXPECT_EQ(lobbywindow::PixelsNear(none, panel.tex_chance->Owner(), {0, 1, 0, 1}), 0);
}

TEST_F(ChallengeWindow, TheEliteListShowsItsGroupsInRowOrderWithLockedOnesShaded) {
    if (!window.IsOpen()) GTEST_SKIP();
    Enter();
    ASSERT_NO_FATAL_FAILURE(Account(6));  // groups of levels 4 and 6 open, level 8's locked
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_NO_FATAL_FAILURE(OpenElite());
    WindowPicture p = Draw(30, "qm_elite_levels.png");

    std::vector<EliteLevelTitle*> titles = eng::SceneObject::FindAll<EliteLevelTitle>();
    std::sort(titles.begin(), titles.end(), [](auto* a, auto* b) { return a->OrderId < b->OrderId; });
    ASSERT_EQ(titles.size(), 3u);
    const std::vector<EliteLevelItem*> cells = Cells();
    ASSERT_EQ(cells.size(), 6u);
    // The UI tree: title, its cells, the next title, top to bottom; a group's cells side by side.
    EXPECT_GT(Y(titles[0]->Owner()), Y(cells[0]->Owner()));
    EXPECT_GT(Y(cells[0]->Owner()), Y(titles[1]->Owner()));
    EXPECT_GT(Y(titles[1]->Owner()), Y(cells[2]->Owner()));
    EXPECT_GT(Y(cells[2]->Owner()), Y(titles[2]->Owner()));
    EXPECT_NEAR(Y(cells[0]->Owner()), Y(cells[1]->Owner()), 1);
    EXPECT_LT(eng::UiDriver::ScreenCentre(cells[0]->Owner()).x, eng::UiDriver::ScreenCentre(cells[1]->Owner()).x);
    for (const EliteLevelItem* cell : cells) EXPECT_GE(Y(cell->Owner()), 0) << cell->MapIndex << " on screen";

    // Pixels: the locked group's title under its shade, the open one's not.
    const eng::Color titleBg = ColourOf(*titles[0]->Owner().Child(0));
    EXPECT_TRUE(battletest::Near(AtObject(p, titles[0]->Owner(), {0.4f, 0.3f}), titleBg)) << "open group";
    EXPECT_LT(Brightness(AtObject(p, titles[2]->Owner(), {0.4f, 0.3f})),
              Brightness(AtObject(p, titles[0]->Owner(), {0.4f, 0.3f})))
        << "the locked group is shaded";
    // An open cell (map 2) in its colour; a locked one (map 5) dimmed by its shade.
    const eng::Color cellBg = ColourOf(cells[1]->btn_Select->Owner());
    EXPECT_TRUE(battletest::Near(AtObject(p, cells[1]->Owner(), {0.42f, -0.45f}), cellBg)) << "open cell";
    EXPECT_LT(Brightness(AtObject(p, cells[4]->Owner(), {0.42f, -0.45f})),
              Brightness(AtObject(p, cells[1]->Owner(), {0.42f, -0.45f})))
        << "the locked cell is shaded";
}

}  // namespace
