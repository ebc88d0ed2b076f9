// The purchase dialog and the gift-code panel drawn in a real GL window over a
// lobby reached by a real start-up, and read back: the energy dialog's frame
// and its two ways, a gold pack whose price the wallet cannot meet drawn red,
// and the gift-code panel's frame and input field. Skipped where no GL window
// opens (run under xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include "LobbyWindowFixture.h"
#include "Tabs38Fixture.h"

#include "core/player/PlayerData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shop/BuyTipPanel.h"
#include "lobby/shop/RewardExChangePanel.h"
#include "server/http/AccountManager.h"

#include <gtest/gtest.h>

namespace {

using battletest::Near;
using battletest::WindowPicture;

constexpr eng::Color kRed{1, 0, 0, 1};

class ShopWindow : public lobbywindow::LobbyWindow<tabstest::LobbyChain> {
protected:
    BuyTipPanel& Dialog() { return *hub->BuyTipPanel->GetComp<BuyTipPanel>(); }
    static eng::Color ColourOf(const eng::SceneObject& o) { return o.GetComp<eng::Image>()->GetColor(); }
};

TEST_F(ShopWindow, TheEnergyDialogShowsItsTwoWays) {
    if (!window.IsOpen()) GTEST_SKIP();
    bool got = false;
    AccountManager::Instance()->GetPurchaseEnergyData([&got] { got = true; });
    ASSERT_TRUE(RunUntilReal([&got] { return got; }));
    Dialog().OpenPanel(BuyTipPanel::kEnergy);
    WindowPicture p = Draw(30, "qm_energy_dialog.png");
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/BuyTipPanel/Body/text_name"), "Energy");
    const eng::SceneObject& body = *Dialog().body;
    EXPECT_TRUE(Near(battletest::AtObject(p, body, {-0.45f, -0.45f}), ColourOf(body))) << "the frame";
    for (const auto& button : {Dialog().btn_Buy, Dialog().btn_Ads}) {
        SCOPED_TRACE(button->Owner().Name());
        EXPECT_GT(lobbywindow::PixelsNear(p, button->Owner(), ColourOf(button->Owner())), 100) << "drawn";
    }
    EXPECT_FALSE(Dialog().button_jump->Owner().ActiveInHierarchy());
}

TEST_F(ShopWindow, AGoldPackTheWalletCannotPayShowsItsPriceRed) {
    if (!window.IsOpen()) GTEST_SKIP();
    PlayerData::Gem = 0;
    Dialog().OpenPanel(BuyTipPanel::kGoldPack, 2);
    WindowPicture p = Draw(30, "qm_gold_pack_short.png");
    EXPECT_GT(lobbywindow::PixelsNear(p, Dialog().Value->Owner(), kRed, 60), 20) << "the price's glyphs in red";
    PlayerData::Gem = 100000;
    Dialog().OpenPanel(BuyTipPanel::kGoldPack, 2);
    WindowPicture paid = Draw(30, "qm_gold_pack.png");
    EXPECT_EQ(lobbywindow::PixelsNear(paid, Dialog().Value->Owner(), kRed, 60), 0) << "white once affordable";
}

TEST_F(ShopWindow, TheGiftCodePanelShowsItsFrameAndField) {
    if (!window.IsOpen()) GTEST_SKIP();
    RewardExChangePanel& panel = *hub->RewardExChangePanel->GetComp<RewardExChangePanel>();
    panel.OpenPanel();
    WindowPicture p = Draw(30, "qm_gift_code.png");
    const eng::SceneObject& frame = *panel.Owner().Child(1);
    EXPECT_TRUE(Near(battletest::AtObject(p, frame, {0.45f, -0.45f}), ColourOf(frame))) << "the frame";
    const eng::SceneObject& field = panel.inp_Code->Owner();
    EXPECT_TRUE(Near(battletest::AtObject(p, field, {0.45f, 0.4f}), ColourOf(field))) << "the input field";
    EXPECT_GT(lobbywindow::PixelsNear(p, panel.btn_Claim->Owner(), ColourOf(panel.btn_Claim->Owner())), 100);
}

}  // namespace
