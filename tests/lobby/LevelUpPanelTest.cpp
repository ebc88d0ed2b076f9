// The level-up pop-up: its digits for one, two and three figures, the level
// line, the cells all bouncing in together 0.35 s after opening while game time
// stands still, and the close that restarts time and refreshes the top bar
// only when gems or energy came with the level.
#include "ChestFixture.h"

#include "core/services/MultilingualManager.h"
#include "core/services/UIConst.h"
#include "lobby/shell/RwardItem.h"
#include "lobby/shell/UIFX_ItemFlock.h"

namespace {

using chesttest::ChestTest;

// Appends to the container of the shared LevelUpPanel instance, so the panel must already exist;
// the tests below call this before OpenPanel, which then has cells to reveal.
void AddCells(int n) {
    for (int i = 0; i < n; ++i) RwardItem::Make(RwardItem::kTemplate, *LevelUpPanel::Instance->trans_reward);
}

TEST_F(ChestTest, TheLevelShowsInOneOrTwoDigitPictures) {
    // The cases sit on both sides of the step from one picture to two, 9 and 10. With three
    // figures only the leading two get a picture: 123 shows 1 and 2, and the 3 is dropped.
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
        // The text line carries the whole number, so level 123 still reads in full here although
        // its pictures stop at 12.
        EXPECT_EQ(LevelUp().tex_Value->Text(), MultilingualManager::GetValue(840) + std::to_string(c.level));
        // Closing inside the loop puts the time scale back to 1, so the next case's check for 0
        // proves that its own OpenPanel stopped time.
        LevelUp().OnClickBtnClose();
        EXPECT_EQ(eng::Time::Scale(), 1);
    }
}

TEST_F(ChestTest, AllCellsBounceInTogetherAThirdOfASecondAfterOpeningOnRealTime) {
    AddCells(3);
    LevelUp().OpenPanel(nullptr);
    eng::SceneObject& cells = *LevelUp().trans_reward;
    // Counts cells by their own active flag, which tells a cell not yet revealed from one that is
    // merely small.
    const auto shown = [&cells] {
        int n = 0;
        for (eng::SceneObject* c : cells.Children()) n += c->ActiveSelf();
        return n;
    };
    EXPECT_EQ(shown(), 0);
    // The two waits straddle the reveal: 0.33 s falls short of 0.35 s and 0.33 + 0.04 = 0.37 s is
    // just past it. Cells revealed one after another would give a count below 3 at the second
    // check.
    Frames(0.33f);
    EXPECT_EQ(shown(), 0);
    Frames(0.04f);
    EXPECT_EQ(shown(), 3) << "in one frame, with time standing still";
    // A cell appears larger than its final size and shrinks to 1, so right after the reveal its
    // scale must still be above 1.3.
    for (eng::SceneObject* c : cells.Children()) EXPECT_GT(c->GetTransform().LocalScale().x, 1.3f);
    Frames(0.2f);
    for (eng::SceneObject* c : cells.Children()) EXPECT_NEAR(c->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(LevelUp().trans_BG->GetTransform().LocalScale().x, 1.0f, 1e-3f) << "the body popped up";

    LevelUp().btn_Close->Press();
    EXPECT_FALSE(Shown(&LevelUp().Owner()));
    // The panel hides within the press itself, but the cells are counted only after a frame has
    // run.
    eng::Loop::RunFrames(1);
    EXPECT_EQ(cells.ChildCount(), 0) << "the cells live only while it is open";
}

TEST_F(ChestTest, ClosingRefreshesTheTopBarOnlyForGemsOrEnergy) {
    const struct {
        const char* name;
        int diamond, energy;
        bool reward;
        // One refresh for each kind that came, so gems with energy give 2.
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
        // Gold is set in every case, so the row "neither" shows that a reward of gold alone
        // refreshes nothing.
        reward.gold = 300;
        LevelUp().OpenPanel(c.reward ? &reward : nullptr);
        // The same panel serves all the cases, so each opening must also clear the flags: haveGem
        // is true after "gems" and has to be false again for "energy".
        EXPECT_EQ(LevelUp().haveGem, c.diamond > 0);
        EXPECT_EQ(LevelUp().haveEnergy, c.energy > 0);
        Frames(0.5f);
        // Read just before the close, and no frame runs until the second reading, so the
        // difference holds only what the close does at once.
        const int before = Top().RefreshCount();
        LevelUp().OnClickBtnClose();
        EXPECT_EQ(Top().RefreshCount() - before, c.refreshes);
        EXPECT_EQ(eng::Time::Scale(), 1);
    }
}

TEST_F(ChestTest, APopUpWithoutCellsRevealsNothingAndStillCloses) {
    // With no cells in the container the wait runs past the reveal time, and the panel must
    // neither close itself nor keep time stopped after the press.
    LevelUp().OpenPanel(nullptr);
    Frames(1);
    EXPECT_TRUE(Shown(&LevelUp().Owner()));
    EXPECT_EQ(LevelUp().trans_reward->ChildCount(), 0);
    LevelUp().btn_Close->Press();
    EXPECT_FALSE(Shown(&LevelUp().Owner()));
    EXPECT_EQ(eng::Time::Scale(), 1);
}

// Closing flies 20 gem and 20 energy icons on the hub's effect from the canvas
// centre to the icons beside those counters; when they land, input comes back
// on and the top bar counts.
TEST_F(ChestTest, ClosingFliesTwentyIconsOfEachKindToTheTopBar) {
    LobbyUIController* hub = LobbyUIController::Instance();
    eng::RectNode* effect = eng::RectNode::Create("UIFX_ItemFlock", hub->canvas.Get());
    effect->Stretch();
    UIFX_ItemFlock* flock = UIFX_ItemFlock::Build(effect->Owner());
    hub->UIFX_ItemFlock = &effect->Owner();
    // Builds a counter as a group holding the label and its icon side by side. The check below
    // finds the icon through the label's parent, so both must stay children of one group.
    const auto counter = [](const char* name, float x) {
        eng::RectNode* group = eng::RectNode::Create(name, &Top().Owner());
        group->SetAnchoredPosition({x, 880});
        eng::Label* text = eng::RectNode::Create("Text", group)->Owner().AddComp<eng::Label>();
        eng::RectNode::Create("Icon", group)->SetAnchoredPosition({-90, 0});
        return text;
    };
    Top().text_gem = counter("Gem", 0);
    Top().text_energy = counter("Energy", 300);
    const struct {
        const char* name;
        int diamond, energy;
        // Listed in flight order, gems before energy: target i owns the icons from 20 * i to 20 *
        // i + 19, so energy takes 20 to 39 when both fly and 0 to 19 alone.
        std::vector<const eng::Label*> targets;
    } cases[] = {{"gems and energy", 50, 5, {Top().text_gem.Get(), Top().text_energy.Get()}},
                 {"gems", 50, 0, {Top().text_gem.Get()}},
                 {"energy", 0, 5, {Top().text_energy.Get()}},
                 {"neither", 0, 0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reward reward;
        reward.diamond = c.diamond;
        reward.energy = c.energy;
        LevelUp().OpenPanel(&reward);
        Frames(0.5f);
        // Input is switched off by hand so that its return can be put down to the landing.
        hub->EventSystem->SetActive(false);
        const int before = Top().RefreshCount();
        LevelUp().OnClickBtnClose();
        // Fatal on a mismatch, because the loop below indexes the list by these blocks.
        ASSERT_EQ(flock->activeItemList.size(), 20 * c.targets.size());
        for (std::size_t i = 0; i < c.targets.size(); ++i) {
            const eng::Vec3 at = c.targets[i]->Owner().Parent()->FindChild("Icon")->GetTransform().Position();
            // The icon's position is converted to the local coordinates in which the flock keeps
            // its end points; the raw position would not compare.
            const eng::Vec2 icon = UIConst::GetScreenPointToLocalPoint({at.x, at.y});
            EXPECT_EQ(flock->activeItemList[20 * i].startPoint, eng::Vec2(0, 0));
            EXPECT_EQ(flock->activeItemList[20 * i + 19].endPoint, icon);
        }
        EXPECT_EQ(Top().RefreshCount(), before) << "the counters wait for the icons";
        Frames(0.6f);
        EXPECT_EQ(Top().RefreshCount() - before, int(c.targets.size()));
        // With no targets nothing lands, so input stays as the test left it, off.
        EXPECT_EQ(hub->EventSystem->ActiveSelf(), !c.targets.empty());
        // Lets the list drain, since the next case expects an exact number of icons.
        Frames(3);
        EXPECT_TRUE(flock->activeItemList.empty());
        // Needed after "neither", where no landing has switched input back on.
        hub->EventSystem->SetActive(true);
    }
}

}  // namespace
