#include "battle/world/ExpSystem.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/BattleMath.h"
#include "battle/world/ExpTag.h"
#include "core/player/GlabolData.h"
#include "core/player/PlayerData.h"
#include "engine/ecs/World.h"
#include "engine/scene/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

ExpSystem::ExpSystem() : eng::System("ExpSystem") {}

void ExpSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<ExpTag, eng::Translation>());
    RequireMatches(query_);
}

int ExpSystem::ExpGained(int value, bool skill2012, float expAdd) {
    int v = value;
    if (skill2012) v += BattleMath::Trunc(float(v) * 0.05f);
    if (expAdd > 0) v += BattleMath::Trunc(expAdd * float(v));
    return v;
}

void ExpSystem::MoveToward(eng::Vec3& p, eng::Vec3 q, float k, float dt) {
    // On the point itself there is no direction: the stone stays.
    const eng::Vec3 d = BattleMath::Unit3(q - p, {0, 0, 0});
    p.x += d.x * k * dt;
    p.y += d.y * k * dt;
    p.z = 3.0f;
}

bool ExpSystem::WithinReach(eng::Vec3 hero, eng::Vec3 stone, float reach) {
    // Most stones lie far off on one axis: those need no distance.
    const float bound = ReachBound(reach);
    if (std::abs(hero.x - stone.x) > bound || std::abs(hero.y - stone.y) > bound) return false;
    return BattleMath::Dist2D(hero, stone) <= reach;
}

namespace {

constexpr float kLookAgain = std::numeric_limits<float>::infinity();

}  // namespace

bool ExpSystem::Watch(eng::ComponentPool& tags, eng::ComponentPool& places) {
    if (tags_ != &tags) {
        tags_ = &tags;
        tagsBit_ = tags.Watch();
    }
    if (places_ != &places) {
        places_ = &places;
        placesBit_ = places.Watch();
    }
    return tagsBit_ && placesBit_;
}

void ExpSystem::OnDestroy() {
    if (tags_ && tagsBit_) tags_->Unwatch(tagsBit_);
    if (places_ && placesBit_) places_->Unwatch(placesBit_);
    tags_ = places_ = nullptr;
}

void ExpSystem::OnUpdate() {
    eng::EntityManager& m = Manager();
    auto* tags = m.PoolIfAny<ExpTag>();
    auto* places = m.PoolIfAny<eng::Translation>();
    if (!tags || !places) return;
    const float dt = DeltaTime();
    HeroManager* hero = HeroManager::Instance.Get();
    const eng::Vec3 p = hero ? hero->POS() : eng::Vec3(0, 0, 0);
    const float f = float(hero ? hero->Dect() : -1);
    eng::CommandBuffer::Writer w = NewCommandBuffer().AsWriter();

    // Experience is handed over after the pass: a level-up may touch the world.
    std::vector<int> gained;
    const float magnet = float(GlabolData::MagnetLv) * 0.4f;
    const auto step = [&](eng::Entity e, int i, ExpTag& tag, eng::Vec3& pos) __attribute__((noinline)) {
        if (!tag.isAni) {
            if (WithinReach(p, pos, tag.checkDist + magnet)) {
                tag.targetPos = {pos.x + f, pos.y + eng::Random::Range(0.5f, 1.5f), 3.0f};
                tag.isAni = true;
            } else if (tag.AppearAni) {
                MoveToward(pos, tag.AppearPos, 15, dt);
                if (BattleMath::Dist2D(pos, tag.AppearPos) < 0.1f) {
                    tag.AppearAni = false;
                    tag.checkDist = GlabolData::CurMapKind == 3 ? 999.0f : 0.72f;
                }
            }
            return;
        }
        if (tag.part == 0) {
            MoveToward(pos, tag.targetPos, 5, dt);
            if (BattleMath::Dist2D(pos, tag.targetPos) < 0.1f) tag.part = 1;
        } else if (tag.part == 1) {
            MoveToward(pos, p, 25, dt);
            if (BattleMath::Dist2D(pos, p) < 0.4f) {
                tag.part = 2;
                gained.push_back(ExpGained(tag.ExpValue, hero && hero->isSkill2012, PlayerData::ExpAdd));
                w.Destroy(i, e);
                if (!tag.expFxEntity.IsNull()) {
                    const eng::Entity fx = w.Instantiate(i, tag.expFxEntity);
                    w.Add(i, fx, eng::Translation{pos});
                }
            }
        }
    };

    // Nearly all stones lie still out of the hero's reach, and a still stone
    // stays so until the hero comes near or its tag or translation changes
    // (the pools' marks tell): the walk goes over the places kept of the
    // still ones and looks only at the rest, in the tags' packed order as a
    // query walks them (a stone picked up draws a random number). The tag
    // and translation are taken for writing only by the stones that move:
    // the sprite step passes over a still stone whose place is unchanged.
    const Still again{0, 0, kLookAgain, -1};
    const bool watching = Watch(*tags, *places);
    const std::int32_t n = tags->Size();
    still_.resize(std::size_t(n), again);
    if (!watching || magnet != magnet_) {
        std::fill(still_.begin(), still_.end(), again);
        magnet_ = magnet;
    }
    const auto* templates = m.PoolIfAny<eng::Prototype>();
    const eng::Entity* dense = tags->Entities().data();
    const ExpTag* values = tags->Data();
    const std::uint8_t* tagMarks = tags->WatchedMarks().data();
    const std::uint8_t* placeMarks = places->WatchedMarks().data();
    const std::int32_t placeCount = places->Size();
    const Still* kept = still_.data();
    const std::uint8_t tagBit = tagsBit_, placeBit = placesBit_;
    const auto look = [&](std::int32_t at) {
        Still& still = still_[std::size_t(at)];
        still = again;
        // The query's test: a translation, not a template.
        const eng::Entity e = dense[at];
        const std::int32_t a = places->PositionOf(e.index);
        if (a < 0 || (templates && templates->Has(e.index))) return;
        const ExpTag& tag = values[at];
        const eng::Vec3 pos = places->At(a)->value;
        if (!tag.isAni && !tag.AppearAni) {
            const float reach = tag.checkDist + magnet;
            if (!WithinReach(p, pos, reach)) {
                if (watching) still = {pos.x, pos.y, ReachBound(reach), a};
                return;
            }
        }
        tags->Touch(at);
        places->Touch(a);
        step(e, at, *tags->At(at), places->At(a)->value);
    };
    // A batch's stones to look at are listed first, in a loop that keeps
    // everything in registers; looking at one changes no other's entry.
    constexpr std::int32_t kBatch = 256;
    std::array<std::int32_t, kBatch> toLook;
    for (std::int32_t begin = 0; begin < n; begin += kBatch) {
        const std::int32_t end = std::min(n, begin + kBatch);
        int count = 0;
        for (std::int32_t at = begin; at < end; ++at) {
            const Still& still = kept[at];
            // A translation moved off its position leaves that one marked or gone.
            if (still.bound != kLookAgain && !(tagMarks[at] & tagBit) && still.place < placeCount &&
                !(placeMarks[still.place] & placeBit) &&
                (std::abs(p.x - still.x) > still.bound || std::abs(p.y - still.y) > still.bound))
                continue;
            toLook[std::size_t(count++)] = at;
        }
        for (int k = 0; k < count; ++k) look(toLook[std::size_t(k)]);
    }
    // What changed meanwhile is known now; the stones that moved look again.
    if (watching) {
        tags->ClearWatched(tagsBit_);
        places->ClearWatched(placesBit_);
    }
    HeroBase* hb = hero ? hero->HeroBaseProxy.Get() : nullptr;
    for (int v : gained)
        if (hb) hb->AddExp(v);
}
