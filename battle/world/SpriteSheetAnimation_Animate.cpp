#include "battle/world/SpriteSheetAnimation_Animate.h"

#include <algorithm>
#include <array>

#include <emmintrin.h>
#include <glm/gtc/quaternion.hpp>
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>

#include "engine/ecs/World.h"

namespace {

// Row offsets are negative because rows count from the top of the sheet and
// the texture wraps; a mirrored cell starts at its right edge.
eng::Vec4 CellUv(const SpriteSheetAnimation_Data& d, int col, int rowsDown) {
    const float columns = static_cast<float>(d.UvGrid_X);
    const float rows = static_cast<float>(d.UvGrid_Y);
    const float mirrorShift = d.flip == -1 ? 1.0f / columns : 0.0f;
    return {static_cast<float>(d.flip) / columns, 1.0f / rows, static_cast<float>(col) / columns + mirrorShift,
            -static_cast<float>(rowsDown) / rows};
}

bool HasGrid(const SpriteSheetAnimation_Data& d) { return d.UvGrid_X > 0 && d.UvGrid_Y > 0 && d.frameCount > 0; }

// translate(x, y, 0) * rotation * scale(sx, sy, 1), written out: the
// product leaves the rotation's columns as they are (the translation's
// last row is 0 0 0 1), so building the columns gives the same numbers
// without two 4x4 products per sprite each frame.
struct Columns {
    __m128 c[4];
};

[[gnu::always_inline]] inline Columns QuadColumns(const SpriteSheetAnimation_Data& d, const eng::Vec3& translation) {
    const glm::mat3 r = glm::mat3_cast(d.mQuaternion);
    const glm::vec3 x = r[0] * d.scaleX, y = r[1] * d.scaleY;
    return {{_mm_setr_ps(x.x, x.y, x.z, 0.0f), _mm_setr_ps(y.x, y.y, y.z, 0.0f), _mm_setr_ps(r[2].x, r[2].y, r[2].z, 0.0f),
             _mm_setr_ps(translation.x, translation.y, 0.0f, 1.0f)}};
}

[[gnu::always_inline]] inline __m128i Bits(const glm::vec4& v) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&v));
}

[[gnu::always_inline]] inline bool Same(__m128i a, __m128 b) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_castps_si128(b))) == 0xFFFF;
}

[[gnu::always_inline]] inline void Store(glm::vec4& to, __m128 v) {
    _mm_storeu_ps(&to.x, v);
}

// A still sprite's values come out the same frame after frame: compared
// bit for bit and left unwritten, the lines of its record stay clean and
// are not written back.
[[gnu::always_inline]] inline void StoreMatrix(glm::mat4& to, const Columns& m) {
    const bool same = Same(Bits(to[0]), m.c[0]) & Same(Bits(to[1]), m.c[1]) & Same(Bits(to[2]), m.c[2]) &
                      Same(Bits(to[3]), m.c[3]);
    if (same) return;
    for (int k = 0; k < 4; ++k) Store(to[k], m.c[k]);
}

[[gnu::always_inline]] inline void StoreUv(glm::vec4& to, const eng::Vec4& uv) {
    const __m128 v = _mm_loadu_ps(&uv.x);
    if (!Same(Bits(to), v)) Store(to, v);
}

}  // namespace

eng::Vec4 SpriteSheetAnimation_Animate::StillUv(const SpriteSheetAnimation_Data& d) {
    const int col = d.beginXIndex % d.UvGrid_X;
    const int rows = d.beginXIndex < d.UvGrid_X ? 1 : (d.isOneTime ? d.UvGrid_Y + 1 : 2);
    return CellUv(d, col, rows + d.beginYIndex);
}

eng::Vec4 SpriteSheetAnimation_Animate::FrameUv(const SpriteSheetAnimation_Data& d, int frame) {
    const int x = d.beginXIndex + frame;
    const int col = x % d.UvGrid_X;
    const int rowStep = d.readAll ? frame / d.UvGrid_X : (x >= d.UvGrid_X ? 1 : 0);
    return CellUv(d, col, rowStep + d.beginYIndex + 1);
}

glm::mat4 SpriteSheetAnimation_Animate::QuadMatrix(const SpriteSheetAnimation_Data& d, const eng::Vec3& translation) {
    const Columns c = QuadColumns(d, translation);
    glm::mat4 m;
    for (int k = 0; k < 4; ++k) Store(m[k], c.c[k]);
    return m;
}

void SpriteSheetAnimation_Animate::Step(SpriteSheetAnimation_Data& d, const eng::Vec3& translation, float dt) {
    if (d.isElite) return;

    // A record without a grid or frames would divide by zero: it keeps its
    // cell and only follows its translation.
    if (!HasGrid(d)) {
        StoreMatrix(d.matrix, QuadColumns(d, translation));
        return;
    }

    if (d.frameCount == 1) {
        StoreUv(d.uv, StillUv(d));
    } else {
        d.frameTimer += dt * 100.0f;
        while (d.frameTimer >= d.frameTimer2) {
            if (d.isOneTime && d.aniFinish) break;
            d.frameTimer2 = d.frameTimer + d.frameTimerCD;

            int f;
            if (d.firstKey) {
                f = 0;
                d.firstKey = false;
            } else if (d.isDelay) {
                d.delayTime += dt;
                if (d.delayTime >= d.delayTotalTime) d.isDelay = false;
                return;  // a held frame leaves the matrix as it was
            } else {
                f = d.currentFrame + 1;
            }
            f %= d.frameCount;
            d.currentFrame = f;
            if (f + 1 == d.frameCount) {
                if (d.isOneTime) d.aniFinish = true;
                d.frameTimer = 0.0f;
                d.frameTimer2 = d.frameTimerCD;
            }
            d.uv = FrameUv(d, f);
            // A non-positive frame time would never let the clock catch up: one frame per update at most.
            if (d.frameTimerCD <= 0.0f) break;
        }
    }
    StoreMatrix(d.matrix, QuadColumns(d, translation));
}

void SpriteSheetAnimation_Animate::RegisterInDefaultWorld() {
    eng::World::RegisterDefaultSystem("SpriteSheetAnimation_Animate",
                                      [](eng::World& w) { w.AddSystem<SpriteSheetAnimation_Animate>(); });
}

bool SpriteSheetAnimation_Animate::Still(const SpriteSheetAnimation_Data& d) {
    return d.isElite || !HasGrid(d) || d.frameCount == 1;
}

void SpriteSheetAnimation_Animate::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<SpriteSheetAnimation_Data, eng::Translation>());
    RequireMatches(query_);
}

void SpriteSheetAnimation_Animate::OnUpdate() {
    eng::EntityManager& m = Manager();
    auto* records = m.PoolIfAny<SpriteSheetAnimation_Data>();
    auto* places = m.PoolIfAny<eng::Translation>();
    if (!records || !places) return;
    // A still picture's step is a function of its record and translation
    // alone: while neither has changed since its last step it would write
    // the same values again, so it is passed over without reading the record.
    records->TrackChanges();
    places->TrackChanges();
    const auto* templates = m.PoolIfAny<eng::Prototype>();
    const float dt = DeltaTime();
    const std::int32_t n = records->Size();
    still_.resize(std::size_t(n), 0);
    const eng::Entity* dense = records->Entities().data();
    const std::span<const std::int32_t> sparse = places->Sparse();
    // The records to step lie scattered among those passed over: a batch's
    // are listed first, then stepped with the next ones read ahead.
    auto run = [&](std::int32_t from, std::int32_t to) {
        constexpr int kBatch = 64, kAhead = 4;
        std::array<std::int32_t, kBatch> at{}, pos{};
        for (std::int32_t begin = from; begin < to; begin += kBatch) {
            const std::int32_t end = std::min(to, begin + kBatch);
            int count = 0;
            for (std::int32_t p = begin; p < end; ++p) {
                const std::int32_t index = dense[p].index;
                const std::int32_t a = std::size_t(index) < sparse.size() ? sparse[std::size_t(index)] : -1;
                if (still_[std::size_t(p)] && !records->Touched(p) && a >= 0 && !places->Touched(a)) continue;
                still_[std::size_t(p)] = 0;
                // The query's test (a translation, not a template), here
                // on what the walk has at hand: asking the query costs
                // more than the step of most records.
                if (a < 0 || (templates && templates->Has(index))) continue;
                pos[std::size_t(count)] = p;
                at[std::size_t(count++)] = a;
            }
            for (int k = 0; k < count; ++k) {
                if (k + kAhead < count) {
                    const char* r = reinterpret_cast<const char*>(records->At(pos[std::size_t(k + kAhead)]));
                    for (std::size_t off = 0; off < sizeof(SpriteSheetAnimation_Data); off += 64) __builtin_prefetch(r + off);
                    __builtin_prefetch(places->At(at[std::size_t(k + kAhead)]));
                }
                SpriteSheetAnimation_Data& d = *records->At(pos[std::size_t(k)]);
                Step(d, places->At(at[std::size_t(k)])->value, dt);
                still_[std::size_t(pos[std::size_t(k)])] = Still(d);
            }
        }
    };
    m.LockStructure();
    if (eng::QueryWalk::OneThread()) {
        run(0, n);
    } else {
        tbb::parallel_for(tbb::blocked_range<std::int32_t>(0, n, 128),
                          [&](const tbb::blocked_range<std::int32_t>& r) { run(r.begin(), r.end()); });
    }
    m.UnlockStructure();
    records->ClearTouched();
    places->ClearTouched();
}
