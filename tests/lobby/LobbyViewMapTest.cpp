// The home view's level map headless: the build selects the highest playable
// level, the carousel's selections and the cells' looks, the record bar that
// slides in for each selection, and the arrows to levels with a claimable box.
#include "Map37Fixture.h"

#include "core/services/MultilingualManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CurveStates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "lobby/shell/MoveBar.h"

namespace {

using map37test::MapTest;

float Scale(const Cell* cell) { return cell->Owner().GetTransform().LocalScale().x; }
float X(const Cell* cell) { return cell->Owner().GetTransform().LocalPosition().x; }

TEST_F(MapTest, TheMapSelectsTheHighestPlayableLevelWithItsLooks) {
    Records({{3, "[0,0,0]"}}, 250);
    PlayerData::IsUnlockNewMap = true;
    LobbyView* view = Map(3, 1);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(PlayerData::AllLevelMap.size(), size_t(Template::static_level_info::Tables.Count()));
    for (size_t i = 0; i < PlayerData::AllLevelMap.size(); ++i)
        EXPECT_EQ(PlayerData::AllLevelMap[i]->LevelId, int(i) + 1);
    EXPECT_EQ(view->scrollView->GetContext().SelectedIndex, 2);
    EXPECT_EQ(view->NowShownMapIndex, 2);
    EXPECT_EQ(PlayerData::NowSelectLevel, 3);
    EXPECT_EQ(view->text_NowMap->Text(), "3. Chapter 3");
    EXPECT_EQ(view->text_BestTime->Text(),
              MultilingualManager::GetValue(688) + *AccountManager::ToTimeFormat(250, true, false));

    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(view->scrollView->scroller->Position(), 2);
    auto cells = Cells(*view);
    ASSERT_TRUE(cells.count(2) && cells.count(3) && cells.count(4));
    // The centred level is the largest; its neighbours stand to either side.
    EXPECT_NEAR(X(cells[3]), 0, 1e-3);
    EXPECT_FLOAT_EQ(Scale(cells[3]), 1);
    EXPECT_LT(Scale(cells[2]), 1);
    EXPECT_NEAR(Scale(cells[2]), Scale(cells[4]), 1e-4);
    EXPECT_LT(X(cells[2]), 0);
    EXPECT_GT(X(cells[4]), 0);
    // A locked level: padlock and the mask look; a playable one neither.
    EXPECT_TRUE(cells[4]->lockImage->Owner().ActiveSelf());
    EXPECT_EQ(cells[4]->image->GetMaterial(), hub->MASK_material);
    EXPECT_FALSE(cells[3]->lockImage->Owner().ActiveSelf());
    EXPECT_EQ(cells[3]->image->GetMaterial(), nullptr);
    // The unlock glow once, on the level just reached; the marker there.
    EXPECT_TRUE(cells[3]->Fx->ActiveSelf());
    EXPECT_FALSE(cells[2]->Fx->ActiveSelf());
    EXPECT_FALSE(PlayerData::IsUnlockNewMap);
    EXPECT_TRUE(cells[3]->tip->Owner().ActiveSelf());
    EXPECT_FALSE(cells[2]->tip->Owner().ActiveSelf());

    // Another level selected: the marker goes.
    view->scrollView->SelectPrevCell();
    RunSeconds(0.5);
    EXPECT_EQ(PlayerData::NowSelectLevel, 2);
    EXPECT_FALSE(Cells(*view)[3]->tip->Owner().ActiveSelf());
}

TEST_F(MapTest, SelectCellIgnoresOutOfRangeAndTheSelectedIndex) {
    LobbyView* view = Map(3, 3);
    ASSERT_NE(view, nullptr);
    ScrollView& carousel = *view->scrollView;
    RunSeconds(0.5);  // the lobby's entry has built the map again
    int changes = 0;
    auto home = carousel.onSelectionChanged;
    carousel.onSelectionChanged = [&](int index) {
        ++changes;
        home(index);
    };
    int done = 0;
    for (int index : {-1, carousel.ItemCount(), 2}) carousel.SelectCell(index, [&] { ++done; });
    RunSeconds(0.5);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(carousel.scroller->Position(), 2);

    // A real change reports at once and calls back when the scroll has arrived.
    carousel.SelectCell(9, [&] { ++done; });
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PlayerData::NowSelectLevel, 10);
    RunSeconds(0.2);
    EXPECT_EQ(done, 0);
    RunSeconds(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(carousel.scroller->Position(), 9);
    carousel.SelectNextCell();
    carousel.SelectPrevCell();
    EXPECT_EQ(carousel.GetContext().SelectedIndex, 9);
    EXPECT_EQ(changes, 3);

    // A tapped cell selects its level.
    RunSeconds(0.5);
    Cells(*view)[9]->button->Press();
    EXPECT_EQ(carousel.GetContext().SelectedIndex, 8);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(carousel.scroller->Position(), 8);
}

// The new bar comes from the right only for a higher level than the one
// selected before; after a quarter second it alone is left, in place.
TEST_F(MapTest, TheRecordBarSlidesInFromTheSideOfTheNewLevel) {
    struct Case {
        int lock, before;
        float from;
    };
    for (const Case c : {Case{3, 3, -1500}, Case{3, 1, 1500}, Case{3, 5, -1500}}) {
        SCOPED_TRACE(testing::Message() << "lock " << c.lock << " before " << c.before);
        LobbyView* view = Map(c.lock, c.before);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->BarTra->ChildCount(), 2);
        eng::SceneObject* old = view->BarTra->Child(0);
        eng::SceneObject* fresh = view->BarTra->Child(1);
        EXPECT_FLOAT_EQ(fresh->GetTransform().LocalPosition().x, c.from);
        EXPECT_EQ(view->MoveBar.Get(), old->GetComp<MoveBar>());
        RunSeconds(0.3);
        ASSERT_EQ(view->BarTra->ChildCount(), 1);
        EXPECT_EQ(view->BarTra->Child(0), fresh);
        EXPECT_EQ(view->MoveBar.Get(), fresh->GetComp<MoveBar>());
        EXPECT_FLOAT_EQ(fresh->GetTransform().LocalPosition().x, 0);
    }
}

TEST_F(MapTest, QuickSelectionsLeaveOneBar) {
    LobbyView* view = Map(5, 5);
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 4; ++i) {
        view->scrollView->SelectPrevCell();
        eng::Loop::RunFrames(2);
    }
    RunSeconds(0.5);
    ASSERT_EQ(view->BarTra->ChildCount(), 1);
    EXPECT_EQ(view->MoveBar.Get(), view->BarTra->Child(0)->GetComp<MoveBar>());
    EXPECT_FLOAT_EQ(view->MoveBar->GetTransform().LocalPosition().x, 0);
}

TEST_F(MapTest, TheArrowsPointAtOtherPlayableLevelsWithAClaimableBox) {
    struct Case {
        int lock, selected;
        std::vector<int> claimable;
        bool left, right;
    };
    const Case cases[] = {
        {5, 3, {3}, false, false},  // the selected level itself never counts
        {5, 3, {1}, true, false},   {5, 3, {5}, false, true},
        {5, 3, {2, 4}, true, true}, {3, 2, {4}, false, false},  // past the playable levels: not looked at
        {3, 5, {4}, true, false},                               // a locked level shown: the left side runs up to it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lock " << c.lock << " selected " << c.selected);
        std::map<int, std::string> boxes;
        for (int level : c.claimable) boxes[level] = "[2,1,0]";
        Records(boxes, 400);
        LobbyView* view = Map(c.lock, c.lock);
        ASSERT_NE(view, nullptr);
        view->scrollView->SelectCell(c.selected - 1);
        EXPECT_EQ(PlayerData::NowSelectLevel, c.selected);
        EXPECT_EQ(view->image_left->Owner().ActiveSelf(), c.left);
        EXPECT_EQ(view->image_right->Owner().ActiveSelf(), c.right);
    }
}

}  // namespace
