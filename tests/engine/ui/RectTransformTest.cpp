/*
 * Checks how a rectangle's anchors, pivot, size delta and anchored position turn into a size and a
 * place on screen, and how that carries over to parents that resize, transforms moved directly,
 * bounds and cameras. Most tests hang boxes under the fixture's canvas, whose centre is at screen
 * (360, 640), so expected values read as that centre plus offsets. One test works in world units
 * through an orthographic camera, and the last changes the screen size to check the canvas scale
 * that the others take as 1.
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using uitest::UiTest;

struct PlaceCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vec2 size;         // expected
    Vec2 worldCentre;  // expected, screen pixels
};

// The parent is 400 x 200 centred on a 720 x 1280 screen (centre 360, 640).
class Placement : public UiTest, public ::testing::WithParamInterface<PlaceCase> {};

// Size is the parent's size times the anchor span, plus the size delta. The anchored position is
// then the distance from the anchor point to the child's pivot, not to its centre, which is why
// the expected centres shift with the pivot.
TEST_P(Placement, RectAndWorldCentre) {
    const PlaceCase& c = GetParam();
    auto* parent = Box("Parent", canvasObject, {0, 0}, {400, 200});
    auto* rt = eng::RectNode::Create("Child", parent);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchored);
    EXPECT_EQ(rt->Size(), c.size);
    eng::UiRect box = rt->WorldBox();
    EXPECT_NEAR(box.Center().x, c.worldCentre.x, 1e-3);
    EXPECT_NEAR(box.Center().y, c.worldCentre.y, 1e-3);
}

// The parent covers x 160 to 560 and y 540 to 740. For pivot_right the anchor is (560, 640), the
// right edge lands 5 to the left at 555, and half the width of 60 puts the centre at 525. For
// stretch_x_bottom the lower edge is 540 + 10 = 550, so the centre is at 565.
INSTANTIATE_TEST_SUITE_P(
    Anchors, Placement,
    ::testing::Values(PlaceCase{"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {50, 40}, {50, 40}, {370, 660}},
                      PlaceCase{"top_left_corner", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {50, 40}, {50, 40}, {185, 720}},
                      PlaceCase{"stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {380, 180}, {360, 640}},
                      PlaceCase{"stretch_x_bottom", {0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {0, 30}, {400, 30}, {360, 565}},
                      PlaceCase{"pivot_right", {1, .5f}, {1, .5f}, {1, .5f}, {-5, 0}, {60, 60}, {60, 60}, {525, 640}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, StretchedChildFollowsItsParentsSize) {
    auto* parent = Box("Parent", canvasObject, {0, 0}, {400, 200});
    auto* child = eng::RectNode::Create("Child", parent);
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({-40, 0});
    auto* corner = eng::RectNode::Create("Corner", parent);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetSizeDelta({10, 10});
    corner->SetAnchoredPosition({0, 0});

    // Resizing comes after both children are set up, so the checks cover values recomputed from
    // the new parent size. The stretched child becomes 600 - 40 wide, while the corner keeps its
    // anchored position and moves with the parent's upper right corner.
    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(child->Size(), Vec2(560, 300));
    EXPECT_EQ(corner->AnchoredPosition(), Vec2(0, 0));
    EXPECT_NEAR(corner->WorldBox().Center().x, 360 + 300, 1e-3);
    EXPECT_NEAR(corner->WorldBox().Center().y, 640 + 150, 1e-3);
}

TEST_F(UiTest, TransformMovesReadBackAsAnchoredPosition) {
    auto* parent = Box("Parent", canvasObject, {0, 0}, {400, 200});
    auto* rt = Box("Child", &parent->Owner(), {0, 0}, {20, 20});
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({30, 40});
    // What a tween of the local position does.
    eng::Vec3 lp = rt->GetTransform().LocalPosition();
    // The write goes to the transform, not to the RectNode, so the anchored position has to be
    // worked back from it: (30, 40) plus (5, -5) is (35, 35).
    rt->GetTransform().SetLocalPosition(lp + Vec3(5, -5, 0));
    EXPECT_EQ(rt->AnchoredPosition(), Vec2(35, 35));
    // ...and the parent resizing afterwards keeps it.
    parent->SetSizeDelta({500, 300});
    EXPECT_EQ(rt->AnchoredPosition(), Vec2(35, 35));
    // The anchor is the parent's left edge, now 250 left of the centre instead of 200.
    EXPECT_NEAR(rt->WorldBox().Center().x, 360 - 250 + 35, 1e-3);
}

TEST_F(UiTest, BoundsRelativeToAnotherTransformIncludeChildren) {
    auto* mask = Box("Mask", canvasObject, {0, 0}, {720, 1280});
    auto* target = Box("Target", canvasObject, {100, 50}, {80, 40});
    auto* sticker = Box("Sticker", &target->Owner(), {40, 0}, {20, 20});
    (void)sticker;
    // Coordinates count from the mask's centre. The target spans x 60 to 140, and the sticker,
    // centred on its right edge, reaches 10 further to 150. Vertically the sticker lies within the
    // target, so y stays 30 to 70.
    eng::UiRect b = target->BoundsRelativeTo(mask->GetTransform());
    EXPECT_NEAR(b.x, 60, 1e-3);
    EXPECT_NEAR(b.y, 30, 1e-3);
    EXPECT_NEAR(b.Max().x, 150, 1e-3);
    EXPECT_NEAR(b.Max().y, 70, 1e-3);

    target->SetLocalScale({2, 2, 1});
    b = target->BoundsRelativeTo(mask->GetTransform());
    // The scale applies to the child too, so the overhang of 10 becomes 20: 160 + 20 = 180.
    EXPECT_NEAR(b.width, 180, 1e-3);  // 80 x 2 plus the sticker's overhang
}

TEST_F(UiTest, ScreenPointToLocalPointWithAndWithoutCamera) {
    auto* rt = Box("Panel", canvasObject, {100, 0}, {200, 200});
    Vec2 local;
    // Without a camera, screen pixels are taken as world coordinates. The panel's centre is at
    // (460, 640), so the point is 50 above it.
    ASSERT_TRUE(eng::RectNode::ScreenPointToLocalPoint(*rt, {460, 690}, nullptr, local));
    EXPECT_NEAR(local.x, 0, 1e-3);
    EXPECT_NEAR(local.y, 50, 1e-3);

    // A world-space rectangle seen by an orthographic camera at the origin:
    // 6.4 units of half height over 640 pixels, so 1 unit is 100 pixels.
    auto* camObj = eng::SceneObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->GetTransform().SetPosition({0, 0, -20});
    auto* cam = camObj->AddComp<eng::Camera>();
    auto* world = eng::RectNode::Create("World");
    world->SetSizeDelta({2, 2});
    // One unit right of the view's centre is 100 pixels, so this rectangle's centre also shows at
    // (460, 640), and the same screen point now gives 0.5 units instead of 50.
    world->GetTransform().SetPosition({1, 0, 0});
    ASSERT_TRUE(eng::RectNode::ScreenPointToLocalPoint(*world, {460, 690}, cam, local));
    EXPECT_NEAR(local.x, 0, 1e-3);
    EXPECT_NEAR(local.y, 0.5f, 1e-3);
    EXPECT_EQ(eng::Camera::Main(), cam);
    Vec3 s = cam->WorldToScreen({1, 0.5f, 0});
    EXPECT_NEAR(s.x, 460, 1e-3);
    EXPECT_NEAR(s.y, 690, 1e-3);

    // Out through the camera and back in lands where it started.
    Vec2 there = eng::RectNode::WorldToScreenPoint(cam, rt->GetTransform().Position());
    ASSERT_TRUE(eng::RectNode::ScreenPointToLocalPoint(*rt, there, cam, local));
    EXPECT_NEAR(glm::length(local), 0, 1e-3);
    EXPECT_EQ(eng::RectNode::WorldToScreenPoint(nullptr, {460, 690, 0}), Vec2(460, 690));

    // A zero scale collapses the rectangle and leaves no inverse to map a point back through, so
    // the conversion reports failure.
    rt->SetLocalScale({0, 0, 1});
    EXPECT_FALSE(eng::RectNode::ScreenPointToLocalPoint(*rt, {460, 690}, nullptr, local));
}

TEST_F(UiTest, CanvasScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    // The reference resolution is 720 x 1280. Match 0 follows the width and 1 the height: at 360 x
    // 1280 the width ratio gives 0.5 and the height ratio 1. In the first two cases both ratios
    // agree, so a match of 0.5 gives that same ratio.
    const Case cases[] = {{720, 1280, 0.5f, 1}, {1440, 2560, 0.5f, 2}, {360, 1280, 0, 0.5f}, {360, 1280, 1, 1}};
    for (const Case& c : cases) {
        eng::App::SetScreenSize(c.w, c.h);
        canvas->SetMatch(c.match);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4) << c.w << "x" << c.h << " match " << c.match;
        EXPECT_NEAR(canvas->Size().x * canvas->ScaleFactor(), float(c.w), 1e-2);
        EXPECT_NEAR(canvasObject->GetTransform().Position().x, c.w / 2.0f, 1e-3);
    }
}

}  // namespace
