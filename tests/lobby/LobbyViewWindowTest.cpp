// The home view drawn in a real GL window: the player card (its frame, the
// avatar, the name's glyphs, the level bar filled to the player's share) and
// the button columns, the left one with its unlocked buttons, the right one
// hidden when none of its systems is unlocked.
#include "Home37Fixture.h"
#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"

#include <filesystem>
#include <functional>

namespace {

class HomeWindow : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        if (window.IsOpen()) eng::App::SetScreenSize(window.Get().Width(), window.Get().Height());
        eng::Renderer::Install();
    }
    testwindow::OffscreenWindow window{720, 1280};
};

// How many points of a grid over `half` around `centre` show `colour`, of all.
std::pair<int, int> Covered(const battletest::WindowPicture& picture, eng::Vec2 centre, eng::Vec2 half,
                            eng::Color colour, float step = 6) {
    int hits = 0, samples = 0;
    for (float dy = -half.y; dy <= half.y; dy += step)
        for (float dx = -half.x; dx <= half.x; dx += step, ++samples) {
            const auto [x, y] = picture.Pixel({centre.x + dx, centre.y + dy});
            hits += battletest::Near(picture.At(x, y), colour);
        }
    return {hits, samples};
}

TEST_F(HomeWindow, TheCardAndTheButtonColumns) {
    ASSERT_TRUE(window.IsOpen()) << "no GL window (run under xvfb-run or with SDL_VIDEODRIVER=offscreen)";
    Unlocks({4, 5, 8});
    LoginUser().id = 4711;
    LoginUser().nickName = "Quill";
    PlayerData::PlayerLevel = 7;
    PlayerData::totalExp = 500;  // the bar's need, as the login has it
    PlayerData::curExp = 125;
    eng::Scenes::LoadNow("Lobby");
    const battletest::WindowPicture picture = battletest::RunAndRead(window.Get(), 60);
    EXPECT_TRUE(window.Get().SaveScreenshot(std::filesystem::temp_directory_path() / "qm_home_card.png"));
    auto centre = [](const std::string& path) { return eng::UiDriver::ScreenCentre(*eng::UiDriver::Find(path)); };
    auto mostly = [](const std::string& path) { return battletest::MostlyShown(*eng::UiDriver::SpriteOf(path)); };
    const std::string view = "Canvas/LobbyView/";
    const float scale = 720.0f / 1080;

    // The avatar: the default hero's picture covers much of its box.
    const std::string avatar = view + "Btn_PlayerInfo/image_PLayerIcon";
    auto [avatarHits, avatarSamples] = Covered(picture, centre(avatar), {40, 40}, mostly(avatar));
    EXPECT_GT(avatarHits, avatarSamples / 4) << "the avatar";

    // The name: light glyph pixels on the card.
    const eng::Vec2 name = centre(view + "Btn_PlayerInfo/text_PlayerName");
    int glyphs = 0;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -110; dx <= 110; ++dx) {
            const auto [x, y] = picture.Pixel({name.x + dx, name.y + dy});
            const auto p = picture.At(x, y);
            glyphs += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    EXPECT_GT(glyphs, 30) << "the name's glyphs";

    // The level bar: its fill reaches a quarter of the way, the track shows after.
    const std::string fill = view + "Btn_PlayerInfo/XpBar/image_PlayerxpBar1";
    const eng::Vec2 bar = centre(fill);
    const float barLength = 320 * scale;
    const eng::Color fillColour = mostly(fill);
    const auto at = [&picture](eng::Vec2 p) {
        const auto [x, y] = picture.Pixel(p);
        return picture.At(x, y);
    };
    EXPECT_TRUE(battletest::Near(at({bar.x - barLength * 0.4f, bar.y}), fillColour)) << "filled at 10%";
    EXPECT_TRUE(battletest::Near(at({bar.x - barLength * 0.3f, bar.y}), fillColour)) << "filled at 20%";
    EXPECT_FALSE(battletest::Near(at({bar.x + barLength * 0.1f, bar.y}), fillColour)) << "empty at 60%";
    EXPECT_FALSE(battletest::Near(at({bar.x + barLength * 0.4f, bar.y}), fillColour)) << "empty at 90%";

    // The left column: patrol, sign-in and missions, each its own picture.
    for (const char* button : {"Btn_Patrol", "Btn_Daily", "Btn_Mission"}) {
        const std::string path = view + "BtnLiftBG/" + button;
        ASSERT_TRUE(eng::UiDriver::IsActive(path)) << button;
        auto [hits, samples] = Covered(picture, centre(path), {40, 36}, mostly(path));
        EXPECT_GT(hits, samples / 5) << button;
    }
    EXPECT_FALSE(eng::UiDriver::IsActive(view + "BtnLiftBG/Btn_GrowthFund"));
    // The right column is hidden: where its first button would stand, the backdrop.
    EXPECT_FALSE(eng::UiDriver::IsActive(view + "BtnRightBG"));
    const eng::Vec2 patrol = centre(view + "BtnLiftBG/Btn_Patrol");
    const eng::Color backdrop = eng::UiDriver::ImageOf("Canvas/Bg")->GetColor();
    auto [bgHits, bgSamples] = Covered(picture, {720 - patrol.x, patrol.y}, {40, 36}, backdrop);
    EXPECT_EQ(bgHits, bgSamples) << "nothing where the right column would be";
}

}  // namespace
