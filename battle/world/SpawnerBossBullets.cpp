// The bosses' bullets, lasers and blades (part of Spawner). Every boss bullet
// is an instance of its boss's template with a BossBulletTag filled from one
// row below; BossBulletSystem moves it and hits the hero with it.
#include "battle/world/BladeTag.h"
#include "battle/world/BossBulletTag.h"
#include "battle/world/FollowSceneObjectTag.h"
#include "battle/world/LaserTag.h"
#include "battle/world/Lifetime.h"
#include "battle/world/RotComponent.h"
#include "battle/world/Spawner.h"
#include "battle/world/TemplateTag.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

#include <fmt/format.h>

// How a bullet kind is made.
struct Spawner::BossBulletRow {
    // A fresh rotation, one of `angle` degrees about z, or the template's own.
    enum class Turn { Default, ByAngle, None };
    // A pointer to member, so the rows can be constants that exist before any spawner does;
    // `MakeBossBullet` reads the template through `this` at each spawn. Templates may be shared:
    // bosses 4, 13 and the first bullet of 14 use one, bosses 6 and 8 another.
    eng::Entity Spawner::*source = nullptr;
    const char* name = "";
    bool sound = false;  // sound 97 first
    bool hasInit = false;
    float spd = 0;
    float range = 0;
    bool rebound = false;
    bool tracking = false;  // also spins (RotComponent)
    bool petrifying = false;
    bool touchDes = false;
    bool stopRot = false;
    // Default overwrites the template's rotation with a default one. `angle` is read for ByAngle
    // alone, so the other kinds pass 0.
    Turn turn = Turn::Default;
    float lifetime = 0;  // 0: none set here
};

namespace {

using Row = Spawner::BossBulletRow;
using Turn = Row::Turn;

// Designated initialisers must follow the order of the fields in BossBulletRow, and a field left
// out keeps its default there. A new field therefore changes no row until a row names it.
const Row kBoss1{.source = &Spawner::bossBullet1Entity, .name = "InsBoss1Bullet", .sound = true, .spd = 1,
                 .range = 0.2f, .rebound = true};
const Row kBoss2{.source = &Spawner::bossBullet2Entity, .name = "InsBoss2Bullet", .sound = true, .range = 0.2f};
const Row kBoss3{.source = &Spawner::bossBullet3Entity, .name = "InsBoss3Bullet", .sound = true, .range = 0.2f,
                 .rebound = true};
const Row kBoss4{.source = &Spawner::bossBullet4Entity, .name = "InsBoss4Bullet", .range = 0.5f};
// Homing bullets follow the hero and never leave the arena: they end as boss 15's do.
constexpr float kHomingLife = 5;

const Row kBoss5{.source = &Spawner::bossBullet5Entity, .name = "InsBoss5Bullet", .range = 0.5f, .tracking = true,
                 .lifetime = kHomingLife};
const Row kBoss6{.source = &Spawner::bossBullet6Entity, .name = "InsBoss6Bullet", .range = 0.5f};
const Row kBoss7{.source = &Spawner::bossBullet7Entity, .name = "InsBoss7Bullet", .sound = true, .hasInit = true,
                 .spd = 1, .range = 0.25f, .touchDes = true};
const Row kBoss7b{.source = &Spawner::bossBullet7Entity2, .name = "InsBoss7Bullet2", .sound = true, .spd = 1,
                  .range = 0.25f, .petrifying = true, .touchDes = true};
const Row kBoss8{.source = &Spawner::bossBullet6Entity, .name = "InsBoss8Bullet", .range = 0.5f};
const Row kBoss9{.source = &Spawner::bossBullet9Entity, .name = "InsBoss9Bullet", .sound = true, .hasInit = true,
                 .range = 0.2f, .stopRot = true, .turn = Turn::ByAngle};
// Borrows boss 4's template but is a brief hit: it stands for 0.2 s and gets a zero direction from
// InsBoss13Bullet.
const Row kBoss13{.source = &Spawner::bossBullet4Entity, .name = "InsBoss13Bullet", .range = 0.3f, .touchDes = true,
                  .lifetime = 0.2f};
const Row kBoss14a{.source = &Spawner::bossBullet4Entity, .name = "InsBoss14Bullet1", .sound = true, .range = 0.3f,
                   .lifetime = 0.1f};
const Row kBoss14{.source = &Spawner::bossBullet14Entity, .name = "InsBoss14Bullet", .sound = true, .spd = 1,
                  .range = 0.3f};
const Row kBoss15{.source = &Spawner::bossBullet15Entity, .name = "InsBoss15Bullet", .range = 0.5f, .tracking = true,
                  .lifetime = kHomingLife};
const Row kBoss16{.source = &Spawner::bossBullet16Entity, .name = "InsBoss16Bullet", .range = 0.5f,
                  .turn = Turn::None};
const Row kBoss17{.source = &Spawner::bossBullet17Entity, .name = "InsBoss17Bullet", .hasInit = true, .range = 0.2f,
                  .stopRot = true, .turn = Turn::ByAngle};

constexpr const char* kBoss7Trail = "Fx/FX_B007_S1_1_Trail";
// Counted from the trail's creation, whatever lifetime the bullet itself is given.
constexpr float kTrailLife = 5;

}  // namespace

// The one place where a row becomes a bullet. It returns the null entity when there is no manager,
// no template or no instance, so a caller that goes on to use the result must test it first.
eng::Entity Spawner::MakeBossBullet(const BossBulletRow& row, eng::Vec3 pos, eng::Vec3 dire, int offset, int dmg,
                                    float angle, float lifeTime) {
    // The sound comes before the template check, so it is played even when no bullet can be made.
    if (row.sound) {
        if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(97);
    }
    const eng::Entity source = this->*row.source;
    if (!entityManager || source.IsNull()) {
        GameDebug::LogError(fmt::format("{}: no bullet template", row.name));
        return eng::kNullEntity;
    }
    eng::EntityManager& m = *entityManager;
    const eng::Entity e = m.Instantiate(source);
    if (e.IsNull()) return e;
    m.Add(e, eng::Translation{pos});
    // The tag joins the row's fixed traits with what the caller gives for this one bullet: damage,
    // direction and offset.
    BossBulletTag tag;
    tag.hasInit = row.hasInit;
    tag.Damage = dmg;
    tag.spd = row.spd;
    tag.Range = row.range;
    tag.direction = dire;
    tag.offset = offset;
    tag.rebound = row.rebound;
    tag.isTrackingBullet = row.tracking;
    tag.isPetrifactionBullet = row.petrifying;
    tag.touchDes = row.touchDes;
    tag.stopRot = row.stopRot;
    m.Add(e, tag);
    switch (row.turn) {
        case Turn::Default:
            m.Add(e, eng::Rotation{});
            break;
        case Turn::ByAngle:
            // `angle` is in degrees and angleAxis wants radians. 90 gives a quarter turn
            // counter-clockwise about z.
            m.Add(e, eng::Rotation{glm::angleAxis(glm::radians(angle), eng::Vec3(0, 0, 1))});
            break;
        case Turn::None:  // the template's own rotation stands
            break;
    }
    if (row.tracking) m.Add(e, RotComponent{});
    if (row.lifetime > 0) m.Add(e, Lifetime{row.lifetime});
    // The rows that set a lifetime are used by callers that pass 0 here, so no bullet gets both. A
    // row used with a caller's lifetime should leave its own at 0.
    if (lifeTime != 0) m.Add(e, Lifetime{lifeTime});
    return e;
}

// `index` is counted from 1 and `offset` from 0: index 1 gives offset 0 and index 3 gives 2.
// Bosses 2, 3 and 14 count the same way.
void Spawner::InsBoss1Bullet(eng::Vec3 pos, eng::Vec3 dire, int index, int dmg) {
    MakeBossBullet(kBoss1, pos, dire, index - 1, dmg, 0, 0);
}
void Spawner::InsBoss2Bullet(eng::Vec3 pos, eng::Vec3 dire, int index, int dmg) {
    MakeBossBullet(kBoss2, pos, dire, index - 1, dmg, 0, 0);
}
void Spawner::InsBoss3Bullet(eng::Vec3 pos, eng::Vec3 dire, int index, int dmg) {
    MakeBossBullet(kBoss3, pos, dire, index - 1, dmg, 0, 0);
}
// Kinds without a direction pass the zero vector, which goes into the tag as it is.
void Spawner::InsBoss4Bullet(eng::Vec3 pos, int dmg) { MakeBossBullet(kBoss4, pos, {0, 0, 0}, 0, dmg, 0, 0); }
void Spawner::InsBoss5Bullet(eng::Vec3 pos, int dmg) { MakeBossBullet(kBoss5, pos, {0, 0, 0}, 0, dmg, 0, 0); }
void Spawner::InsBoss6Bullet(eng::Vec3 pos, int dmg) { MakeBossBullet(kBoss6, pos, {0, 0, 0}, 0, dmg, 0, 0); }
void Spawner::InsBoss7Bullet(eng::Vec3 pos, eng::Vec3 dire, int dmg, float lifeTime) {
    MakeBossBullet(kBoss7, pos, dire, 0, dmg, 0, lifeTime);
}

// `offset` goes into the tag unchanged here, unlike the kinds that take an index and subtract 1.
void Spawner::InsBoss7Bullet2(eng::Vec3 pos, int offset, int dmg, float lifeTime) {
    // The lifetime goes on after the trail is tied.
    const eng::Entity e = MakeBossBullet(kBoss7b, pos, {0, 0, 0}, offset, dmg, 0, 0);
    // This test also covers the manager: MakeBossBullet gives a real entity only when
    // `entityManager` is set, so it can be dereferenced below.
    if (e.IsNull()) return;
    eng::EntityManager& m = *entityManager;
    // Without a trail visual the bullet still flies; it just gets no TemplateTag.
    if (eng::SceneObject* trail = eng::Templates::Instantiate(kBoss7Trail)) {
        eng::SceneObject::Destroy(trail, kTrailLife);
        auto link = std::make_shared<TemplateTag>();
        link->template_ = trail;
        m.AddManaged(e, link);
    }
    if (lifeTime != 0) m.Add(e, Lifetime{lifeTime});
}

void Spawner::InsBoss8Bullet(eng::Vec3 pos, int dmg) { MakeBossBullet(kBoss8, pos, {0, 0, 0}, 0, dmg, 0, 0); }
void Spawner::InsBoss9Bullet(eng::Vec3 pos, eng::Vec3 dire, int dmg, float angle) {
    MakeBossBullet(kBoss9, pos, dire, 0, dmg, angle, 0);
}
void Spawner::InsBoss13Bullet(eng::Vec3 pos, int dmg) { MakeBossBullet(kBoss13, pos, {0, 0, 0}, 0, dmg, 0, 0); }
void Spawner::InsBoss14Bullet1(eng::Vec3 pos, int dmg) { MakeBossBullet(kBoss14a, pos, {0, 0, 0}, 0, dmg, 0, 0); }
void Spawner::InsBoss14Bullet(eng::Vec3 pos, eng::Vec3 dire, int index, int dmg) {
    MakeBossBullet(kBoss14, pos, dire, index - 1, dmg, 0, 0);
}
void Spawner::InsBoss15Bullet(eng::Vec3 pos, int dmg) { MakeBossBullet(kBoss15, pos, {0, 0, 0}, 0, dmg, 0, 0); }
void Spawner::InsBoss16Bullet(eng::Vec3 pos, int dmg) { MakeBossBullet(kBoss16, pos, {0, 0, 0}, 0, dmg, 0, 0); }
// `angle` is in degrees and turns the bullet's picture through its Rotation; `dire` goes into the
// tag separately, so the two have to agree by the caller's choice.
void Spawner::InsBoss17Bullet(eng::Vec3 pos, eng::Vec3 dire, int dmg, float angle) {
    MakeBossBullet(kBoss17, pos, dire, 0, dmg, angle, 0);
}

namespace {

// Common end of both InsBoss11Laser overloads, which differ only in the LaserTag they fill. The
// visual is linked through a TemplateTag, and a failed spawn returns the null entity and leaves
// `fx` untouched.
eng::Entity MakeLaser(eng::EntityManager* m, eng::Entity source, eng::Vec3 pos, eng::SceneObject* fx,
                      const LaserTag& laser) {
    if (!m || source.IsNull()) {
        GameDebug::LogError("InsBoss11Laser: no laser template");
        return eng::kNullEntity;
    }
    const eng::Entity e = m->Instantiate(source);
    if (e.IsNull()) return e;
    auto link = std::make_shared<TemplateTag>();
    link->template_ = fx;
    m->AddManaged(e, link);
    m->Add(e, eng::Translation{pos});
    m->Add(e, laser);
    return e;
}

}  // namespace

// The standing form of the laser: no speed, no direction and no end point, kept for 5 with a tall
// OffsetY of 5.
eng::Entity Spawner::InsBoss11Laser(eng::Vec3 pos, int dmg, eng::SceneObject* fx) {
    LaserTag laser;
    laser.Dmg = dmg;
    laser.Spd = 0;
    laser.KeepTime = 5;
    laser.DelayTime = 0.8f;
    laser.InsPos = pos;
    laser.EndPos = {0, 0, 0};
    laser.OffsetX = 0.4f;
    laser.OffsetY = 5;
    laser.Direction = {0, 0, 0};
    return MakeLaser(entityManager, bossBullet11Entity, pos, fx, laser);
}

// The moving form: the caller gives speed, direction and end point. It is kept for 3 instead of 5,
// and OffsetY shrinks to 0.4, the same as OffsetX.
eng::Entity Spawner::InsBoss11Laser(eng::Vec3 pos, int dmg, eng::SceneObject* fx, float speed, eng::Vec3 dir,
                                    eng::Vec3 end) {
    LaserTag laser;
    laser.Dmg = dmg;
    laser.Spd = speed;
    laser.KeepTime = 3;
    laser.DelayTime = 0.8f;
    laser.InsPos = pos;
    laser.EndPos = end;
    laser.OffsetX = 0.4f;
    laser.OffsetY = 0.4f;
    laser.Direction = dir;
    return MakeLaser(entityManager, bossBullet11Entity, pos, fx, laser);
}

// Makes a damage entity for a blade that is already in the scene as `bladeObj`. The entity holds a
// link to that object and has no picture set here.
eng::Entity Spawner::InsBoss10Blade(int dmg, eng::SceneObject* bladeObj) {
    if (!entityManager || bossBullet10Entity.IsNull()) {
        GameDebug::LogError("InsBoss10Blade: no blade template");
        return eng::kNullEntity;
    }
    eng::EntityManager& m = *entityManager;
    const eng::Entity e = m.Instantiate(bossBullet10Entity);
    if (e.IsNull()) return e;
    auto follow = std::make_shared<FollowSceneObjectTag>();
    follow->TargetSceneObject = bladeObj;
    m.AddManaged(e, follow);
    // Starts at the world origin, since no position is taken from `bladeObj` here; the follow link
    // above is what names the place it belongs to.
    m.Add(e, eng::Translation{{0, 0, 0}});
    m.Add(e, BladeTag{0.5f, dmg});
    return e;
}
