#include "battle/world/ExpSystem.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/world/BattleMath.h"
#include "battle/world/ExpTag.h"
#include "core/player/GlabolData.h"
#include "core/player/PlayerData.h"
#include "engine/ecs/World.h"
#include "engine/scene/Random.h"

#include <cmath>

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
    // Most stones lie far off on one axis: those need no distance. The
    // margin covers the distance's rounding, so the answer is the same.
    const float bound = reach * (1.0f + 0x1p-20f);
    if (std::abs(hero.x - stone.x) > bound || std::abs(hero.y - stone.y) > bound) return false;
    return BattleMath::Dist2D(hero, stone) <= reach;
}

void ExpSystem::OnUpdate() {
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
    // Most stones lie still out of reach: that test stays in the walk's loop
    // and the rest is a call, so the loop keeps several stones' reads in flight.
    // The translation is taken for writing only by the stones that move: the
    // sprite step passes over a still stone whose place is unchanged.
    eng::EntityManager& m = Manager();
    query_.ForEach<ExpTag, const eng::Translation>([&](eng::Entity e, int i, ExpTag& tag, const eng::Translation& t) {
        if (!tag.isAni && !tag.AppearAni && !WithinReach(p, t.value, tag.checkDist + magnet)) return;
        step(e, i, tag, m.Find<eng::Translation>(e)->value);
    });
    HeroBase* hb = hero ? hero->HeroBaseProxy.Get() : nullptr;
    for (int v : gained)
        if (hb) hb->AddExp(v);
}
