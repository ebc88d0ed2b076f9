// The lobby scene as a player meets it: the start-up against the local server
// leads a player past the first tutorial into it, and in a real GL window it
// shows the home view between its two bars.
#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"
#include "tests/server/startup/StartupChainFixture.h"

#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_level_info.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"

#include <filesystem>

namespace {

using startuptest::StartupChain;

std::string LevelName(int level) {
    const auto* row = Template::static_level_info::GetTable(level);
    return row ? MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(row->Name)) : "";
}

// A player who finished the movement tutorial in the first battle starts
// into the real lobby, whose tabs and back controls switch its views.
TEST_F(StartupChain, APlayerPastTheFirstTutorialStartsIntoTheLobby) {
    eng::Scenes::LoadNow("Start");
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Game"); }));
    bool marked = false;
    AccountManager::Instance()->NoviceGuide("guide_control", [&] { marked = true; });
    ASSERT_TRUE(RunUntilReal([&] { return marked; }));
    eng::Scenes::ResetAll();
    eng::JavaBridge::Reset();
    AccountManager::ResetInstance();

    eng::Scenes::LoadNow("Start");
    ASSERT_TRUE(RunUntilReal([] { return SceneIs("Lobby"); })) << "stuck in " << ActiveScene();
    LobbyUIController* hub = LobbyUIController::Instance();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(RunUntilReal([hub] { return !hub->LoadingPanel->Owner().ActiveSelf(); }));
    EXPECT_TRUE(hub->EventSystem->ActiveSelf());
    for (const char* on : {"Canvas/LobbyView", "Canvas/TopInfos", "Canvas/DownBtns"})
        EXPECT_TRUE(eng::UiDriver::IsActive(on)) << on;
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/ShopView"));
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/LobbyView/LevelName"), LevelName(PlayerData::NowSelectLevel));
    EXPECT_FALSE(eng::UiDriver::TextOf("Canvas/DownBtns/BtnShop/Text").empty());

    // A tab acts once its press animation has played.
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/DownBtns/BtnShop"));
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/LobbyView"));
    ASSERT_TRUE(RunUntilReal([] { return eng::UiDriver::IsActive("Canvas/ShopView"); }, 2));
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/LobbyView"));
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/ShopView/Body/Title"),
              MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID("sys_1")));
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/ShopView/Body/BtnBack"));
    ASSERT_TRUE(RunUntilReal([] { return eng::UiDriver::IsActive("Canvas/LobbyView"); }, 2));
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/ShopView"));
}

class LobbyWindow : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        ASSERT_TRUE(TabManager::ThreadLoad([] {}));
        if (window.IsOpen()) eng::App::SetScreenSize(window.Get().Width(), window.Get().Height());
        eng::Renderer::Install();
        AccountManager::ResetInstance();
    }
    void TearDown() override {
        StartupTest::TearDown();
        AccountManager::ResetInstance();
    }
    testwindow::OffscreenWindow window{720, 1280};
};

TEST_F(LobbyWindow, TheHomeViewBetweenTheTopAndBottomBars) {
    ASSERT_TRUE(window.IsOpen()) << "no GL window (run under xvfb-run or with SDL_VIDEODRIVER=offscreen)";
    eng::Scenes::LoadNow("Lobby");
    const battletest::WindowPicture picture = battletest::RunAndRead(window.Get(), 3);
    EXPECT_TRUE(window.Get().SaveScreenshot(std::filesystem::temp_directory_path() / "qm_lobby.png"));
    auto at = [&](eng::Vec2 screen) {
        const auto [x, y] = picture.Pixel(screen);
        return picture.At(x, y);
    };
    auto centre = [](const char* path) { return eng::UiDriver::ScreenCentre(*eng::UiDriver::Find(path)); };
    auto colourOf = [](const char* path) { return eng::UiDriver::ImageOf(path)->GetColor(); };

    EXPECT_TRUE(battletest::Near(at({360, 1250}), colourOf("Canvas/TopInfos/BG"))) << "the top bar";
    EXPECT_TRUE(battletest::Near(at({360, 2}), colourOf("Canvas/DownBtns"))) << "the bottom bar's edge";
    const eng::Vec2 home = centre("Canvas/DownBtns/BtnBattle");
    EXPECT_TRUE(battletest::Near(at({home.x + 85, home.y}), colourOf("Canvas/DownBtns/BtnBattle")))
        << "the wide home tab";
    EXPECT_FALSE(battletest::Near(at(home), colourOf("Canvas/DownBtns/BtnBattle"))) << "its picture";
    EXPECT_TRUE(battletest::Near(at({40, 400}), colourOf("Canvas/Bg"))) << "the backdrop";
    // The map picture: what it mostly shows covers much of its box.
    const eng::Color map = battletest::MostlyShown(*eng::UiDriver::SpriteOf("Canvas/LobbyView/MapIcon"));
    const eng::Vec2 mapCentre = centre("Canvas/LobbyView/MapIcon");
    int mapPixels = 0, samples = 0;
    for (int dy = -180; dy <= 180; dy += 20)
        for (int dx = -180; dx <= 180; dx += 20, ++samples)
            mapPixels += battletest::Near(at({mapCentre.x + dx, mapCentre.y + dy}), map);
    EXPECT_GT(mapPixels, samples / 4) << "the home view's map picture";

    // The shop tab's caption: light glyph pixels on the dark tab.
    const eng::Vec2 shop = centre("Canvas/DownBtns/BtnShop");
    int glyphs = 0;
    for (int dy = -20; dy <= 20; ++dy)
        for (int dx = -60; dx <= 60; ++dx) {
            const auto p = at({shop.x + dx, shop.y + dy});
            glyphs += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    EXPECT_GT(glyphs, 40);
}

}  // namespace
