/*
 * Arms light balls and chases the hero, in two stages that run the same code. normalAttack plays
 * the cast, arms the four balls that belong to curStage and schedules move, whose tween keeps
 * re-aiming at the hero. OnFrame watches the HP and runs normalAttack again when stage 2 begins,
 * so a second chase can start while the first is still running. Build has to create the balls
 * beforehand, since insFireball looks them up by stage and slot.
 */
#include "battle/bosses/Boss8.h"

#include "battle/bosses/BossMoves.h"
#include "battle/bosses/LightBallBullet.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

#include <fmt/format.h>

namespace {

constexpr float kChaseSpeed = 0.6f;
constexpr float kRingRadius = 1.5f;
constexpr float kBallSize = 0.4f;

eng::SceneObject* MakeBall(const std::string& name, eng::SceneObject* parent, eng::Vec3 local) {
    eng::SceneObject* ball = eng::SceneObject::Create(name, parent);
    ball->GetTransform().SetLocalPosition(local);
    ball->GetTransform().SetLocalScale({0, 0, 0});  // hidden until armed
    auto* sprite = ball->AddComp<eng::SpriteRenderer>();
    sprite->SetSprite(eng::Sprite::Picture("LightBall", {kBallSize * 100, kBallSize * 100}));
    sprite->SetColor({1, 1, 0.6f, 1});
    sprite->SetSortingOrder(5);
    ball->AddComp<LightBallBullet>();
    return ball;
}

}  // namespace

Boss8::Boss8() {
    attackDist = 8;
    curStage = 1;
    RegisterMethod("normalAttack", [this] { normalAttack(); });
    RegisterMethod("move", [this] { move(); });
}

void Boss8::Build(eng::SceneObject& root) {
    eng::SceneObject* ring = eng::SceneObject::Create("group", &root);
    // Counter-clockwise from the right, 90 degrees apart; the slot number is also the index handed
    // to the ball's Init.
    const eng::Vec3 slots[4] = {{kRingRadius, 0, 0}, {0, kRingRadius, 0}, {-kRingRadius, 0, 0}, {0, -kRingRadius, 0}};
    Boss8* boss = root.AddComp<Boss8>();
    boss->group = ring;
    for (int i = 0; i < 4; ++i) {
        boss->fireGroup1[std::size_t(i)] = MakeBall(fmt::format("LightBall1_{}", i), ring, slots[i]);
        boss->fireGroup2[std::size_t(i)] = MakeBall(fmt::format("LightBall2_{}", i), &root, {0, 0, 0});
    }
}

void Boss8::Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
                 eng::EntityManager* _entityManager) {
    BossBase::Init(_bossId, _hp, _dmg, _spd, _entity, _entityManager);
    if (eng::SceneObject* ring = group.Get()) {
        // Once detached, the ring no longer inherits the boss's transform. In return OnFrame must
        // carry it along and Dead must destroy it.
        ring->SetParent(nullptr, true);
        eng::TransformTweens::TurnBy(ring->GetTransform(), 1, 1)->Eased(eng::Ease::Linear);
    }
    CallLater("normalAttack", 1);
}

void Boss8::BeHit() { BossBase::BeHit(); }

void Boss8::Attack() { attackTimes += 1; }

void Boss8::OnFrame() {
    if (eng::SceneObject* ring = group.Get()) {
        ring->GetTransform().SetPosition(Tra().Position());
        if (!isDead) ring->GetTransform().SetLocalEulerZ(ring->GetTransform().LocalEulerZ() + 1);
    }
    // With maxHp 1000 stage 2 begins at 800. curStage is raised before the cast so that the next
    // frame does not start it again.
    if (curStage == 1 && float(maxHp) * 0.8f >= float(curHp)) {
        curStage = 2;
        normalAttack();
    }
}

void Boss8::normalAttack() {
    if (isDead) return;
    eng::Templates::Instantiate(kCastFx, eng::InstantiateAt{Tra().Position(), 0});
    eng::Ref<Boss8> self(this);
    auto arm = [self] {
        if (!self) return;
        // curStage is read when the cast ends, so the balls match the stage of that moment.
        for (int i = 0; i < 4; ++i) self->insFireball(self->curStage, i);
        if (eng::Skeleton* s = self->spin.Get()) s->State().Play(0, "Move", true);
        self->CallLater("move", 1);
    };
    eng::SkeletonState::ItemPtr entry;
    if (eng::Skeleton* s = spin.Get()) entry = s->State().Play(0, "Skill1", false);
    if (entry)
        entry->WhenComplete([arm](eng::TrackItem&) { arm(); });
    else
        arm();
}

void Boss8::move() {
    eng::Ref<Boss8> self(this);
    const eng::Vec3 hero = BossMoves::HeroPos();
    moveTc = eng::TransformTweens::Move(Tra(), {hero.x, hero.y, 0}, kChaseSpeed);
    moveTc->BySpeed().Eased(eng::Ease::Linear);
    moveTc->WhenUpdated([self] {
        if (!self) return;
        BossMoves::FaceHero(self->Tra());
        // Each update re-aims the latest chase, whichever chase it comes from.
        auto latest = self->moveTc;
        const eng::Vec3 h = BossMoves::HeroPos();
        if (latest && !latest->Finished()) latest->ChangeEnd({h.x, h.y, 0}, kChaseSpeed);
    });
}

void Boss8::insFireball(int _lv, int _index) {
    // Both groups hold four balls, so a slot outside 0 to 3 would read past the arrays. A stage
    // other than 1 or 2 leaves ball null and arms nothing.
    if (_index < 0 || _index > 3) return;
    eng::SceneObject* ball = nullptr;
    if (_lv == 1) ball = fireGroup1[std::size_t(_index)].Get();
    if (_lv == 2) ball = fireGroup2[std::size_t(_index)].Get();
    if (!ball) return;
    if (LightBallBullet* b = ball->GetComp<LightBallBullet>()) b->Init(dmg, _lv, &Owner(), _index);
}

void Boss8::Dead() {
    BossBase::Dead();
    // The balls of fireGroup1 were made as the ring's children and need no loop of their own;
    // those of fireGroup2 were not, and are destroyed one by one.
    if (eng::SceneObject* ring = group.Get()) eng::SceneObject::Destroy(ring);
    for (auto& ball : fireGroup2)
        if (eng::SceneObject* b = ball.Get()) eng::SceneObject::Destroy(b);
}
