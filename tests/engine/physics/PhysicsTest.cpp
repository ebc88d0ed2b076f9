#include "engine/ecs/World.h"
#include "engine/physics/PhysicsStep.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using eng::Entity;
using eng::Vec2;
using eng::Vec3;

class Physics : public ::testing::Test {
protected:
    Physics() : world("Physics") { step = world.AddSystem<eng::PhysicsStep>(); }

    Entity Box(Vec2 at, float size, float inverseMass) {
        return world.Manager().CreateWith(eng::Translation{Vec3(at, 1)}, eng::BoxCollider{{0, 0}, 0, {size, size}, 0},
                                          eng::Body{inverseMass});
    }
    Vec3 At(Entity e) const { return world.Manager().Get<eng::Translation>(e).value; }
    void MoveTo(Entity e, Vec2 p) { world.Manager().Find<eng::Translation>(e)->value = Vec3(p, 1); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Update(1 / 60.0f);
    }

    eng::World world;
    eng::PhysicsStep* step = nullptr;
};

TEST_F(Physics, OverlappingBoxesSeparateOverFrames) {
    const Entity a = Box({0, 0}, 1, 1);
    const Entity b = Box({0.5f, 0.1f}, 1, 1);
    const Entity c = Box({5, 5}, 1, 1);
    const Entity d = Box({5, 5}, 1, 1);  // exactly on top of c
    Run(1);
    EXPECT_GT(At(b).x - At(a).x, 0.5f);  // already pushed, not yet apart
    Run(30);
    EXPECT_NEAR(At(b).x - At(a).x, 1.0f, 0.01f);  // along x, the axis of least overlap
    EXPECT_NEAR(At(a).x + At(b).x, 0.5f, 1e-4f);  // equal masses share the push
    EXPECT_FLOAT_EQ(At(a).z, 1.0f);               // depth is left alone
    const Vec3 gap = At(d) - At(c);
    EXPECT_GT(std::max(std::abs(gap.x), std::abs(gap.y)), 0.99f);
}

TEST_F(Physics, HeavyBodyIsNotPushed) {
    const Entity heavy = Box({0, 0}, 1, 0);
    const Entity light = Box({0.3f, 0}, 1, 1);
    const Entity wall = world.Manager().CreateWith(eng::Translation{Vec3(-0.5f, 0, 0)},
                                                   eng::BoxCollider{{0, 0}, 0, {0.4f, 3}, 0});  // no Body: fixed
    Run(40);
    EXPECT_EQ(At(heavy), Vec3(0, 0, 1));
    EXPECT_EQ(At(wall), Vec3(-0.5f, 0, 0));
    EXPECT_NEAR(At(light).x, 1.0f, 0.01f);
    // A body whose inverse mass is written to 0 stops being pushed.
    world.Manager().Find<eng::Body>(light)->inverseMass = 0;
    MoveTo(heavy, {0.5f, 0});
    Run(5);
    EXPECT_NEAR(At(light).x, 1.0f, 0.01f);
}

TEST_F(Physics, FastBodiesDoNotPassThroughEachOther) {
    struct Case {
        const char* name;
        Vec2 aFrom, aTo, bFrom, bTo;
    };
    const Case cases[] = {
        {"one flies into one at rest", {-3, 0}, {3, 0}, {0, 0}, {0, 0}},
        {"two fly at each other", {-3, 0.2f}, {3, 0.2f}, {3, 0}, {-3, 0}},
        {"along y", {0, -3}, {0, 3}, {0.1f, 0}, {0.1f, 0}},
    };
    for (const Case& c : cases) {
        world.Manager().DestroyAll();
        const Entity a = Box(c.aFrom, 1, 1);
        const Entity b = Box(c.bFrom, 1, 1);
        Run(1);  // the step learns where they are
        MoveTo(a, c.aTo);
        MoveTo(b, c.bTo);
        Run(1);
        const Vec2 dir = glm::normalize(c.aTo - c.aFrom);
        EXPECT_LT(glm::dot(Vec2(At(a)), dir), glm::dot(Vec2(At(b)), dir)) << c.name;
        EXPECT_GT(step->Solver().LastSubsteps(), 1) << c.name;
    }
}

TEST_F(Physics, NewBodiesAreNotSwept) {
    const Entity a = Box({0, 0}, 1, 1);
    Run(1);
    world.Manager().Destroy(a);
    const Entity b = Box({6, 0}, 1, 1);  // reuses a's slot, far away
    Run(1);
    EXPECT_EQ(step->Solver().LastSubsteps(), 1);
    EXPECT_EQ(At(b), Vec3(6, 0, 1));
}

TEST_F(Physics, RotatedCollidersAndOffsets) {
    // A box turned 45 degrees, its collider offset by the entity's rotation.
    const Entity turned = world.Manager().CreateWith(
        eng::Translation{Vec3(0, 0, 0)}, eng::Rotation{eng::Quat(std::cos(0.3927f), 0, 0, std::sin(0.3927f))},
        eng::BoxCollider::Make({1, 0, 0}, eng::Quat(std::cos(0.3927f), 0, 0, std::sin(0.3927f)), {1, 1, 1}, 0.1f),
        eng::Body{0});
    const Entity b = Box({0.7071f + 0.6f, 0.7071f}, 0.5f, 1);  // overlaps the collider's corner
    Run(20);
    const Vec2 centre(0.7071f, 0.7071f);  // offset (1, 0) turned by 45 degrees
    const Vec2 away = Vec2(At(b)) - centre;
    // Separated along the turned box's own axis (45 degrees): its half size plus ours on that axis.
    EXPECT_GT(glm::length(away), 0.5f + 0.25f - 0.01f);
    EXPECT_EQ(At(turned), Vec3(0, 0, 0));
}

// Without the job pool the solver tests each pair once; on it, every body
// gathers its own neighbours. Both give the same positions to the bit.
TEST(CrowdSolver, ParallelMatchesSerialAndCrowdsSpreadOut) {
    struct Case {
        const char* name;
        bool large;                   // one large fixed body among them (gathered as before either way)
        int fixedEvery, turnedEvery;  // small fixed and turned bodies among them (0: none)
    };
    const Case cases[] = {
        {"one large fixed body", true, 0, 0},
        {"small bodies only", false, 0, 0},
        {"some small fixed and some turned", false, 37, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> u(-11, 11);  // room for all once spread out
        std::vector<eng::CrowdBody> start(1500);
        for (std::size_t i = 0; i < start.size(); ++i) {
            eng::CrowdBody& b = start[i];
            b.position = {u(rng), u(rng)};
            b.halfSize = {0.2f, 0.2f};
            b.inverseMass = c.fixedEvery > 0 && i % std::size_t(c.fixedEvery) == 5 ? 0.0f : 1.0f;
            if (c.turnedEvery > 0 && i % std::size_t(c.turnedEvery) == 3) b.angle = 0.3f;
        }
        if (c.large) {
            start[0].halfSize = {1.5f, 1.0f};
            start[0].inverseMass = 0;
        }

        eng::CrowdSolver::Settings serialSettings;
        serialSettings.parallel = false;
        eng::CrowdSolver serial(serialSettings), parallel;
        auto a = start, b = start;
        // Summed depth of overlap of the boxes' bounding squares.
        auto overlap = [](const std::vector<eng::CrowdBody>& bodies) {
            double sum = 0;
            for (std::size_t i = 0; i < bodies.size(); ++i) {
                for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                    const Vec2 d = glm::abs(bodies[i].position - bodies[j].position);
                    const Vec2 pen = bodies[i].halfSize + bodies[j].halfSize - d;
                    if (pen.x > 0 && pen.y > 0) sum += std::min(pen.x, pen.y);
                }
            }
            return sum;
        };
        const double before = overlap(start);
        for (int i = 0; i < 60; ++i) {
            serial.Solve(a);
            parallel.Solve(b);
            ASSERT_EQ(serial.LastContacts(), parallel.LastContacts()) << i;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i].position, b[i].position) << i;
            ASSERT_EQ(a[i].carry, b[i].carry) << i;
        }
        if (c.large) {
            EXPECT_EQ(a[0].position, start[0].position);
        }
        EXPECT_LT(overlap(a), before / 20);
    }
}

// A crowd driven into a fixed wall every frame piles up in front of it: no
// body is squeezed through the wall, however hard the pile behind pushes, and
// at a walk the pile keeps its spacing (the carried correction holds it
// against the steady push instead of letting it be squeezed a little more
// every frame).
TEST(CrowdSolver, ACrowdPushedIntoAWallPilesUpInFrontOfIt) {
    struct Case {
        const char* name;
        float push;      // per frame
        double spacing;  // the most summed overlap depth a body
    };
    const Case cases[] = {
        {"walking", 0.025f, 0.01},
        {"six units a second", 0.1f, 0.1},
        {"faster than a box a frame", 0.5f, 1},
    };
    for (const Case& c : cases) {
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> ux(-12, -1), uy(-3, 3);
        std::vector<eng::CrowdBody> bodies(400);
        for (auto& b : bodies) {
            b.position = {ux(rng), uy(rng)};
            b.halfSize = {0.2f, 0.2f};
        }
        eng::CrowdBody wall;
        wall.halfSize = {0.2f, 1000};  // no way round
        wall.inverseMass = 0;
        bodies.push_back(wall);
        eng::CrowdSolver::Settings settings;
        settings.parallel = false;
        eng::CrowdSolver solver(settings);
        for (int frame = 0; frame < 400; ++frame) {
            for (std::size_t i = 0; i + 1 < bodies.size(); ++i) {
                bodies[i].motion = {c.push, 0};
                bodies[i].position += bodies[i].motion;
            }
            solver.Solve(bodies);
        }
        double depth = 0;
        for (std::size_t i = 0; i + 1 < bodies.size(); ++i) {
            ASSERT_LT(bodies[i].position.x, 0.0f) << c.name << ": body " << i << " was squeezed through the wall";
            for (std::size_t j = i + 1; j + 1 < bodies.size(); ++j) {
                const Vec2 pen = Vec2(0.4f) - glm::abs(bodies[i].position - bodies[j].position);
                if (pen.x > 0 && pen.y > 0) depth += std::min(pen.x, pen.y);
            }
        }
        EXPECT_LT(depth, 400 * c.spacing) << c.name;
    }
}

}  // namespace
