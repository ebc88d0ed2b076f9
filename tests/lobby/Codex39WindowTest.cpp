// The hero codex drawn in a real GL window over the lobby after a real
// start-up and read back: the S-tier block above the others, six cells to a
// row, the starter hero unlocked on its frame with its reward's red dot, the
// others under their locks, and the selected hero's model. Skipped where no
// GL window opens (run under xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include "Trial39Fixture.h"
#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "engine/render/Renderer.h"
#include "engine/res/App.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

#include <filesystem>
#include <set>
#include <string>

namespace {

using battletest::Near;
using battletest::WindowPicture;
using trialtest::Cell;
using trialtest::Codex;

class Codex39Window : public tabstest::LobbyChain {
protected:
    void SetUp() override {
        LobbyChain::SetUp();
        if (!window.IsOpen()) GTEST_SKIP() << "no GL window here";
        eng::App::SetScreenSize(window.Get().Width(), window.Get().Height());
        eng::Renderer::Install();
        hub = IntoTheLobby();
        ASSERT_NE(hub, nullptr);
    }
    void TearDown() override {
        eng::HttpClient::Drain(2000);
        LobbyChain::TearDown();
    }
    // The colour a share of the object's box shows, sampled on a grid.
    static int Share(const WindowPicture& p, const eng::SceneObject& o, eng::Color colour, float reach = 0.4f) {
        int n = 0;
        for (float fx = -reach; fx <= reach + 0.001f; fx += reach / 4)
            for (float fy = -reach; fy <= reach + 0.001f; fy += reach / 4)
                n += Near(battletest::AtObject(p, o, {fx, fy}), colour, 40);
        return n;
    }

    testwindow::OffscreenWindow window{720, 1280};
    LobbyUIController* hub = nullptr;
};

TEST_F(Codex39Window, TheCodexShowsItsBlocksTheStarterUnlockedWithItsDotAndTheRestLocked) {
    if (!window.IsOpen()) GTEST_SKIP();
    const auto before = AccountManager::Instance()->CharacterMapData;
    hub->OpenView(ViewType::RoleMap);
    ASSERT_TRUE(RunUntilReal([before] { return AccountManager::Instance()->CharacterMapData != before; }));
    WindowPicture p = battletest::RunAndRead(window.Get(), 40);
    window.Get().SaveScreenshot(std::filesystem::temp_directory_path() / "qm_codex.png");
    RoleMapView* codex = Codex();
    ASSERT_NE(codex, nullptr);

    // The UI tree: the S block above the other, six cells to a row.
    ASSERT_GT(codex->HeroS->ChildCount(), 0);
    ASSERT_GT(codex->HeroB->ChildCount(), 6);
    const float sBottom = codex->HeroS->GetComp<eng::RectNode>()->WorldBox().y;
    for (eng::SceneObject* b : codex->HeroB->Children())
        EXPECT_LT(b->GetComp<eng::RectNode>()->WorldBox().Center().y, sBottom) << b->Name();
    std::set<int> columns, rows;
    for (eng::SceneObject* b : codex->HeroB->Children()) {
        const eng::Vec2 at = eng::UiDriver::ScreenCentre(*b);
        columns.insert(int(at.x));
        rows.insert(int(at.y));
        EXPECT_GE(at.y, 0) << b->Name() << " on screen";
    }
    EXPECT_EQ(columns.size(), 6u);
    EXPECT_EQ(int(rows.size()), (codex->HeroB->ChildCount() + 5) / 6);
    // Every cell lies above the tab bar, where a finger reaches it.
    const float barTop = hub->DownBtns->Owner().GetComp<eng::RectNode>()->WorldBox().y +
                         hub->DownBtns->Owner().GetComp<eng::RectNode>()->WorldBox().height;
    for (const auto& cell : codex->AllMapItems)
        EXPECT_GT(cell->Owner().GetComp<eng::RectNode>()->WorldBox().y, barTop - 1) << cell->CharId;

    // The starter hero: its frame and face, and the dot of its waiting reward.
    RoleMapItem* starter = Cell(PlayerData::NowUseRoleCharId);
    ASSERT_NE(starter, nullptr);
    ASSERT_FALSE(starter->obj_Lock->ActiveSelf());
    // Frames by their rims: the S tier's gold (red over blue), the others' blue.
    auto rim = [&p](const RoleMapItem& cell) {
        const auto c = battletest::AtObject(p, cell.btn_Click->Owner(), {0, -0.46f});
        return c[0] - c[2];
    };
    EXPECT_LT(rim(*starter), -60) << "the normal frame around the starter";
    const eng::Color face = battletest::MostlyShown(*starter->img_icon->GetSprite());
    EXPECT_GT(Share(p, starter->img_icon->Owner(), face), 5) << "the starter's face";
    ASSERT_TRUE(starter->img_redRot->Owner().ActiveSelf());
    const eng::Color dot = battletest::MostlyShown(*starter->img_redRot->GetSprite());
    EXPECT_TRUE(Near(battletest::AtObject(p, starter->img_redRot->Owner()), dot, 40)) << "the red dot";

    // An S-tier cell lies under its lock, on the S frame.
    RoleMapItem* locked = nullptr;
    for (eng::SceneObject* s : codex->HeroS->Children())
        if (RoleMapItem* c = s->GetComp<RoleMapItem>(); c && c->Status == 0 && !locked) locked = c;
    ASSERT_NE(locked, nullptr) << "an S-tier hero not yet obtained";
    ASSERT_TRUE(locked->obj_Lock->ActiveSelf());
    EXPECT_TRUE(locked->img_S->Owner().ActiveSelf());
    const eng::Color lock = battletest::MostlyShown(*locked->obj_Lock->GetComp<eng::Image>()->GetSprite());
    EXPECT_GT(Share(p, *locked->obj_Lock, lock), 5) << "the lock over a hero not yet obtained";
    EXPECT_GT(rim(*locked), 60) << "the S frame";
    const eng::Color badge = battletest::MostlyShown(*locked->img_S->GetSprite());
    EXPECT_TRUE(Near(battletest::AtObject(p, locked->img_S->Owner()), badge, 50)) << "the S badge over the lock";

    // The selected hero's model stands in its place.
    ASSERT_NE(codex->NowSelectItem, nullptr);
    eng::SceneObject* model = codex->rolesShownTra->ChildByName(codex->NowSelectItem->CharId);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->ActiveSelf());
    const eng::Color picture = battletest::MostlyShown(*model->GetComp<eng::Image>()->GetSprite());
    EXPECT_GT(Share(p, *model, picture, 0.3f), 5) << "the model's picture";
}

}  // namespace
