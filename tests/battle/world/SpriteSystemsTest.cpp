/*
 * Runs the sprite systems inside a real eng::World, where SpriteSheetAnimation_Animate steps the
 * records and SpriteSheetRenderer then fills the shared InstancedQueue::Main() with the frame's
 * draws. Tests spawn or change entities, call Update and compare the queue or the records with
 * values worked out independently through QuadMatrix, StillUv or a second renderer. Two shortcuts
 * are held to that standard: still pictures are not stepped again while unchanged, and the frame
 * walks the component pools directly. The view comes from the main camera, or from the fallback
 * set on the renderer when there is none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "battle/world/SpriteSheetAnimation_Animate.h"
#include "battle/world/SpriteSheetRenderer.h"
#include "battle/world/TextSystem.h"
#include "battle/world/TextTag.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

// A looping four-frame sprite that has not been stepped, so its matrix is still zero. A test can
// tell from that whether the animation has reached it; tests on still pictures lower frameCount to
// 1.
SpriteSheetAnimation_Data Walker() {
    SpriteSheetAnimation_Data d;
    d.frameCount = 4;
    d.frameTimerCD = 6;
    d.UvGrid_X = 4;
    d.UvGrid_Y = 1;
    d.flip = 1;
    d.firstKey = true;
    d.scaleX = d.scaleY = 0.5f;
    d.mQuaternion = glm::quat(1, 0, 0, 0);
    d.color = eng::kWhite;
    return d;
}

class SpriteSystemsTest : public ::testing::Test {
protected:
    // The renderer gets the addresses of the mesh and the material list, not copies, so both must
    // stay alive and in place while the world updates. The fallback view matches the one in the
    // renderer's own tests: half size 5, square, centred on the origin.
    SpriteSystemsTest() : world_("test") {
        // Added in the wrong order on purpose: the renderer must still run second.
        renderer_ = world_.AddSystem<SpriteSheetRenderer>();
        world_.AddSystem<SpriteSheetAnimation_Animate>();
        renderer_->SetDrawSources(&quad_, &materials_);
        renderer_->SetFallbackView({0, 0, 5, 1});
    }
    eng::Entity Spawn(eng::Vec3 p) { return world_.Manager().CreateWith(eng::Translation{p}, Walker()); }

    eng::World world_;
    SpriteSheetRenderer* renderer_ = nullptr;
    eng::InstancedMesh quad_ = eng::InstancedMesh::Quad();
    std::vector<std::shared_ptr<const eng::InstancedMaterial>> materials_{eng::InstancedMaterial::Placeholder("a")};
};

TEST_F(SpriteSystemsTest, AnimatedSpritesAreDrawnTheSameFrame) {
    for (int i = 0; i < 2500; ++i) Spawn({-4.0f + (i % 50) * 0.16f, -4.0f + (i / 50) * 0.16f, 1});
    world_.Update(1.0f / 60);
    // The queue is shared between worlds, so it shows the last Update made by whichever world ran.
    const auto& queue = eng::InstancedQueue::Main();
    ASSERT_EQ(queue.DrawCount(), 3);
    EXPECT_EQ(queue.Draws()[0].InstanceCount(), 1023);
    EXPECT_EQ(queue.Draws()[1].InstanceCount(), 1023);
    EXPECT_EQ(queue.Draws()[2].InstanceCount(), 454);
    // The animation ran first: no zero matrix reached the draws.
    for (const auto& d : queue.Draws())
        for (const auto& m : d.matrices) ASSERT_NE(m, glm::mat4(0.0f));

    world_.Update(1.0f / 60);  // the next frame replaces the draws
    // 2500 and not 5000: draws do not pile up from frame to frame.
    EXPECT_EQ(eng::InstancedQueue::Main().InstanceCount(), 2500);
}

TEST_F(SpriteSystemsTest, PausedWorldHoldsFramesButMovesSprites) {
    const eng::Entity e = Spawn({0, 0, 1});
    world_.Update(1.0f / 60);
    // A copy, so the updates below cannot change it.
    const auto before = world_.Manager().Get<SpriteSheetAnimation_Data>(e);
    world_.Manager().Set(e, eng::Translation{{1, 2, 1}});
    // With zero time the animation may not advance, yet both the record's matrix and the instance
    // in the queue must show the new place.
    for (int i = 0; i < 30; ++i) world_.Update(0);
    const auto after = world_.Manager().Get<SpriteSheetAnimation_Data>(e);
    EXPECT_EQ(after.currentFrame, before.currentFrame);
    EXPECT_FLOAT_EQ(after.matrix[3][0], 1);
    EXPECT_FLOAT_EQ(after.matrix[3][1], 2);
    ASSERT_EQ(eng::InstancedQueue::Main().DrawCount(), 1);
    EXPECT_FLOAT_EQ(eng::InstancedQueue::Main().Draws()[0].matrices[0][3][0], 1);
}

TEST_F(SpriteSystemsTest, TheMainCameraDecidesWhatIsInView) {
    // Scenes are shared state: a camera left from elsewhere would decide the view instead of the
    // one made here.
    eng::Scenes::ResetAll();
    Spawn({100, 0, 1});
    Spawn({0, 0, 1});
    eng::SceneObject* camera = eng::SceneObject::Create("Main Camera");
    // The two sprites are 100 units apart and the camera shows about 5 to each side, so exactly
    // one is in view. Its x tells which view was used.
    camera->GetTransform().SetPosition({100, 0, -10});
    camera->AddComp<eng::Camera>()->SetOrthoSize(5);
    world_.Update(1.0f / 60);
    ASSERT_EQ(eng::InstancedQueue::Main().InstanceCount(), 1);
    EXPECT_FLOAT_EQ(eng::InstancedQueue::Main().Draws()[0].matrices[0][3][0], 100);

    eng::Scenes::ResetAll();  // no camera: the fallback view at the origin
    world_.Update(1.0f / 60);
    ASSERT_EQ(eng::InstancedQueue::Main().InstanceCount(), 1);
    EXPECT_FLOAT_EQ(eng::InstancedQueue::Main().Draws()[0].matrices[0][3][0], 0);
}

// Still pictures are stepped again only when their record or translation has
// changed: whatever writes them, and however the pools move, every still
// sprite must show what a fresh step of it gives.
TEST_F(SpriteSystemsTest, StillSpritesFollowEveryWayTheirRecordOrPlaceChanges) {
    eng::EntityManager& m = world_.Manager();
    // One frame makes it a still picture. Each call gives a fresh record with a zero matrix, so
    // writing it over an existing sprite also wipes the matrix a step had filled in.
    auto still = [](float scale) {
        SpriteSheetAnimation_Data d = Walker();
        d.frameCount = 1;
        d.beginXIndex = 1;
        d.scaleX = d.scaleY = scale;
        return d;
    };
    // A fixed seed, so a failing frame comes up again on the next run.
    std::mt19937 rng(7);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    std::vector<eng::Entity> live;
    for (int i = 0; i < 300; ++i) live.push_back(m.CreateWith(eng::Translation{{float(i % 20), float(i / 20), 1}}, still(0.5f)));
    // The template is kept out of live because it must stay unstepped; its scale differs from that
    // of the first 300 sprites.
    const eng::Entity templ = m.CreateWith(eng::Translation{{0, 0, 1}}, still(0.25f), eng::Prototype{});

    for (int frame = 0; frame < 60; ++frame) {
        world_.Update(1.0f / 60);
        for (const eng::Entity e : live) {
            const auto* d = m.Find<SpriteSheetAnimation_Data>(e);
            const auto* t = m.Find<eng::Translation>(e);
            // live keeps the handles of destroyed sprites, and some have lost their translation;
            // neither has a matrix to check.
            if (!d || !t) continue;
            // Compared after every update, changed or not, so a sprite wrongly taken as unchanged
            // is caught in the first frame that skips it.
            ASSERT_EQ(d->matrix, SpriteSheetAnimation_Animate::QuadMatrix(*d, t->value)) << "frame " << frame;
            ASSERT_EQ(d->uv, SpriteSheetAnimation_Animate::StillUv(*d)) << "frame " << frame;
        }
        ASSERT_EQ(m.Get<SpriteSheetAnimation_Data>(templ).matrix, glm::mat4(0.0f));  // templates are not stepped

        // Between frames, a few changes through each way of writing.
        for (int k = 0; k < 5; ++k) {
            const eng::Entity e = live[std::size_t(pick(int(live.size())))];
            switch (pick(8)) {
                case 0: m.Set(e, eng::Translation{{float(pick(9)), float(pick(9)), 1}}); break;
                case 1: m.Set(e, still(0.1f * float(1 + pick(5)))); break;
                case 2:
                    // Writes through a pointer into the pool, with no Set call to announce the
                    // change. The mirrored uv and its way back must both be noticed.
                    if (auto* d = m.Find<SpriteSheetAnimation_Data>(e)) d->flip = -d->flip;
                    break;
                // Takes every translation by mutable reference but changes only one, so the test
                // also covers a walk that could have written them all.
                case 3: m.ForEach<eng::Translation>([&](eng::Entity x, eng::Translation& t) {
                        if (x == e) t.value.x += 0.5f;
                    });
                    break;
                case 4: {
                    // The write is recorded first and reaches the manager only at Playback.
                    eng::CommandBuffer buffer;
                    buffer.AsWriter().Set(0, e, eng::Translation{{-1, -2, 1}});
                    buffer.Playback(m);
                    break;
                }
                // A value that moves into a freed place may have been stepped at another index, so
                // whatever is remembered per place no longer fits it.
                case 5: m.Destroy(e); break;  // the pools' last values move into its places
                case 6: m.Remove<eng::Translation>(e); break;
                // The copy starts with the template's zero matrix but is a live sprite, so the
                // next update must step it.
                case 7: live.push_back(m.Instantiate(templ)); break;
            }
        }
    }
}

// The frame walks the pools itself: it must draw exactly what Render draws
// over the query's matches in the query's order, however far the record and
// translation pools' orders have drifted apart (removals, re-added
// translations, sprites without a translation, places without a sprite,
// templates in view).
TEST_F(SpriteSystemsTest, TheFrameDrawsWhatRenderDrawsOverTheQuery) {
    eng::EntityManager& m = world_.Manager();
    std::vector<std::shared_ptr<const eng::InstancedMaterial>> materials{
        eng::InstancedMaterial::Placeholder("a"), eng::InstancedMaterial::Placeholder("b"),
        eng::InstancedMaterial::Placeholder("c")};
    // Replaces the fixture's list of one material, since grouping needs several to show a wrong
    // order.
    renderer_->SetDrawSources(&quad_, &materials);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-7, 7);
    std::vector<eng::Entity> made;
    for (int i = 0; i < 3000; ++i) {
        SpriteSheetAnimation_Data d = Walker();
        d.matIndex = i % 4;  // 3: no such material
        // Places reach 7 while the bounds end at 5.5, so a share of the sprites is culled.
        const eng::Vec3 p{u(rng), u(rng), 1};
        // Out of every seven entities one has no place, one has no sprite, one is a template and
        // four are ordinary sprites.
        switch (i % 7) {
            case 0: made.push_back(m.CreateWith(d)); break;                                    // no place
            case 1: made.push_back(m.CreateWith(eng::Translation{p})); break;                  // no sprite
            case 2: made.push_back(m.CreateWith(eng::Translation{p}, d, eng::Prototype{})); break;
            default: made.push_back(m.CreateWith(eng::Translation{p}, d)); break;
        }
    }
    for (std::size_t i = 0; i < made.size(); i += 5) m.Destroy(made[i]);
    // Taking a translation away and adding it again changes its place in that pool but not the
    // record's place in the other. Only where Remove reports success is one added, so entities
    // without a translation stay without.
    for (std::size_t i = 3; i < made.size(); i += 11) {
        if (m.Remove<eng::Translation>(made[i])) m.Add(made[i], eng::Translation{{u(rng), u(rng), 1}});
    }
    // Sprites on the band bounds themselves.
    const auto bounds = SpriteSheetRenderer::ComputeBounds({0, 0, 5, 1});
    // yTop[0] is the outer edge and is culled; a sprite on any other bound belongs to the band
    // above it.
    for (const float y : bounds.yTop) m.CreateWith(eng::Translation{{0.5f, y, 1}}, Walker());

    eng::LogCapture log;
    world_.Update(1.0f / 60);
    const auto& frame = eng::InstancedQueue::Main();
    struct Match {
        eng::Entity e;
        const eng::Vec3* t;
        const SpriteSheetAnimation_Data* d;
    };
    // Gathered after the update, so the reference sees the stepped records. The pointers lead into
    // the world's pools: nothing may be created or removed until the reference has been drawn.
    std::vector<Match> matches;
    m.MakeQuery(eng::QueryDesc().All<SpriteSheetAnimation_Data, eng::Translation>())
        .ForEach<const eng::Translation, const SpriteSheetAnimation_Data>(
            [&](eng::Entity e, const eng::Translation& t, const SpriteSheetAnimation_Data& d) {
                matches.push_back({e, &t.value, &d});
            });
    eng::InstancedQueue want;
    // A separate renderer with its own queue, so nothing it does touches the frame's draws.
    SpriteSheetRenderer reference;
    reference.Render({0, 0, 5, 1}, matches.size(),
                     [&](std::size_t i) { return SpriteSheetRenderer::SpriteRef{matches[i].e, matches[i].t, matches[i].d}; },
                     quad_, materials, want);
    // Guards against two empty results agreeing: there must be a good number of sprites to
    // compare.
    ASSERT_GT(reference.VisibleCount(), 500);
    ASSERT_EQ(frame.DrawCount(), want.DrawCount());
    EXPECT_EQ(renderer_->VisibleCount(), reference.VisibleCount());
    for (int k = 0; k < want.DrawCount(); ++k) {
        const auto& got = frame.Draws()[std::size_t(k)];
        const auto& expected = want.Draws()[std::size_t(k)];
        EXPECT_EQ(got.material, expected.material) << "draw " << k;
        EXPECT_EQ(got.matrices, expected.matrices) << "draw " << k;
        for (const char* property : {"_MainTex_UV", "_Color"}) {
            const auto a = got.properties.VectorArray(property);
            const auto b = expected.properties.VectorArray(property);
            EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << "draw " << k << property;
        }
    }
}

// Damage digits are still pictures that the digit system moves, grows and
// shrinks after the animation step: each frame's step must draw them as they
// stood when it ran, in every part of their short life.
TEST_F(SpriteSystemsTest, DigitsAreDrawnAsTheDigitSystemLeftThem) {
    world_.AddSystem<TextSystem>();
    eng::EntityManager& m = world_.Manager();
    std::vector<eng::Entity> digits;
    // One tag for each part 0, 1 and 2, with part 0 starting smaller, so digits at different
    // points of their life run side by side.
    for (const TextTag tag : {TextTag{0, 0}, TextTag{1, 0.2f}, TextTag{2, 0}}) {
        SpriteSheetAnimation_Data d = Walker();
        d.frameCount = 1;
        d.scaleX = d.scaleY = tag.part == 0 ? 0.05f : 0.15f;
        for (int i = 0; i < 3; ++i)
            digits.push_back(m.CreateWith(eng::Translation{{float(i), float(tag.part), 1}}, tag, d));
    }
    for (int frame = 0; frame < 120 && m.Count() > 0; ++frame) {
        // Taken before the update, from the scale and place the last one left behind. During
        // Update the animation step must produce this matrix, and the digit system then changes
        // the record again, so a matrix worked out afterwards would not match.
        std::vector<std::pair<eng::Entity, glm::mat4>> expected;
        for (const eng::Entity e : digits)
            if (m.Exists(e))
                expected.emplace_back(e, SpriteSheetAnimation_Animate::QuadMatrix(m.Get<SpriteSheetAnimation_Data>(e),
                                                                                 m.Get<eng::Translation>(e).value));
        world_.Update(1.0f / 60);
        for (const auto& [e, matrix] : expected) {
            // The digit may have reached its end and been destroyed during this update.
            if (!m.Exists(e)) continue;
            ASSERT_EQ(m.Get<SpriteSheetAnimation_Data>(e).matrix, matrix) << "frame " << frame;
        }
    }
    // Digits are the only entities here, so zero means each one was removed within the 120 frames;
    // otherwise the loop ends at its limit and this fails.
    EXPECT_EQ(m.Count(), 0);
}

// Uses no fixture, because the fixture hands the renderer its mesh and materials.
TEST(SpriteSystemsNoSourcesTest, WithoutAMeshNothingIsDrawnAndItIsSaidOnce) {
    eng::World world("no sources");
    world.AddSystem<SpriteSheetRenderer>();
    world.Manager().CreateWith(eng::Translation{{0, 0, 0}}, Walker());
    eng::LogCapture log;
    world.Update(1.0f / 60);
    world.Update(1.0f / 60);
    // As the queue is shared, draws left in it by another world would fail this too.
    EXPECT_EQ(eng::InstancedQueue::Main().DrawCount(), 0);
    // One line after two updates: the renderer remembers that it has reported the missing mesh.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no quad mesh"));
}

}  // namespace
