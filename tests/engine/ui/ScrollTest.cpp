/*
 * Drives scroll views and a slider through simulated drags, wheel turns and taps, then reads back
 * anchored positions, normalised values and change events. The ScrollTest fixture builds one
 * vertical list for the tests that use it; the slider and the horizontal strip start from the
 * plain UiTest canvas and build their own boxes. The expected numbers follow from the geometry:
 * content can move by its own length less the view's, and the normalised position is a share of
 * that range.
 */
#include "UiFixture.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollTrack.h"
#include "engine/ui/Slider.h"

namespace {

using eng::Vec2;
using uitest::UiTest;

class ScrollTest : public UiTest {
protected:
    // A 300 x 400 view over a 300 x 1000 list, showing its top.
    void SetUp() override {
        UiTest::SetUp();
        auto* view = Box("Scroll", canvasObject, {0, 0}, {300, 400});
        view->Owner().AddComp<eng::RectMask>();
        content = eng::RectNode::Create("Content", view);
        // Anchors and pivot sit on the view's top edge, so anchored y is the distance scrolled
        // down: 0 shows the top, 1000 - 400 = 600 the bottom. The width follows the view, as the
        // size delta adds 0 to it.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll = view->Owner().AddComp<eng::ScrollView>();
        scroll->SetContent(content);
        scroll->SetAxes(false, true);
        int i = 0;
        // Row centres lie at -50, -150 and so on to -950, which gives Row0 to Row9, each 90 high
        // on a pitch of 100.
        for (float y = -50; y > -1000; y -= 100) {
            auto* row = Box(("Row" + std::to_string(i++)).c_str(), &content->Owner(), {0, 0}, {300, 90});
            // Box measures from the parent's centre; with the anchors on the content's top edge, y
            // counts down from there instead.
            row->SetAnchors({0.5f, 1}, {0.5f, 1});
            row->SetAnchoredPosition({0, y});
            row->Owner().AddComp<eng::Button>();
        }
    }
    eng::RectNode* content = nullptr;
    eng::ScrollView* scroll = nullptr;
};

TEST_F(ScrollTest, DragScrollsWithinTheContent) {
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);
    std::vector<Vec2> seen;
    scroll->OnValueChanged().AddListener([&](Vec2 v) { seen.push_back(v); });

    // A drag that starts on a row's button scrolls; the button gets no click.
    int clicks = 0;
    // Row0 was made first, so this is the row the drag below starts on; on another row the zero
    // count would prove nothing.
    content->Owner().Child(0)->GetComp<eng::Button>()->OnClickEvent().AddListener([&] { ++clicks; });
    eng::UiDriver::Drag("Canvas/Scroll/Content/Row0", {0, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->AnchoredPosition().y, 150, 1e-3);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 150.0f / 600, 1e-4);
    EXPECT_FALSE(seen.empty());

    // Horizontal moves are ignored on a vertical list; overshoot is clamped.
    eng::UiDriver::Drag("Canvas/Scroll", {80, 2000});
    // From 150 the drag asks for 2150 and stops at 600, the end of the range.
    EXPECT_NEAR(content->AnchoredPosition().x, 0, 1e-3);
    EXPECT_NEAR(content->AnchoredPosition().y, 600, 1e-3);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
    eng::UiDriver::Drag("Canvas/Scroll", {0, -5000});
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);
}

TEST_F(ScrollTest, NormalisedPositionSetsTheContentAndTheBar) {
    auto* barRt = Box("Bar", canvasObject, {200, 0}, {20, 400});
    auto* handle = Box("Handle", &barRt->Owner(), {0, 0}, {0, 0});
    handle->SetSizeDelta({0, 0});
    auto* bar = barRt->Owner().AddComp<eng::ScrollTrack>();
    bar->SetHandleRect(handle);
    scroll->SetVerticalScrollbar(bar);

    scroll->SetVerticalNormalizedPosition(0.25f);
    // (1 - 0.25) * 600 = 450, since 1 is the top of the list and 0 the bottom.
    EXPECT_NEAR(content->AnchoredPosition().y, 450, 1e-3);
    EXPECT_NEAR(bar->Value(), 0.25f, 1e-4);
    bar->SetValue(1);  // the bar steers the list back to the top
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3);
    // Rows scrolled out of the view are masked out.
    scroll->SetVerticalNormalizedPosition(0);
    // At the bottom the view shows 600 to 1000 of the list: Row9 at 905 to 995 is inside, Row0 at
    // 5 to 95 is not.
    EXPECT_EQ(eng::UiDriver::HitObject("Canvas/Scroll/Content/Row0"), nullptr);
    EXPECT_EQ(eng::UiDriver::HitObject("Canvas/Scroll/Content/Row9"),
              eng::UiDriver::Find("Canvas/Scroll/Content/Row9"));
}

TEST_F(ScrollTest, WheelScrollsTheListUnderThePointer) {
    // The view covers x 210 to 510 and y 440 to 840, so this point is its centre. Two steps move
    // the list 120, or 60 a step.
    eng::InputHub::Scroll({360, 640}, -2);  // towards the player: further down the list
    EXPECT_NEAR(content->AnchoredPosition().y, 120, 1e-3);
    // Five steps back ask for 300, but only 120 is left above, so the list stops at 0.
    eng::InputHub::Scroll({360, 640}, 5);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3);
    eng::InputHub::Scroll({20, 20}, -2);  // not over the list
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3);
}

TEST_F(ScrollTest, ReleaseGlidesOnAndSlowsDown) {
    // The drag uses 120 of the 600, which leaves room for the glide to be seen before the end of
    // the list stops it.
    eng::UiDriver::Drag("Canvas/Scroll", {0, 120}, 4, true);
    float released = content->AnchoredPosition().y;
    eng::Loop::RunFrames(5);
    float later = content->AnchoredPosition().y;
    EXPECT_GT(later, released);
    eng::Loop::RunFrames(600);
    EXPECT_NEAR(scroll->Velocity().y, 0, 1e-3);
    EXPECT_LE(content->AnchoredPosition().y, 600 + 1e-3);
}

TEST_F(UiTest, SliderTracksPressesAndClampsValues) {
    auto* area = Box("Slider", canvasObject, {0, 0}, {200, 20});
    auto* fill = eng::RectNode::Create("Fill", area);
    fill->SetSizeDelta({0, 0});
    auto* s = area->Owner().AddComp<eng::Slider>();
    s->SetFillRect(fill);
    s->SetRange(0, 10);
    std::vector<float> seen;
    s->OnValueChanged().AddListener([&](float v) { seen.push_back(v); });
    s->SetValue(25);
    EXPECT_EQ(s->Value(), 10);
    s->SetWholeNumbers(true);
    // The slider covers x 260 to 460, so the tap is 50 of 200 along: 0.25 * 10 = 2.5.
    eng::UiDriver::TapAt({310, 640});  // a quarter along
    EXPECT_EQ(s->Value(), 2);          // 2.5 rounds to even
    // The fill follows the rounded value: 2 / 10 of 200.
    EXPECT_NEAR(fill->Size().x, 40, 1e-3);
    s->SetValueWithoutNotify(7);
    // SetValue(25) is reported as the clamped 10 and the tap as the rounded 2; the silent 7 adds
    // nothing.
    EXPECT_EQ(seen, (std::vector<float>{10, 2}));
}

TEST_F(UiTest, HorizontalScrollCountsFromTheLeftEdge) {
    auto* view = Box("Strip", canvasObject, {0, 0}, {300, 100});
    view->Owner().AddComp<eng::RectMask>();
    auto* content = eng::RectNode::Create("Content", view);
    // The content hangs from the view's left edge, so scrolling right makes x negative, down to
    // 300 - 1000 = -700.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({1000, 0});
    content->SetAnchoredPosition({0, 0});
    auto* scroll = view->Owner().AddComp<eng::ScrollView>();
    scroll->SetContent(content);
    scroll->SetAxes(true, false);

    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-4);
    eng::UiDriver::Drag("Canvas/Strip", {-350, 40});
    // 350 of the 700 range is half; the 40 along the other axis is dropped.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-4);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-4);
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(content->AnchoredPosition().x, -700, 1e-3);
}

}  // namespace
