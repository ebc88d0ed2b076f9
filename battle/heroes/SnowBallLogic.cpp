/*
 * Moves an object along a fixed direction and turns it into area damage after a delay.
 * InitSnowball starts the timer that ends in beginDmg.
 */
#include "battle/heroes/SnowBallLogic.h"

#include "battle/world/Spawner.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

void SnowBallLogic::OnCreate() { RegisterMethod("beginDmg", [this] { beginDmg(); }); }

void SnowBallLogic::InitSnowball(eng::Vec3 dir, int level, int damage) {
    direction = dir;
    lv = level;
    dmg = damage;
    CallLater("beginDmg", 3);
}

void SnowBallLogic::OnFrame() {
    eng::Transform& t = GetTransform();
    // Speed is 2 times the length of direction, so only a unit vector gives 2 units per second.
    eng::Vec3 p = t.Position() + direction * (eng::Time::Delta() * 2);
    p.z = valueZ;
    t.SetPosition(p);
}

void SnowBallLogic::beginDmg() {
    const eng::Vec3 p = GetTransform().Position();
    if (Spawner* spawner = Spawner::Instance.Get()) spawner->insW011RangeDmg(lv, p.x, p.y, p.z, dmg);
    eng::SceneObject::Destroy(&Owner());
}
