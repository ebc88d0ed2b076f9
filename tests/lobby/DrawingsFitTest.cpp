// The strip under the equipment grid: it stands below the grid's last row
// and follows the grid's end as the scroll bar moves.
#include "ContentFixture.h"

#include "core/player/BackpackItemData.h"
#include "engine/ui/ScrollTrack.h"
#include "lobby/gear/EquipView.h"
#include "lobby/shell/DrawingsFit.h"
#include "lobby/shell/GridView.h"

#include <cmath>
#include <memory>

namespace {

class DrawingsFitTest : public contenttest::ContentTest {
protected:
    // The equipment view with `stored` records, a grid of `perRow` cells a row
    // (cells 200 high, head padding 30, spacing 20) whose first row stands at
    // y `firstRowY`, and the hidden strip.
    DrawingsFit* View(int stored, int perRow, float firstRowY = -50) {
        eng::RectNode* view = Box("EquipView", {1080, 1920});
        equips = view->Owner().AddComp<EquipView>();
        for (int i = 0; i < stored; ++i)
            equips->InBackEquips.push_back(std::make_shared<BackpackItemData>(i + 1, "10101", 1, 1, 2, 2, 10, 1));
        Box("Title", {1080, 100}, &view->Owner());
        eng::RectNode* grid = Box("Grid", {1080, 1200}, &view->Owner());
        Box("Row0", {1080, 200}, &grid->Owner())->Owner().GetTransform().SetLocalPosition({0, firstRowY, 0});
        gridView = grid->Owner().AddComp<GridView>();
        gridView->SetStartAxisCellCount(perRow);
        gridView->SetCellSize({200, 200});
        gridView->SetPadding({0, 0, 30, 0});
        gridView->SetSpacing({20, 20});
        bar = Box("Bar", {20, 1200}, &view->Owner())->Owner().AddComp<eng::ScrollTrack>();
        eng::RectNode* strip = Box("Drawings", {1080, 300}, &view->Owner());
        strip->Owner().SetActive(false);
        strip->SetAnchoredPosition({40, 0});
        auto* fit = strip->Owner().AddComp<DrawingsFit>();
        fit->gridView = eng::Ref<GridView>(gridView);
        fit->scrollbar = eng::Ref<eng::ScrollTrack>(bar);
        strip->Owner().SetSiblingIndex(2);  // before the bar; the grid stays the second child
        return fit;
    }
    static float Y(const DrawingsFit& fit) { return fit.rectTra->AnchoredPosition().y; }

    EquipView* equips = nullptr;
    GridView* gridView = nullptr;
    eng::ScrollTrack* bar = nullptr;
};

TEST_F(DrawingsFitTest, RowsRoundUpAndTheStripStandsUnderTheLastRow) {
    struct Case {
        int stored, perRow, rows;
        float content;  // cells x rows + head padding + spacing between rows
    };
    for (const Case c : {Case{13, 4, 4, 200 * 4 + 30 + 20 * 3}, Case{12, 4, 3, 200 * 3 + 30 + 20 * 2},
                         Case{1, 5, 1, 200 + 30}, Case{0, 4, 0, 30}}) {
        SCOPED_TRACE(testing::Message() << c.stored << " stored, " << c.perRow << " a row");
        DrawingsFit* fit = View(c.stored, c.perRow);
        fit->Owner().SetActive(true);
        EXPECT_EQ(fit->Hang, c.rows);
        EXPECT_FLOAT_EQ(fit->offsetY, c.content);
        EXPECT_FLOAT_EQ(fit->curY, -50) << "measured from the grid's first row";
        EXPECT_FLOAT_EQ(Y(*fit), -50 - c.content - 120) << "with the scroll bar at 0";
        EXPECT_FLOAT_EQ(fit->rectTra->AnchoredPosition().x, 40) << "x is kept";
        EXPECT_EQ(fit->Owner().SiblingIndex(), fit->Owner().Parent()->ChildCount() - 1) << "drawn on top";
    }
}

TEST_F(DrawingsFitTest, TheStripFollowsTheScrollBarAndTheGearCount) {
    DrawingsFit* fit = View(13, 4);
    fit->Owner().SetActive(true);
    const float top = -50 - 890 - 120;  // 4 rows: 800 + 30 + 60
    EXPECT_FLOAT_EQ(fit->scale, 1920 - 1200) << "the canvas height left outside the grid";
    bar->SetValue(0.5f);
    Run(0.05f, 0.05f);
    const float travel = std::abs(std::abs(top) - std::abs(720 * 0.5f - 120));
    EXPECT_FLOAT_EQ(Y(*fit), top + 0.5f * travel);
    // A fifth row moves the strip down at once.
    for (int i = 0; i < 4; ++i) equips->InBackEquips.push_back(equips->InBackEquips.front());
    Run(0.05f, 0.05f);
    EXPECT_EQ(fit->Hang, 5);
    const float lower = -50 - 1110 - 120;  // 5 rows: 1000 + 30 + 80
    EXPECT_FLOAT_EQ(Y(*fit), lower + 0.5f * std::abs(std::abs(lower) - std::abs(720 * 0.5f - 120)));
    // Shown again: the first row is not measured again.
    fit->Owner().SetActive(false);
    gridView->Owner().Child(0)->GetTransform().SetLocalPosition({0, -500, 0});
    fit->Owner().SetActive(true);
    EXPECT_FLOAT_EQ(fit->curY, -50);
}

}  // namespace
