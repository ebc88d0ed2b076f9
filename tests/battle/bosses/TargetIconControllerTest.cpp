// The off-screen arrows: which object each arrow picks, where it stands and
// how it turns, the corner rule, parking, and the stop at the battle's end.
#include "FieldFixture.h"

#include "engine/log/Log.h"

#include <cmath>

namespace {

// Puts plain scene objects into the controller's lists, lets beginCheck search them, and reads
// where the HUD's arrows end up. The search is either left to its own timer or called directly,
// which skips the one-second wait. The hero stands at the origin, drawn at the centre (360, 640)
// of the 720 x 1280 screen, and arrow positions are measured from that centre. The game state is
// shared by all tests, so it is set to Playing before each one and again afterwards, as one of
// them ends the battle.
class ArrowTest : public fieldtest::FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        ui = MakeHud();
        GameManager::GameStateProxy = GameState::Playing;
    }
    void TearDown() override {
        GameManager::GameStateProxy = GameState::Playing;
        FieldFixture::TearDown();
    }
    eng::SceneObject* Item(const char* name, eng::Vec3 at) {
        eng::SceneObject* o = eng::SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        return o;
    }
    static eng::Vec2 At(const eng::Ref<eng::RectNode>& arrow) { return arrow->AnchoredPosition(); }
    static bool Parked(const eng::Ref<eng::RectNode>& arrow) {
        return At(arrow) == eng::Vec2(TargetIconController::kParkedAt, TargetIconController::kParkedAt);
    }
    UIManager* ui = nullptr;
};

TEST_F(ArrowTest, VisibilityIncludesTheViewportBorder) {
    const eng::Vec3 corner = camera->ViewportToWorld({1, 1, 0});
    EXPECT_TRUE(TargetIconController::IsVisableInCamera(corner));
    EXPECT_TRUE(TargetIconController::IsVisableInCamera(camera->ViewportToWorld({0, 0, 0})));
    EXPECT_FALSE(TargetIconController::IsVisableInCamera(corner + eng::Vec3(0.01f, 0, 0)));
    EXPECT_FALSE(TargetIconController::IsVisableInCamera(camera->ViewportToWorld({0.5f, -0.001f, 0})));
}

TEST_F(ArrowTest, AnglesFromStraightUp) {
    struct Case {
        eng::Vec2 dir;
        bool left;
        float want;
    };
    // Angles grow counter-clockwise from up. Directions to the left give the plain angle, the
    // others 360 minus it: right is 360 - 90 = 270, and straight up 360 rather than 0.
    for (const Case& c : {Case{{0, 1}, false, 360}, Case{{0, -1}, false, 180}, Case{{-1, 0}, true, 90},
                          Case{{1, 0}, false, 270}, Case{{-0.7071068f, 0.7071068f}, true, 45}})
        EXPECT_NEAR(TargetIconController::Angle(c.dir, c.left), c.want, 1e-3f) << c.dir.x << "," << c.dir.y;
}

TEST_F(ArrowTest, SearchStartsAfterOneSecondAndPointsStraightUpAndDown) {
    icons->ItemMagnetDatas.push_back(Item("Magnet", {0, 10, 0}));
    icons->ItemTreasureDatas.push_back(Item("Chest", {0, -10, 0}));
    RunSeconds(0.9);
    EXPECT_TRUE(Parked(ui->TargetMagnetRect));  // nothing placed yet
    RunSeconds(0.2);
    // The top edge at 640 px above the hero, 100 px back: 540 above the centre.
    EXPECT_NEAR(At(ui->TargetMagnetRect).x, 0, 0.01f);
    EXPECT_NEAR(At(ui->TargetMagnetRect).y, 540, 0.05f);
    EXPECT_NEAR(std::fmod(ui->TargetMagnetRect->LocalEulerZ(), 360.0f), 0, 1e-3f);  // 360 draws as 0
    EXPECT_NEAR(At(ui->TargetTreasureRect).y, -540, 0.05f);
    EXPECT_NEAR(ui->TargetTreasureRect->LocalEulerZ(), 180, 1e-3f);
    EXPECT_TRUE(Parked(ui->TargetAltarRect));  // empty list
}

TEST_F(ArrowTest, NearestOffScreenWinsTiesGoToTheFirstAddedAndFarOnesNever) {
    eng::SceneObject* onScreen = Item("Near", {1, 1, 0});
    eng::SceneObject* first = Item("First", {0, 8, 0});
    eng::SceneObject* second = Item("Second", {0, -8, 0});
    // The nearest object is in view and so passed over. The other two are both 8 away, and the
    // earlier in the list wins.
    icons->ItemTreasureDatas = {onScreen, first, second};
    // 999 is the distance a search starts from, and an object must be nearer than that: 998 is
    // picked, 999 is not.
    icons->ItemAltarDatas = {Item("Far", {0, 999, 0})};
    icons->ItemMagnetDatas = {Item("AlmostFar", {0, 998, 0})};
    icons->beginCheck();
    EXPECT_EQ(icons->nearestTreasure.Get(), first);
    EXPECT_FLOAT_EQ(icons->nearestTreasureDist, 8);
    EXPECT_EQ(icons->nearestAltar.Get(), nullptr);
    EXPECT_FLOAT_EQ(icons->nearestAltarDist, 999);
    EXPECT_TRUE(Parked(ui->TargetAltarRect));
    EXPECT_NE(icons->nearestMagnet.Get(), nullptr);

    eng::SceneObject::DestroyNow(first);  // a taken object that was not forgotten
    icons->beginCheck();
    // The destroyed object's entry is still in the list; the search steps over it.
    EXPECT_EQ(icons->nearestTreasure.Get(), second);
}

TEST_F(ArrowTest, AllOnScreenParksTheArrow) {
    icons->ItemTreasureDatas.push_back(Item("Chest", {0, 10, 0}));
    icons->beginCheck();
    // The arrow must have left its parking place first, or the check at the end would prove
    // nothing.
    ASSERT_FALSE(Parked(ui->TargetTreasureRect));
    icons->ItemTreasureDatas.back()->GetTransform().SetPosition({1, 1, 0});
    icons->beginCheck();
    EXPECT_TRUE(Parked(ui->TargetTreasureRect));
}

TEST_F(ArrowTest, OffACornerTheLineIsCutByTheEdgeItReallyCrosses) {
    const eng::Vec2 h{360, 640};
    // Left of and below the screen, the line to the hero leaves through the bottom edge.
    const eng::Vec2 q{-10, -900};
    const eng::Vec2 c = icons->getCrossPoint(q, h);
    EXPECT_NEAR(c.y, 0, 1e-3f);
    // The line climbs 1540 px from y = -900 to 640 and meets y = 0 after 900 of them, at x =
    // 206.2. It crosses x = 0 much earlier, at about y = -858, which is below the screen and so
    // not on the left edge.
    EXPECT_NEAR(c.x, -10 + 370 * (900.0f / 1540), 0.01f);
    // Left and below, leaving through the left edge.
    const eng::Vec2 c2 = icons->getCrossPoint({-900, -10}, h);
    EXPECT_NEAR(c2.x, 0, 1e-3f);
    // Here x = 0 is met 900/1260 of the way, at y = 454.3, which lies on the left edge.
    EXPECT_NEAR(c2.y, -10 + 650 * (900.0f / 1260), 0.01f);
    // On screen after all: logged, and no crossing.
    eng::LogCapture log;
    EXPECT_EQ(icons->getCrossPoint({100, 100}, h), eng::Vec2(0, 0));
    EXPECT_TRUE(log.Contains("itemPos:"));

    // Placed through the search: 100 px back from the crossing, toward the hero.
    const eng::Vec3 world = camera->ScreenToWorld({q.x, q.y, 0});
    icons->ItemAltarDatas.push_back(Item("Altar", {world.x, world.y, 0}));
    icons->beginCheck();
    const eng::Vec2 v = glm::normalize(q - h);
    // v points from the hero outwards, so subtracting it moves the arrow inwards. Taking off half
    // the screen turns a point counted from the bottom-left corner into one counted from the
    // centre, here about (-130, -543).
    const eng::Vec2 want = c - v * 100.0f - eng::Vec2(360, 640);
    EXPECT_NEAR(At(ui->TargetAltarRect).x, want.x, 0.5f);
    EXPECT_NEAR(At(ui->TargetAltarRect).y, want.y, 0.5f);
}

TEST_F(ArrowTest, ArrowsStayWhereTheyWereOnceTheBattleIsOver) {
    eng::SceneObject* magnet = Item("Magnet", {0, 10, 0});
    icons->ItemMagnetDatas.push_back(magnet);
    RunSeconds(1.1);
    const eng::Vec2 placed = At(ui->TargetMagnetRect);
    GameManager::GameStateProxy = GameState::Over;
    // Time for the controller to see the new state and cancel its repeating search.
    eng::Loop::RunFrames(2);
    EXPECT_FALSE(icons->IsCalling("beginCheck"));
    // From above the hero to his right: one more search would move the arrow to another edge.
    magnet->GetTransform().SetPosition({10, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(At(ui->TargetMagnetRect), placed);
}

}  // namespace
