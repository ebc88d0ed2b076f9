// The level-up panel in a real GL window: three cards up, found by their UI
// paths, each drawn on its card background over the dimmed battle. Skipped
// where no GL window opens.
#include "BattleSceneFixture.h"
#include "WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "battle/flow/CardItem.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LvupController.h"
#include "battle/flow/UIManager.h"
#include "core/player/GameData.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"

#include <cmath>
#include <cstdlib>

namespace {

using battletest::BattleSceneTest;

constexpr int kWidth = 360;
constexpr int kHeight = 640;

std::array<int, 3> At(const std::vector<std::uint8_t>& rgba, eng::Vec2 screen) {
    // Screen points have their origin bottom left; the picture's top row is first.
    const int x = std::clamp(int(screen.x), 0, kWidth - 1);
    const int y = std::clamp(kHeight - 1 - int(screen.y), 0, kHeight - 1);
    const std::uint8_t* p = &rgba[(std::size_t(y) * kWidth + std::size_t(x)) * 4];
    return {p[0], p[1], p[2]};
}

bool Near(std::array<int, 3> a, eng::Color c, int tolerance) {
    const int want[3] = {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)};
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[std::size_t(i)] - want[i]) > tolerance) return false;
    return true;
}

TEST_F(BattleSceneTest, TheLevelUpPanelShowsThreeCardsOnTheirBackgrounds) {
    testwindow::OffscreenWindow offscreen(kWidth, kHeight);
    if (!offscreen.IsOpen()) GTEST_SKIP() << "no GL window here";
    eng::Window& window = offscreen.Get();
    eng::App::SetScreenSize(window.Width(), window.Height());
    eng::Renderer::Install();
    GameData::level_int = 0;
    PlayerData::NowUseTreasure.clear();
    int n = 0;
    for (const char* id : {"W001", "W002", "W006", "W010", "F001", "F002", "F005", "F010"})
        PlayerData::NowUseTreasure.emplace_back(++n, 1, id[0] == 'W' ? 1 : 2, id);
    StartBattle(0);

    auto frame = [&window](bool read) {
        window.BeginFrame();
        eng::Loop::Step(1.0f / 60);
        std::vector<std::uint8_t> rgba;
        if (read) rgba = window.ReadPixels();
        window.Present();
        return rgba;
    };
    for (int i = 0; i < 10; ++i) frame(false);
    HeroBase* hero = HeroManager::Instance->HeroBaseProxy.Get();
    ASSERT_NE(hero, nullptr);
    UIManager::Instance->AddExp(0, 10, hero->CurLv() + 1, 0, true);
    for (int i = 0; i < 90; ++i) frame(false);  // the opening plays on real time
    const std::vector<std::uint8_t> picture = frame(true);
    ASSERT_EQ(picture.size(), std::size_t(kWidth) * kHeight * 4);
    window.BeginFrame();
    eng::Loop::Step(0);
    EXPECT_TRUE(window.SaveScreenshot(std::filesystem::current_path() / "lvup_panel_window.png"));
    window.Present();

    // The UI tree: the panel up with the first battle's three cards.
    ASSERT_TRUE(eng::UiDriver::IsActive("Canvas/lvupGO/Root/Reward"));
    EXPECT_EQ(LvupController::Instance->ShownCards(), (std::vector<std::string>{"W001", "W002", "J018"}));
    const eng::Color field = eng::Camera::Main()->Background();
    // Outside the cards the battle shows through the panel's shade, darker
    // by more than half.
    const auto corner = At(picture, {6, 6});
    const int fieldSum = int((field.r + field.g + field.b) * 255);
    EXPECT_LT((corner[0] + corner[1] + corner[2]) * 2, fieldSum) << "no shade over the battle";

    for (int i = 0; i < 3; ++i) {
        const std::string path = "Canvas/lvupGO/Root/Reward/Card" + std::to_string(i);
        SCOPED_TRACE(path);
        ASSERT_TRUE(eng::UiDriver::IsActive(path));
        eng::SceneObject* card = eng::SceneObject::Find(path);
        ASSERT_NE(card, nullptr);
        const auto* name = card->FindChild("Name")->GetComp<eng::Label>();
        EXPECT_FALSE(name->Text().empty());
        const eng::Image* bg = card->GetComp<eng::Image>();
        ASSERT_TRUE(bg && bg->GetSprite());
        const eng::Color tint = battletest::MostlyShown(*bg->GetSprite());
        // Sample a grid over the card's lower band (below the description):
        // most samples show its background, none the bare or shaded field.
        const eng::UiRect box = card->GetComp<eng::RectNode>()->WorldBox();
        EXPECT_GT(box.width, 40);
        int onCard = 0, total = 0, onField = 0;
        for (float fx = 0.15f; fx <= 0.86f; fx += 0.1f)
            for (float fy : {0.04f, 0.07f}) {
                const auto px = At(picture, {box.x + box.width * fx, box.y + box.height * fy});
                ++total;
                onCard += Near(px, tint, 40);
                onField += Near(px, field, 6) || (px[0] + px[1] + px[2]) * 2 < fieldSum;
            }
        EXPECT_EQ(onField, 0);
        EXPECT_GE(onCard * 2, total) << onCard << " of " << total;
    }
    eng::World::DisposeDefault();
    PlayerData::NowUseTreasure.clear();
}

}  // namespace
