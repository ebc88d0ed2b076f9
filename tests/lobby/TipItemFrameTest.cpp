// The item tooltip: the layout by the distance to the screen's edge, the
// shift away from it, the texts of the item, openings ignored while one
// plays, and the next touch closing it.
#include "RewardsFixture.h"

#include "core/tables/Template/static_language_list.h"
#include "engine/ui/Label.h"

namespace {

using rewardstest::RewardsTest;

class ItemTipTest : public RewardsTest {};

TEST_F(ItemTipTest, NearAnEdgeTheBubbleTurnsAndMovesAwayFromIt) {
    struct Case {
        float x;
        int type;
        float shownX;
    };
    // Half of 1080 is 540: within 194 of it the side layouts take over.
    for (const Case& c :
         {Case{440, 3, 305}, Case{-440, 2, -305}, Case{0, 1, 0}, Case{345, 1, 345}, Case{347, 3, 212}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(tipItem->shownType({c.x, 0}), c.type);
        tipItem->IsLOCK = false;
        tipItem->OpenFrame(3, {c.x, 120});
        EXPECT_TRUE(tipItem->Owner().ActiveSelf());
        EXPECT_EQ(tipItem->trans_CenterRoot->ActiveSelf(), c.type == 1);
        EXPECT_EQ(tipItem->trans_LeftRoot->ActiveSelf(), c.type == 2);
        EXPECT_EQ(tipItem->trans_RigthRoot->ActiveSelf(), c.type == 3);
        EXPECT_FLOAT_EQ(tipItem->GetTransform().LocalPosition().x, c.shownX);
        EXPECT_FLOAT_EQ(tipItem->GetTransform().LocalPosition().y, 120);
        tipItem->CloseFrame();
    }
}

TEST_F(ItemTipTest, ShowsTheItemTextsIgnoresOpeningsWhileItPlaysAndClosesOnTheNextTouch) {
    const rewardstest::SavedTable<Template::static_language_list> saved;
    rewardstest::Table<Template::static_language_list>(2, [](int k, auto& r) {
        r.LanguageId = k == 1 ? "item_12" : "item_12_desc";
        r.En = k == 1 ? "White key" : "Opens the white chest";
        r.Zh = r.En;
        r.ZhTW = r.En;
    });
    tipItem->OpenFrame(12, {0, 0});
    EXPECT_TRUE(tipItem->IsLOCK);
    tipItem->OpenFrame(13, {400, 0});  // ignored while the first opens
    EXPECT_FLOAT_EQ(tipItem->GetTransform().LocalPosition().x, 0);
    RunSeconds(0.35);
    EXPECT_FALSE(tipItem->IsLOCK);
    EXPECT_EQ(tipItem->text_name->Text(), "White key");
    EXPECT_EQ(tipItem->text_des->Text(), "Opens the white chest");
    RunSeconds(0.5);
    EXPECT_TRUE(tipItem->Owner().ActiveSelf());
    eng::InputHub::PointerDown(0, {100, 100});
    eng::Loop::RunFrames(1);
    EXPECT_FALSE(tipItem->Owner().ActiveSelf());
    eng::InputHub::PointerUp(0, {100, 100});
}

}  // namespace
