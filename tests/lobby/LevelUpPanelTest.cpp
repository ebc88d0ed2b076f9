// The level-up pop-up: its digits for one, two and three figures, the level
// line, the cells all bouncing in together 0.35 s after opening while game time
// stands still, and the close that restarts time and refreshes the top bar
// only when gems or energy came with the level.
#include "ChestFixture.h"

#include "core/services/MultilingualManager.h"
#include "lobby/shell/RwardItem.h"

namespace {

using chesttest::ChestTest;

void AddCells(int n) {
    for (int i = 0; i < n; ++i) RwardItem::Make(RwardItem::kTemplate, *LevelUpPanel::Instance->trans_reward);
}

TEST_F(ChestTest, TheLevelShowsInOneOrTwoDigitPictures) {
    const struct {
        int level;
        bool single;
        const char* first;
        const char* second;
    } cases[] = {{1, true, "Sprite/1", ""},
                 {9, true, "Sprite/9", ""},
                 {10, false, "Sprite/1", "Sprite/0"},
                 {47, false, "Sprite/4", "Sprite/7"},
                 {123, false, "Sprite/1", "Sprite/2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PlayerData::PlayerLevel = c.level;
        LevelUp().OpenPanel(nullptr);
        EXPECT_EQ(eng::Time::Scale(), 0);
        EXPECT_EQ(Shown(LevelUp().Single), c.single);
        EXPECT_EQ(Shown(LevelUp().Double), !c.single);
        if (c.single) {
            EXPECT_EQ(SpriteOf(LevelUp().img_Num), c.first);
        } else {
            EXPECT_EQ(SpriteOf(LevelUp().img_Num1), c.first);
            EXPECT_EQ(SpriteOf(LevelUp().img_Num2), c.second);
        }
        EXPECT_EQ(LevelUp().tex_Value->Text(), MultilingualManager::GetValue(840) + std::to_string(c.level));
        LevelUp().OnClickBtnClose();
        EXPECT_EQ(eng::Time::Scale(), 1);
    }
}

TEST_F(ChestTest, AllCellsBounceInTogetherAThirdOfASecondAfterOpeningOnRealTime) {
    AddCells(3);
    LevelUp().OpenPanel(nullptr);
    eng::SceneObject& cells = *LevelUp().trans_reward;
    const auto shown = [&cells] {
        int n = 0;
        for (eng::SceneObject* c : cells.Children()) n += c->ActiveSelf();
        return n;
    };
    EXPECT_EQ(shown(), 0);
    Frames(0.33f);
    EXPECT_EQ(shown(), 0);
    Frames(0.04f);
    EXPECT_EQ(shown(), 3) << "in one frame, with time standing still";
    for (eng::SceneObject* c : cells.Children()) EXPECT_GT(c->GetTransform().LocalScale().x, 1.3f);
    Frames(0.2f);
    for (eng::SceneObject* c : cells.Children()) EXPECT_NEAR(c->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(LevelUp().trans_BG->GetTransform().LocalScale().x, 1.0f, 1e-3f) << "the body popped up";

    LevelUp().btn_Close->Press();
    EXPECT_FALSE(Shown(&LevelUp().Owner()));
    eng::Loop::RunFrames(1);
    EXPECT_EQ(cells.ChildCount(), 0) << "the cells live only while it is open";
}

TEST_F(ChestTest, ClosingRefreshesTheTopBarOnlyForGemsOrEnergy) {
    const struct {
        const char* name;
        int diamond, energy;
        bool reward;
        int refreshes;
    } cases[] = {{"gems and energy", 50, 5, true, 2},
                 {"gems", 50, 0, true, 1},
                 {"energy", 0, 5, true, 1},
                 {"neither", 0, 0, true, 0},
                 {"no reward", 0, 0, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reward reward;
        reward.diamond = c.diamond;
        reward.energy = c.energy;
        reward.gold = 300;
        LevelUp().OpenPanel(c.reward ? &reward : nullptr);
        EXPECT_EQ(LevelUp().haveGem, c.diamond > 0);
        EXPECT_EQ(LevelUp().haveEnergy, c.energy > 0);
        Frames(0.5f);
        const int before = Top().RefreshCount();
        LevelUp().OnClickBtnClose();
        EXPECT_EQ(Top().RefreshCount() - before, c.refreshes);
        EXPECT_EQ(eng::Time::Scale(), 1);
    }
}

TEST_F(ChestTest, APopUpWithoutCellsRevealsNothingAndStillCloses) {
    LevelUp().OpenPanel(nullptr);
    Frames(1);
    EXPECT_TRUE(Shown(&LevelUp().Owner()));
    EXPECT_EQ(LevelUp().trans_reward->ChildCount(), 0);
    LevelUp().btn_Close->Press();
    EXPECT_FALSE(Shown(&LevelUp().Owner()));
    EXPECT_EQ(eng::Time::Scale(), 1);
}

}  // namespace
