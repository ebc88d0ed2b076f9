// The equipment and hero grids: reused cells of the grid's kind filled from
// their records, the rows scrolling into view, a record-less entry logged and
// skipped, and a row of fewer than one cell refused.
#include "ContentFixture.h"

#include "core/player/BackpackItemData.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/gear/EquipView.h"
#include "lobby/gear/RoleItem.h"
#include "lobby/gear/RoleView.h"
#include "lobby/shell/GridView.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class GridViewTest : public contenttest::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // Templates are held statically and outlive a test, so they are cleared on both sides: no
        // test starts with cells another one registered.
        eng::Templates::Clear();
    }
    void TearDown() override {
        eng::Templates::Clear();
        ContentTest::TearDown();
    }
    // `n` records: item i named "E<i>" (heroes "C<i>"), level i, every third worn.
    static std::vector<EquipItemData> Entries(int n, bool heroes) {
        std::vector<EquipItemData> entries;
        for (int i = 0; i < n; ++i) {
            const std::string name = fmt::format("{}{}", heroes ? "C" : "E", i);
            // Ids start at 1 while indices start at 0: item 3 has id 4, name "E3", level 3 and, as
            // 3 % 3 is 0, status 2. Tests can therefore work out a cell's expected content from
            // its Index alone.
            entries.emplace_back(
                i, std::make_shared<BackpackItemData>(i + 1, name, i, 1, heroes ? 1 : 2, 2, 20, i % 3 == 0 ? 2 : 1));
        }
        return entries;
    }
    GridView* Grid(bool equipment) {
        return GridView::Build(Box(equipment ? "EquipView" : "RoleView", {1080, 1920})->Owner(), equipment);
    }
    template <class Cell>
    static std::vector<Cell*> ShownCells(GridView& grid) {
        // Hidden children are spare cells waiting for reuse and are left out. The list follows
        // child order, which need not be index order.
        std::vector<Cell*> cells;
        for (eng::SceneObject* c : grid.GetComp<eng::ScrollView>()->Content()->Owner().Children())
            if (c->ActiveSelf()) cells.push_back(c->GetComp<Cell>());
        return cells;
    }
};

TEST_F(GridViewTest, EquipmentCellsShowTheirRecordsAndAreReusedAsTheGridScrolls) {
    GridView* grid = Grid(true);
    grid->UpdateContents(Entries(60, false));
    EXPECT_EQ(grid->StartAxisCellCount(), 4);
    // 60 entries at 4 a row fill exactly 15 rows.
    EXPECT_EQ(grid->RowCount(), 15);
    const auto first = ShownCells<EquipItem>(*grid);
    ASSERT_FALSE(first.empty());
    EXPECT_LT(first.size(), 60u) << "only the rows in view have cells";
    for (const EquipItem* cell : first) {
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->WeaponId, fmt::format("E{}", cell->Index));
        EXPECT_EQ(cell->level, cell->Index);
        EXPECT_EQ(cell->IsUse, cell->Index % 3 == 0) << "status 2 is worn";
        EXPECT_EQ(cell->EquipType, ::EquipType::Necklace);
    }
    // Counts hidden cells too, so an equal count after the jump shows that cells were refilled,
    // not added.
    const int made = grid->GetComp<eng::ScrollView>()->Content()->Owner().ChildCount();

    // Entry 56 opens the last row (56 / 4 = 14, counting from 0), which holds 56 to 59. The frame
    // stepped next lets the grid settle before its cells are read.
    grid->JumpTo(56);
    eng::Loop::Step(1.0f / 60);
    const auto last = ShownCells<EquipItem>(*grid);
    // Reused cells can stand in any child order, so the highest index is searched for, not read
    // from the last cell.
    int highest = -1;
    for (const EquipItem* cell : last) highest = std::max(highest, cell->Index);
    EXPECT_EQ(highest, 59);
    EXPECT_EQ(grid->GetComp<eng::ScrollView>()->Content()->Owner().ChildCount(), made) << "no new cells";
}

TEST_F(GridViewTest, TheHeroViewsGridShowsHeroCells) {
    // Built through the view, not Grid(), so this also checks that the view sets up its own grid
    // with hero cells.
    RoleView* view = RoleView::Build(Box("RoleView", {1080, 1920})->Owner());
    ASSERT_TRUE(view->gridView);
    view->gridView->UpdateContents(Entries(5, true));
    const auto cells = ShownCells<RoleItem>(*view->gridView);
    // Five entries all fit in view, so the count is exact here, unlike with the 60 above.
    ASSERT_EQ(cells.size(), 5u);
    for (const RoleItem* cell : cells) {
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->CharId, fmt::format("C{}", cell->Index));
        EXPECT_EQ(cell->Level, cell->Index);
    }
    EquipView* equips = EquipView::Build(Box("EquipView", {1080, 1920})->Owner());
    ASSERT_TRUE(equips->gridView);
    EXPECT_EQ(equips->gridView->Cells().Ready(), true);
}

TEST_F(GridViewTest, ARecordlessEntryIsLoggedAndABadRowWidthRefused) {
    // Must exist before the grid is filled, or the message about the entry would not be captured.
    eng::LogCapture capture;
    GridView* grid = Grid(true);
    std::vector<EquipItemData> entries = Entries(3, false);
    // Three good records take indices 0 to 2; this fourth entry has index 3 and a null record.
    entries.emplace_back(3, nullptr);
    grid->UpdateContents(entries);
    EXPECT_TRUE(capture.Contains("entry 3 has no record"));
    // The entry without a record still takes up a cell, so later entries would keep their places.
    EXPECT_EQ(ShownCells<EquipItem>(*grid).size(), 4u);
    // A refused width changes nothing: the grid stays at 4 a row and logs the value it was given.
    grid->SetStartAxisCellCount(0);
    EXPECT_EQ(grid->StartAxisCellCount(), 4);
    EXPECT_TRUE(capture.Contains("0 cells per row"));
}

}  // namespace
