// The pause panel in the battle scene: the card slots, the damage shares, the
// mute switch and the way out as a defeat.
#include "BattleSceneFixture.h"

#include "battle/flow/HeroManager.h"
#include "battle/flow/PausePanel.h"
#include "battle/flow/UIManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"

namespace {

using battletest::BattleSceneTest;

// Opens the pause panel over a running battle and reads back what it shows and what its buttons
// change. The tests put cards and damage totals straight into HeroManager and settings into Prefs,
// then open the panel through UIManager and tap it by UI path. That order matters, since the
// set-up has to be in place when the panel fills itself. PauseTest holds the panel pointer for
// checks on sprites and stars, while texts are read through the UI tree.
constexpr const char* kPanel = "Canvas/pausePanelGO";

class PauseTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        StartBattle();
        panel = PausePanel::Instance.Get();
        ASSERT_NE(panel, nullptr);
    }
    static std::string Text(const std::string& child) {
        return eng::UiDriver::TextOf(std::string(kPanel) + "/StatPanel/" + child);
    }
    // Opens the pause first, then its statistics page, with frames in between for each to appear.
    // A failed tap ends only this helper, not the test that called it.
    void OpenStatistics() {
        UIManager::Instance->CallPauseWindow();
        eng::Loop::RunFrames(20);
        ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanel) + "/Root/StatBtn"));
        eng::Loop::RunFrames(30);
    }
    PausePanel* panel = nullptr;
};

TEST_F(PauseTest, TheSlotsShowTheOwnedCardsAndLeaveTheRestEmpty) {
    HeroManager& m = *HeroManager::Instance;
    // The arguments are the card's id, its level and the damage it has dealt so far.
    m.HeroWeapons.push_back(std::make_shared<LvupItem>("W003", 6, 0));
    m.HeroBuffs.push_back(std::make_shared<LvupItem>("F002", 3, 0));
    UIManager::Instance->CallPauseWindow();
    eng::Loop::RunFrames(2);
    EXPECT_EQ(eng::Time::Scale(), 0);
    // Slot 0 holds the weapon the hero starts with, so the added card lands in slot 1.
    const DisplayItem& own = *panel->weaponItems[0];
    const DisplayItem& evolved = *panel->weaponItems[1];
    const DisplayItem& empty = *panel->weaponItems[2];
    EXPECT_EQ(own.curStar, 1);
    EXPECT_EQ(evolved.curStar, 6);
    // Level 6 replaces the ordinary stars with the six-star mark and the icon with the card's B
    // picture.
    EXPECT_TRUE(evolved.sixStar->ActiveSelf());
    EXPECT_FALSE(evolved.star->ActiveSelf());
    EXPECT_EQ(evolved.icon->GetSprite()->Name(), "W003B");
    EXPECT_EQ(empty.curStar, 0);
    // An unused slot is recognised by its fully transparent icon and a star count of 0.
    EXPECT_EQ(empty.icon->Alpha(), 0);
    EXPECT_EQ(panel->propItems[0]->curStar, 3);
    EXPECT_EQ(panel->propItems[1]->icon->Alpha(), 0);
}

TEST_F(PauseTest, BeforeAnyDamageEveryShareIsZero) {
    OpenStatistics();
    // The total is 0 here, so the share cannot come from a plain division; it has to read as zero.
    EXPECT_EQ(Text("RoleWeapon/DPS"), "0.00%");
    EXPECT_EQ(Text("Skill/DPS"), "0.00%");
    EXPECT_TRUE(eng::UiDriver::IsActive(std::string(kPanel) + "/StatPanel/Skill"));
    // The hero's own weapon has the RoleWeapon row, so with no other card the first Weapon row
    // stays blank, while the Skill row is shown even at zero.
    EXPECT_EQ(Text("Weapon0/DPS"), "");
}

TEST_F(PauseTest, TheSharesAndTheLaterOfEqualDamagesMarkedHighest) {
    HeroManager& m = *HeroManager::Instance;
    m.HeroWeapons[0]->TotalDmg = 300;
    m.HeroWeapons.push_back(std::make_shared<LvupItem>("W003", 2, 300));
    m.HeroWeapons.push_back(std::make_shared<LvupItem>("W004", 6, 100));
    m.SkillTotalDmg = 100;
    OpenStatistics();
    // The total is 300 + 300 + 100 + 100 = 800, which makes 300 a share of 37.50% and 100 one of
    // 12.50%. The Weapon rows start at the second card: Weapon0 is W003 and Weapon1 is W004.
    EXPECT_EQ(Text("RoleWeapon/DPS"), "37.50%");
    EXPECT_EQ(Text("Weapon0/DPS"), "37.50%");
    EXPECT_EQ(Text("Weapon1/DPS"), "12.50%");
    EXPECT_EQ(Text("Skill/DPS"), "12.50%");
    EXPECT_EQ(Text("Weapon2/DPS"), "");
    EXPECT_EQ(panel->statWeaponBar[0]->GetSprite(), panel->yellowBar);  // W003 came after J018
    EXPECT_EQ(panel->statRoleWeaponBar->GetSprite(), panel->greenBar);
    EXPECT_EQ(panel->statWeaponIcon[1]->GetSprite()->Name(), "W004B");
    // The bar is filled by the share of the total, 100 / 800, not by comparison with the highest
    // weapon, which would give a third.
    EXPECT_FLOAT_EQ(panel->statWeaponBar[1]->FillAmount(), 0.125f);
}

TEST_F(PauseTest, MuteTurnsBothOffWhenEitherWasOnAndBothOnOnlyFromBothOff) {
    // A mixed start, sound off and music on, tells switching both off apart from flipping each
    // one, which would turn the sound on.
    eng::Prefs::SetInt("soundSetting", 0);
    eng::Prefs::SetInt("musicSetting", 1);
    UIManager::Instance->CallPauseWindow();
    eng::Loop::RunFrames(2);
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanel) + "/Root/MuteBtn"));
    eng::Loop::RunFrames(15);
    // The default of -1 keeps a missing setting from passing as a stored 0.
    EXPECT_EQ(eng::Prefs::GetInt("soundSetting", -1), 0);
    EXPECT_EQ(eng::Prefs::GetInt("musicSetting", -1), 0);
    EXPECT_EQ(eng::UiDriver::SpriteOf(std::string(kPanel) + "/Root/MuteBtn/Icon"), panel->close);
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanel) + "/Root/MuteBtn"));
    eng::Loop::RunFrames(15);
    EXPECT_EQ(eng::Prefs::GetInt("soundSetting", -1), 1);
    EXPECT_EQ(eng::Prefs::GetInt("musicSetting", -1), 1);
    EXPECT_EQ(eng::UiDriver::SpriteOf(std::string(kPanel) + "/Root/MuteBtn/Icon"), panel->open);
}

TEST_F(PauseTest, ResumeGivesTimeBackAndQuitEndsTheBattleAsADefeat) {
    UIManager::Instance->CallPauseWindow();
    eng::Loop::RunFrames(20);
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanel) + "/Root/OkBtn"));
    eng::Loop::RunFrames(20);
    EXPECT_FALSE(eng::UiDriver::IsActive(kPanel));
    // Time returns to the player's chosen battle speed, which need not be 1.
    EXPECT_EQ(eng::Time::Scale(), GlabolData::GameTimeScale);

    UIManager::Instance->CallPauseWindow();
    eng::Loop::RunFrames(20);
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanel) + "/Root/LobbyBtn"));
    eng::Loop::RunFrames(20);
    ASSERT_TRUE(eng::UiDriver::IsActive(std::string(kPanel) + "/TipPanel"));
    // Resume in the question box closes only the box; the pause panel stays up, so the lobby
    // button can be tapped again below.
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanel) + "/TipPanel/Box/ResumeBtn"));
    eng::Loop::RunFrames(10);
    EXPECT_FALSE(eng::UiDriver::IsActive(std::string(kPanel) + "/TipPanel"));
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanel) + "/Root/LobbyBtn"));
    eng::Loop::RunFrames(20);
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanel) + "/TipPanel/Box/QuitBtn"));
    // The defeat is looked for only after these frames, not right at the tap.
    eng::Loop::RunFrames(30);
    EXPECT_EQ(GameManager::GameStateProxy, GameState::Over);
}

}  // namespace
