/*
 * Builds small groups of boxes under the fixture's canvas, attaches a layout component and
 * compares the resulting child rectangles with worked-out numbers. Group makes the parent and its
 * children, a test configures the component, and Layout::RebuildNow applies it at once so that no
 * frame has to run. PlacedIn then turns a child's bounds into top-left offsets for the comparison.
 * The last test also steps the main loop, to show that a layout follows a new child without an
 * explicit rebuild.
 */
#include "UiFixture.h"

#include "engine/ui/ContentFitter.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutHint.h"
#include "engine/ui/VerticalLayout.h"

#include <vector>

namespace {

using eng::Vec2;
using uitest::UiTest;

// A child's rectangle as offsets from its parent's top-left corner (x right,
// y down), which is how the tables below read.
struct Placed {
    float left, top, width, height;
    // EXPECT_EQ on Placed is an exact float comparison, so the tables use sizes and paddings that
    // divide without rounding.
    bool operator==(const Placed&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Placed& p) {
    return os << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << "}";
}

// UI space has y pointing up, so the top offset is the parent's upper edge minus the child's upper
// edge. Both rectangles are in the parent's local space, which makes the result independent of
// where the parent stands. The bounds take in the child's own descendants as well, so use it on
// children without overhanging content.
Placed PlacedIn(const eng::RectNode& child, const eng::RectNode& parent) {
    eng::UiRect b = child.BoundsRelativeTo(parent.GetTransform());
    eng::UiRect p = parent.Rect();
    return {b.x - p.x, p.Max().y - b.Max().y, b.width, b.height};
}

// Keeps child order and leaves out inactive children, so an index in the result can differ from
// the index in the parent. Active children must have a RectNode.
std::vector<Placed> ChildrenOf(const eng::RectNode& parent) {
    std::vector<Placed> out;
    for (eng::SceneObject* c : parent.Owner().Children())
        if (c->ActiveSelf()) out.push_back(PlacedIn(*c->GetComp<eng::RectNode>(), parent));
    return out;
}

class LayoutTest : public UiTest {
protected:
    // Children start at the group's centre, so a child that a layout leaves alone is easy to tell
    // from one it has placed.
    eng::RectNode* Group(Vec2 size, std::vector<Vec2> childSizes) {
        auto* g = Box("Group", canvasObject, {0, 0}, size, false);
        int i = 0;
        for (Vec2 s : childSizes) Box(("Item" + std::to_string(i++)).c_str(), &g->Owner(), {0, 0}, s, true);
        return g;
    }
};

TEST_F(LayoutTest, HorizontalPaddingSpacingAndAlignment) {
    struct Case {
        eng::TextAnchor align;
        std::vector<Placed> expected;
    };
    // The children and the gap take 50 + 8 + 30 = 88 of the 240 units inside the padding, leaving
    // 152. Centring adds half of that to the left padding, 10 + 76 = 86, and right alignment adds
    // the whole, 162. Vertically each child is aligned by itself: centred in the inner 70, the
    // 20-high one starts at 5 + 25 = 30.
    const Case cases[] = {
        {eng::TextAnchor::UpperLeft, {{10, 5, 50, 20}, {68, 5, 30, 40}}},
        {eng::TextAnchor::MiddleCenter, {{86, 30, 50, 20}, {144, 20, 30, 40}}},
        {eng::TextAnchor::LowerRight, {{162, 55, 50, 20}, {220, 35, 30, 40}}},
    };
    for (const Case& c : cases) {
        auto* g = Group({260, 80}, {{50, 20}, {30, 40}});
        auto* h = g->Owner().AddComp<eng::HorizontalLayout>();
        h->SetPadding({10, 10, 5, 5});
        h->SetSpacing(8);
        h->SetChildAlignment(c.align);
        eng::Layout::RebuildNow(*g);
        EXPECT_EQ(ChildrenOf(*g), c.expected) << int(c.align);
        eng::SceneObject::DestroyNow(&g->Owner());
    }
}

TEST_F(LayoutTest, VerticalSkipsInactiveAndIgnoredChildren) {
    auto* g = Group({100, 300}, {{100, 40}, {80, 30}, {60, 20}, {50, 50}});
    auto* v = g->Owner().AddComp<eng::VerticalLayout>();
    v->SetPadding({0, 0, 10, 0});
    v->SetSpacing(5);
    g->Owner().Child(1)->SetActive(false);
    auto* ignored = g->Owner().Child(3)->AddComp<eng::LayoutHint>();
    ignored->SetIgnoreLayout(true);
    eng::Layout::RebuildNow(*g);
    // The inactive child takes neither height nor spacing: the first one ends at 10 + 40 = 50, and
    // after one gap of 5 the third starts at 55.
    EXPECT_EQ(PlacedIn(*g->Owner().Child(0)->GetComp<eng::RectNode>(), *g), (Placed{0, 10, 100, 40}));
    EXPECT_EQ(PlacedIn(*g->Owner().Child(2)->GetComp<eng::RectNode>(), *g), (Placed{0, 55, 60, 20}));
    // The ignored child stays where it was put (centred).
    EXPECT_EQ(PlacedIn(*g->Owner().Child(3)->GetComp<eng::RectNode>(), *g), (Placed{25, 125, 50, 50}));
}

TEST_F(LayoutTest, ControlledSizesShareTheRestByFlexibleWeight) {
    auto* g = Group({300, 50}, {{10, 10}, {10, 10}, {10, 10}});
    auto* h = g->Owner().AddComp<eng::HorizontalLayout>();
    // With both axes controlled the layout overwrites the 10 x 10 the children were made with.
    // Widths then come from the hints, and since -1 leaves the preferred height unset, the
    // expected heights are 0.
    h->SetControlChildSize(true, true);
    h->SetSpacing(10);
    auto* a = g->Owner().Child(0)->AddComp<eng::LayoutHint>();
    a->SetPreferredSize({40, -1});
    auto* b = g->Owner().Child(1)->AddComp<eng::LayoutHint>();
    b->SetPreferredSize({60, -1});
    b->SetFlexibleSize({1, -1});
    auto* c = g->Owner().Child(2)->AddComp<eng::LayoutHint>();
    c->SetPreferredSize({20, -1});
    c->SetFlexibleSize({3, -1});
    eng::Layout::RebuildNow(*g);
    // 300 - 20 spacing - 120 preferred = 160 left: 40 to b, 120 to c.
    EXPECT_EQ(ChildrenOf(*g), (std::vector<Placed>{{0, 0, 40, 0}, {50, 0, 100, 0}, {160, 0, 140, 0}}));
}

TEST_F(LayoutTest, GridFillsRowsByColumnCount) {
    struct Case {
        eng::GridConstraint constraint;
        int count;
        int columns, rows;
        Placed fifth;  // the fifth cell
    };
    // One cell plus its gap is 110 wide and 60 high. Flexible fits three columns into the 330
    // units inside the padding, so the fifth cell is column 1 of row 1, at 5 + 110 and 5 + 60. A
    // single fixed row runs on past the group's 340 width, to 5 + 4 x 110 = 445.
    const Case cases[] = {
        {eng::GridConstraint::Flexible, 1, 3, 2, {115, 65, 100, 50}},
        {eng::GridConstraint::FixedColumnCount, 2, 2, 3, {5, 125, 100, 50}},
        {eng::GridConstraint::FixedRowCount, 1, 5, 1, {445, 5, 100, 50}},
    };
    for (const Case& c : cases) {
        auto* g = Group({340, 400}, std::vector<Vec2>(5, {1, 1}));
        auto* grid = g->Owner().AddComp<eng::GridLayout>();
        grid->SetPadding({5, 5, 5, 5});
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 10});
        grid->SetConstraint(c.constraint, c.count);
        eng::Layout::RebuildNow(*g);
        EXPECT_EQ(grid->ColumnCount(), c.columns);
        EXPECT_EQ(grid->RowCount(), c.rows);
        EXPECT_EQ(PlacedIn(*g->Owner().Child(4)->GetComp<eng::RectNode>(), *g), c.fifth) << c.count;
        eng::SceneObject::DestroyNow(&g->Owner());
    }
}

TEST_F(LayoutTest, FitterGrowsAListWithItsRows) {
    auto* g = Group({200, 10}, {{200, 30}, {200, 30}, {200, 30}});
    // The pivot on the top edge makes added height extend downwards.
    g->SetPivot({0.5f, 1});
    auto* v = g->Owner().AddComp<eng::VerticalLayout>();
    v->SetPadding({0, 0, 4, 6});
    v->SetSpacing(2);
    // Width is left as it was set, 200; height follows what the VerticalLayout on the same object
    // asks for.
    g->Owner().AddComp<eng::ContentFitter>()->SetFit(eng::FitMode::Unconstrained, eng::FitMode::PreferredSize);
    eng::Layout::RebuildNow(*g);
    EXPECT_EQ(g->Size(), Vec2(200, 4 + 30 * 3 + 2 * 2 + 6));
    EXPECT_EQ(PlacedIn(*g->Owner().Child(2)->GetComp<eng::RectNode>(), *g), (Placed{0, 68, 200, 30}));

    // The per-frame pass picks up a new row.
    Box("Item3", &g->Owner(), {0, 0}, {200, 30});
    eng::Loop::Step(1.0f / 60);
    // One more row adds its height and a gap: 104 + 30 + 2 = 136.
    EXPECT_EQ(g->Size().y, 136);
}

}  // namespace
