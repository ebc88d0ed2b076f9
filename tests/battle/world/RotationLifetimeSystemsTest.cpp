/*
 * Checks the timeout, spin, turnable and template systems, each in a world that holds little
 * besides the system under test. A test builds entities with just the components that system works
 * on, advances the world with Frames(count, dt) and reads the components or scene objects back.
 * Expected values follow from rate times frame time, so many tests pass their own dt, and counts
 * near a limit leave a frame or more for rounding. The timeout tests add a second system that
 * looks at the world between the countdown and the end of the frame.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>

#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/Lifetime.h"
#include "battle/world/RotComponent.h"
#include "battle/world/RotateAnySystem.h"
#include "battle/world/RotateSelfSystem.h"
#include "battle/world/TemplateSystem.h"
#include "battle/world/TemplateTag.h"
#include "battle/world/TimeoutSystem.h"
#include "battle/world/TurnableSystem.h"
#include "engine/scene/SceneObject.h"
#include "tests/battle/world/SystemFixture.h"

namespace {

using systemtest::SystemTest;

// The angle comes back in radians between -pi and pi, so a test must keep its turn below half a
// circle; those here reach 0.5 at most.
float TurnAboutZ(const eng::Quat& q) { return glm::roll(q); }

// --- TimeoutSystem -------------------------------------------------------------

// Sees which lifetimes exist while the other systems run, after the countdown.
class Witness : public eng::System {
public:
    // Without this order the count could be taken before the countdown, and would not show that an
    // expired entity outlives it.
    Witness() : eng::System("Witness") { RunAfter<TimeoutSystem>(); }
    // Overwritten every frame, so it holds the count of the latest one only.
    int seen = 0;

protected:
    void OnUpdate() override { seen = int(MakeQuery(eng::QueryDesc().All<Lifetime>()).Count()); }
};

class TimeoutTest : public SystemTest {
protected:
    // Witness is added first on purpose of nothing but its own RunAfter rule: the order of adding
    // does not put it behind the countdown.
    TimeoutTest() {
        world.AddSystem<Witness>();
        world.AddSystem<TimeoutSystem>();
        witness = world.GetSystem<Witness>();
    }
    Witness* witness = nullptr;
};

TEST_F(TimeoutTest, ExpiredEntitiesGoAtTheEndOfTheirLastFrame) {
    struct Case {
        float life;
        int framesAlive;  // frames after which it still exists
    };
    // At 60 frames a second, 0.04 falls to about 0.023, then 0.007, then below zero, so the entity
    // survives two frames and goes in the third. Zero and negative lives still get one whole
    // frame.
    for (const Case c : {Case{0.01f, 0}, Case{0.0f, 0}, Case{-1.0f, 0}, Case{0.04f, 2}, Case{0.99f, 59}}) {
        const eng::Entity e = m().CreateWith(Lifetime{c.life});
        Frames(c.framesAlive);
        EXPECT_TRUE(m().Exists(e)) << c.life;
        Frames(1);
        // Removal waits for the end of the frame: the witness, running after the countdown, still
        // counts the expired entity. The count is 1 because earlier cases have already lost
        // theirs.
        EXPECT_EQ(witness->seen, 1) << "still there for the rest of its last frame, life " << c.life;
        EXPECT_FALSE(m().Exists(e)) << c.life;
    }
}

TEST_F(TimeoutTest, PausedTimeRemovesNothing) {
    const eng::Entity e = m().CreateWith(Lifetime{0.01f});
    // One normal frame would use up a life of 0.01; five frames of zero length take nothing from
    // it.
    Frames(5, 0.0f);
    EXPECT_TRUE(m().Exists(e));
}

TEST_F(TimeoutTest, ManyLifetimesAcrossJobsGoTogether) {
    std::vector<eng::Entity> shortLived, longLived;
    // Two of every three entities are short-lived, 2000 against 1000, and the kinds are
    // interleaved, so a removal that hit a neighbour would show up among the long-lived ones.
    for (int i = 0; i < 3000; ++i)
        (i % 3 ? shortLived : longLived).push_back(m().CreateWith(Lifetime{i % 3 ? 0.01f : 5.0f}));
    Frames(1);
    for (eng::Entity e : shortLived) ASSERT_FALSE(m().Exists(e));
    for (eng::Entity e : longLived) ASSERT_TRUE(m().Exists(e));
}

// --- RotateAnySystem and RotateSelfSystem --------------------------------------

TEST_F(SystemTest, RotComponentSpinsTwentyFiveRadiansASecond) {
    world.AddSystem<RotateAnySystem>();
    const eng::Entity tagged = m().CreateWith(RotComponent{}, eng::Rotation{});
    const eng::Entity plain = m().CreateWith(eng::Rotation{});
    // Not normalised: the spin normalises it first.
    const eng::Entity scaled = m().CreateWith(RotComponent{}, eng::Rotation{eng::Quat(2, 0, 0, 0)});
    // 25 radians a second for 0.01 seconds is a turn of 0.25.
    Frames(1, 0.01f);
    EXPECT_NEAR(TurnAboutZ(m().Get<eng::Rotation>(tagged).value), 0.25f, 1e-5f);
    EXPECT_NEAR(glm::length(m().Get<eng::Rotation>(scaled).value), 1.0f, 1e-5f);
    EXPECT_NEAR(TurnAboutZ(m().Get<eng::Rotation>(scaled).value), 0.25f, 1e-5f);
    EXPECT_EQ(m().Get<eng::Rotation>(plain).value, eng::Quat(1, 0, 0, 0));
}

TEST_F(SystemTest, OnlyOrbitingAndThrownWeaponsSpinThemselves) {
    world.AddSystem<RotateSelfSystem>();
    struct Case {
        int kind;
        bool spins;
    };
    std::vector<std::pair<eng::Entity, bool>> made;
    // Of these kinds only 0 and 105 turn, by 25 * 0.02 = 0.5; the rest must keep their angle at 0.
    for (const Case c : {Case{0, true}, Case{105, true}, Case{888, false}, Case{2, false}, Case{999, false}}) {
        WeaponComponent w;
        w.weaponKind = c.kind;
        made.emplace_back(m().CreateWith(w, eng::Rotation{}), c.spins);
    }
    Frames(1, 0.02f);
    for (const auto& [e, spins] : made)
        EXPECT_NEAR(TurnAboutZ(m().Get<eng::Rotation>(e).value), spins ? 0.5f : 0.0f, 1e-5f)
            << m().Get<WeaponComponent>(e).weaponKind;
}

// --- TurnableSystem ---------------------------------------------------------------

class TurnableTest : public SystemTest {
protected:
    TurnableTest() { world.AddSystem<TurnableSystem>(); }
    // A W001 body as its maker leaves it: state 0, object at `scale`, range 0.5.
    eng::Entity Body(float plusTime, float scale = 0.0f) {
        body = eng::SceneObject::Create("W001Body");
        body->GetTransform().SetLocalScale(eng::Vec3(scale));
        WeaponComponent w;
        w.weaponId = 1;
        w.range = 0.5f;
        const eng::Entity e = m().CreateWith(TurnableComponent{0, 0.0f, plusTime}, w);
        auto link = m().AddManaged<EntitySceneObjectComponent>(e);
        link->sceneObject = body;
        return e;
    }
    int State(eng::Entity e) { return m().Get<TurnableComponent>(e).state; }
    // The object made by the latest Body() call, the same one the entity links to. A test that
    // destroys it must not use this pointer afterwards.
    eng::SceneObject* body = nullptr;
};

TEST_F(TurnableTest, WithoutArtifactABodyHitsForFiveSeconds) {
    const eng::Entity e = Body(0.0f);
    constexpr float dt = 0.01f;
    int activeFrames = 0, frame = 0, firstActive = -1, firstHidden = -1, restart = -1;
    // A full cycle is about 1 s growing, 5 s active, 1 s shrinking and 3 s hidden, or 1000 frames
    // of 0.01 s. The loop ends when state 1 returns after state 4, and 1200 frames bound it.
    for (; frame < 1200 && restart < 0; ++frame) {
        Frames(1, dt);
        const int s = State(e);
        // Both conditions are needed for a hit: the state must be 2 and the range must have been
        // given back.
        if (m().Get<WeaponComponent>(e).range > 0 && s == 2) {
            ++activeFrames;
            if (firstActive < 0) firstActive = frame;
        }
        if (s == 4 && firstHidden < 0) firstHidden = frame;
        if (s == 1 && firstHidden >= 0) restart = frame;
    }
    EXPECT_NEAR(firstActive, 100, 2) << "grows for about a second";
    EXPECT_NEAR(activeFrames, 500, 1) << "hits for 5 s";
    // Read once the cycle is back in state 1, so it also shows that the range returns only with
    // state 2, not at the start of growing.
    EXPECT_EQ(m().Get<WeaponComponent>(e).range, 0.0f) << "no hitting while shrinking or hidden";
    EXPECT_NEAR(firstHidden - firstActive, 600, 3) << "5 s active, then about 1 s shrinking";
    EXPECT_NEAR(restart - firstHidden, 301, 2) << "3 s hidden, then the cycle again";
}

TEST_F(TurnableTest, TheArtifactLengthensTheHold) {
    const eng::Entity e = Body(0.9f, 1.0f);
    Frames(2, 0.01f);  // appear, then full size at once
    ASSERT_EQ(State(e), 2);
    // The hold is 5 + 0.9 = 5.9 s, or 590 frames. The test looks at 589 and 591, leaving out the
    // frame where rounding decides.
    Frames(589, 0.01f);
    EXPECT_EQ(State(e), 2);
    Frames(2, 0.01f);
    EXPECT_EQ(State(e), 3);
}

TEST_F(TurnableTest, AFullSizedBodyIsActiveAfterItsFirstGrowingFrame) {
    const eng::Entity e = Body(0.0f, 1.0f);
    Frames(1);
    EXPECT_EQ(State(e), 1);
    Frames(1);
    EXPECT_EQ(State(e), 2);
    EXPECT_FLOAT_EQ(m().Get<WeaponComponent>(e).range, 0.5f);
    // The hold is timed from zero on entering state 2, so time spent growing does not shorten it.
    EXPECT_EQ(m().Get<TurnableComponent>(e).stateTime, 0.0f);
}

TEST_F(TurnableTest, ABodyWithoutItsObjectWaitsInTheScalingStates) {
    const eng::Entity e = Body(0.0f);
    Frames(1);
    eng::SceneObject::DestroyNow(body);
    // Over three seconds, well past the usual second of growing. Growth ends by the object's scale
    // and not by elapsed time, so without the object the state stays at 1.
    Frames(200);
    EXPECT_EQ(State(e), 1);
    EXPECT_TRUE(m().Exists(e));
}

// --- TemplateSystem -------------------------------------------------------------

TEST_F(SystemTest, TemplateObjectsSitOnTheirEntities) {
    world.AddSystem<TemplateSystem>();
    eng::SceneObject* shown = eng::SceneObject::Create("shown");
    const eng::Entity e = m().CreateWith(eng::Translation{{1, 2, 3}});
    m().AddManaged<TemplateTag>(e)->template_ = shown;
    const eng::Entity orphan = m().CreateWith(eng::Translation{{4, 5, 6}});
    eng::SceneObject* gone = eng::SceneObject::Create("gone");
    m().AddManaged<TemplateTag>(orphan)->template_ = gone;
    // Destroyed after the tag was filled in, so the system meets a link whose object no longer
    // exists.
    eng::SceneObject::DestroyNow(gone);

    Frames(1);
    EXPECT_EQ(shown->GetTransform().Position(), eng::Vec3(1, 2, 3));
    m().Set(e, eng::Translation{{-1, 0, 2}});
    Frames(1);
    EXPECT_EQ(shown->GetTransform().Position(), eng::Vec3(-1, 0, 2));
    EXPECT_TRUE(m().Exists(orphan)) << "an entity whose object is gone stays";
}

}  // namespace
