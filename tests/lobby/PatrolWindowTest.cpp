// The patrol and quick patrol panels drawn in a real GL window over the lobby
// and read back: the frame, the waiting reward cells, the walking figure on
// its road, the quick patrol button greyed below level 3; the quick panel's
// preview and its ways greyed once nothing is left. Skipped where no GL
// window opens (run under xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include "LobbyWindowFixture.h"
#include "Patrol43Fixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace {

using battletest::AtObject;
using battletest::Near;
using battletest::WindowPicture;
using namespace patroltest;

class PatrolWindow : public lobbywindow::LobbyWindow<PatrolChain> {
protected:
    void Adopt() {
        equipinfotest::EquipInfoChain::hub = hub;  // the chain's helpers read their own
        PutAwayPopUps();
    }
};

// Grey: the three channels close together (the greyed look of a button).
bool Grey(std::array<int, 3> c) { return std::abs(c[0] - c[1]) < 16 && std::abs(c[1] - c[2]) < 16; }

eng::Color ColorOf(const eng::Component* c) { return c->Owner().GetComp<eng::Image>()->GetColor(); }

TEST_F(PatrolWindow, ThePatrolShowsItsCellsTheWalkAndAGreyedQuickButton) {
    if (!window.IsOpen()) GTEST_SKIP();
    Adopt();
    FinishTutorial();
    now += 3 * kHourMs;
    ASSERT_TRUE(OpenPatrol());
    PatrolPanel& panel = *PatrolScreen();
    // The UI tree: every field found by its path, as the taps and the tutorial find them.
    for (const char* name :
         {"text_level", "text_levelName", "text_patrolTime", "text_maxTime", "text_coinTimeSpeed", "text_xpTimeSpeed",
          "trans_content", "btn_quickPatrol", "btn_get", "Button_close", "Road/obj_lu"})
        EXPECT_TRUE(eng::UiDriver::Find(std::string("Canvas/PatrolPanel/Body/") + name)) << name;
    const eng::SceneObject& body = *panel.Owner().Child(1);
    const auto cells = CellsUnder(panel.trans_content.Get());
    ASSERT_EQ(cells.size(), 5u);

    WindowPicture p = Draw(20, "qm_patrol.png");
    EXPECT_TRUE(Near(AtObject(p, body, {0.46f, -0.2f}), body.GetComp<eng::Image>()->GetColor())) << "the frame";
    // Each reward cell is drawn over the frame, none the frame's colour at its centre.
    for (const eng::SceneObject* cell : panel.trans_content->Children())
        EXPECT_FALSE(Near(AtObject(p, *cell), body.GetComp<eng::Image>()->GetColor())) << cell->Name();
    // The quick patrol button greyed at level 1, the claim button in its colour.
    EXPECT_TRUE(Grey(AtObject(p, panel.btn_quickPatrol->Owner(), {0.4f, 0.35f})));
    EXPECT_TRUE(Near(AtObject(p, panel.btn_get->Owner(), {0.4f, 0.35f}), ColorOf(panel.btn_get.Get())));
    // The figure walks along the road: half a second on it is elsewhere, and on the road's picture.
    const eng::SceneObject& road = *panel.obj_lu->Parent();
    const float x0 = panel.obj_lu->GetComp<eng::RectNode>()->AnchoredPosition().x;
    WindowPicture later = Draw(30, "qm_patrol_walk.png");
    const float x1 = panel.obj_lu->GetComp<eng::RectNode>()->AnchoredPosition().x;
    EXPECT_NE(x0, x1);
    EXPECT_GE(x1, 0);
    EXPECT_LE(x1, 1000);
    EXPECT_FALSE(Near(AtObject(later, *panel.obj_lu), road.GetComp<eng::Image>()->GetColor())) << "the figure";
}

TEST_F(PatrolWindow, TheQuickPatrolShowsItsPreviewAndGreysWhatIsUsedUp) {
    if (!window.IsOpen()) GTEST_SKIP();
    Adopt();
    FinishTutorial();
    EditServer([](PlayerProfile& pl) { pl.level = 4; });
    ASSERT_TRUE(OpenPatrol());
    ASSERT_TRUE(OpenQuick());
    QuickPatrolPanel& quick = *QuickScreen();
    for (const char* name : {"Btn_close", "btn_get", "btn_get/trans_Free", "btn_get/trans_viewFree", "btn_getOfEnengy",
                             "text_getOfEnengyTime", "trans_content"})
        EXPECT_TRUE(eng::UiDriver::Find(std::string("Canvas/QuickPatrolPanel/Body/") + name)) << name;
    const eng::SceneObject& body = *quick.Owner().Child(0);
    ASSERT_FALSE(CellsUnder(quick.trans_content.Get()).empty());

    WindowPicture p = Draw(30, "qm_quickpatrol.png");
    EXPECT_TRUE(Near(AtObject(p, body, {0.46f, -0.3f}), body.GetComp<eng::Image>()->GetColor())) << "the frame";
    for (const eng::SceneObject* cell : quick.trans_content->Children())
        EXPECT_FALSE(Near(AtObject(p, *cell), body.GetComp<eng::Image>()->GetColor())) << cell->Name();
    EXPECT_TRUE(Near(AtObject(p, quick.btn_get->Owner(), {0.45f, 0.4f}), ColorOf(quick.btn_get.Get())));
    EXPECT_TRUE(Near(AtObject(p, quick.btn_getOfEnengy->Owner(), {0.45f, 0.4f}), ColorOf(quick.btn_getOfEnengy.Get())));

    // Nothing left free or by ad, too little energy: both ways greyed.
    QuickPatrol* counts = QuickPatrolPanel::Counts();
    ASSERT_TRUE(counts);
    counts->free = counts->watchAds = 0;
    PlayerData::Energy = 0;
    quick.ClosePanel();
    ASSERT_TRUE(OpenQuick());
    WindowPicture greyed = Draw(30, "qm_quickpatrol_used.png");
    EXPECT_TRUE(Grey(AtObject(greyed, quick.btn_get->Owner(), {0.45f, 0.4f})));
    EXPECT_TRUE(Grey(AtObject(greyed, quick.btn_getOfEnengy->Owner(), {0.45f, 0.4f})));
    EXPECT_TRUE(quick.trans_viewFree->ActiveSelf());
    EXPECT_FALSE(quick.trans_Free->ActiveSelf());
}

}  // namespace
