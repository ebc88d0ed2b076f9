/*
 * Tests views that show long item lists through a small pool of cells. In the first half a
 * Scroller holds a position in items, and the list bound to it refills and moves LevelCells to
 * match; the tests drive that position directly, by drag, by wheel and by an eased scroll. The
 * second half puts a grid in a ScrollView, where the content's pixel offset decides which rows
 * have cells. Test cells record the item they last received, so that the tests can tell which
 * items are on show and how often cells were filled.
 */
#include "UiFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RecycleGrid.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Scroller.h"

#include <map>

namespace {

using eng::Vec2;
using uitest::UiTest;

struct Level {
    int id;
};
// One instance is shared by the list and its cells through Context(), which lets a test count
// refills across the whole pool.
struct Shared {
    int selected = -1;
    int fills = 0;
};

class LevelCell : public eng::RecycleCell<Level, Shared> {
public:
    int shownId = 0;
    float position = -1;
    void UpdateContent(const Level& item) override {
        shownId = item.id;
        ++Context()->fills;
    }
    // The position is a fraction of the view, with 0.5 at its centre. Neighbours 0.2 apart end up
    // 200 units apart, leaving 50 between cells that are 150 wide.
    void UpdatePosition(float p) override {
        position = p;
        GetComp<eng::RectNode>()->SetAnchoredPosition({(p - 0.5f) * 1000, 0});
    }
};

class LevelList : public eng::RecycleList<Level, Shared> {
public:
    using RecycleView::CellCount;
};

eng::SceneObject* MakeLevelCell(eng::SceneObject& parent) {
    auto* rt = eng::RectNode::Create("Cell", &parent);
    rt->SetSizeDelta({150, 150});
    rt->Owner().AddComp<eng::Image>();
    rt->Owner().AddComp<eng::Button>();
    rt->Owner().AddComp<LevelCell>();
    return &rt->Owner();
}

// Visible cells by the id they show, with their positions.
std::map<int, float> Shown(eng::SceneObject& list) {
    std::map<int, float> out;
    // Inactive cells are skipped because a pooled cell keeps the id and position it last had.
    for (eng::SceneObject* c : list.Children())
        if (auto* cell = c->GetComp<LevelCell>(); cell && c->ActiveSelf()) out[cell->shownId] = cell->position;
    return out;
}

class RecycleTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* rt = Box("Map", canvasObject, {0, 0}, {720, 300});
        list = rt->Owner().AddComp<LevelList>();
        // The factory must be in place before UpdateContents, which needs cells to show the items
        // in.
        list->Cells().SetFactory(MakeLevelCell);
        scroller = rt->Owner().AddComp<eng::Scroller>();
        list->BindScroller(*scroller);
        std::vector<Level> levels;
        for (int i = 1; i <= 20; ++i) levels.push_back({i});
        list->UpdateContents(levels);
        // The scroller is told the item count separately. It sets the range of positions, 0 to 19
        // for these 20 items, so it has to be updated along with the contents.
        scroller->SetTotalCount(list->ItemCount());
    }
    LevelList* list = nullptr;
    eng::Scroller* scroller = nullptr;
};

TEST_F(RecycleTest, FewCellsShowTheItemsAroundThePosition) {
    // Interval 0.2, offset 0.5: at position 0 items 1..3 sit at 0.5, 0.7, 0.9.
    auto start = Shown(list->Owner());
    ASSERT_EQ(start.size(), 3u);
    EXPECT_NEAR(start[1], 0.5f, 1e-5);
    EXPECT_NEAR(start[3], 0.9f, 1e-5);
    EXPECT_LE(list->CellCount(), 7);

    scroller->SetPosition(10);
    auto shown = Shown(list->Owner());
    // Ids start at 1 and positions at 0, so position 10 centres id 11.
    ASSERT_EQ(shown.size(), 5u);  // ids 9..13 at 0.1 .. 0.9
    EXPECT_NEAR(shown[11], 0.5f, 1e-5);
    EXPECT_NEAR(shown[9], 0.1f, 1e-5);
    EXPECT_LE(list->CellCount(), 7);

    // Moving by one item refills one cell only.
    int before = list->GetContext().fills;
    scroller->SetPosition(11);
    // The window goes from ids 9..13 to 10..14. The cell that leaves with 9 is refilled with 14,
    // while the other four are just moved.
    EXPECT_EQ(list->GetContext().fills, before + 1);
    // The end clamps to the last item.
    scroller->SetPosition(99);
    EXPECT_EQ(scroller->Position(), 19);
    EXPECT_NEAR(Shown(list->Owner())[20], 0.5f, 1e-5);
}

TEST_F(RecycleTest, DragSnapsToAWholeItemAndReportsIt) {
    std::vector<int> selected;
    scroller->OnSelectionChanged().AddListener([&](int i) { selected.push_back(i); });
    // 720 pixels of drag are one item; left moves on.
    eng::UiDriver::DragAt({500, 640}, {500 - 720 * 2.3f, 640}, 10);
    EXPECT_NEAR(scroller->Position(), 2.3f, 1e-3);
    // The listener hears of the item the drag settles on, at release and before the easing has
    // run; item 1, passed on the way, is not reported.
    EXPECT_EQ(selected, std::vector<int>{2});
    eng::Loop::RunFrames(30);
    EXPECT_FLOAT_EQ(scroller->Position(), 2);
    EXPECT_FALSE(scroller->Scrolling());
}

TEST_F(RecycleTest, WheelStepsOneItemANotch) {
    std::vector<int> selected;
    scroller->OnSelectionChanged().AddListener([&](int i) { selected.push_back(i); });
    eng::InputHub::Scroll({360, 640}, -1);
    eng::InputHub::Scroll({360, 640}, -1);  // a second notch while the first still eases
    eng::Loop::RunFrames(30);
    // The second notch counts from the first one's target, not from the position reached so far;
    // otherwise the two would end at item 1.
    EXPECT_FLOAT_EQ(scroller->Position(), 2);
    EXPECT_EQ(selected, (std::vector<int>{1, 2}));
    // Nine notches back from item 2 would lead to -7, so the target is clamped to 0.
    eng::InputHub::Scroll({360, 640}, 9);
    eng::Loop::RunFrames(30);
    EXPECT_FLOAT_EQ(scroller->Position(), 0);
}

TEST_F(RecycleTest, ScrollToAnIndexEasesAndCallsBack) {
    int done = 0;
    scroller->ScrollTo(7, 0.35f, eng::Ease::OutCubic, [&] { ++done; });
    eng::Loop::RunFrames(10);
    // At 60 frames a second 0.35 seconds is 21 frames, so ten frames end in mid-scroll and twenty
    // more go past the end. The callback must run once, on arrival.
    EXPECT_GT(scroller->Position(), 3);
    EXPECT_LT(scroller->Position(), 7);
    EXPECT_EQ(done, 0);
    eng::Loop::RunFrames(20);
    EXPECT_FLOAT_EQ(scroller->Position(), 7);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(Shown(list->Owner())[8], 0.5f, 1e-5);
    // Taps still reach a cell's button.
    int clicks = 0;
    for (eng::SceneObject* c : list->Owner().Children())
        if (c->GetComp<LevelCell>()->shownId == 8)
            c->GetComp<eng::Button>()->OnClickEvent().AddListener([&] { ++clicks; });
    // The list is centred on the screen, so the cell at 0.5, showing id 8, lies under this point.
    eng::UiDriver::TapAt({360, 640});
    EXPECT_EQ(clicks, 1);
}

struct Gear {
    int index;
};

class GearCell : public eng::RecycleCell<Gear> {
public:
    int shown = -1;
    void UpdateContent(const Gear& g) override {
        shown = g.index;
        GetComp<eng::Label>()->SetText(std::to_string(g.index));
    }
};

class GearGrid : public eng::RecycleGrid<Gear> {
public:
    using RecycleView::CellCount;
};

TEST_F(UiTest, GridReusesCellsAsItScrolls) {
    // Cells made from this template need the RectNode to be placed, the Label because GearCell
    // writes its text there, and the GearCell to receive items.
    eng::Templates::Register("UI/GearCell", [](eng::SceneObject& root) {
        root.AddComp<eng::RectNode>();
        root.AddComp<eng::Label>();
        root.AddComp<GearCell>();
    });
    auto* view = Box("Bag", canvasObject, {0, 0}, {640, 400});
    view->Owner().AddComp<eng::RectMask>();
    auto* content = eng::RectNode::Create("Content", view);
    auto* scroll = view->Owner().AddComp<eng::ScrollView>();
    scroll->SetContent(content);
    scroll->SetAxes(false, true);
    auto* grid = view->Owner().AddComp<GearGrid>();
    grid->Cells().SetTemplate("UI/GearCell");
    grid->SetStartAxisCellCount(4);
    grid->SetCellSize({150, 150});
    grid->SetSpacing({10, 10});
    grid->SetPadding({5, 5, 5, 5});
    std::vector<Gear> items;
    for (int i = 0; i < 50; ++i) items.push_back({i});
    grid->UpdateContents(items);

    // Four cells to a row make 50 items fill 12.5 rows, rounded up to 13.
    EXPECT_EQ(grid->RowCount(), 13);
    EXPECT_NEAR(content->Size().y, 5 + 5 + 13 * 150 + 12 * 10, 1e-3);
    EXPECT_EQ(grid->CellCount(), 16);  // 400 / 160 rounded up, plus a row
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/Bag/Content/GearCell(Clone)"), "0");

    // Scroll three and a half rows down: rows 3.. are shown, cells reused.
    eng::UiDriver::Drag("Canvas/Bag", {0, 3.5f * 160});
    // The drag moves the content; the frame after it lets the grid hand its cells to the newly
    // visible rows.
    eng::Loop::Step(1.0f / 60);
    std::map<int, eng::UiRect> placed;
    for (eng::SceneObject* c : content->Owner().Children())
        if (c->ActiveSelf()) placed[c->GetComp<GearCell>()->shown] = c->GetComp<eng::RectNode>()->WorldBox();
    // A row and its gap take 160, so an offset of 560 falls inside row 3, whose first item is 3 x
    // 4 = 12. Four rows of cells then cover items 12 to 27.
    EXPECT_EQ(placed.begin()->first, 12);
    EXPECT_EQ(placed.size(), 16u);
    EXPECT_EQ(grid->CellCount(), 16);
    // Item 13 sits in column 1 of row 3.
    EXPECT_NEAR(placed[13].x, 40 + 5 + 160, 1e-2);
    eng::Visual* hit = eng::UiDriver::HitAt(placed[13].Center());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetComp<GearCell>()->shown, 13);

    // Item 48 is in the last row, which cannot be brought to the top because no content follows
    // it. The scroll stops at the end, normalized position 0, and the final item 49 must be on
    // show as well.
    grid->JumpTo(48);
    eng::Loop::Step(1.0f / 60);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
    int last = -1;
    for (eng::SceneObject* c : content->Owner().Children())
        if (c->ActiveSelf()) last = std::max(last, c->GetComp<GearCell>()->shown);
    EXPECT_EQ(last, 49);
}

}  // namespace
