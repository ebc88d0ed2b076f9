/*
 * Runs one homing bite as a chain of delayed steps. Init stores the payload and starts the grow
 * tween, whose end schedules beginLogic. That looks for a target and sets chasing_, after which
 * OnFrame steers until the gap closes and Bite spawns a brief damage entity. A target x of 999 is
 * how FindTarget tells beginLogic there is nothing to chase, and gone_ blocks any restart once the
 * final shrink has begun.
 */
#include "battle/heroes/Tooth.h"

#include "battle/heroes/EnemySearch.h"
#include "battle/world/Lifetime.h"
#include "battle/world/WeaponComponent.h"
#include "core/services/SoundManager.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>

namespace {

constexpr float kChaseSpeed = 5;
constexpr float kBiteDistance = 0.1f;
constexpr float kLife = 4;

void PlaySound(int index) {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(index);
}

}  // namespace

void Tooth::OnCreate() {
    // These names must match the strings given to CallLater.
    RegisterMethod("beginLogic", [this] { beginLogic(); });
    RegisterMethod("disappear", [this] { disappear(); });
}

void Tooth::Init(eng::EntityManager& em, int index, eng::Entity dmgTemplate, int level, int damage, bool isMax) {
    entityManager = &em;
    dmgEntity = dmgTemplate;
    lv = level;
    dmg = damage;
    isMaxLv = isMax;
    // The clamp keeps the index inside the five entries of initScaleZ, whose signs go to the x
    // scale: slots 2 and 4 start mirrored.
    const std::size_t slot = static_cast<std::size_t>(std::clamp(index, 0, 4));
    initScale = {initScaleZ[slot], 1, 1};
    eng::Transform& t = GetTransform();
    t.SetLocalScale({0, 0, 0});
    auto grow = eng::TransformTweens::Scale(t, initScale, 0.5f);
    grow->LiveWith(*this);
    const float wait = static_cast<float>(slot);
    grow->WhenDone([this, wait] {
        if (wait > 0) {
            shakeTween = eng::TransformTweens::ShakePosition(GetTransform(), wait, {0.2f, 0.2f, 0}, 20, 90, true);
            shakeTween->LiveWith(*this);
        }
        // Slot 3 shakes on a 3 s tween, but beginLogic comes after 1.5 s and stops it halfway.
        // With the 0.5 s growth, its chase starts about 2 s into the 4 s life.
        CallLater("beginLogic", wait * 0.5f);
    });
    eng::SceneObject::Destroy(&Owner(), kLife);
}

void Tooth::FindTarget() {
    if (!entityManager) return;
    // Only a tooth that has no target yet searches; later calls just refresh the position of the
    // one it holds.
    if (targetEntity.IsNull()) {
        const eng::Vec3 p = GetTransform().Position();
        const EnemySearch::Found f = EnemySearch::Nearest(*entityManager, {p.x, p.y}, EnemySearch::kNone, true);
        if (f.Ok()) {
            targetEntity = f.entity;
            TargetEntityPos = f.pos;
        }
        return;
    }
    if (entityManager->Exists(targetEntity)) {
        const eng::Vec3 t = entityManager->Get<eng::Translation>(targetEntity).value;
        TargetEntityPos = {t.x, t.y};
        return;
    }
    // A dead target is not replaced.
    targetEntity = eng::Entity{};
    TargetEntityPos = {999, 999};
}

void Tooth::beginLogic() {
    if (gone_) return;
    FindTarget();
    if (static_cast<int>(TargetEntityPos.x) == 999) {
        chasing_ = false;
        disappear();
        return;
    }
    if (shakeTween) shakeTween->Stop();
    const eng::Vec3 p = GetTransform().Position();
    // Looking at the target with the world's up keeps the tooth's x axis
    // level on screen: seen from the camera the slot's tilt is gone and the
    // tooth faces left or right by its x scale alone.
    GetTransform().SetEulerZ(0);
    GetTransform().SetLocalScale({TargetEntityPos.x > p.x ? 1.0f : -1.0f, 1, 1});
    chasing_ = true;
}

void Tooth::OnFrame() {
    if (!chasing_ || gone_) return;
    // When the target has gone, beginLogic runs again: FindTarget resets the position to 999 and
    // the tooth shrinks away.
    if (!entityManager || !entityManager->Exists(targetEntity)) {
        beginLogic();
        return;
    }
    const eng::Vec3 target = entityManager->Get<eng::Translation>(targetEntity).value;
    eng::Transform& t = GetTransform();
    const eng::Vec3 p = t.Position();
    const eng::Vec2 d{target.x - p.x, target.y - p.y};
    const float dist = std::hypot(d.x, d.y);
    if (dist < kBiteDistance) {
        // Cleared before biting so that the next frame cannot bite again.
        chasing_ = false;
        Bite();
        return;
    }
    // Capping the step at dist prevents overshooting. At 60 frames per second a step is about
    // 0.083, so a gap of 0.15 shrinks to 0.067 and the next frame bites. Here dist is at least
    // 0.1, so the division below never meets zero.
    const float step = std::min(dist, kChaseSpeed * eng::Time::Delta());
    t.SetPosition({p.x + d.x / dist * step, p.y + d.y / dist * step, -4});
}

void Tooth::Bite() {
    if (!entityManager) return;
    eng::Transform& t = GetTransform();
    // At max level the tooth lands exactly on the target, so it must still exist; otherwise the
    // bite hits where the tooth stands.
    if (isMaxLv) {
        if (!entityManager->Exists(targetEntity)) {
            disappear();
            return;
        }
        t.SetPosition(entityManager->Get<eng::Translation>(targetEntity).value);
    }
    const eng::Vec3 p = t.Position();
    PlaySound(isMaxLv ? 37 : 41);
    if (!dmgEntity.IsNull()) {
        const eng::Entity e = entityManager->Instantiate(dmgEntity);
        entityManager->Add(e, eng::Translation{{p.x, p.y, -4}});
        WeaponComponent w;
        w.weaponId = 9;
        w.weaponKind = 999;
        w.weaponLv = lv;
        w.dmg = dmg;
        w.range = isMaxLv ? 0.7f : 0.3f;
        w.self = e;
        w.bloodAttack = isMaxLv;
        if (!entityManager->Set(e, w)) entityManager->Add(e, w);
        entityManager->Add(e, Lifetime{0.02f});
    }
    eng::Templates::Instantiate(isMaxLv ? "Fx/FX_W009_b_hit" : "Fx/FX_W009_hit", eng::InstantiateAt{{p.x, p.y, -3.8f}, 0});
    if (isMaxLv)
        disappear();
    else
        CallLater("disappear", 0.2f);
}

void Tooth::disappear() {
    // Both the delayed call and a lost target can lead here, so only the first call starts the
    // shrink.
    if (gone_) return;
    gone_ = true;
    chasing_ = false;
    auto shrink = eng::TransformTweens::Scale(GetTransform(), eng::Vec3{0, 0, 0}, 0.5f);
    shrink->LiveWith(*this);
    shrink->WhenDone([this] { eng::SceneObject::Destroy(&Owner()); });
}
