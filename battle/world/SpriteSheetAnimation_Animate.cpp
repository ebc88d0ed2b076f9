#include "battle/world/SpriteSheetAnimation_Animate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include <emmintrin.h>
#include <glm/gtc/quaternion.hpp>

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

// Whether a quaternion turns nothing: x, y and z zero (of either sign) and
// w finite give exactly the identity's columns, without the products.
inline bool Unturned(const glm::quat& q) {
    std::uint32_t b[4];
    std::memcpy(b, &q, sizeof b);  // x, y, z, w
    return ((b[0] | b[1] | b[2]) & 0x7FFFFFFFu) == 0 && (b[3] & 0x7F800000u) != 0x7F800000u;
}

[[gnu::always_inline]] inline Columns QuadColumns(const SpriteSheetAnimation_Data& d, const eng::Vec3& translation) {
    const glm::mat3 r = Unturned(d.mQuaternion) ? glm::mat3(1.0f) : glm::mat3_cast(d.mQuaternion);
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

// Bit k set for each byte k equal to `value`, of the first min(count, 64).
std::uint64_t Equal(const std::uint8_t* bytes, std::int32_t count, std::uint8_t value) {
    std::uint64_t bits = 0;
    if (count >= 64) {
        const __m128i v = _mm_set1_epi8(static_cast<char>(value));
        for (int k = 0; k < 4; ++k) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * k));
            bits |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(b, v)))) << (16 * k);
        }
        return bits;
    }
    for (std::int32_t k = 0; k < count; ++k) bits |= std::uint64_t(bytes[k] == value) << k;
    return bits;
}

[[gnu::always_inline]] inline void StoreColumn(glm::vec4& to, __m128 v) {
    if (!Same(Bits(to), v)) Store(to, v);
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
    // the same values again, so it is passed over without reading the
    // record; when only its translation has, only the matrix's last column
    // can come out otherwise.
    records->TrackChanges();
    places->TrackChanges();
    const auto* templates = m.PoolIfAny<eng::Prototype>();
    const float dt = DeltaTime();
    const std::int32_t n = records->Size();
    state_.resize(std::size_t(n), kStep);
    const eng::Entity* dense = records->Entities().data();
    const std::span<const std::int32_t> sparse = places->Sparse();
    const std::uint8_t* changed = records->TouchedMarks().data();
    const std::uint8_t* moved = places->TouchedMarks().data();
    const eng::Entity* placed = places->Entities().data();
    const std::int32_t placeCount = places->Size();

    // Few translations change in a frame: instead of looking up every
    // record's translation, the changed ones tell their records (each
    // record has one translation, so no two jobs write the same byte).
    auto unstill = [&](std::int32_t fromWord, std::int32_t toWord) {
        for (std::int32_t w = fromWord; w < toWord; ++w) {
            const std::int32_t base = w * 64;
            for (std::uint64_t bits = ~Equal(moved + base, placeCount - base, 0); bits != 0; bits &= bits - 1) {
                const std::int32_t at = base + std::countr_zero(bits);
                if (at >= placeCount) break;
                const std::int32_t p = records->PositionOf(placed[at].index);
                if (p >= 0 && state_[std::size_t(p)] == kStill) state_[std::size_t(p)] = kMoved;
            }
        }
    };
    // The records to step are listed a few words of 64 at a time, then
    // stepped with the next ones read ahead: they lie scattered among those
    // passed over.
    auto run = [&](std::int32_t fromWord, std::int32_t toWord) {
        constexpr int kList = 256, kAhead = 4;
        std::array<std::int32_t, kList> at{}, pos{};
        std::array<bool, kList> follow{};
        int count = 0;
        auto step = [&] {
            for (int k = 0; k < count; ++k) {
                if (k + kAhead < count) {
                    const auto next = std::size_t(k + kAhead);
                    const SpriteSheetAnimation_Data* r = records->At(pos[next]);
                    if (follow[next]) {
                        __builtin_prefetch(&r->matrix[3]);
                    } else {
                        const char* bytes = reinterpret_cast<const char*>(r);
                        for (std::size_t off = 0; off < sizeof(SpriteSheetAnimation_Data); off += 64) __builtin_prefetch(bytes + off);
                    }
                    __builtin_prefetch(places->At(at[next]));
                }
                const auto i = std::size_t(k);
                SpriteSheetAnimation_Data& d = *records->At(pos[i]);
                const eng::Vec3& t = places->At(at[i])->value;
                if (follow[i]) {
                    StoreColumn(d.matrix[3], _mm_setr_ps(t.x, t.y, 0.0f, 1.0f));
                    state_[std::size_t(pos[i])] = kStill;
                    continue;
                }
                Step(d, t, dt);
                state_[std::size_t(pos[i])] = !Still(d) ? kStep : d.isElite ? kElite : kStill;
            }
            count = 0;
        };
        for (std::int32_t w = fromWord; w < toWord; ++w) {
            if (count > kList - 64) step();
            const std::int32_t base = w * 64;
            const std::int32_t size = std::min<std::int32_t>(64, n - base);
            const std::uint64_t all = size == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << size) - 1;
            const std::uint8_t* state = state_.data() + base;
            const std::uint64_t full = (Equal(state, size, kStep) | ~Equal(changed + base, size, 0)) & all;
            const std::uint64_t follows = Equal(state, size, kMoved) & ~full;
            for (std::uint64_t due = full | follows; due != 0; due &= due - 1) {
                const int bit = std::countr_zero(due);
                const std::int32_t p = base + bit;
                const std::int32_t index = dense[p].index;
                const std::int32_t a = std::size_t(index) < sparse.size() ? sparse[std::size_t(index)] : -1;
                state_[std::size_t(p)] = kStep;
                // The query's test (a translation, not a template), here
                // on what the walk has at hand: asking the query costs
                // more than the step of most records.
                if (a < 0 || (templates && templates->Has(index))) continue;
                follow[std::size_t(count)] = (follows >> bit) & 1;
                pos[std::size_t(count)] = p;
                at[std::size_t(count++)] = a;
            }
        }
        step();
    };
    const std::int32_t words = (n + 63) / 64, placeWords = (placeCount + 63) / 64;
    m.LockStructure();
    unstillGrain_.Split(placeWords, unstill);
    stepGrain_.Split(words, run);
    m.UnlockStructure();
    records->ClearTouched();
    places->ClearTouched();
}
