// The first battle's tips: the first over a mask whose first click is
// swallowed, with the tap hint over it; whichever closes it, one third tip
// opens and the control tutorial is finished once; a tip without mask or
// timer stays until something closes it.
#include "BattleSceneFixture.h"

#include "battle/flow/UIManager.h"
#include "engine/log/Log.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/GameGuidePanel.h"
#include "lobby/shell/TapToGuidePanel.h"

#include <algorithm>
#include <string>

namespace {

using battletest::BattleSceneTest;

constexpr const char* kFirstTip = "Help us! Take control of the port, eliminate those alien invaders!";

class GameGuideTest : public BattleSceneTest {
protected:
    void StartFirstBattle() {
        PlayerData::NoviceGuide["guide_control"] = 0;
        StartBattle();
        ASSERT_TRUE(UIManager::Instance && UIManager::Instance->GameGuidePanel && UIManager::Instance->TapToGuidePanel);
    }
    static GameGuidePanel& Tips() { return *UIManager::Instance->GameGuidePanel; }
    static std::string Text() { return eng::UiDriver::TextOf("Canvas/GameGuidePanel/Tip/Text"); }
    static bool HintShown() { return eng::UiDriver::IsActive("Canvas/TapToGuidePanel"); }
    static bool JoystickShown() { return UIManager::Instance->joystickScriptTrans->GetTransform().LocalScale().x > 0; }
    int Completions() const {
        const auto lines = log_.Lines();
        return int(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("tap hint closed: guide_control") != std::string::npos;
        }));
    }
    // Frames of 1/60 s; the tips' timers run on real time.
    static void Seconds(double s) { eng::Loop::RunFrames(int(s * 60 + 0.5)); }
    eng::LogCapture log_;
};

TEST_F(GameGuideTest, TheFirstMaskClickIsSwallowedAndTheSecondEndsInOneThirdTip) {
    StartFirstBattle();
    EXPECT_EQ(Text(), kFirstTip);
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/GameGuidePanel/Mask"));
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    EXPECT_FALSE(JoystickShown());

    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/GameGuidePanel/Mask"));
    EXPECT_EQ(Text(), kFirstTip) << "the first click does nothing";
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(Tips().Index, 1);

    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/GameGuidePanel/Mask"));
    // Closing the first tip opened the second and hid the hint, whose closing opened the third.
    EXPECT_EQ(Tips().Index, 3);
    EXPECT_EQ(Text(), TapToGuidePanel::kThirdTip);
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/GameGuidePanel/Mask"));
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    EXPECT_TRUE(JoystickShown());
    EXPECT_EQ(Completions(), 1);

    // The third tip's 5 s and the first tip's 6 s timer end nothing more.
    Seconds(7);
    EXPECT_EQ(Tips().Index, 3);
    EXPECT_EQ(Completions(), 1);
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
}

TEST_F(GameGuideTest, TheHintsOwnButtonFirstOpensTheThirdTipAndKeepsTheJoystick) {
    StartFirstBattle();
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/TapToGuidePanel/btnClose"));
    EXPECT_EQ(Tips().Index, 2);
    EXPECT_EQ(Text(), TapToGuidePanel::kThirdTip);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(eng::Time::Scale(), 1.0f);
    EXPECT_TRUE(JoystickShown()) << "a battle without a joystick cannot be played";
    EXPECT_EQ(Completions(), 1);
    Seconds(7);
    EXPECT_EQ(Tips().Index, 2) << "the late close is no longer the first tip's";
    EXPECT_EQ(Completions(), 1);
}

TEST_F(GameGuideTest, UntouchedTheFirstTipClosesAfterSixSecondsOfRealTime) {
    StartFirstBattle();
    Seconds(5.8);
    EXPECT_EQ(Text(), kFirstTip);
    EXPECT_EQ(eng::Time::Scale(), 0.0f);
    Seconds(0.4);
    EXPECT_EQ(Tips().Index, 3);
    EXPECT_EQ(Text(), TapToGuidePanel::kThirdTip);
    EXPECT_TRUE(JoystickShown());
    EXPECT_EQ(Completions(), 1);
}

TEST_F(GameGuideTest, ATipWithoutMaskOrTimerNeverClosesByItself) {
    StartBattle();  // past the tutorial: no tip at the start
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/GameGuidePanel"));
    Tips().OpenPanel("stay", false, false, 0);
    Seconds(10);
    EXPECT_EQ(Text(), "stay") << "a close of this first tip would have opened the second";
    EXPECT_EQ(Tips().Index, 1);
    EXPECT_FALSE(HintShown());
    Tips().ClosePanel();
    EXPECT_EQ(Text(), GameGuidePanel::kSecondTip);
    EXPECT_EQ(eng::Time::Scale(), 0.0f) << "the second tip pauses";
}

}  // namespace
