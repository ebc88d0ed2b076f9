// The occupation panel: nothing in the battle opens it; shown, it offers its
// cards by the hero's level and occupation, and a choice closes it.
#include "BattleSceneFixture.h"

#include "battle/flow/CardPoolData.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/OccupationItem.h"
#include "battle/flow/OccupationPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"

namespace {

using battletest::BattleSceneTest;

class OccupationPanelTest : public BattleSceneTest {
protected:
    static void Show() {
        eng::Time::SetScale(0);
        OccupationPanel::Instance->Owner().SetActive(true);
        eng::Loop::RunFrames(30);  // the pop-up plays on real time
    }
    static std::vector<bool> ItemsShown() {
        std::vector<bool> out;
        for (int i = 0; i < 3; ++i)
            out.push_back(eng::UiDriver::IsActive("Canvas/occupationGO/Root/Item" + std::to_string(i)));
        return out;
    }
};

TEST_F(OccupationPanelTest, ChoicesFollowTheHerosLevelAndOccupation) {
    GlabolData::GameTimeScale = 1.5f;
    StartBattle();
    ASSERT_TRUE(OccupationPanel::Instance);
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/occupationGO"));
    HeroManager* hm = HeroManager::Instance.Get();
    HeroBase* hero = hm->HeroBaseProxy.Get();
    ASSERT_NE(hero, nullptr);
    hero->curLv = 1;

    // First choice at level 1: every item, and the pools grow by the battle's cards.
    Show();
    EXPECT_EQ(ItemsShown(), (std::vector<bool>{true, true, true}));
    const std::size_t pool = CardPoolData::LvupList.size();
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/occupationGO/Root/Item1"));
    EXPECT_EQ(hero->OccupationType(), 2);
    ASSERT_EQ(hm->HeroOccupationWeapons.size(), 1u);
    EXPECT_EQ(hm->HeroOccupationWeapons[0]->WeaponID, "O002");
    EXPECT_EQ(hm->HeroOccupationWeapons[0]->Lv, 1);
    EXPECT_GT(CardPoolData::LvupList.size(), pool);
    EXPECT_TRUE(OccupationPanel::Instance->isSelect);
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/occupationGO"));
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.5f);

    // Later, with an occupation: the other occupations' items, buttons live
    // again, and the card goes to the wheel's pool too.
    hero->curLv = 4;
    Show();
    EXPECT_EQ(ItemsShown(), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(OccupationPanel::Instance->Items[0]->btn_Select->Interactable());
    const std::size_t reward = CardPoolData::RewardList.size();
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/occupationGO/Root/Item0"));
    EXPECT_EQ(hero->OccupationType(), 2);
    ASSERT_EQ(hm->HeroOccupationWeapons.size(), 2u);
    EXPECT_EQ(hm->HeroOccupationWeapons[1]->WeaponID, "O001");
    ASSERT_EQ(CardPoolData::RewardList.size(), reward + 1);
    EXPECT_EQ(CardPoolData::RewardList.back()->WeaponID, "O001");
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/occupationGO"));
    GlabolData::GameTimeScale = 1;
}

}  // namespace
