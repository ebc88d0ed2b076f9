/*
 * Shared steps around a weapon's hit, without any state of their own. Entity removals are recorded
 * through the writer, while scene objects are destroyed and the rebound mark is set directly.
 */
#include "battle/world/WeaponHitSteps.h"

#include "battle/heroes/Hero1.h"
#include "battle/heroes/Hero14.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/FollowEntityTag.h"
#include "battle/world/Spawner.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

float WeaponHitSteps::FanAngle(eng::Vec2 a, eng::Vec2 b) {
    const float den = glm::length(a) * glm::length(b);
    // Rounding can push the quotient just past 1, where acos would give NaN, hence the clamp. The
    // factor turns radians into degrees: (1, 0) and (0, 2) give 90.
    return den < 1e-15f ? 0.0f : std::acos(std::clamp(glm::dot(a, b) / den, -1.0f, 1.0f)) * 57.29578f;
}

void WeaponHitSteps::Package(eng::EntityManager& m, eng::CommandBuffer::Writer writer, int, eng::Entity weapon,
                             const WeaponComponent& w, eng::Vec3 wpos) {
    const auto follow = m.GetManaged<FollowEntityTag>(weapon);
    if (!follow || !follow->TargetSceneObject) return;
    eng::SceneObject::Destroy(follow->TargetSceneObject.Get());
    if (Spawner* s = Spawner::Instance.Get()) s->InsPackageContent(writer, w.packageID, wpos, w.weaponLv);
}

void WeaponHitSteps::AfterHit(eng::EntityManager& m, eng::CommandBuffer::Writer writer, int key, eng::Entity weapon,
                              const WeaponComponent& w, eng::Vec3 wpos, HeroBase* hero) {
    if (w.carrier) {
        if (w.weaponId == 114) {
            // For another hero, or a null one, the cast gives null: no bomb is placed, but the
            // weapon is still removed.
            if (auto* h14 = dynamic_cast<Hero14*>(hero)) h14->InsBomb(wpos);
            writer.Destroy(key, weapon);
        } else if (w.weaponId == 101) {
            if (auto* h1 = dynamic_cast<Hero1*>(hero)) h1->RangePosList.push_back(W1Class{wpos, w.tempValue});
            if (w.desSelfWhenTouch) writer.Destroy(key, weapon);
        }
    }
    if (w.IsAtkRebound) {
        // The parameter w is const, so the mark goes to the stored component, where
        // WeaponStyleSystem reads it for kind 335.
        if (WeaponComponent* live = m.Find<WeaponComponent>(weapon)) live->IsHit = true;
    }
    if (w.IsFxToEntityDes) {
        const auto link = m.GetManaged<EntitySceneObjectComponent>(weapon);
        if (link && link->sceneObject) eng::SceneObject::Destroy(link->sceneObject.Get());
    }
}
