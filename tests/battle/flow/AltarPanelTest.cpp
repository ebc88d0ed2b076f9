// The altar panel in the battle scene: the offer for each case of the hero's
// weapons, the free and the ad upgrade through the one card rule, the result
// page and the closing that gives the battle its time back.
#include "BattleSceneFixture.h"

#include "battle/flow/AltarPanel.h"
#include "battle/flow/CardItem.h"
#include "battle/flow/CardPoolData.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LvupController.h"
#include "battle/flow/UIManager.h"
#include "core/player/PlayerData.h"
#include "engine/res/Settings.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"

namespace {

using battletest::BattleSceneTest;

// Root of every path these tests hand to the UI driver; Shown("Offer/Tip") asks for
// Canvas/altarGO/Offer/Tip.
constexpr const char* kPanel = "Canvas/altarGO";

class AltarTest : public BattleSceneTest {
protected:
    // The battle has to be running before the panel's Instance is read. A fatal failure here keeps
    // the test body from running, so the tests use the pointer without checking it again.
    void SetUp() override {
        BattleSceneTest::SetUp();
        StartBattle();
        panel = AltarPanel::Instance.Get();
        ASSERT_NE(panel, nullptr);
    }
    // Replaces everything the hero holds. The card pools are cleared and filled again last, so
    // they are built while the new weapons and buffs are already in place.
    static void Own(std::vector<std::pair<std::string, int>> weapons, std::vector<std::pair<std::string, int>> buffs) {
        HeroManager& m = *HeroManager::Instance;
        m.HeroWeapons.clear();
        m.HeroBuffs.clear();
        for (const auto& [id, lv] : weapons) m.HeroWeapons.push_back(std::make_shared<LvupItem>(id, lv, 0));
        for (const auto& [id, lv] : buffs) m.HeroBuffs.push_back(std::make_shared<LvupItem>(id, lv, 0));
        CardPoolData::ClearList();
        CardPoolData::InitList();
    }
    bool Shown(const std::string& child) const { return eng::UiDriver::IsActive(std::string(kPanel) + "/" + child); }
    // Gives a cell as "id:level", for instance "W003:4", or "-" for a cell that is empty or
    // hidden. Activity is read through the parents, so every cell reads "-" unless the panel is
    // open.
    std::string Preview(int i) const {
        const AltarItem* item = panel->weaponItems[std::size_t(i)].Get();
        if (!item || !item->Owner().ActiveInHierarchy()) return "-";
        return item->ShownId() + ":" + std::to_string(item->ShownLevel());
    }
    AltarPanel* panel = nullptr;
};

// The cells show the way from the present level to the offered ones. With one reward they run
// W003:3, then 4 for the free upgrade, then 5 for the ad. With two rewards they are two pairs,
// W003:4 to 5 and J018:2 to 3.
TEST_F(AltarTest, TheOfferFollowsTheBestAndTheSecondWeapon) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> weapons, buffs;
        int rewardNum;
        std::array<const char*, 4> previews;
        bool ads;
        float spacing;
    };
    // Holding F003 is what lets W003 reach 6: at level 4 the ad cell then shows 6 instead of a
    // second weapon. J018 at 6 has nothing left to raise, so it never fills a cell, and with a
    // single step left for W003 the ad button goes away.
    const std::vector<Case> cases = {
        {"level 3", {{"J018", 1}, {"W003", 3}}, {}, 1, {"W003:3", "W003:4", "W003:5", "-"}, true, -160},
        {"ties go to the earlier", {{"J018", 2}, {"W003", 2}}, {}, 1, {"J018:2", "J018:3", "J018:4", "-"}, true, -160},
        {"4 with its passive card", {{"J018", 1}, {"W003", 4}}, {{"F003", 1}}, 1, {"W003:4", "W003:5", "W003:6", "-"},
         true, -160},
        {"4 without it, another to raise", {{"J018", 2}, {"W003", 4}}, {}, 2, {"W003:4", "W003:5", "J018:2", "J018:3"},
         true, -10},
        {"5 with its passive card and another", {{"J018", 1}, {"W003", 5}}, {{"F003", 1}}, 2,
         {"W003:5", "W003:6", "J018:1", "J018:2"}, true, -10},
        {"5 with its passive card alone", {{"J018", 6}, {"W003", 5}}, {{"F003", 1}}, 1, {"W003:5", "W003:6", "-", "-"},
         false, -160},
        {"4 alone", {{"J018", 6}, {"W003", 4}}, {}, 1, {"W003:4", "W003:5", "-", "-"}, false, -160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(c.weapons, c.buffs);
        panel->OpenAltarPanel();
        EXPECT_EQ(panel->RewardNum, c.rewardNum);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Preview(i), c.previews[std::size_t(i)]) << i;
        EXPECT_EQ(Shown("Offer/Buttons/BtnAds"), c.ads);
        EXPECT_TRUE(Shown("Offer/Buttons/BtnFree"));
        EXPECT_FALSE(Shown("Offer/Tip"));
        EXPECT_FLOAT_EQ(panel->previewSpacing, c.spacing);
        // Hides the panel without going through its closing, so the next case opens it again from
        // the inactive state.
        panel->Owner().SetActive(false);
    }
}

// W003 at 5 counts as finished here because F003 is not held; with that buff the same weapons
// still offer the step from 5 to 6.
TEST_F(AltarTest, NothingToRaiseOffersOnlyClosing) {
    for (const auto& weapons : {std::vector<std::pair<std::string, int>>{{"J018", 6}},
                                std::vector<std::pair<std::string, int>>{{"J018", 6}, {"W003", 5}}}) {
        Own(weapons, {});
        panel->OpenAltarPanel();
        EXPECT_TRUE(Shown("Offer/Tip"));
        EXPECT_FALSE(Shown("Offer/Buttons"));
        EXPECT_FALSE(Shown("Offer/WeaponItems"));
        EXPECT_TRUE(Shown("Offer/BtnOk"));
        panel->Owner().SetActive(false);
    }
}

// Opens through the UIManager and not the panel itself, because stopping the battle's time and
// giving it back is part of what is checked.
TEST_F(AltarTest, TheFreeUpgradeRaisesTheBestWeaponAndTheCloseGivesTimeBack) {
    Own({{"J018", 1}, {"W003", 3}}, {});
    UIManager::Instance->OpenAltarPanel();
    EXPECT_EQ(eng::Time::Scale(), 0);
    eng::Loop::RunFrames(2);
    ASSERT_TRUE(eng::UiDriver::IsActive(kPanel));
    eng::Loop::RunFrames(30);
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanel) + "/Offer/Buttons/BtnFree"));
    // The level goes from 3 to 4 within the tap itself, before any frame of the result page has
    // run.
    EXPECT_EQ(CardItem::OwnedWeaponLv("W003"), 4);
    eng::Loop::RunFrames(60);
    EXPECT_TRUE(Shown("Result/Item0"));
    EXPECT_FALSE(Shown("Result/Item1"));
    EXPECT_EQ(eng::UiDriver::TextOf(std::string(kPanel) + "/Result/Item0/bg/Text_Name").empty(), false);
    // Level 4 means the fourth star is filled and the fifth is not, so the page must show the
    // level after the upgrade.
    EXPECT_TRUE(Shown("Result/Item0/bg/Stars/Star4/Fill"));
    EXPECT_FALSE(Shown("Result/Item0/bg/Stars/Star5/Fill"));
    ASSERT_TRUE(eng::UiDriver::Tap(std::string(kPanel) + "/Result/BtnConfirm"));
    eng::Loop::RunFrames(30);
    EXPECT_FALSE(eng::UiDriver::IsActive(kPanel));
    // Compared with GameTimeScale and not with a literal 1, so the check holds for whatever speed
    // the battle is set to.
    EXPECT_EQ(eng::Time::Scale(), GlabolData::GameTimeScale);
}

TEST_F(AltarTest, TheAdUpgradeAtFourWithThePassiveCardEvolvesAndLeavesBothPools) {
    PlayerData::MonthCardPro = 1;  // the reward comes at once, without an ad
    Own({{"J018", 1}, {"W003", 4}}, {{"F003", 1}});
    panel->OpenAltarPanel();
    panel->OnClickBtnAds();
    EXPECT_EQ(CardItem::OwnedWeaponLv("W003"), 6);
    // At 6 the weapon has no further step, so a card for it in either pool would offer a level
    // that does not exist.
    for (const auto* pool : {&CardPoolData::RewardList, &CardPoolData::LvupList})
        for (const auto& card : *pool) EXPECT_NE(card->WeaponID, "W003");
    eng::Loop::RunFrames(60);
    EXPECT_TRUE(Shown("Result/Item0/bg/SixStar"));
    EXPECT_TRUE(Shown("Result/Item0/bg/FX_Glow2"));
    // The field is static and outlives the test. Only EXPECT checks stand above, and they do not
    // end the test, so this line is reached even when one of them fails.
    PlayerData::MonthCardPro = 0;
}

// Without F003 the ad cannot take W003 from 4 to 6, so its second level goes to J018: 4 to 5 and 2
// to 3, each with its own result cell.
TEST_F(AltarTest, TheAdUpgradeWithTwoCellsRaisesBothWeapons) {
    PlayerData::MonthCardPro = 1;
    Own({{"J018", 2}, {"W003", 4}}, {});
    panel->OpenAltarPanel();
    panel->OnClickBtnAds();
    EXPECT_EQ(CardItem::OwnedWeaponLv("W003"), 5);
    EXPECT_EQ(CardItem::OwnedWeaponLv("J018"), 3);
    eng::Loop::RunFrames(60);
    EXPECT_TRUE(Shown("Result/Item0"));
    EXPECT_TRUE(Shown("Result/Item1"));
    PlayerData::MonthCardPro = 0;
}

TEST_F(AltarTest, AFailedAdChangesNothingAndTheButtonsComeBack) {
    eng::Settings::Set("ads.outcome", "fail");
    Own({{"J018", 1}, {"W003", 3}}, {});
    panel->OpenAltarPanel();
    panel->OnClickBtnAds();
    // The ad's answer is given frames to arrive; only then must the level still be 3 and both
    // buttons take taps again.
    eng::Loop::RunFrames(30);
    EXPECT_EQ(CardItem::OwnedWeaponLv("W003"), 3);
    EXPECT_TRUE(panel->btn_Free->Interactable());
    EXPECT_TRUE(panel->btn_Ads->Interactable());
}

TEST_F(AltarTest, TheClosingHintBlinksWithTheHudsCurveWhileTheBattleIsStopped) {
    // A curve that keeps the hint whole for the first half of each fade.
    UIManager::Instance->ClickTipAni = eng::Curve({{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {1, 1, 0, 0}});
    Own({{"J018", 1}, {"W003", 3}}, {});
    UIManager::Instance->OpenAltarPanel();
    const auto* hint = panel->closeTip->GetComp<eng::Label>();
    ASSERT_NE(hint, nullptr);
    eng::Loop::RunFrames(50);
    // The scale is still zero here while the alpha goes on to change, so the blink must run on
    // unscaled time.
    EXPECT_EQ(eng::Time::Scale(), 0);
    EXPECT_NEAR(hint->Alpha(), 1, 0.01f);
    eng::Loop::RunFrames(60);
    // By frame 110 the curve has left its flat half, and the hint that was whole at frame 50 has
    // lost more than half its alpha.
    EXPECT_LT(hint->Alpha(), 0.5f);
}

TEST_F(AltarTest, ALevelUpDuringTheAltarOpensWhenTheAltarCloses) {
    Own({{"J018", 1}, {"W003", 3}}, {});
    UIManager::Instance->OpenAltarPanel();
    eng::Loop::RunFrames(2);
    ASSERT_TRUE(eng::UiDriver::IsActive(kPanel));
    // Enough experience for a level-up at once. Its panel has to wait, or two panels would be open
    // over the same stopped battle.
    HeroManager::Instance->HeroBaseProxy->AddExp(100000);
    eng::Loop::RunFrames(3);
    EXPECT_FALSE(UIManager::Instance->lvupGO->ActiveSelf());
    panel->ClosePanel();
    eng::Loop::RunFrames(30);
    EXPECT_TRUE(UIManager::Instance->lvupGO->ActiveSelf());
}

}  // namespace
