/*
 * Checks transform arithmetic against results worked out by hand: world and local values through a
 * parent, changes of parent, and rotation about Z. It also covers the random generator and the
 * scaled and unscaled clocks. Positive angles turn from +x towards +y, and a child's local
 * position is scaled, then rotated, then moved by its parent. Comparisons allow a small tolerance
 * because sines and cosines are rounded.
 */
#include "SceneFixture.h"

#include "engine/scene/Random.h"

namespace {

using scenetest::SceneTest;

void ExpectNear(eng::Vec3 a, eng::Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

struct WorldCase {
    const char* name;
    eng::Vec3 parentPos;
    float parentZ;
    eng::Vec3 parentScale;
    eng::Vec3 childLocal;
    eng::Vec3 expectedWorld;
};

TEST_F(SceneTest, WorldPositionFollowsTheParentChain) {
    // In the last case the local (1, 0, 0) is scaled to (2, 0, 0), turned by 180 degrees to (-2,
    // 0, 0) and moved by (5, 5, 0) to (3, 5, 0). Another order of steps would give another result.
    const WorldCase cases[] = {
        {"translate", {10, 20, 0}, 0, {1, 1, 1}, {1, 2, 3}, {11, 22, 3}},
        {"rotate", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {"scale", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
        {"all", {5, 5, 0}, 180, {2, 2, 1}, {1, 0, 0}, {3, 5, 0}},
    };
    for (const auto& c : cases) {
        auto* p = eng::SceneObject::Create("p");
        auto* ch = eng::SceneObject::Create("c", p);
        p->GetTransform().SetPosition(c.parentPos);
        p->GetTransform().SetEulerZ(c.parentZ);
        p->GetTransform().SetLocalScale(c.parentScale);
        ch->GetTransform().SetLocalPosition(c.childLocal);
        ExpectNear(ch->GetTransform().Position(), c.expectedWorld, c.name);
        // Setting the world position back gives the same local one.
        ch->GetTransform().SetPosition(c.expectedWorld);
        ExpectNear(ch->GetTransform().LocalPosition(), c.childLocal, c.name);
        eng::SceneObject::DestroyNow(p);
    }
}

TEST_F(SceneTest, SetParentKeepsWorldOrLocal) {
    auto* p = eng::SceneObject::Create("p");
    p->GetTransform().SetPosition({10, 0, 0});
    p->GetTransform().SetEulerZ(90);
    p->GetTransform().SetLocalScale({2, 2, 1});
    auto* a = eng::SceneObject::Create("a");
    a->GetTransform().SetPosition({10, 4, 0});
    a->GetTransform().SetEulerZ(30);
    // Keeping the world values means undoing the parent's. The offset (0, 4, 0) turned back by 90
    // degrees is (4, 0, 0), and halved by the scale it is (2, 0, 0). The angle becomes 30 - 90 =
    // -60, reported as 300.
    a->GetTransform().SetParent(&p->GetTransform(), true);
    ExpectNear(a->GetTransform().Position(), {10, 4, 0}, "world kept");
    EXPECT_NEAR(a->GetTransform().EulerZ(), 30, 1e-4);
    EXPECT_NEAR(a->GetTransform().LocalEulerZ(), 300, 1e-4);
    ExpectNear(a->GetTransform().LossyScale(), {1, 1, 1}, "scale kept");
    ExpectNear(a->GetTransform().LocalPosition(), {2, 0, 0}, "local derived");

    auto* b = eng::SceneObject::Create("b");
    b->GetTransform().SetPosition({1, 0, 0});
    // Keeping the local values moves the object: (1, 0, 0) doubles to (2, 0, 0), turns to (0, 2,
    // 0) and lands at (10, 2, 0).
    b->SetParent(p, false);
    ExpectNear(b->GetTransform().LocalPosition(), {1, 0, 0}, "local kept");
    ExpectNear(b->GetTransform().Position(), {10, 2, 0}, "moved with parent");
}

TEST_F(SceneTest, RotationUpAndRotateAround) {
    auto& t = eng::SceneObject::Create("o")->GetTransform();
    t.SetEulerZ(-90);
    // Angles are read back within one positive turn, so -90 comes out as 270.
    EXPECT_NEAR(t.EulerZ(), 270, 1e-4);
    ExpectNear(t.Up(), {1, 0, 0}, "up at -90");
    ExpectNear(t.Right(), {0, -1, 0}, "right at -90");
    t.SetUp({-1, 0, 0});
    EXPECT_NEAR(t.EulerZ(), 90, 1e-4);
    t.SetUp({0, 0, 0});  // no direction: unchanged
    EXPECT_NEAR(t.EulerZ(), 90, 1e-4);
    t.SetPosition({2, 0, 0});
    // The offset (1, 0, 0) from the pivot turns to (0, 1, 0), which puts the object at (1, 1, 0).
    // Its own angle turns along, from 90 to 180.
    t.RotateAround({1, 0, 0}, 90);
    ExpectNear(t.Position(), {1, 1, 0}, "rotated around");
    EXPECT_NEAR(t.EulerZ(), 180, 1e-4);
    // The object is turned by 180 degrees here, so reaching (2, 2, 0) shows that the move follows
    // world axes; along its own axes it would reach (0, 0, 0).
    t.Translate({1, 1, 0});
    ExpectNear(t.Position(), {2, 2, 0}, "translated");
    t.Rotate(270);
    EXPECT_NEAR(t.EulerZ(), 90, 1e-4);
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
    eng::Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(eng::Random::Range(0, 10));
    eng::Random::Seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(eng::Random::Range(0, 10), first[std::size_t(i)]);
    for (int i = 0; i < 1000; ++i) {
        // The integer range leaves out its upper bound, while the check on the float range allows
        // both ends.
        const int n = eng::Random::Range(3, 5);
        EXPECT_TRUE(n == 3 || n == 4);
        const float f = eng::Random::Range(-1.5f, 2.5f);
        EXPECT_TRUE(f >= -1.5f && f <= 2.5f);
        const auto p = eng::Random::InsideUnitCircle();
        EXPECT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
    // An empty or reversed range gives back the first argument.
    EXPECT_EQ(eng::Random::Range(5, 5), 5);
    EXPECT_EQ(eng::Random::Range(5, 2), 5);
}

TEST_F(SceneTest, TimeCountsScaledAndUnscaled) {
    eng::Loop::RunFrames(30);
    eng::Time::SetScale(0.5f);
    eng::Loop::RunFrames(30);
    // Thirty frames at full scale add 0.5 s and thirty at half scale add 0.25 s. The unscaled
    // clocks count 1 s for the same 60 frames.
    EXPECT_NEAR(eng::Time::Now(), 0.75, 1e-4);
    EXPECT_NEAR(eng::Time::UnscaledNow(), 1.0, 1e-4);
    EXPECT_NEAR(eng::Time::RealSinceStart(), 1.0, 1e-4);
    EXPECT_NEAR(eng::Time::Delta(), 1.0f / 120, 1e-6);
    EXPECT_NEAR(eng::Time::UnscaledDelta(), 1.0f / 60, 1e-6);
    EXPECT_EQ(eng::Time::FrameCount(), 60);
    eng::Time::SetTargetFrameRate(60);
    EXPECT_EQ(eng::Time::TargetFrameRate(), 60);
}

}  // namespace
