/*
 * Runs a hero whose fire comes from the child drones gathered in OnCreate. The frame step sets the
 * idle or move state from the distance covered, has active drones follow, then compares weaponLv
 * with curWeaponLv and sends out the drones of a new level. ownPlanes records the drones won by
 * level, while the skill launches drones without recording them; that difference tells SkillFinish
 * which to keep. Entries of planes can be missing or null, so they are tested before use.
 */
#include "battle/heroes/Hero3.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroShot.h"
#include "battle/heroes/PlaneBase.h"
#include "core/services/GameDebug.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

void Hero3::OnCreate() {
    HeroBase::OnCreate();
    for (int i = 1; i <= 12; ++i) {
        eng::SceneObject* drone = Owner().ChildByName("plane" + std::to_string(i));
        if (!drone) continue;
        planes[i] = drone->GetComp<PlaneBase>();
        allMats.emplace_back(drone->GetComp<eng::SpriteRenderer>());
    }
    mat2 = std::make_shared<eng::Material>("Mats/Plane2");
    sprite2 = eng::Sprite::Picture("Plane2", {40, 40});
    lastPos = GetTransform().Position();
    if (HeroManager* manager = HeroShot::Manager()) manager->StopRenderManaUI();
}

void Hero3::OnFirstFrame() {
    GameDebug::LogShowy(fmt::format("weaponLv  {}", weaponLv), LogKind::Fight);
    if (weaponLv == 6) changeMat();
}

void Hero3::changeMat() {
    for (const auto& r : allMats)
        if (eng::SpriteRenderer* renderer = r.Get()) {
            renderer->SetMaterial(mat2);
            renderer->SetSprite(sprite2);
        }
}

void Hero3::OnFrame() {
    HeroBase::OnFrame();
    if (!energying) {
        const eng::Vec3 p = GetTransform().Position();
        const eng::Vec3 d = p - lastPos;
        // The length is squared, so 1e-10 stands for a move of 0.00001 units since the last
        // comparison; smaller jitter counts as idle.
        if (glm::dot(d, d) >= 1e-10f) {
            state = HeroState::MOVE;
            for (const auto& [n, plane] : planes)
                if (PlaneBase* drone = plane.Get(); drone && drone->Owner().ActiveInHierarchy()) drone->FollowTarget();
        } else {
            state = HeroState::IDLE;
        }
        // Not updated while energying, so movement during that time shows up as one step in the
        // first frame after it.
        lastPos = p;
    }
    ChangeWeaponLv();
}

void Hero3::ChangeWeaponLv() {
    if (weaponLv == curWeaponLv) return;
    curWeaponLv = weaponLv;
    addPlanes();
}

bool Hero3::Owns(int plane) const { return std::find(ownPlanes.begin(), ownPlanes.end(), plane) != ownPlanes.end(); }

// With ifMissing set, a drone already owned is left alone, which keeps it from being launched and
// listed twice. A number without a live drone is not listed either.
void Hero3::launch(int plane, bool ifMissing) {
    if (ifMissing && Owns(plane)) return;
    auto it = planes.find(plane);
    if (it == planes.end() || !it->second) return;
    it->second->LaunchPlane(plane, weaponLv, &entityManager());
    ownPlanes.push_back(plane);
}

// Levels 3 to 6 also fill in the drones of earlier levels, so a jump loses none: from 1 straight
// to 4 launches 9, then 5 and 7.
void Hero3::addPlanes() {
    switch (weaponLv) {
    case 2: launch(5, false); break;
    case 3:
        launch(7, false);
        launch(5, true);
        break;
    case 4:
        launch(9, false);
        for (int p : {5, 7}) launch(p, true);
        break;
    case 5:
        launch(3, false);
        for (int p : {5, 7, 9}) launch(p, true);
        break;
    case 6:
        for (const auto& [n, plane] : planes)
            if (PlaneBase* drone = plane.Get(); drone && drone->Owner().ActiveInHierarchy()) drone->ChangeAttackDist();
        for (int p : {5, 7, 9, 3}) launch(p, true);
        changeMat();
        break;
    default: break;
    }
    for (const auto& [n, plane] : planes)
        if (PlaneBase* drone = plane.Get()) drone->ChangeLv(weaponLv);
}

void Hero3::LaunchSkill() {
    HeroManager* manager = HeroShot::Manager();
    if (manager) HeroShot::LoopSound(69, manager->SkillSustainTime);
    isUseSkill = true;
    int i = 0;
    for (const auto& [n, plane] : planes) {
        PlaneBase* drone = plane.Get();
        if (!drone) continue;
        // Twelve steps of 0.52 make 6.24, close to 2 pi, so twelve drones spread almost evenly. i
        // counts live drones, not their numbers: the fourth gets 1.56.
        drone->RotOffset = static_cast<float>(i) * 0.52f;
        drone->LaunchPlane(n, weaponLv, &entityManager());
        drone->ARoundFire(curWeaponLv == 6, i);
        ++i;
    }
}

void Hero3::SkillFinish() {
    isUseSkill = false;
    for (const auto& [n, plane] : planes) {
        PlaneBase* drone = plane.Get();
        if (!drone) continue;
        if (Owns(n))
            drone->StopAroundFire();
        else
            drone->DisablePlane();
    }
}
