// The tutorial mask: its eight-vertex mesh around the hole, the hole that lets
// touches through only inside it (none while it shrinks), the steps that shrink
// it from the full screen onto their target, and the steps that are dropped.
#include "HubFixture.h"
#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "core/services/MultilingualManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/GuideMask.h"

#include <filesystem>

namespace {

using hubtest::HubTest;

constexpr const char* kShopTab = "Canvas/DownBtns/Btns/Shop/BtnShop";

class GuideMaskTest : public HubTest {
protected:
    // The player state goes in before Load, and the 0.2 s run then takes the lobby past its entry,
    // so no test begins with that entry still to come. A failed ASSERT in SetUp keeps the test
    // body from running, which is why Mask() can dereference Self without a check.
    void SetUp() override {
        HubTest::SetUp();
        // A player the lobby's entry (0.1 s in) announces nothing to.
        for (const char* key : PlayerData::NoviceGuideKeys) PlayerData::NoviceGuide[key] = 0;
        PlayerData::LockLevelCount = 1;
        PlayerData::PlayerLevel = 4;
        hub = Load();
        ASSERT_NE(hub, nullptr);
        RunSeconds(0.2);
        ASSERT_TRUE(GuideMask::Self);
    }
    GuideMask& Mask() { return *GuideMask::Self; }
    // The offsets differ in x and y, so a swapped axis or a lost sign moves the hand to a place
    // the tests notice.
    static GuideData StepAt(const std::string& path) {
        GuideData step;
        step.targetTraPath = path;
        step.OpenTip = true;
        step.TipLanguageID = 838;
        step.tipClickOffset = {30, -40};
        step.tipRootOffset = {0, 300};
        return step;
    }
    // Counts the clicks that reach the shop tab.
    int* CountClicks() {
        auto* tab = eng::UiDriver::Find(kShopTab)->GetComp<eng::Button>();
        // The listener writes to the fixture's own counter, so the returned pointer stays valid
        // for the whole test, even after the lambda's scope ends.
        tab->OnClickEvent().AddListener([this] { ++clicks; });
        return &clicks;
    }
    // Read afresh from the live node on each call. The result is used directly as tap and hit
    // coordinates.
    static eng::UiRect ScreenBox(const char* path) {
        return eng::UiDriver::Find(path)->GetComp<eng::RectNode>()->WorldBox();
    }
    LobbyUIController* hub = nullptr;
    int clicks = 0;
};

TEST_F(GuideMaskTest, TheMeshIsEightVerticesAroundTheHoleInOneColour) {
    GuideMask& mask = Mask();
    // The hole is off centre and wider than it is high, so a mirrored or swapped corner gives a
    // different vertex.
    mask._targetMin = {-50, -20};
    mask._targetMax = {70, 40};
    // Green and blue lie outside 0 to 1 and have to be clamped before they become bytes: 1.2 x 255
    // is 306, which would wrap to 50 instead of 255.
    mask.SetColor({0.5f, 1.2f, -0.1f, 0.3f});  // 127.5 rounds to the even 128; 76.5 to 76
    eng::UiMesh mesh;
    mask.BuildMesh(mesh);
    const eng::Vec2 size = mask.Rect().Size();
    const float w = size.x / 2, h = size.y / 2;
    // Outer corners are half the mask's size from the origin, hole corners are taken as they are.
    // Indices 0, 3, 5 and 7 are the outer ones and 1, 2, 4 and 6 the hole's.
    const std::vector<eng::Vec2> want = {{-w, -h}, {-50, -20}, {70, -20}, {w, -h},
                                         {70, 40}, {w, h},     {-50, 40}, {-w, h}};
    // ASSERT, because the loop indexes the mesh by the length of the wanted list and would read
    // past the end of a shorter one.
    ASSERT_EQ(mesh.vertices.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("vertex " + std::to_string(i));
        EXPECT_EQ(mesh.vertices[i].position, eng::Vec3(want[i], 0));
        EXPECT_EQ(mesh.vertices[i].uv, eng::Vec2(0, 0));
        EXPECT_EQ(mesh.vertices[i].color, (std::array<std::uint8_t, 4>{128, 255, 0, 76}));
    }
    // Two triangles make each of four bands: 0-1-2-3 on the low y side, 3-2-4-5 on the right,
    // 6-7-5-4 on the high y side and 7-6-1-0 on the left. No triangle spans 1, 2, 4 and 6
    // together, and that gap is the hole.
    EXPECT_EQ(mesh.indices,
              (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0, 3, 2, 4, 4, 5, 3, 6, 7, 5, 5, 4, 6, 7, 6, 1, 1, 0, 7}));
}

TEST_F(GuideMaskTest, WithoutALiveTargetTheHoleIsAPointAtTheCentre) {
    GuideMask& mask = Mask();
    mask._target = nullptr;
    // Non-zero corners, so the zeros found afterwards come from RefreshView and the version has a
    // change to report.
    mask._targetMin = {10, 10};
    mask._targetMax = {20, 20};
    const unsigned before = mask.Version();
    mask.RefreshView();
    EXPECT_EQ(mask._targetMin, eng::Vec2(0, 0));
    EXPECT_EQ(mask._targetMax, eng::Vec2(0, 0));
    EXPECT_NE(mask.Version(), before) << "moved corners rebuild the mesh";
    const unsigned settled = mask.Version();
    mask.RefreshView();
    EXPECT_EQ(mask.Version(), settled) << "unmoved corners do not";
}

TEST_F(GuideMaskTest, TheHoleLetsTouchesThroughOnlyInsideOnceItHasShrunk) {
    int* clicks = CountClicks();
    // Play takes effect at once: the checks up to the first tap run before any further frame.
    Mask().Play(StepAt(kShopTab));
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/GuideMask"));
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/GuideMask/tipRoot"));
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/GuideMask/tipRoot/Text_tip"), MultilingualManager::GetValue(838));
    EXPECT_FALSE(hub->EventSystem->ActiveSelf()) << "input is off while the hole shrinks";
    EXPECT_FALSE(eng::UiDriver::Tap(kShopTab));
    // The two runs split the shrink: at 0.1 s the hole is still moving and input is off, at 0.3 s
    // in all it has arrived and input is back.
    RunSeconds(0.1);
    EXPECT_FALSE(eng::UiDriver::Tap(kShopTab)) << "still shrinking";
    RunSeconds(0.2);
    EXPECT_TRUE(hub->EventSystem->ActiveSelf());
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/GuideMask/ClickMask"));
    // Neither of the two early taps was kept and delivered once input came back.
    EXPECT_EQ(*clicks, 0);

    const eng::UiRect box = ScreenBox(kShopTab);
    const eng::Vec2 centre = box.Center();
    EXPECT_NE(eng::UiDriver::HitAt(centre), static_cast<eng::Visual*>(&Mask()));
    ASSERT_TRUE(eng::UiDriver::TapAt(centre));
    EXPECT_EQ(*clicks, 1) << "inside the hole the tab takes the tap";
    // Each point lies one unit beyond one edge and level with the centre on the other axis, so
    // only that edge decides the hit.
    for (const eng::Vec2 outside : {eng::Vec2(box.x - 1, centre.y), eng::Vec2(box.x + box.width + 1, centre.y),
                                    eng::Vec2(centre.x, box.y + box.height + 1)}) {
        SCOPED_TRACE(testing::Message() << "at " << outside.x << ", " << outside.y);
        EXPECT_EQ(eng::UiDriver::HitAt(outside), static_cast<eng::Visual*>(&Mask()));
    }
}

TEST_F(GuideMaskTest, EveryStepShrinksTheHoleFromTheFullScreenOntoItsTarget) {
    const eng::Vec2 full = Mask().Rect().ParentRect()->Size();
    // Both targets use the same mask, so the second pass also shows that Close widens a hole which
    // had already shrunk.
    for (const char* target : {kShopTab, "Canvas/DownBtns/Btns/Equip/BtnEquip"}) {
        SCOPED_TRACE(target);
        // The tutorial manager closes the mask before each step.
        Mask().Close();
        EXPECT_EQ(Mask()._targetArea->SizeDelta(), full);
        Mask().Play(StepAt(target));
        EXPECT_EQ(Mask()._targetArea->SizeDelta(), full);
        RunSeconds(0.12);
        // Taken part way: strictly between the full width and the target's width, so neither a
        // jump straight to the target nor a shrink that never started would pass.
        const eng::Vec2 half = Mask()._targetArea->SizeDelta();
        const eng::Vec2 size = eng::UiDriver::Find(target)->GetComp<eng::RectNode>()->Size();
        EXPECT_LT(half.x, full.x);
        EXPECT_GT(half.x, size.x);
        RunSeconds(0.2);
        EXPECT_EQ(Mask()._targetArea->SizeDelta(), size);
        // The hole in the mesh is the target's box, in the mask's space.
        const eng::UiRect box = ScreenBox(target);
        // _targetMin and _targetMax are in the mask's local space and the box is in world space,
        // so the corners are transformed first. The 0.01 allows for float rounding on the way.
        const eng::Vec3 lo = Mask().GetTransform().TransformPoint({Mask()._targetMin, 0});
        const eng::Vec3 hi = Mask().GetTransform().TransformPoint({Mask()._targetMax, 0});
        EXPECT_NEAR(lo.x, box.x, 0.01f);
        EXPECT_NEAR(lo.y, box.y, 0.01f);
        EXPECT_NEAR(hi.x, box.x + box.width, 0.01f);
        EXPECT_NEAR(hi.y, box.y + box.height, 0.01f);
        EXPECT_TRUE(hub->EventSystem->ActiveSelf());
    }
}

TEST_F(GuideMaskTest, AStepThatCannotBePlacedIsDroppedWithInputOn) {
    GuideData missing = StepAt("Canvas/NoSuchButton");
    GuideData noChild = StepAt(kShopTab);
    // The path itself resolves here. The step fails because it asks for the child at index 40 of
    // the tab.
    noChild.IsGetChlid = true;
    noChild.ChlidIndex = 40;
    GuideData hidden = StepAt("Canvas/ShopView");  // find-by-path sees active objects only
    for (const GuideData* step : {&missing, &noChild, &hidden}) {
        SCOPED_TRACE(step->targetTraPath);
        Mask().Play(*step);
        // No frame runs after Play, so the drop must be complete when Play returns. Input matters
        // as much as the mask: a dropped step that left it off would leave the lobby deaf to taps.
        EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/GuideMask"));
        EXPECT_TRUE(hub->EventSystem->ActiveSelf());
    }
}

TEST_F(GuideMaskTest, TheHandAndBubbleSitAtTheirOffsetsFromTheTarget) {
    GuideData step = StepAt(kShopTab);
    step.OpenTip = false;
    step.tipClickScale = 1.5f;
    step.tipClickRotation = {0, 0, 45};
    Mask().Play(step);
    EXPECT_FALSE(eng::UiDriver::IsActive("Canvas/GuideMask/tipRoot"));
    EXPECT_TRUE(eng::UiDriver::IsActive("Canvas/GuideMask/tipClick"));
    const eng::Vec3 target = eng::UiDriver::Find(kShopTab)->GetTransform().Position();
    // The offsets are added in the mask's local space, so the target's world position is converted
    // first. A target at local (x, y) puts the hand at (x + 30, y - 40).
    const eng::Vec3 local = Mask().GetTransform().InverseTransformPoint(target);
    const eng::Vec3 hand = Mask().tipClick->GetTransform().LocalPosition();
    EXPECT_NEAR(hand.x, local.x + 30, 0.01f);
    EXPECT_NEAR(hand.y, local.y - 40, 0.01f);
    EXPECT_EQ(Mask().tipClick->GetTransform().LocalScale(), eng::Vec3(1.5f));
    // The scale is read from tipClick itself, the rotation from a node nested inside it.
    EXPECT_FLOAT_EQ(eng::UiDriver::Find("Canvas/GuideMask/tipClick/UI_shouzhi/shouzhi")->GetTransform().LocalEulerZ(),
                    45);
}

}  // namespace

namespace {

// In a real GL window: the shop tab shows through the hole as it looks without
// the mask, and the rest of the lobby is shaded. Skipped where no GL window opens.
TEST_F(GuideMaskTest, InAWindowTheButtonShowsThroughTheHoleAndTheRestIsShaded) {
    testwindow::OffscreenWindow offscreen(540, 960);
    if (!offscreen.IsOpen()) GTEST_SKIP() << "no GL window here";
    eng::Window& window = offscreen.Get();
    // The screen takes the window's size, so that UI boxes and window pixels can be matched.
    eng::App::SetScreenSize(window.Width(), window.Height());
    eng::Renderer::Install();

    const battletest::WindowPicture before = battletest::RunAndRead(window, 5);
    const eng::UiRect box = ScreenBox(kShopTab);
    // Inside the tab, clear of its caption; far outside it, over the home view.
    const eng::Vec2 inside{box.x + 12, box.y + box.height - 12};
    const eng::Vec2 outside{40, float(window.Height()) * 0.6f};
    Mask().Play(StepAt(kShopTab));
    // Run for longer than the first picture, 30 against 5, because the hole must have finished
    // shrinking before the tab is compared.
    const battletest::WindowPicture after = battletest::RunAndRead(window, 30);
    // The saved frame is for looking at; no check reads it.
    battletest::SaveFrame(window, std::filesystem::temp_directory_path() / "qm_guide_mask.png");

    // Both positions are worked out once and used for both pictures, so the same pixel is compared
    // before and after.
    const auto [ix, iy] = before.Pixel(inside);
    const auto [ox, oy] = before.Pixel(outside);
    const auto brightness = [](std::array<int, 3> p) { return p[0] + p[1] + p[2]; };
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(after.At(ix, iy)[c], before.At(ix, iy)[c], 6) << "channel " << c;
    // Shaded means less than half the summed channels: a spot at 600 has to fall below 300. A
    // black spot could never pass, so the outside point must lie on something bright.
    EXPECT_LT(brightness(after.At(ox, oy)) * 2, brightness(before.At(ox, oy))) << "shaded outside the hole";
    EXPECT_EQ(eng::UiDriver::HitAt(outside), static_cast<eng::Visual*>(&Mask()));
    EXPECT_EQ(eng::UiDriver::HitAt(inside)->Owner().Name(), "BtnShop");
}

}  // namespace
