// The reward list tooltip: a display-only cell per reward row in the chosen
// layout, the background widened per cell, a new opening clearing the last
// cells, and the close destroying them.
#include "RewardsFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/shell/RwardItem.h"

namespace {

using rewardstest::RewardsTest;

class RewardTipTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        rewardstest::RewardTable({{"3", 10, 500}, {"2", 1, 30}, {"14", 5, 80}, {"bad", 1, 1}});
    }
    static float Width(const eng::Ref<eng::Image>& image) { return image->Rect().SizeDelta().x; }
};

TEST_F(RewardTipTest, NearTheLeftEdgeThreeCellsUseTheLeftLayoutOnAWiderBackground) {
    const float base = Width(tipReward->img_FitLeftImg);
    // 540 - 400 = 140 < 3 x 85 + 40 = 295.
    EXPECT_EQ(tipReward->shownType({-400, 0}, 3), 2);
    EXPECT_EQ(tipReward->shownType({400, 0}, 3), 3);
    EXPECT_EQ(tipReward->shownType({0, 0}, 3), 1);
    EXPECT_EQ(tipReward->shownType({-400, 0}, 1), 1);  // 140 is not under 125
    tipReward->OpenFrame({-400, 50}, {1, 2, 3});
    EXPECT_TRUE(tipReward->trans_RootLeft->ActiveSelf());
    EXPECT_FALSE(tipReward->trans_Root->ActiveSelf());
    EXPECT_FALSE(tipReward->trans_RootRight->ActiveSelf());
    EXPECT_FLOAT_EQ(tipReward->GetTransform().LocalPosition().x, -400);
    EXPECT_FLOAT_EQ(Width(tipReward->img_FitLeftImg), base + 340);
    ASSERT_EQ(tipReward->trans_RewardsLeft->ChildCount(), 3);
    std::vector<std::pair<int, int>> cells;
    for (const eng::SceneObject* child : tipReward->trans_RewardsLeft->Children()) {
        const RwardItem* cell = child->GetComp<RwardItem>();
        cells.emplace_back(cell->ItemId, cell->Number);
        EXPECT_FALSE(cell->btn_click->Owner().ActiveSelf());
    }
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{3, 500}, {2, 30}, {14, 80}}));  // the highest amounts
}

TEST_F(RewardTipTest, ANewOpeningReplacesTheCellsAndTheCloseDestroysThem) {
    tipReward->OpenFrame({0, 0}, {1, 2});
    RunSeconds(0.35);
    const float base = Width(tipReward->img_FitImg) - 170;
    // A missing row and an item that is no number are skipped; the width counts the ids asked for.
    tipReward->OpenFrame({0, 0}, {3, 4, 99});
    EXPECT_EQ(tipReward->trans_Rewards->ChildCount(), 1);
    EXPECT_FLOAT_EQ(Width(tipReward->img_FitImg), base + 340);
    tipReward->OpenFrame({0, 0}, {1});  // ignored while the last one opens
    EXPECT_EQ(tipReward->trans_Rewards->ChildCount(), 1);
    RunSeconds(0.35);
    tipReward->CloseFrame();
    EXPECT_FALSE(tipReward->Owner().ActiveSelf());
    EXPECT_EQ(tipReward->trans_Rewards->ChildCount(), 0);
}

// The cells are copies of the patrol panel's reward template, as most of the
// lobby's reward rows; the plain cell where the hub has no patrol panel.
TEST_F(RewardTipTest, CellsCopyThePatrolPanelsTemplate) {
    const eng::Templates::Builder plain = eng::Templates::Find(RwardItem::kTemplate);
    ASSERT_TRUE(plain);
    eng::Templates::Register("Test/PatrolReward", [plain](eng::SceneObject& root) {
        plain(root);
        eng::SceneObject::Create("PatrolMark", &root);
    });
    patrol->rewardIremPre = "Test/PatrolReward";
    tipReward->OpenFrame({0, 0}, {1, 2});
    ASSERT_EQ(tipReward->trans_Rewards->ChildCount(), 2);
    for (const eng::SceneObject* cell : tipReward->trans_Rewards->Children()) {
        EXPECT_NE(cell->ChildByName("PatrolMark"), nullptr);
        EXPECT_NE(cell->GetComp<RwardItem>(), nullptr);
    }
    RunSeconds(0.35);

    hub->PatrolPanel = nullptr;
    tipReward->OpenFrame({0, 0}, {1});
    ASSERT_EQ(tipReward->trans_Rewards->ChildCount(), 1);
    EXPECT_EQ(tipReward->trans_Rewards->Child(0)->ChildByName("PatrolMark"), nullptr);
    eng::Templates::Remove("Test/PatrolReward");
}

}  // namespace
