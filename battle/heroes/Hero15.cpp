/*
 * Throws cards at named points hung under the hero. initHeroMore loads the points into lists by
 * key; attacks use the list of the current level, and the skill uses list 7, whose parent object
 * OnFrame turns. card() makes a card with a damage entity that follows it, and the callers move
 * the card by a frame routine or a tween. Two members tie the skill together: turning gates both
 * the ring's turn and the cards' hold on it, and skillRound makes routines of an earlier skill
 * give up.
 */
#include "battle/heroes/Hero15.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroShot.h"
#include "battle/world/FollowSceneObjectTag.h"
#include "battle/world/Spawner.h"
#include "core/services/GameDebug.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <string>

namespace {

constexpr int kWeaponId = 115;
constexpr float kRingTurn = 100;  // degrees a second

// Moves `o` in its parent's space from its local position to `to` over `seconds`.
eng::Routine Slide(eng::Ref<eng::SceneObject> o, eng::Vec3 to, float seconds) {
    eng::SceneObject* c = o.Get();
    if (!c) co_return;
    const eng::Vec3 from = c->GetTransform().LocalPosition();
    for (float t = 0; t < seconds;) {
        co_await eng::NextFrame();
        c = o.Get();
        if (!c || c->DestroyPending()) co_return;
        // Capping t makes the last step land on `to`: 0.2 s frames over 0.5 s give 40, 80 and then
        // 100 percent.
        t = std::min(seconds, t + eng::Time::Delta());
        c->GetTransform().SetLocalPosition(from + (to - from) * (t / seconds));
    }
}

}  // namespace

// Key 6 gives 12 and key 7 gives 8; a key outside 1 to 7 gives 0 instead of reading past the
// table.
int Hero15::PointCount(int key) {
    static constexpr int kCounts[] = {2, 3, 4, 5, 6, 12, 8};
    return key >= 1 && key <= 7 ? kCounts[key - 1] : 0;
}

// With a (0, 0), b (0, 2) and distance 5 the midpoint (0, 1) moves to (-5, 1). Points that
// coincide have no normal, so the midpoint itself comes back.
eng::Vec2 Hero15::CalculateCPoint(eng::Vec2 a, eng::Vec2 b, float distance) {
    const eng::Vec2 mid = (a + b) * 0.5f;
    const eng::Vec2 d = b - a;
    const float len = glm::length(d);
    const eng::Vec2 dir = len < 0.00001f ? eng::Vec2{0, 0} : d / len;
    return mid + eng::Vec2{-dir.y, dir.x} * distance;
}

void Hero15::initHeroMore() {
    if (const HeroManager* manager = HeroShot::Manager()) {
        if (manager->isSkill40) speedChangeInFight(0.3f);
        if (manager->isSkill61) skillCost -= static_cast<int>(static_cast<float>(skillCost) * 0.3f);
    }
    points.clear();
    eng::SceneObject* holder = Owner().ChildByName("Points");
    for (int key = 1; key <= 7; ++key) {
        eng::SceneObject* set = holder ? holder->ChildByName(std::to_string(key)) : nullptr;
        if (key == 7) skillTrans = set;
        // Indexing creates the entry even when the set is missing, so later users find an empty
        // list and throw nothing.
        std::vector<eng::Ref<eng::SceneObject>>& list = points[key];
        for (int i = 1; set && i <= PointCount(key); ++i)
            if (eng::SceneObject* p = set->ChildByName(std::to_string(i))) list.emplace_back(p);
        if (static_cast<int>(list.size()) != PointCount(key))
            GameDebug::LogError("hero 15: card points " + std::to_string(key) + " incomplete");
    }
}

// The card is returned even when its entity could not be made; it then flies without one. Damage
// and level are read once here, so a card in flight keeps the values it was thrown with.
eng::SceneObject* Hero15::card(const char* look, float range, bool main) {
    eng::SceneObject* c = HeroShot::Effect(look, GetTransform().Position(), 0, &Owner());
    if (!c) return nullptr;
    c->GetTransform().SetLocalPosition({0, 0, 0});
    const Spawner* spawner = Spawner::Instance.Get();
    WeaponComponent w;
    w.weaponId = kWeaponId;
    w.weaponKind = 999;
    w.weaponLv = weaponLv;
    w.dmg = WeaponFinalDmg();
    w.range = range;
    w.isMainWeapon = main;
    eng::EntityManager& em = entityManager();
    const eng::Entity e = HeroShot::Make(em, spawner ? spawner->emptyEntity : eng::kNullEntity,
                                         c->GetTransform().Position(), w, "hero 15 card");
    if (!e.IsNull()) {
        if (auto follow = em.AddManaged<FollowSceneObjectTag>(e)) follow->TargetSceneObject = c;
        HeroShot::Link(em, e);
    }
    return c;
}

void Hero15::WeaponAttack() {
    // Levels outside 1 to 6 are clamped, which keeps an attack off key 7, the skill ring.
    const int lv = std::clamp(weaponLv, 1, 6);
    for (const eng::Ref<eng::SceneObject>& p : points[lv]) {
        if (!p) continue;
        const eng::Vec3 to = p->GetTransform().LocalPosition();
        if (lv == 6) {
            if (eng::SceneObject* c = card("FX_Character15_P2", 0.4f, true)) loopCard(*c, to);
        } else if (eng::SceneObject* c = card("FX_Character15_P1", 0.3f, true)) {
            StartRoutine(throwCard(c, to));
        }
    }
}

eng::Routine Hero15::throwCard(eng::Ref<eng::SceneObject> c, eng::Vec3 to) {
    co_await Slide(c, to, 0.5f);
    co_await Slide(c, {0, 0, 0}, 0.5f);
    if (eng::SceneObject* o = c.Get()) eng::SceneObject::Destroy(o);
}

void Hero15::loopCard(eng::SceneObject& c, eng::Vec3 to) {
    // Out and back along a cubic Bezier from the hero's centre to it again,
    // run by length at an even pace.
    const eng::Vec2 cp = CalculateCPoint({0, 0}, {to.x, to.y}, 5);
    const eng::Ref<eng::SceneObject> card(&c);
    eng::TransformTweens::FollowPathLocal(c.GetTransform(), {{cp.x, cp.y, 0}, {to.x, to.y, 0}, {0, 0, 0}}, 1.0f,
                                          eng::PathKind::CubicBezier, 10)
        ->Eased(eng::Ease::Linear)
        .WhenDone([card] {
            if (eng::SceneObject* o = card.Get()) eng::SceneObject::Destroy(o);
        });
}

void Hero15::LaunchSkill() {
    if (HeroManager* manager = HeroShot::Manager()) manager->FireSwitch = false;
    skillCards.clear();
    // Raised before the cards start, so each new routine records the new round while one from an
    // earlier skill sees a mismatch and ends.
    ++skillRound;
    const std::vector<eng::Ref<eng::SceneObject>>& ring = points[7];
    for (int i = 0; i < static_cast<int>(ring.size()); ++i)
        if (eng::SceneObject* c = card("FX_Character15_J1", 0.2f, false)) {
            skillCards.emplace_back(c);
            StartRoutine(skillCard(c, i));
        }
}

eng::Routine Hero15::skillCard(eng::Ref<eng::SceneObject> c, int index) {
    const int round = skillRound;
    const eng::Ref<eng::SceneObject> point = points[7][static_cast<size_t>(index)];
    if (!point) co_return;
    co_await Slide(c, point->GetTransform().LocalPosition(), 1);
    // The skill may have ended during the slide; without this test a late card would set turning
    // again.
    if (round != skillRound || !c) co_return;
    turning = true;
    while (turning && round == skillRound) {
        eng::SceneObject* o = c.Get();
        const eng::SceneObject* p = point.Get();
        if (!o || !p || o->DestroyPending()) co_return;
        // World positions are used because the point hangs under the turning ring and the card
        // under the hero.
        o->GetTransform().SetPosition(p->GetTransform().Position());
        co_await eng::NextFrame();
    }
}

void Hero15::OnFrame() {
    HeroBase::OnFrame();
    if (!turning) return;
    if (eng::SceneObject* ring = skillTrans.Get()) {
        eng::Transform& t = ring->GetTransform();
        t.SetLocalEulerZ(t.LocalEulerZ() + kRingTurn * eng::Time::Delta());
    }
}

void Hero15::homeCard(eng::SceneObject& c) {
    // Home on the tween library's default ease; the card goes with its tweens.
    const eng::Ref<eng::SceneObject> card(&c);
    eng::Tweens::StopOf(&c.GetTransform());
    eng::TransformTweens::MoveLocal(c.GetTransform(), {0, 0, 0}, 1.0f)->WhenDone([card] {
        if (eng::SceneObject* o = card.Get()) {
            eng::Tweens::StopOf(&o->GetTransform());
            eng::SceneObject::Destroy(o);
        }
    });
}

void Hero15::SkillFinish() {
    GameDebug::LogShowy("skillFinish");
    if (HeroManager* manager = HeroShot::Manager()) manager->FireSwitch = true;
    // Both changes come before the tweens start, so that a card loop waking next frame ends
    // instead of writing the ring position over the way home.
    turning = false;
    ++skillRound;  // the ring keeps the angle it reached
    for (const eng::Ref<eng::SceneObject>& c : skillCards)
        if (eng::SceneObject* o = c.Get()) homeCard(*o);
    skillCards.clear();
}

void Hero15::OnIdle() {
    HeroBase::OnIdle();
    // The name test keeps a running Idle2 from starting over on repeated calls.
    if (weaponLv == 6 && CurrentAnimation() != "Idle2") PlayLooped("Idle2");
}

void Hero15::OnMove() {
    if (weaponLv == 6) moveName = "Move2";
    HeroBase::OnMove();
}
