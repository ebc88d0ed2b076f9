/*
 * Runs a loop of aim, rush and stun: a skill starts telegraph, the end of the telegraph starts
 * rushSkill, and the closing bounce there schedules the other skill by name. The aim passes
 * through the field `direction`, which the telegraph gets by pointer and the rush reads once at
 * its start. Bullet rings come from one coroutine that both the bounces and BeHit start. Both
 * tweens are kept in fields so that Dead can stop them.
 */
#include "battle/bosses/Boss17.h"

#include "battle/bosses/BossMoves.h"
#include "battle/flow/UIManager.h"
#include "battle/world/Spawner.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Drawn sizes, width by length: the line narrows from 0.64 to 0.25 while it grows from almost
// nothing to 4.
constexpr eng::Vec2 kLineStart{0.64f, 0.001f};
constexpr eng::Vec2 kLineEnd{0.25f, 4};
constexpr float kAimTime = 2;
constexpr float kKeepTime = 6;

}  // namespace

Boss17::Boss17() {
    attackDist = 8;
    RegisterMethod("Skill1", [this] { Skill1(); });
    RegisterMethod("Skill2", [this] { Skill2(); });
}

void Boss17::Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity, eng::EntityManager* _entityManager) {
    BossBase::Init(_bossId, _hp, _dmg, _spd, _entity, _entityManager);
    if (eng::SceneObject* line = Owner().ChildByName("RedLine")) spriteRenderer = line->GetComp<eng::SpriteRenderer>();
    CallLater("Skill1", 1);
}

// This boss's art faces the other way: mirrored while the hero is to its right.
void Boss17::faceHero() {
    const bool right = BossMoves::HeroPos().x > Tra().Position().x;
    // Writes the whole scale, so a size given to the boss elsewhere is lost at each call.
    Tra().SetLocalScale({right ? -1.0f : 1.0f, 1, 1});
}

void Boss17::Skill1() { telegraph(1); }
void Boss17::Skill2() { telegraph(2); }

void Boss17::telegraph(int skillType) {
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, "Idle", true);
    // The callbacks run later, when the boss may be gone, so each tests this reference before it
    // touches the object.
    eng::Ref<Boss17> self(this);
    auto rush = [self, skillType] {
        if (!self) return;
        if (skillType == 1)
            self->rushSkill(kKeepTime, 1, 5);
        else
            self->rushSkill(kKeepTime, 2, 10);
        // tc stays empty as long as no line was ever found, hence the test.
        if (self->tc) self->tc->Stop();
    };
    eng::SpriteRenderer* line = spriteRenderer.Get();
    if (!line) {
        // Without its line the boss still aims and rushes.
        const eng::Vec3 h = BossMoves::HeroPos();
        direction = skillType == 1 ? BossMoves::AimXY(Tra().Position(), {h.x, h.y, 0}, direction) : eng::Vec3(0, 1, 0);
        rush();
        return;
    }
    tc = BossMoves::Telegraph(*line, kLineStart, kLineEnd, kAimTime, Owner(), &direction, rush, [self, skillType] {
        if (!self) return;
        // Skill 2 replaces the aim at the hero by straight up; with x at 0 its rush needs only the
        // top and bottom tests.
        if (skillType == 2) self->direction = {0, 1, 0};
        self->faceHero();
    });
}

void Boss17::rushSkill(float keepTime, int skillType, float speed) {
    if (isDead) return;
    faceHero();
    const float len = glm::length(direction);
    // Too short a direction would mean dividing by almost zero, so the rush then goes straight up.
    // `v` is a copy: bounces turn it and leave `direction` as aimed.
    eng::Vec3 v = len > 1e-6f ? direction / len : eng::Vec3(0, 1, 0);
    eng::Ref<Boss17> self(this);
    // The counted value is thrown away by the empty setter; the tween only serves to call the
    // update below, which moves the boss itself.
    rushTc = eng::Tweens::Count(0, 100, 99, [](int) {});
    rushTc->LiveWith(Owner());
    // A raw pointer, because a callback held by the tween and owning that same tween would keep it
    // alive for good.
    auto* driver = rushTc.get();
    auto elapsed = std::make_shared<float>(0);
    rushTc->WhenUpdated([self, driver, elapsed, v, keepTime, skillType, speed]() mutable {
        Boss17* b = self.Get();
        if (!b || b->isDead || !driver->Playing()) return;
        const float dt = eng::Time::Delta();
        eng::Transform& t = b->Tra();
        eng::Vec3 p = t.Position();
        p.x += v.x * dt * speed;
        p.y += v.y * dt * speed;
        t.SetPosition(p);
        *elapsed += dt;
        const UIManager* ui = UIManager::Instance.Get();
        if (!ui) return;
        const float o = b->offset;
        // Set by the closing bounce, so that a corner touching two sides in one update cannot stun
        // and schedule twice.
        bool ended = false;
        // With keepTime 6, a bounce at 5.9 s fires a ring and the next one, say at 6.4 s, ends the
        // rush. A corner hit before that counts as two bounces and fires two rings.
        auto bounce = [&] {
            if (*elapsed < keepTime) {
                b->StartRoutine(b->insBulletMainThread());
                return;
            }
            ended = true;
            if (eng::Skeleton* s = b->spin.Get()) s->State().Play(0, "Stuned", false);
            eng::Templates::Instantiate(b->Fx, eng::InstantiateAt{t.Position() - b->offsetPos, 0});
            b->CallLater(skillType == 1 ? "Skill2" : "Skill1", 2);
            driver->Stop();
        };
        // Each side on the position the one before left.
        if (!ended && skillType == 1 && t.Position().x > ui->Limit2.x - o) {
            // Put back exactly onto the limit, where the strict test fails; left outside, it could
            // be turned round again at the next update. With Limit2.x at 3 and offset 1.2 the side
            // lies at 1.8.
            t.SetPosition({ui->Limit2.x - o, t.Position().y, 0});
            v.x = -v.x;
            v.z = 0;
            bounce();
        }
        if (!ended && skillType == 1 && t.Position().x < ui->Limit1.x + o) {
            t.SetPosition({ui->Limit1.x + o, t.Position().y, 0});
            v.x = -v.x;
            v.z = 0;
            bounce();
        }
        if (!ended && t.Position().y < ui->Limit1.y + o) {
            t.SetPosition({t.Position().x, ui->Limit1.y + o, 0});
            v.y = -v.y;
            v.z = 0;
            bounce();
        }
        if (!ended && t.Position().y > ui->Limit2.y - o) {
            t.SetPosition({t.Position().x, ui->Limit2.y - o, 0});
            v.y = -v.y;
            v.z = 0;
            bounce();
        }
    });
}

eng::Routine Boss17::insBulletMainThread() {
    co_await eng::WaitForSeconds(0.2);
    Spawner* spawner = Spawner::Instance.Get();
    if (!spawner) co_return;
    // Read after the wait, so the ring leaves from where the boss is by then: at 5 u/s up to one
    // unit from the bounce.
    const eng::Vec3 p = Tra().Position();
    for (float theta : bulletAngles) {
        const float r = glm::radians(theta);
        // The angle runs anticlockwise from +y: 0 gives (0, 1), 90 gives (-1, 0).
        const eng::Vec3 d = glm::normalize(eng::Vec3(-std::sin(r), std::cos(r), 0));
        spawner->InsBoss17Bullet(p, d, dmg, theta);
    }
}

void Boss17::BeHit() {
    BossBase::BeHit();
    if (canUsePassiveSkill()) StartRoutine(insBulletMainThread());
}

bool Boss17::canUsePassiveSkill() {
    // For maxHp 1000 a band is 50 wide: i = 1 covers 901 to 949, i = 19 covers 1 to 49, and
    // exactly 900 matches none. Below 20 maxHp the width is cut to 0 and no band can match.
    const long long a = static_cast<long long>(double(maxHp) * 0.05);
    for (int i = 1; i <= 19; ++i) {
        const long long low = maxHp - (i + 1) * a;
        const long long high = maxHp - i * a;
        if (curHp > low && curHp < high && std::find(useIndex.begin(), useIndex.end(), i) == useIndex.end()) {
            useIndex.push_back(i);
            return true;
        }
    }
    return false;
}

void Boss17::Dead() {
    useIndex.clear();
    if (eng::SpriteRenderer* line = spriteRenderer.Get()) {
        line->SetDrawnSize(kLineStart);
        line->Owner().SetParent(&Owner(), true);
    }
    // Comes before BossBase::Dead, so that a call scheduled in there is not dropped with the old
    // ones.
    CancelAllCalls();
    if (rushTc) rushTc->Stop();
    if (tc) tc->Stop();
    BossBase::Dead();
}
