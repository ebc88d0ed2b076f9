/*
 * Keeps no state: it reads the hero and the arena from HeroManager and UIManager when needed and
 * builds tweens that the boss classes hold or stop. Telegraph is GrowLine plus aiming, and aiming,
 * facing and chasing take the hero's place from HeroPos. The tween callbacks run after the call
 * that made them has returned, so what they capture by pointer must still exist then.
 */
#include "battle/bosses/BossMoves.h"

#include "battle/flow/HeroManager.h"
#include "battle/flow/UIManager.h"
#include "core/services/SoundManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>

#include <cmath>

void BossMoves::FaceHero(eng::Transform& boss) {
    // Equal x gives -1. The whole scale is overwritten below, so any other size set on the boss is
    // lost.
    const bool left = boss.Position().x < HeroPos().x;
    boss.SetLocalScale({left ? 1.0f : -1.0f, 1, 1});
}

eng::Vec3 BossMoves::HeroPos() {
    if (HeroManager* hero = HeroManager::Instance.Get()) return hero->POS();
    return {0, 0, 0};
}

float BossMoves::DistanceXY(eng::Vec3 a, eng::Vec3 b) { return glm::length(eng::Vec2(a.x - b.x, a.y - b.y)); }

void BossMoves::PlaySound(int id) {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(id);
}

eng::Vec2 BossMoves::ArenaMin() {
    const UIManager* ui = UIManager::Instance.Get();
    return ui ? ui->Limit1 : eng::Vec2(0, 0);
}

eng::Vec2 BossMoves::ArenaMax() {
    const UIManager* ui = UIManager::Instance.Get();
    return ui ? ui->Limit2 : eng::Vec2(0, 0);
}

eng::Vec3 BossMoves::AimXY(eng::Vec3 from, eng::Vec3 to, eng::Vec3 previous) {
    const eng::Vec3 d{to.x - from.x, to.y - from.y, 0};
    const float len = glm::length(d);
    // Dividing by a length of 0 would give NaN parts. Otherwise (0, 0) to (3, 4) has length 5 and
    // gives (0.6, 0.8).
    if (len < 1e-6f) return previous;
    return d / len;
}

eng::TransformTweens::Vec3Tween BossMoves::Chase(eng::Transform& boss, float speed) {
    // The speed goes in where seconds normally stand and BySpeed changes its meaning: 8.5 units at
    // 0.85 take 10 s. The end is the hero's place now; following him is left to the caller.
    auto move = eng::TransformTweens::Move(boss, HeroPos(), speed);
    move->BySpeed().Eased(eng::Ease::Linear);
    return move;
}

std::shared_ptr<eng::TweenOf<eng::Vec2>> BossMoves::GrowLine(eng::SpriteRenderer& line, eng::Vec2 from, eng::Vec2 to,
                                                             float seconds) {
    eng::SceneObject& lineObject = line.Owner();
    // Detached so that the boss's mirroring and moves do not reach the line while it grows;
    // attaching it again is left to the caller.
    lineObject.SetParent(nullptr, true);
    line.SetDrawnSize(from);
    eng::Ref<eng::SpriteRenderer> lineRef(&line);
    auto tween = eng::Tweens::ToOn<eng::Vec2>(
        lineObject, &line, [lineRef] { return lineRef ? lineRef->DrawnSize() : eng::Vec2(0, 0); },
        [lineRef](const eng::Vec2& v) {
            if (lineRef) lineRef->SetDrawnSize(v);
        },
        to, seconds);
    tween->Eased(eng::Ease::Linear);
    return tween;
}

std::shared_ptr<eng::TweenOf<int>> BossMoves::Rush(eng::SceneObject& owner, eng::Transform& boss, eng::Vec3 direction,
                                                   float speed, eng::Vec3 start, float minDistance, float offset,
                                                   std::function<void()> done) {
    // The counted value is unused; the tween only supplies updates and a time limit.
    auto rush = eng::Tweens::Count(0, 100, 99, [](int) {});
    rush->LiveWith(owner);
    auto* driver = rush.get();
    // A raw pointer: the transform must last as long as `owner`, to which the tween is tied.
    eng::Transform* t = &boss;
    rush->WhenUpdated([t, driver, direction, speed, start, minDistance, offset, done] {
        if (!driver->Playing()) return;
        const eng::Vec3 p = t->Position() + direction * (eng::Time::Delta() * speed);
        t->SetPosition(p);
        // Lets a rush that begins beside a wall get away from it before the side test counts.
        if (glm::length(start - p) < minDistance) return;
        const UIManager* ui = UIManager::Instance.Get();
        if (!ui) return;
        if (p.x > ui->Limit2.x - offset || p.x < ui->Limit1.x + offset || p.y < ui->Limit1.y + offset ||
            p.y > ui->Limit2.y - offset) {
            driver->Stop();
            done();
        }
    });
    rush->WhenDone(done);
    return rush;
}

std::shared_ptr<eng::TweenOf<eng::Vec2>> BossMoves::Telegraph(eng::SpriteRenderer& line, eng::Vec2 from, eng::Vec2 to,
                                                              float seconds, eng::SceneObject& boss,
                                                              eng::Vec3* direction, std::function<void()> aimed,
                                                              std::function<void()> eachUpdate) {
    auto tween = GrowLine(line, from, to, seconds);
    eng::Ref<eng::SpriteRenderer> lineRef(&line);
    eng::Ref<eng::SceneObject> bossRef(&boss);
    // `direction` is read as well as written, so it needs a start value and must outlive the
    // tween.
    tween->WhenUpdated([lineRef, bossRef, direction, eachUpdate] {
        if (!lineRef || !bossRef) return;
        const eng::Vec3 at = bossRef->GetTransform().Position();
        const eng::Vec3 hero = HeroPos();
        *direction = AimXY(at, {hero.x, hero.y, 0}, *direction);
        if (eachUpdate) eachUpdate();
        // A line drawn pointing up at 0 degrees.
        const float a = std::fabs(std::atan2(direction->x, direction->y)) * 57.29578f;
        // A positive turn is counterclockwise: a hero level with the boss on its right gives a =
        // 90 and a turn of -90, which points the line right.
        lineRef->GetTransform().SetEulerZ(at.x > hero.x ? a : -a);
    });
    tween->WhenDone([lineRef, bossRef, from, aimed] {
        if (!bossRef) return;
        if (lineRef) {
            lineRef->SetDrawnSize(from);
            lineRef->Owner().SetParent(bossRef.Get(), true);
        }
        // Last, so the line is already back on the boss; it runs even when the line is gone, but
        // not without the boss.
        aimed();
    });
    return tween;
}
