// The first-purchase panel drawn in a real GL window over a lobby reached by a
// real start-up: the frame over the dimmed lobby, the reward cells with the
// hero third, the claim button in colour while the bonus waits and grey once
// it is claimed, the shop button before any purchase. Skipped where no GL
// window opens (run under xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include "LobbyWindowFixture.h"
#include "Tabs38Fixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shell/RwardItem.h"
#include "lobby/shop/FirstPurchasePanel.h"
#include "server/http/AccountManager.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kPanel = "Canvas/FirstPurchasePanel/";
constexpr eng::Color kFrame{0.32f, 0.16f, 0.3f, 1};
constexpr eng::Color kClaim{0.95f, 0.7f, 0.2f, 1};
constexpr eng::Color kShop{0.3f, 0.65f, 0.95f, 1};

int Brightness(std::array<int, 3> c) { return c[0] + c[1] + c[2]; }
// How far a pixel is from grey: the spread of its channels.
int Spread(std::array<int, 3> c) { return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}); }

class FirstPurchaseWindow : public lobbywindow::LobbyWindow<tabstest::LobbyChain> {
protected:
    FirstPurchasePanel* Open(int firstRecharge) {
        AccountManager::Instance()->LoginData->body->user->firstRecharge = firstRecharge;
        hub->DownBtns->Owner().SetActive(false);
        hub->TopInfos->Owner().SetActive(false);
        auto* panel = LobbyUIController::FieldComp<FirstPurchasePanel>(&LobbyUIController::FirstPurchasePanel);
        if (panel) panel->OpenPanel();
        RunUntilReal([] { return false; }, 0.8);
        return panel;
    }
    static std::string At(const char* rest) { return std::string(kPanel) + rest; }
};

TEST_F(FirstPurchaseWindow, TheBonusWaitsInColourAndGreysOnceClaimed) {
    if (!window.IsOpen()) GTEST_SKIP();
    FirstPurchasePanel* panel = Open(1);
    ASSERT_NE(panel, nullptr);
    battletest::WindowPicture p = Draw(30, "qm_first_purchase.png");

    // The tree: frame, two reward icons and the hero cell, the claim without the shop button.
    for (const char* path : {"Body", "Body/rewardTrans/reward0", "Body/rewardTrans/reward1",
                             "Body/rewardTrans/rewardRoleItem", "Body/btn_Buy", "Body/btn_close"})
        EXPECT_TRUE(eng::UiDriver::IsActive(At(path))) << path;
    EXPECT_FALSE(eng::UiDriver::IsActive(At("Body/btn_Go")));
    ASSERT_TRUE(panel->rewardRoleItem);
    EXPECT_EQ(panel->rewardRoleItem->CharId, "C004");

    // The lobby is dimmed around the frame; the frame and the claim button are in their colours.
    EXPECT_LT(Brightness(p.At(4, 4)), 200);
    EXPECT_TRUE(battletest::Near(battletest::AtObject(p, *eng::UiDriver::Find(At("Body")), {0.4f, -0.2f}), kFrame, 40));
    const eng::SceneObject& claim = panel->btn_Buy->Owner();
    EXPECT_TRUE(battletest::Near(battletest::AtObject(p, claim, {0.4f, 0}), kClaim, 40));
    // Each reward icon draws its own picture where it is.
    for (const auto& cell : panel->rewardItems) {
        ASSERT_TRUE(cell && cell->img_icon && cell->img_icon->GetSprite());
        const eng::Color tint = battletest::MostlyShown(*cell->img_icon->GetSprite());
        int near = 0;
        for (float dx : {-8.f, 0.f, 8.f})
            for (float dy : {-8.f, 0.f, 8.f}) {
                const auto [x, y] = p.Pixel(eng::UiDriver::ScreenCentre(cell->img_icon->Owner()) + eng::Vec2{dx, dy});
                near += battletest::Near(p.At(x, y), tint, 48);
            }
        EXPECT_GE(near, 3) << cell->Owner().Name();
    }

    // Claimed: the same button, grey.
    panel->status = 2;
    panel->RefreshView();
    p = Draw(10, "qm_first_purchase_claimed.png");
    EXPECT_TRUE(eng::UiDriver::IsActive(At("Body/btn_Buy")));
    EXPECT_LT(Spread(battletest::AtObject(p, claim, {0.4f, 0})), 24) << "grey";
}

TEST_F(FirstPurchaseWindow, NothingBoughtShowsTheShopButton) {
    if (!window.IsOpen()) GTEST_SKIP();
    FirstPurchasePanel* panel = Open(0);
    ASSERT_NE(panel, nullptr);
    const battletest::WindowPicture p = Draw(30, "qm_first_purchase_shop.png");
    EXPECT_TRUE(eng::UiDriver::IsActive(At("Body/btn_Go")));
    EXPECT_FALSE(eng::UiDriver::IsActive(At("Body/btn_Buy")));
    EXPECT_TRUE(battletest::Near(battletest::AtObject(p, panel->btn_Go->Owner(), {0.4f, 0}), kShop, 40));
}

}  // namespace
