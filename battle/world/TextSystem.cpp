#include "battle/world/TextSystem.h"

#include <cstddef>

#include "battle/world/SpriteSheetAnimation_Data.h"
#include "battle/world/TextTag.h"
#include "engine/ecs/World.h"

TextSystem::TextSystem() : eng::System("TextSystem") {}

void TextSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<TextTag, eng::Translation, SpriteSheetAnimation_Data>());
    RequireMatches(query_);
}

// The query's walk, written out over the digits' own pool in its order: a
// digit rising reads and writes only its translation, one growing or
// shrinking mostly its record, and the other is neither read nor marked
// changed (the animation step passes over what is unmarked). The query's
// test (a translation, a record, not a template) is made on the pools'
// sparse entries.
void TextSystem::OnUpdate() {
    eng::EntityManager& m = Manager();
    auto* tags = m.PoolIfAny<TextTag>();
    auto* places = m.PoolIfAny<eng::Translation>();
    auto* records = m.PoolIfAny<SpriteSheetAnimation_Data>();
    if (!tags || !places || !records) return;
    const auto* templates = m.PoolIfAny<eng::Prototype>();
    const float dt = DeltaTime();
    eng::CommandBuffer::Writer w = NewCommandBuffer().AsWriter();
    const eng::Entity* dense = tags->Entities().data();
    const std::int32_t n = tags->Size();

    // The part a digit is in says which of its components it reads: the
    // next digits' sparse entries are fetched early, then that component.
    constexpr std::int32_t kSlotsAhead = 16, kValuesAhead = 8;
    auto ahead = [&](std::int32_t p, std::int32_t to) {
        if (p + kSlotsAhead < to) {
            const auto index = std::size_t(dense[p + kSlotsAhead].index);
            if (index < places->Sparse().size()) __builtin_prefetch(places->Sparse().data() + index);
            if (index < records->Sparse().size()) __builtin_prefetch(records->Sparse().data() + index);
        }
        if (p + kValuesAhead < to) {
            const std::int32_t q = p + kValuesAhead, index = dense[q].index;
            if (tags->At(q)->part == 1) {
                if (const std::int32_t a = places->PositionOf(index); a >= 0) __builtin_prefetch(places->At(a));
            } else if (const std::int32_t r = records->PositionOf(index); r >= 0) {
                const SpriteSheetAnimation_Data* d = records->At(r);
                __builtin_prefetch(&d->scaleX);
                __builtin_prefetch(&d->color);
            }
        }
    };
    auto run = [&](std::int32_t from, std::int32_t to) {
        for (std::int32_t p = from; p < to; ++p) {
            ahead(p, to);
            const std::int32_t index = dense[p].index;
            const std::int32_t a = places->PositionOf(index), r = records->PositionOf(index);
            if (a < 0 || r < 0 || (templates && templates->Has(index))) continue;
            TextTag& tag = *tags->At(p);
            auto rise = [&] {
                eng::Vec3& pos = places->At(a)->value;
                places->Touch(a);
                pos.y += 0.6f * dt;
                pos.z = -5;
            };
            if (tag.part == 0) {
                tags->Touch(p);
                SpriteSheetAnimation_Data& d = *records->At(r);
                if (d.scaleX < 0.15f) {
                    records->Touch(r);
                    d.scaleX += dt;
                    d.scaleY += dt;
                    rise();
                } else {
                    tag.part = 1;
                }
            } else if (tag.part == 1) {
                tags->Touch(p);
                rise();
                tag.recTime += dt;
                if (tag.recTime >= 0.4f) tag.part = 2;
            } else {
                SpriteSheetAnimation_Data& d = *records->At(r);
                if (d.scaleX > 0) {
                    records->Touch(r);
                    d.scaleX -= dt / 3;
                    d.scaleY -= dt / 3;
                    d.color.a -= 3 * dt;
                }
                // The sort key is the digit's place in the walk, as a query's index would be.
                if (d.scaleX <= 0) w.Destroy(p, dense[p]);
            }
        }
    };
    m.LockStructure();
    grain_.Split(n, run);
    m.UnlockStructure();
}
