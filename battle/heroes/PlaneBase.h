// PlaneBase: one of hero 3's twelve drones. Once started it leaves the hero
// (it moves in world space), hovers beside it, follows it when it moves
// (a 0.3 s flash-eased tween on unscaled time whose end is re-aimed as the
// hero goes on) and fires on its own timer ("fire", every weapon row 17's CD)
// at the nearest live enemy within 3.5 units, keeping that target while it
// stays in reach. A shot flies to a marker at 12 units a second and leaves a
// one-frame hit there. On the skill ring ("round") it circles the hero.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

#include <array>
#include <memory>
#include <string>

namespace eng {
class EntityManager;
class SceneObject;
template <class T>
class TweenOf;
}  // namespace eng
namespace Template {
class static_weapon_attribute;
}
class Hero3;

class PlaneBase : public eng::Component {
public:
    eng::SceneObject* target = nullptr;  // the hero (the drone's parent in the template)
    eng::Vec3 offset{0, 0, 0};
    eng::TweenPtr floatingTC;
    std::shared_ptr<eng::TweenOf<eng::Vec3>> targetTC;
    bool isMoving = false;
    eng::Entity targetEntity;
    eng::Vec3 targetPos{0, 0, 0};
    std::array<eng::Vec3, 4> groupPoints{};
    int curFireIndex = 0;
    float RotOffset = 0.1f;
    bool init = false;
    bool isRoundAttack = false;
    int id = 0;
    std::string fxName = "FX_feixing_hong";
    int dmg = 85;
    int count = 4;
    const Template::static_weapon_attribute* tab = nullptr;
    int lv = 1;
    eng::TweenPtr floatTc;
    float fireRate = 0.5f;
    eng::EntityManager* entityManager = nullptr;
    float checkArea = 3.5f;
    eng::Vec2 TargetEntityPos{999, 999};
    eng::Ref<Hero3> hero3;
    eng::Ref<eng::SceneObject> fxFrie;

    void LaunchPlane(int id, int lv, eng::EntityManager* em);
    void ChangeLv(int lv);
    void FollowTarget();
    void ChangeAttackDist();
    void ARoundFire(bool isMaxLv, int index);
    void StopAroundFire();
    void DisablePlane();
    void FindNearestTarget();

    void fire();
    void round();

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void start(float firstFire, bool follow);
    void floating();
    void moveToTarget();
    void killTweens();
    void insPoint();
    eng::Routine burst(eng::Vec3 at, int weaponLv, int damage);
    eng::Vec3 home() const;
};
