/*
 * Checks the tip shown when a server request fails, and the sprite, colour and text look-ups of
 * UIConst. ShowServerTip stops game time and opens a tip on the canvas; its buttons then retry,
 * hide or quit, and what happens to time afterwards depends on the scene. The look-ups read sprite
 * tables that InitSprites sets for the whole process, so that test clears them before and after.
 * The scene registry and the quit flag are shared in the same way.
 */
#include "ClientFixture.h"

#include "core/services/UIConst.h"
#include "engine/res/App.h"
#include "engine/ui/Button.h"

using namespace httptest;

TEST_F(ClientTest, TipStopsTimeAndGivesItBackOutsideTheBattle) {
    LobbyUIController* lobby = MakeLobby();
    // The loading overlay is open beforehand, so the test can see the tip hide it and the last tip
    // bring it back.
    lobby->LoadingPanel->OpenPanel(true);
    int retries = 0;
    UIConst::ShowServerTip("x", 1, [&] { ++retries; });
    UIConst::ShowServerTip("y", 1, nullptr);
    // A copy of the list: tips[0] and tips[1] keep meaning the same tips while OpenTips() shrinks
    // as they close.
    auto tips = OpenTips();
    ASSERT_EQ(tips.size(), 2u);  // a second failure opens a second tip
    EXPECT_EQ(tips[0]->Owner().Parent(), canvasObject);
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    EXPECT_FALSE(lobby->LoadingPanel->Owner().ActiveSelf());
    lobby->LoadingPanel->OpenPanel(false);  // the overlay turns the lobby's input off...
    eng::Loop::RunFrames(30);               // ...the tip keeps it on; the pop-up plays on unscaled time
    EXPECT_TRUE(eventSystem->ActiveSelf());
    EXPECT_EQ(tips[0]->Owner().Child(0)->GetTransform().LocalScale().x, 1.0f);

    tips[1]->btn_Retry->Press();  // no retry action: only hides
    EXPECT_EQ(OpenTips().size(), 1u);
    // Closing the last tip runs its retry action once, shows the overlay again and restarts time.
    tips[0]->btn_Retry->Press();
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(lobby->LoadingPanel->Owner().ActiveSelf());
    EXPECT_TRUE(OpenTips().empty());
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
}

TEST_F(ClientTest, TipInTheBattleKeepsTimeStoppedAndKindTwoQuits) {
    // The scene needs a canvas of its own, since the tip is placed on one and loading the scene
    // replaces the lobby.
    eng::Scenes::Register("Game", 3, [](eng::Scene&) { eng::SceneObject::Create("Canvas")->AddComp<eng::Canvas>(); });
    eng::Scenes::LoadNow("Game");
    UIConst::ShowServerTip("x", 1, nullptr);
    ASSERT_EQ(OpenTips().size(), 1u);
    OpenTips()[0]->btn_Exit->Press();
    EXPECT_EQ(eng::Time::Scale(), 0.0f);

    // Cleared first, so that the quit request can only come from the tip of kind 2 below.
    eng::App::ClearQuit();
    UIConst::ShowServerTip("x", 2, nullptr);
    OpenTips()[0]->btn_Exit->Press();
    EXPECT_TRUE(eng::App::QuitRequested());
    eng::App::ClearQuit();
    // Scene registrations outlive the test; "Game" must not stay known to the next one.
    eng::Scenes::ClearRegistry();
}

TEST(UIConstTest, LookUps) {
    UIConst::ClearSprites();
    EXPECT_EQ(UIConst::GetQualityTypeSpriteBg(1, 10), nullptr);  // before the sprites are set
    // The sprites all look alike, but each is its own object and the comparisons are by pointer,
    // so a wrong index is caught.
    std::vector<eng::SpriteRef> cells, slots, icons, drawings;
    for (int i = 0; i < 12; ++i) cells.push_back(std::make_shared<eng::Sprite>("s", eng::Vec2(1, 1), false));
    for (int i = 0; i < 6; ++i) slots.push_back(std::make_shared<eng::Sprite>("s", eng::Vec2(1, 1), false));
    for (int i = 0; i < 6; ++i) icons.push_back(std::make_shared<eng::Sprite>("s", eng::Vec2(1, 1), false));
    for (int i = 0; i < 5; ++i) drawings.push_back(std::make_shared<eng::Sprite>("s", eng::Vec2(1, 1), false));
    // The icons are passed before the slots, unlike the order in which they are filled above; both
    // have six entries, so a swap would still compile.
    UIConst::InitSprites(cells, icons, slots, {}, {}, drawings);
    // The first argument picks the table or range and the second the quality: quality 41 has a
    // cell under type 3, while 40 has none. An unknown quality gives null instead of reading
    // outside the table.
    EXPECT_EQ(UIConst::GetQualityTypeSpriteBg(3, 41), cells[9]);
    EXPECT_EQ(UIConst::GetQualityTypeSpriteBg(3, 40), nullptr);
    EXPECT_EQ(UIConst::GetQualityTypeSpriteBg(1, 52), cells[7]);
    EXPECT_EQ(UIConst::GetQualityTypeSpriteBg(2, 62), slots[5]);
    EXPECT_EQ(UIConst::GetQualityTypeSpriteBg(1, 99), nullptr);
    // The index is not simply the type: type 1 gives icon 1, but type 6 gives icon 5, the last of
    // six. The drawings are shifted too, with 1 at index 0 and 4 at index 2.
    EXPECT_EQ(UIConst::GetEquipTypeIconSprite(1), icons[1]);
    EXPECT_EQ(UIConst::GetEquipTypeIconSprite(6), icons[5]);
    EXPECT_EQ(UIConst::GetDrawingsSprite(1), drawings[0]);
    EXPECT_EQ(UIConst::GetDrawingsSprite(4), drawings[2]);
    EXPECT_FALSE(UIConst::GetEquipTypeName(0));
    EXPECT_FALSE(UIConst::GetEquipTypeName(7));
    EXPECT_EQ(UIConst::GetQualityColor(41), UIConst::Outstanding);
    EXPECT_EQ(UIConst::GetQualityColor(99), UIConst::Common);
    // The position counts characters, not fields: index 2 of "0,0,0" is the middle zero. A
    // position just past the end leaves the text unchanged.
    EXPECT_EQ(UIConst::ReplaceString("0,0,0", 2, "1"), "0,1,0");
    EXPECT_EQ(UIConst::ReplaceString("abc", 3, "x"), "abc");
    UIConst::ClearSprites();
}
