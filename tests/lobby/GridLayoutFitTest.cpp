// The container fitters: a grid spread over the canvas width, as tall as its
// rows (with a strip under it), grids of HangCount cells a row and a column
// as tall as its children.
#include "ContentFixture.h"

#include "engine/ui/GridLayout.h"
#include "engine/ui/VerticalLayout.h"
#include "lobby/shell/GridLayoutFit.h"
#include "lobby/shell/GridLayoutGroupFit.h"
#include "lobby/shell/VerticalLayoutGroupFit.h"

#include <cmath>
#include <string>

namespace {

class GridLayoutFitTest : public contenttest::ContentTest {
protected:
    // A hidden grid of `cells` children under the canvas, with its fitter.
    GridLayoutFit* Grid(int cells, eng::Vec2 cell, eng::Padding padding, eng::Vec2 spacing = {15, 12}) {
        eng::RectNode* rect = Box("Grid", {0, 0});
        rect->Owner().SetActive(false);
        grid = rect->Owner().AddComp<eng::GridLayout>();
        grid->SetCellSize(cell);
        grid->SetPadding(padding);
        grid->SetSpacing(spacing);
        for (int i = 0; i < cells; ++i) Box(("Cell" + std::to_string(i)).c_str(), cell, &rect->Owner());
        auto* fit = rect->Owner().AddComp<GridLayoutFit>();
        fit->gridLayout = eng::Ref<eng::GridLayout>(grid);
        return fit;
    }
    eng::RectNode& GridRect() const { return *grid->Owner().GetComp<eng::RectNode>(); }
    eng::GridLayout* grid = nullptr;
};

TEST_F(GridLayoutFitTest, TheColumnsSpreadOverTheCanvasWidth) {
    GridLayoutFit* fit = Grid(6, {200, 150}, {20, 20, 10, 10});
    fit->Owner().SetActive(true);  // shown: finds "Canvas" and fits
    EXPECT_EQ(fit->canvas.Get(), canvasObject->GetComp<eng::RectNode>());
    EXPECT_EQ(fit->Number, 4);
    EXPECT_FLOAT_EQ(grid->Spacing().x, 80);  // (1080 - 800 - 40) / 3
    EXPECT_FLOAT_EQ(grid->Spacing().y, 12);
    // 6 cells in 2 rows: 150 x 2 + 2 x 10 + 12.
    EXPECT_EQ(GridRect().SizeDelta(), eng::Vec2(0, 332));

    // A new cell refits the height on the next frame: still 2 rows of 4.
    Box("Cell6", {200, 150}, &fit->Owner());
    Box("Cell7", {200, 150}, &fit->Owner());
    Box("Cell8", {200, 150}, &fit->Owner());
    eng::Loop::Step(1.0f / 60);
    EXPECT_EQ(fit->curChildCount, 9);
    EXPECT_EQ(GridRect().SizeDelta(), eng::Vec2(0, 150 * 3 + 20 + 24));
}

TEST_F(GridLayoutFitTest, UnderThreeCellWidthsOneColumnKeepsTheSpacing) {
    struct Case {
        float canvasWidth, cellWidth;
        int columns;
        float spacing;
    };
    const Case cases[] = {
        {600, 200, 2, 160},  // three cells: two columns, (600 - 400 - 40) / 1
        {599, 200, 1, 15},   // two whole cells: one column, the spacing as set
        {399, 200, 1, 15},  {100, 200, 1, 15}, {600, 0, 1, 15}, {600, -50, 1, 15}, {600, std::nanf(""), 1, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("canvas " + std::to_string(c.canvasWidth) + ", cell " + std::to_string(c.cellWidth));
        GridLayoutFit* fit = Grid(3, {c.cellWidth, 100}, {20, 20, 0, 0});
        eng::RectNode* narrow = Box("Narrow", {c.canvasWidth, 100});
        fit->canvas = eng::Ref<eng::RectNode>(narrow);
        fit->Owner().SetActive(true);
        EXPECT_EQ(fit->Number, c.columns);
        EXPECT_FLOAT_EQ(grid->Spacing().x, c.spacing);
        EXPECT_EQ(grid->ConstraintCount(), c.columns);
        // 3 cells in that many columns.
        const int rows = (3 + c.columns - 1) / c.columns;
        EXPECT_FLOAT_EQ(GridRect().SizeDelta().y, 100.0f * rows + 12.0f * (rows - 1));
        eng::SceneObject::DestroyNow(&fit->Owner());
        eng::SceneObject::DestroyNow(&narrow->Owner());
    }
}

TEST_F(GridLayoutFitTest, AStripOrAHiddenTemplateIsNotACell) {
    // The strip under the grid is one of its 9 children: 8 cells in 2 rows.
    GridLayoutFit* fit = Grid(8, {200, 150}, {20, 20, 10, 10});
    eng::RectNode* strip = Box("Drawings", {1080, 300}, &fit->Owner());
    fit->Drawings = eng::Ref<eng::RectNode>(strip);
    fit->Owner().SetActive(true);
    ASSERT_EQ(fit->Number, 4);
    EXPECT_EQ(fit->curChildCount, 8);
    const float height = 150 * 2 + 20 + 12;
    EXPECT_EQ(GridRect().SizeDelta(), eng::Vec2(0, height + GridLayoutFit::kDrawingsRoom));
    EXPECT_EQ(strip->AnchoredPosition(), eng::Vec2(0, -height));

    // An inactive first child (the cell template) is not counted either.
    GridLayoutFit* other = Grid(5, {200, 150}, {20, 20, 10, 10});
    other->Owner().Child(0)->SetActive(false);
    other->Owner().SetActive(true);
    EXPECT_EQ(other->curChildCount, 4);
    EXPECT_EQ(other->Owner().GetComp<eng::RectNode>()->SizeDelta(), eng::Vec2(0, 150 + 20));
}

TEST_F(GridLayoutFitTest, GroupsGrowWithTheirRows) {
    struct Case {
        int children, perRow;
        float height;  // cells 120 high, 8 apart
    };
    const Case cases[] = {{6, 5, 248}, {5, 5, 120}, {11, 5, 376}, {3, 0, 77}};  // 77: untouched
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.children) + " children, " + std::to_string(c.perRow) + " a row");
        eng::RectNode* rect = Box("Group", {640, 77});
        auto* group = rect->Owner().AddComp<eng::GridLayout>();
        group->SetCellSize({100, 120});
        group->SetSpacing({4, 8});
        for (int i = 0; i < c.children; ++i) Box("Cell", {100, 120}, &rect->Owner());
        auto* fit = rect->Owner().AddComp<GridLayoutGroupFit>();
        fit->HangCount = c.perRow;
        eng::Loop::Step(1.0f / 60);
        EXPECT_EQ(rect->SizeDelta(), eng::Vec2(640, c.height));
        eng::SceneObject::DestroyNow(&rect->Owner());
    }

    // A column: every child's height, hidden ones too, the gaps and the top padding twice.
    eng::RectNode* column = Box("Column", {500, 10});
    auto* layout = column->Owner().AddComp<eng::VerticalLayout>();
    layout->SetSpacing(10);
    layout->SetPadding({0, 0, 5, 30});
    Box("A", {500, 100}, &column->Owner());
    Box("B", {500, 50}, &column->Owner())->Owner().SetActive(false);
    Box("C", {500, 40}, &column->Owner());
    column->Owner().AddComp<VerticalLayoutGroupFit>();
    eng::Loop::Step(1.0f / 60);
    EXPECT_EQ(column->SizeDelta(), eng::Vec2(500, 100 + 50 + 40 + 2 * 10 + 2 * 5));
}

}  // namespace
