// The battle's pages in a real GL window, read back pixel by pixel: the HUD's
// bars, the revive window, the defeat page and the victory reward page, each
// saved as a PNG beside the tests. Skipped where no GL window opens.
#include "BattleSceneFixture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "battle/flow/GameOverPanel.h"
#include "battle/flow/GameWinPanel.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/UIManager.h"
#include "core/player/PropsData.h"
#include "core/records/LevelRecords.h"
#include "core/records/ReplyRecords.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"
#include "server/http/AccountManager.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using battletest::BattleSceneTest;

constexpr int kWidth = 360;
constexpr int kHeight = 640;

class BattleScreens : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        PlayerData::PropsData = std::make_shared<PropsData>();
        PlayerData::MonthCardPro = 0;
    }
    void TearDown() override {
        AccountManager::Instance()->LevelClearingData.reset();
        PlayerData::PropsData.reset();
        BattleSceneTest::TearDown();
    }
    // Runs `frames` frames in the window and keeps the last one's pixels,
    // saved as `name`.png.
    void Shoot(eng::Window& window, int frames, const std::string& name) {
        for (int frame = 0; frame < frames; ++frame) {
            window.BeginFrame();
            eng::Loop::Step(1.0f / 60);
            if (frame == frames - 1) rgba_ = window.ReadPixels();
            window.Present();
        }
        window.BeginFrame();
        eng::Loop::Step(0);
        EXPECT_TRUE(window.SaveScreenshot(std::filesystem::current_path() / (name + ".png"))) << name;
        window.Present();
        ASSERT_EQ(rgba_.size(), std::size_t(kWidth) * kHeight * 4);
    }
    std::array<int, 3> At(int x, int y) const {
        x = std::clamp(x, 0, kWidth - 1);
        y = std::clamp(kHeight - 1 - y, 0, kHeight - 1);
        const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * kWidth + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // The colour at `inset` pixels inside the element's lower-left corner, or
    // at its centre with inset 0, is `c` within 24 of 255 on each channel.
    bool Shows(const char* path, eng::Color c, float inset = 0) const {
        eng::SceneObject* o = eng::UiDriver::Find(path);
        if (!o || !o->GetComp<eng::RectNode>()) return false;
        const eng::UiRect box = o->GetComp<eng::RectNode>()->WorldBox();
        const eng::Vec2 at = inset > 0 ? eng::Vec2{box.x + inset, box.y + inset} : box.Center();
        const auto got = At(int(at.x), int(at.y));
        const int want[3] = {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)};
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[std::size_t(i)] - want[i]) > 24) return false;
        return true;
    }
    static void Reply() {
        auto data = std::make_shared<LevelClearingData>();
        data->body = std::make_shared<LevelClearingBody>();
        data->body->reward = std::make_shared<Reward>();
        data->body->reward->gold = 120;
        data->body->reward->exp = 25;
        data->body->reward->backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>();
        data->body->levelData = std::make_shared<std::vector<eng::Shared<LevelData>>>();
        AccountManager::Instance()->LevelClearingData = data;
    }
    std::vector<std::uint8_t> rgba_;
};

TEST_F(BattleScreens, TheHudTheReviveWindowTheDefeatPageAndTheVictoryRewardPage) {
    testwindow::OffscreenWindow offscreen(kWidth, kHeight);
    if (!offscreen.IsOpen()) GTEST_SKIP() << "no GL window here";
    eng::Window& window = offscreen.Get();
    eng::App::SetScreenSize(window.Width(), window.Height());
    eng::Renderer::Install();
    StartBattle(0);
    UIManager& ui = *UIManager::Instance;

    // The HUD: the exp bar and the skill gauge full, the clock running. The
    // hero holds fire: a hit of the main weapon would set the gauge again.
    HeroManager::Instance->FireSwitch = false;
    Shoot(window, 120, "battle_hud");
    ui.expBar->SetFillAmount(1);
    ui.manaBar->SetFillAmount(1);
    Shoot(window, 2, "battle_hud");
    EXPECT_TRUE(Shows("Canvas/MainPanel/Top/expBar", {0.45f, 0.9f, 0.35f, 1}));
    EXPECT_TRUE(Shows("Canvas/MainPanel/Top/manaBar", {1.0f, 0.8f, 0.2f, 1}));
    EXPECT_NE(eng::UiDriver::TextOf("Canvas/MainPanel/Top/timeGroup/timeText"), "00:00");  // the clock runs
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/chancePanelGO"));

    // The revive window over the paused battle.
    HeroManager::Instance->BeHit(10000000, false);
    Shoot(window, 40, "battle_revive");
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/chancePanelGO/Body/BtnAds"));
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/chancePanelGO/Body/BtnRes/Coins"), "x0");
    EXPECT_TRUE(Shows("Canvas/chancePanelGO/Body", {0.15f, 0.17f, 0.22f, 1}, 8));
    EXPECT_TRUE(Shows("Canvas/chancePanelGO/Body/BtnAds", {0.25f, 0.55f, 0.95f, 1}, 6));
    ui.chancePanelGO->SetActive(false);

    // The defeat page, revealed.
    Reply();
    ui.gameoverGO->SetActive(true);
    ui.gameoverGO->GetComp<GameOverPanel>()->Init(true);
    Shoot(window, 60 * 4, "battle_defeat");
    EXPECT_TRUE(Shows("Canvas/gameoverGO/BG", {0.18f, 0.12f, 0.14f, 1}, 8));
    EXPECT_TRUE(Shows("Canvas/gameoverGO/BtnOk", {0.25f, 0.55f, 0.95f, 1}, 6));
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/gameoverGO/BG/ScoreBG/Gold"), "120");
    ui.gameoverGO->SetActive(false);

    // The victory reward page with its two cells.
    ui.gamewinGO->SetActive(true);
    ui.gamewinGO->GetComp<GameWinPanel>()->Init(true);
    Shoot(window, 60 * 4, "battle_victory");
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/gamewinGO/winPanel/BtnGet"));
    Shoot(window, 60 * 2, "battle_victory_rewards");
    EXPECT_TRUE(Shows("Canvas/gamewinGO/getRewardPanel/rewardPanelBG", {0.12f, 0.16f, 0.22f, 1}, 8));
    eng::SceneObject* cells = eng::UiDriver::Find("Canvas/gamewinGO/getRewardPanel/rewardItems");
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->ChildCount(), 2);
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/gamewinGO/getRewardPanel/TipInfo"));
    eng::World::DisposeDefault();
}

}  // namespace
