// A pop-up pack drawn in a real GL window over a lobby reached by a real
// start-up, and read back: the energy pack started on the server, its panel's
// objects named after its fields with their texts, the frame, the buy button
// and the pack's labelled placeholder picture where they are, the lobby
// shaded around it; then the hero pack with its decoration. Skipped where no
// GL window opens (run under xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include "LobbyWindowFixture.h"
#include "Tabs38Fixture.h"

#include "core/services/MultilingualManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shop/PopUpGiftBagPanel.h"
#include "server/http/AccountManager.h"

#include <gtest/gtest.h>

namespace {

using battletest::Near;
using battletest::WindowPicture;

constexpr const char* kBody = "Canvas/PopUpGiftBagPanel/Body";

class PopUpWindow : public lobbywindow::LobbyWindow<tabstest::LobbyChain> {
protected:
    PopUpGiftBagPanel& Panel() { return *PopUpGiftBagPanel::Live(); }
    static eng::Color ColourOf(const eng::SceneObject& o) { return o.GetComp<eng::Image>()->GetColor(); }
    // Starts pack `type` on the server and opens its panel.
    bool Open(int type) {
        bool started = false;
        AccountManager::Instance()->GiftPackPopup(type, [&started] { started = true; });
        if (!RunUntilReal([&started] { return started; })) return false;
        return Panel().OpenPanel(type);
    }
};

TEST_F(PopUpWindow, TheEnergyPackShowsItsNamePriceRewardAndPictureOverTheShadedLobby) {
    if (!window.IsOpen()) GTEST_SKIP();
    ASSERT_TRUE(Open(PopUpGiftBagPanel::kEnergy));
    WindowPicture p = Draw(40, "qm_popup_energy_pack.png");

    // The tree: one object per field under the part that pops up.
    for (const char* field : {"tex_GiftName", "tex_Time", "img_GiftBagIcon", "tex_Value", "trans_Rewards", "tex_Price",
                              "btn_Buy", "btn_Close"})
        EXPECT_TRUE(eng::UiDriver::IsActive(std::string(kBody) + "/" + field)) << field;
    EXPECT_FALSE(eng::UiDriver::IsActive(std::string(kBody) + "/img_GiftBagIcon/Decoration")) << "hero pack only";
    EXPECT_EQ(eng::UiDriver::TextOf(std::string(kBody) + "/tex_GiftName"), MultilingualManager::GetValue(1169));
    EXPECT_EQ(eng::UiDriver::TextOf(std::string(kBody) + "/tex_Price"), MultilingualManager::GetValue(1134) + "34");
    EXPECT_EQ(Panel().orderId, 24);
    ASSERT_EQ(Panel().trans_Rewards->Children().size(), 1u) << "reward 801: the energy";
    EXPECT_FLOAT_EQ(Panel().trans_Rewards->Child(0)->GetTransform().LocalScale().x, 1.6f);
    EXPECT_GT(Panel().time, 7000);

    // The pixels: the frame, the buy button, the placeholder picture, the shade.
    const eng::SceneObject& body = *eng::UiDriver::Find(kBody);
    EXPECT_TRUE(Near(battletest::AtObject(p, body, {-0.45f, -0.3f}), ColourOf(body))) << "the frame";
    const eng::SceneObject& buy = Panel().btn_Buy->Owner();
    EXPECT_GT(lobbywindow::PixelsNear(p, buy, ColourOf(buy)), 100) << "the buy button";
    const eng::SceneObject& icon = Panel().img_GiftBagIcon->Owner();
    const auto sprite = Panel().img_GiftBagIcon->GetSprite();
    ASSERT_TRUE(sprite && sprite->IsPlaceholder());
    EXPECT_EQ(sprite->Name(), "popup_energy");
    EXPECT_GT(lobbywindow::PixelsNear(p, icon, sprite->PlaceholderColor()), 400) << "the pack's picture";
    const auto corner = p.At(4, p.height / 2);
    EXPECT_LT(corner[0] + corner[1] + corner[2], 200) << "the lobby shaded";

    Panel().OnClickBtnClose();
    Draw(5, "qm_popup_closed.png");
    EXPECT_FALSE(eng::UiDriver::IsActive(kBody));
}

TEST_F(PopUpWindow, TheHeroPackShowsItsDecoration) {
    if (!window.IsOpen()) GTEST_SKIP();
    ASSERT_TRUE(Open(PopUpGiftBagPanel::kHero));
    WindowPicture p = Draw(40, "qm_popup_hero_pack.png");
    EXPECT_EQ(eng::UiDriver::TextOf(std::string(kBody) + "/tex_GiftName"), MultilingualManager::GetValue(1170));
    const eng::SceneObject* decoration = eng::UiDriver::Find(std::string(kBody) + "/img_GiftBagIcon/Decoration");
    ASSERT_NE(decoration, nullptr);
    EXPECT_TRUE(decoration->ActiveInHierarchy());
    const auto sprite = decoration->GetComp<eng::Image>()->GetSprite();
    EXPECT_GT(lobbywindow::PixelsNear(p, *decoration, sprite->PlaceholderColor()), 200) << "the decoration drawn";
    EXPECT_EQ(Panel().orderId, 400);
    Panel().OnClickBtnClose();
}

}  // namespace
