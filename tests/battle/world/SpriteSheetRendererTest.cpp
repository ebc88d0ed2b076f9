/*
 * Checks how SpriteSheetRenderer picks the sprites in view, orders them and packs them into
 * instanced draws. A sprite inside the view's bounds falls into one of twenty horizontal bands,
 * the bands are laid out from top to bottom, and the result is grouped by material and cut into
 * chunks of at most 1023 instances. Render does this in one pass; ClearBands, Cull, FillArrays and
 * Draw do it in steps, in that order, and both ways must agree. Sprites supplies the input through
 * a callback, and the fixture's queue receives the draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/world/SpriteSheetAnimation_Animate.h"
#include "battle/world/SpriteSheetRenderer.h"
#include "engine/log/Log.h"

namespace {

// A camera at the origin, 10 units high and 10 wide.
const SpriteSheetRenderer::View kView{0, 0, 5, 1};

// Three parallel vectors, one entry per sprite, standing in for a world's pools. Index i must name
// the same sprite in each of them.
struct Sprites {
    std::vector<eng::Entity> entities;
    std::vector<eng::Vec3> translations;
    std::vector<SpriteSheetAnimation_Data> records;

    void Add(eng::Vec3 p, int matIndex = 0) {
        SpriteSheetAnimation_Data d;
        d.frameCount = 1;
        d.UvGrid_X = d.UvGrid_Y = 1;
        d.flip = 1;
        d.scaleX = d.scaleY = 1;
        d.matIndex = matIndex;
        d.color = eng::kWhite;
        // A step of zero time fills in the matrix and uv the renderer copies; an unstepped record
        // would still have a zero matrix.
        SpriteSheetAnimation_Animate::Step(d, p, 0);
        entities.push_back({static_cast<int>(entities.size()), 1});
        translations.push_back(p);
        records.push_back(d);
    }
    auto At() const {
        // The callback reads the vectors when called, so it sees later sprites too, but a
        // SpriteRef points into their storage and goes stale when the next Add makes them grow.
        // The Sprites object must outlive the callback.
        return [this](size_t i) { return SpriteSheetRenderer::SpriteRef{entities[i], &translations[i], &records[i]}; };
    }
};

class SpriteSheetRendererTest : public ::testing::Test {
protected:
    // The queue is emptied first, so it holds the draws of this call alone, while renderer_ is
    // kept from call to call within a test.
    void Render(const Sprites& s) {
        queue_.Clear();
        renderer_.Render(kView, s.entities.size(), s.At(), quad_, materials_, queue_);
    }
    std::vector<int> DrawSizes() const {
        std::vector<int> sizes;
        for (const auto& d : queue_.Draws()) sizes.push_back(d.InstanceCount());
        return sizes;
    }

    eng::InstancedMesh quad_ = eng::InstancedMesh::Quad();
    std::vector<std::shared_ptr<const eng::InstancedMaterial>> materials_{eng::InstancedMaterial::Placeholder("a"),
                                                                          eng::InstancedMaterial::Placeholder("b")};
    eng::InstancedQueue queue_;
    SpriteSheetRenderer renderer_;
};

TEST_F(SpriteSheetRendererTest, OneMaterialGoesOutInChunksOf1023) {
    Sprites s;
    // A grid of 50 by 50 from -4 to 3.84 both ways, well inside the view, so nothing is culled:
    // 2500 = 1023 + 1023 + 454.
    for (int i = 0; i < 2500; ++i) s.Add({-4.0f + (i % 50) * 0.16f, -4.0f + (i / 50) * 0.16f, 1});
    Render(s);
    EXPECT_EQ(DrawSizes(), (std::vector<int>{1023, 1023, 454}));
    // Each chunk carries exactly its own sprites' vectors.
    for (const auto& d : queue_.Draws()) {
        EXPECT_EQ(d.properties.VectorArray("_MainTex_UV").size(), d.matrices.size());
        EXPECT_EQ(d.properties.VectorArray("_Color").size(), d.matrices.size());
    }
}

// The frame's one pass (Render) draws exactly what the steps draw: the same
// draws, materials, instances and per-instance vectors, in the same order.
TEST_F(SpriteSheetRendererTest, OnePassDrawsWhatTheStepsDraw) {
    struct Case {
        const char* name;
        int count;
        int materials;  // matIndex = i % materials, 7 standing for a missing one
    };
    const Case cases[] = {{"one material in chunks", 2500, 1}, {"materials interleaved", 900, 3},
                          {"with a missing material", 300, 8}, {"groups spanning chunks", 4000, 2}};
    for (const Case& c : cases) {
        Sprites s;
        for (int i = 0; i < c.count; ++i) {
            // Spread over the view and beyond it, bands in no order.
            const float x = -6.0f + float((i * 37) % 120) * 0.1f;
            const float y = -6.0f + float((i * 53) % 120) * 0.1f;
            s.Add({x, y, 1}, i % c.materials);
            // Set after Add, as the step there does not need it. The pair of remainders repeats
            // only every 35 sprites, so swapped neighbours show up in the colour arrays.
            s.records.back().color = {float(i % 5), float(i % 7), 1, 1};
        }
        eng::LogCapture log;
        Render(s);
        eng::InstancedQueue steps;
        SpriteSheetRenderer stepped;
        // The steps depend on each other: Cull sorts into the emptied bands, FillArrays lays the
        // bands out one after another, and Draw reads the arrays.
        stepped.ClearBands();
        stepped.Cull(SpriteSheetRenderer::ComputeBounds(kView), s.entities.size(), s.At(), 64);
        stepped.FillArrays();
        stepped.Draw(quad_, materials_, steps);
        // Stops the test on a mismatch, since the loop below indexes both queues by the same
        // number.
        ASSERT_EQ(queue_.DrawCount(), steps.DrawCount()) << c.name;
        EXPECT_EQ(renderer_.VisibleCount(), stepped.VisibleCount()) << c.name;
        for (int d = 0; d < steps.DrawCount(); ++d) {
            const auto& got = queue_.Draws()[d];
            const auto& want = steps.Draws()[d];
            EXPECT_EQ(got.material, want.material) << c.name << " draw " << d;
            EXPECT_EQ(got.matrices, want.matrices) << c.name << " draw " << d;
            for (const char* property : {"_MainTex_UV", "_Color"}) {
                const auto a = got.properties.VectorArray(property);
                const auto b = want.properties.VectorArray(property);
                // With both ends given, std::equal also fails when the lengths differ.
                EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << c.name << " draw " << d << property;
            }
        }
    }
}

TEST_F(SpriteSheetRendererTest, LowerSpritesAreDrawnLater) {
    Sprites s;
    s.Add({0, -4.5f, 1});  // near the bottom
    s.Add({0, 4.5f, 1});   // near the top
    s.Add({0, 0.2f, 1});
    Render(s);
    ASSERT_EQ(queue_.DrawCount(), 1);
    // Instances of one draw are painted in array order, so a lower sprite covers a higher one.
    // [i][3][1] is the y of instance i's translation column.
    const auto& m = queue_.Draws()[0].matrices;
    ASSERT_EQ(m.size(), 3u);
    EXPECT_FLOAT_EQ(m[0][3][1], 4.5f);
    EXPECT_FLOAT_EQ(m[1][3][1], 0.2f);
    EXPECT_FLOAT_EQ(m[2][3][1], -4.5f);
}

TEST_F(SpriteSheetRendererTest, BoundsAreStrict) {
    const auto b = SpriteSheetRenderer::ComputeBounds(kView);
    EXPECT_FLOAT_EQ(b.xMin, -5.5f);
    EXPECT_FLOAT_EQ(b.xMax, 5.5f);
    EXPECT_FLOAT_EQ(b.yBottom, -5.5f);
    // The bounds reach 0.5 past the view's half size of 5. The top band is 1 high, from 4.5 to
    // 5.5, and so is the bottom one, from -5.5 to -4.5.
    EXPECT_FLOAT_EQ(b.yTop[0], 5.5f);
    EXPECT_FLOAT_EQ(b.yTop[1], 4.5f);
    EXPECT_FLOAT_EQ(b.yTop[19], -4.5f);

    struct Case {
        eng::Vec3 p;
        int band;  // -1 culled
    };
    // The outer edges are exclusive on every side tested. Between bands a bound belongs to the
    // band above it: y = 4.5 is not below yTop[1], so it stays in band 0, and 4.49 falls to band
    // 1.
    const Case cases[] = {
        {{b.xMin, 0, 0}, -1},
        {{b.xMin + 0.001f, 0, 0}, 9},
        {{b.xMax, 0, 0}, -1},
        {{0, b.yTop[0], 0}, -1},
        {{0, b.yTop[0] - 0.001f, 0}, 0},
        {{0, b.yBottom, 0}, -1},
        {{0, b.yBottom + 0.001f, 0}, 19},
        {{0, 4.5f, 0}, 0},
        {{0, 4.49f, 0}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpriteSheetRenderer::BandOf(b, c.p), c.band) << c.p.x << "," << c.p.y;
    }
    Sprites s;
    s.Add({b.xMin, 0, 0});
    s.Add({0, b.yTop[0], 0});
    Render(s);
    // Culled sprites leave no empty draw behind.
    EXPECT_EQ(queue_.DrawCount(), 0);
    EXPECT_EQ(renderer_.VisibleCount(), 0);
}

// The band rule as written: band 20 below yTop_20, else 19 below yTop_19, ... else band 1.
TEST_F(SpriteSheetRendererTest, BandsFollowTheBoundsExactly) {
    for (const SpriteSheetRenderer::View view : {kView, SpriteSheetRenderer::View{3.3f, -7.1f, 6.4f, 0.5625f}}) {
        const auto b = SpriteSheetRenderer::ComputeBounds(view);
        std::vector<float> ys;
        for (float bound : b.yTop)
            ys.insert(ys.end(), {bound, std::nextafter(bound, -1e9f), std::nextafter(bound, 1e9f)});
        for (int i = 0; i <= 1000; ++i) ys.push_back(b.yBottom + (b.yTop[0] - b.yBottom) * i / 1000.0f);
        for (float y : ys) {
            int want = -1;
            if (b.yBottom < y && y < b.yTop[0]) {
                want = 0;
                // Goes from the lowest band up, and the first bound above y wins; the 1-based band
                // k is index k - 1. If none matches, the sprite is in band 0.
                for (int k = 20; k >= 2; --k) {
                    if (y < b.yTop[k - 1]) {
                        want = k - 1;
                        break;
                    }
                }
            }
            // x is the view's centre, so only y can cull the point.
            ASSERT_EQ(SpriteSheetRenderer::BandOf(b, {view.x, y, 0}), want) << "y " << y;
        }
    }
}

TEST_F(SpriteSheetRendererTest, GroupsByMaterialInOrderOfFirstSprite) {
    Sprites s;
    s.Add({0, 1, 0}, 1);
    s.Add({0, 2, 0}, 0);  // higher, so first in band order
    s.Add({1, 1, 0}, 1);
    s.Add({0, -1, 0}, 7);  // no such material
    eng::LogCapture log;
    Render(s);
    // The sprite at y = 2 comes first in band order, so its material 0 leads although it was added
    // second. The two sprites of material 1 share a draw, and the one with index 7 gets none.
    ASSERT_EQ(queue_.DrawCount(), 2);
    EXPECT_EQ(queue_.Draws()[0].material, materials_[0]);
    EXPECT_EQ(queue_.Draws()[1].material, materials_[1]);
    EXPECT_EQ(queue_.Draws()[1].InstanceCount(), 2);
    EXPECT_TRUE(log.Contains("sprite material 7 does not exist"));
    Render(s);
    EXPECT_EQ(log.Lines().size(), 1u);  // said once
}

TEST_F(SpriteSheetRendererTest, AtMost1024MaterialGroupsAreDrawn) {
    Sprites s;
    materials_.clear();
    for (int m = 0; m < 1030; ++m) {
        materials_.push_back(eng::InstancedMaterial::Placeholder("m"));
        // One sprite per material, all in view, makes 1030 groups, of which six go undrawn.
        s.Add({-4.0f + (m % 40) * 0.2f, 4.0f - (m / 40) * 0.3f, 1}, m);
    }
    Render(s);
    EXPECT_EQ(queue_.DrawCount(), 1024);
}

TEST_F(SpriteSheetRendererTest, ParallelCullingKeepsEntityOrderWithinABand) {
    Sprites s;
    // Each row of 40 sprites shares one y and so one band, where only the entity order tells them
    // apart.
    for (int i = 0; i < 600; ++i) s.Add({-4.0f + (i % 40) * 0.2f, -4.0f + (i / 40) * 0.5f, 1});
    const auto bounds = SpriteSheetRenderer::ComputeBounds(kView);
    SpriteSheetRenderer single;
    single.ClearBands();
    single.Cull(bounds, s.entities.size(), s.At(), 100000);
    single.FillArrays();
    renderer_.ClearBands();
    // Same sprites, but 7 in place of 100000, a number above the sprite count that keeps the first
    // run in one piece. The order must not depend on how the work is split.
    renderer_.Cull(bounds, s.entities.size(), s.At(), 7);
    renderer_.FillArrays();
    ASSERT_EQ(single.VisibleCount(), 600);
    ASSERT_EQ(renderer_.VisibleCount(), 600);
    for (int i = 0; i < single.VisibleCount(); ++i) EXPECT_EQ(single.Matrices()[i], renderer_.Matrices()[i]) << i;
}

}  // namespace
