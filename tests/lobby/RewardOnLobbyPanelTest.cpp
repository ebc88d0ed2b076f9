// The reward pop-up: the window fitted to its rows, the reveal one cell every
// 0.15 s, the tap that skips and the tap that closes, the opener's callback
// once after the close, the swarms to the top bar, the merge layout growing
// a row after every fifth cell, and the guided opening's input block.
#include "RewardsFixture.h"

#include "core/services/UIConst.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiDriver.h"

namespace {

using rewardstest::Entry;
using rewardstest::MakeReward;
using rewardstest::RewardsTest;

class RewardPopupTest : public RewardsTest {
protected:
    // A reward of `cells` coin-free cells (bottle and blueprint entries add icons too).
    static Reward Cells(int cells, bool currencies = false) {
        Reward reward = MakeReward();
        for (int i = 0; i < cells; ++i) reward.backpack->push_back(Entry(2, 2, 1, 100 + i, "E201", 30));
        if (currencies) {
            reward.gold = 100;
            reward.diamond = 5;
            reward.exp = 20;
        }
        return reward;
    }
    float Height(const eng::Ref<eng::SceneObject>& o) const { return o->GetComp<eng::RectNode>()->SizeDelta().y; }
    int Shown(const eng::SceneObject& parent) const {
        int n = 0;
        for (const eng::SceneObject* c : parent.Children()) n += c->ActiveSelf();
        return n;
    }
    void Tap() { popup->Btn_close->Press(); }
};

TEST_F(RewardPopupTest, TheWindowFollowsTheRows) {
    const auto* grid = popup->Root->GetComp<eng::GridLayout>();
    const float spacing = grid->Spacing().y, padding = grid->GetPadding().top;
    for (const auto& [cells, rows] : {std::pair{12, 3}, {7, 2}, {5, 1}, {1, 1}}) {
        SCOPED_TRACE(cells);
        popup->OpenPanel(Cells(cells), 0, nullptr);
        ASSERT_EQ(popup->Root->ChildCount(), cells);
        const float want = spacing * float(rows - 1) + float(rows) * 150 + 2 * padding;
        EXPECT_FLOAT_EQ(Height(popup->Root), want);
        EXPECT_FLOAT_EQ(popup->BG->Rect().SizeDelta().y, want + 110);
        RunSeconds(0.2 + 0.15 * cells + 0.1);
        Tap();
        EXPECT_FALSE(popup->Owner().ActiveSelf());
        EXPECT_EQ(popup->Root->ChildCount(), 0);
    }
}

TEST_F(RewardPopupTest, CellsAppearOneByOneAndBounceToTheirSize) {
    popup->OpenPanel(Cells(3), 0, nullptr);
    EXPECT_TRUE(popup->Root1->ActiveSelf());
    EXPECT_FALSE(popup->Root2->ActiveSelf());
    EXPECT_EQ(Shown(*popup->Root), 0);
    RunSeconds(0.18);
    EXPECT_EQ(Shown(*popup->Root), 0);
    RunSeconds(0.05);  // the first after 0.2 s
    EXPECT_EQ(Shown(*popup->Root), 1);
    RunSeconds(0.15);
    EXPECT_EQ(Shown(*popup->Root), 2);
    EXPECT_FALSE(popup->Finish);
    RunSeconds(0.3);
    EXPECT_EQ(Shown(*popup->Root), 3);
    EXPECT_TRUE(popup->Finish);
    for (const eng::SceneObject* cell : popup->Root->Children())
        EXPECT_NEAR(cell->GetTransform().LocalScale().x, 1, 1e-4);
}

TEST_F(RewardPopupTest, FirstTapSkipsTheRevealAndTheNextClosesCallingBackOnce) {
    int called = 0;
    popup->OpenPanel(Cells(8), 0, [&called] { ++called; });
    RunSeconds(0.4);
    ASSERT_LT(Shown(*popup->Root), 8);
    Tap();
    EXPECT_TRUE(popup->Owner().ActiveSelf());
    RunSeconds(0.2);  // the reveal's next step shows the rest at full size
    EXPECT_EQ(Shown(*popup->Root), 8);
    EXPECT_TRUE(popup->Finish);
    EXPECT_NEAR(popup->Root->Child(7)->GetTransform().LocalScale().x, 1, 1e-4);
    EXPECT_EQ(called, 0);
    // The second tap as a finger gives it, on the shade outside the window
    // (a cell in the window opens its own details instead).
    ASSERT_TRUE(eng::UiDriver::TapAt({20, 20}));
    EXPECT_FALSE(equipInfo->Owner().ActiveSelf());
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    EXPECT_EQ(called, 1);
    popup->ClosePanel();  // a later close of the closed pop-up calls nothing more
    EXPECT_EQ(called, 1);
}

TEST_F(RewardPopupTest, ClosingSendsThreeSwarmsAndTheTopBarCountsUpHalfASecondLater) {
    popup->OpenPanel(Cells(2, true), 0, nullptr);
    EXPECT_TRUE(popup->haveCoin && popup->haveGem && popup->haveXp);
    RunSeconds(1.5);
    ASSERT_FALSE(top->isChange);
    Tap();
    EXPECT_EQ(flock->activeItemList.size(), 60u);
    RunSeconds(0.45);
    EXPECT_FALSE(top->isChange);
    RunSeconds(0.1);
    EXPECT_TRUE(top->isChange);  // one combined count-up for the three swarms
    RunSeconds(5);
    EXPECT_TRUE(flock->activeItemList.empty());
}

TEST_F(RewardPopupTest, AnEmptyRewardFinishesAfterItsFirstWaitAndClosesWithoutFlights) {
    int called = 0;
    popup->OpenPanel(MakeReward(), 0, [&called] { ++called; });
    RunSeconds(0.25);
    EXPECT_TRUE(popup->Finish);
    Tap();
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    EXPECT_TRUE(flock->activeItemList.empty());
    EXPECT_EQ(called, 1);
    // An empty callback: the close calls nothing.
    popup->OpenPanel(MakeReward(), 0, nullptr);
    RunSeconds(0.25);
    Tap();
    EXPECT_FALSE(popup->Owner().ActiveSelf());
}

TEST_F(RewardPopupTest, TheMergeLayoutGrowsARowAfterEveryFifthCellAndScrollsDown) {
    std::vector<eng::Shared<Backpack>> entries;
    for (int i = 0; i < 11; ++i) entries.push_back(Entry(2, 2, 1, 100 + i, "E201", 30));
    popup->OpenPanel(entries, 300, "", nullptr);
    EXPECT_FALSE(popup->Root1->ActiveSelf());
    EXPECT_TRUE(popup->Root2->ActiveSelf());
    EXPECT_TRUE(popup->haveCoin);
    EXPECT_FALSE(popup->haveGem || popup->haveXp);
    ASSERT_EQ(popup->Content->ChildCount(), 12);  // the coins come last
    const auto* grid = popup->Content->GetComp<eng::GridLayout>();
    const auto height = [grid](int rows) {
        return grid->Spacing().y * float(rows - 1) + float(rows) * 150 + 2 * grid->GetPadding().top;
    };
    std::vector<float> heights;
    float last = Height(popup->Content);
    for (int frame = 0; frame < 200 && !popup->Finish; ++frame) {
        eng::Loop::RunFrames(1);
        if (Height(popup->Content) != last) heights.push_back(last = Height(popup->Content));
    }
    EXPECT_EQ(heights, (std::vector<float>{height(2), height(3)}));
    EXPECT_NEAR(popup->scrollRect->VerticalNormalizedPosition(), 0, 1e-4);
    Tap();
    EXPECT_FLOAT_EQ(Height(popup->Content), 350);
    EXPECT_EQ(popup->Content->ChildCount(), 0);
}

TEST_F(RewardPopupTest, OnlyTheFirstTapOfAGuidedOpeningBlocksInputForASecondAndAHalf) {
    patrol->Owner().SetActive(true);
    popup->OpenPanel(Cells(3), RewardOnLobbyPanel::Guide{1}, nullptr);
    EXPECT_FALSE(patrol->Owner().ActiveSelf());
    EXPECT_EQ(popup->IsGuide, 1);
    RunSeconds(0.3);
    Tap();  // skips
    EXPECT_FALSE(eventSystem->ActiveSelf());
    RunSeconds(1.25);
    EXPECT_FALSE(eventSystem->ActiveSelf());
    RunSeconds(0.1);
    EXPECT_TRUE(eventSystem->ActiveSelf());
    Tap();  // closes; no block this time
    EXPECT_TRUE(eventSystem->ActiveSelf());
    EXPECT_FALSE(popup->Owner().ActiveSelf());
}

TEST_F(RewardPopupTest, TheCloseTargetTakesTapsOnceTheWindowHasPoppedUp) {
    popup->Btn_close->SetInteractable(false);
    popup->OpenPanel(Cells(1), 0, nullptr);
    EXPECT_FALSE(popup->Btn_close->Interactable());
    RunSeconds(0.35);
    EXPECT_TRUE(popup->Btn_close->Interactable());
    EXPECT_NEAR(popup->Owner().Child(1)->GetTransform().LocalScale().x, 1, 1e-3);
}

// The swarms fly on the hub's effect, toward the icon beside each counter, and
// the guided opening closes the hub's patrol panel: other objects of those
// kinds are left alone.
TEST_F(RewardPopupTest, TheSwarmsAndThePatrolCloseGoThroughTheHub) {
    UIFX_ItemFlock* other = UIFX_ItemFlock::Build(*Panel("OtherFlock"));
    PatrolPanel* otherPatrol = PatrolPanel::Build(*Panel("OtherPatrolPanel"));
    otherPatrol->Owner().SetActive(true);
    patrol->Owner().SetActive(true);
    popup->OpenPanel(Cells(1, true), RewardOnLobbyPanel::Guide{0}, nullptr);
    EXPECT_FALSE(patrol->Owner().ActiveSelf());
    EXPECT_TRUE(otherPatrol->Owner().ActiveSelf());
    RunSeconds(1.5);
    Tap();
    EXPECT_TRUE(other->activeItemList.empty());
    ASSERT_EQ(flock->activeItemList.size(), 60u);
    const auto landing = [](const eng::Label* counter) {
        const eng::Vec3 at = counter->Owner().Parent()->FindChild("Icon")->GetTransform().Position();
        return UIConst::GetScreenPointToLocalPoint({at.x, at.y});
    };
    EXPECT_EQ(flock->activeItemList[0].endPoint, landing(top->text_coin.Get()));
    EXPECT_EQ(flock->activeItemList[20].endPoint, landing(top->text_gem.Get()));
    EXPECT_EQ(flock->activeItemList[40].endPoint, eng::Vec2(0, 0)) << "exp: the centre until the home view's bar";
    EXPECT_NE(landing(top->text_coin.Get()), landing(top->text_gem.Get()));
}

}  // namespace
