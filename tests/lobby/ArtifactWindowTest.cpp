// The artifact collection and loadout drawn in a real GL window after a real
// start-up and read back: four cells to a row above the screen's foot, a
// locked cell under its dark mask darker than an unlocked one, and the
// loadout's worn card weapons drawn in their group. Skipped where no GL
// window opens (run under xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include "ArtifactFixture.h"
#include "LobbyWindowFixture.h"
#include "Tabs38Fixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shell/ViewType.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using artifacttest::CellOf;

int Brightness(std::array<int, 3> c) { return c[0] + c[1] + c[2]; }

// The cell's background beside its icon.
int BackgroundOf(const battletest::WindowPicture& p, const TreasureItem& cell) {
    return Brightness(battletest::AtObject(p, cell.Owner(), {0.44f, 0}));
}

class ArtifactWindow : public lobbywindow::LobbyWindow<tabstest::LobbyChain> {
protected:
    void Open(ViewType view) {
        PlayerData::NoviceGuide["guide_artifact"] = 1;
        hub->DownBtns->Owner().SetActive(false);
        hub->TopInfos->Owner().SetActive(false);
        hub->OpenView(view);
        RunUntilReal([] { return false; }, 0.8);
    }
};

TEST_F(ArtifactWindow, TheMuseumLaysFourToARowAndDimsLockedCells) {
    if (!window.IsOpen()) GTEST_SKIP();
    Open(ViewType::Museum);
    const battletest::WindowPicture p = Draw(30, "qm_museum.png");
    MuseumView& museum = artifacttest::Museum();
    std::set<int> columns;
    for (eng::SceneObject* cell : museum.Content->Children()) {
        const eng::Vec2 at = eng::UiDriver::ScreenCentre(*cell);
        columns.insert(int(at.x));
    }
    EXPECT_EQ(columns.size(), std::size_t(MuseumView::kColumns));
    TreasureItem* unlocked = CellOf(museum.Weapons, "W001");
    TreasureItem* locked = CellOf(museum.Weapons, "W003");
    ASSERT_TRUE(unlocked && locked);
    ASSERT_EQ(locked->Level, 0);
    ASSERT_TRUE(locked->obj_MatchMask->ActiveSelf());
    EXPECT_FALSE(unlocked->obj_MatchMask->ActiveSelf());
    EXPECT_LT(BackgroundOf(p, *locked) + 60, BackgroundOf(p, *unlocked)) << "a locked cell is dimmed";
    // The details panel names the selected artifact.
    EXPECT_EQ(museum.nowSelectItem.Get(), museum.Weapons.front().Get());
    EXPECT_EQ(museum.tex_Level->Text(), "Lv" + std::to_string(museum.nowSelectItem->Level));
}

TEST_F(ArtifactWindow, TheLoadoutDrawsTheWornCardWeapons) {
    if (!window.IsOpen()) GTEST_SKIP();
    Open(ViewType::LayoutTreasure);
    const battletest::WindowPicture p = Draw(30, "qm_loadout.png");
    LayoutTreasureView& view = artifacttest::Loadout();
    ASSERT_EQ(view.nowUseWeapon.size(), 4u);
    for (const auto& cell : view.nowUseWeapon) ASSERT_TRUE(cell->Owner().ActiveInHierarchy());
    const int backdrop = Brightness(battletest::AtObject(p, view.Owner(), {0, 0.45f}));
    for (int i = 0; i < 4; ++i) {
        const eng::Vec2 at = eng::UiDriver::ScreenCentre(view.nowUseWeapon[i]->Owner());
        EXPECT_GT(at.x, 0) << "on screen";
        EXPECT_GT(BackgroundOf(p, *view.nowUseWeapon[i]), backdrop + 30) << "slot " << i << " drawn";
    }
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/LayoutTreasureView/rolesShownTra/" + PlayerData::NowUseRoleCharId));
}

}  // namespace
