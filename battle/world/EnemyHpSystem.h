// EnemyHpSystem: once a frame, after the hits (EnemyCheckerSystem) and the
// weapon motion (WeaponStyleSystem), runs each living enemy's per-kind
// behaviour (types 6, 8, 9 and 11) and turns each dead one (HP 0, or removed
// by the battle with `DeadBySystem`) into its death sequence: the death
// animation that later drops the stone, the kill count, and the leftovers of
// its kind (poison, fire blast, ice burst, pickle, the hero's bomb, a coin,
// a treasure chest). A dead enemy that is still being knocked back waits
// until the knock-back ends. Elites leave through their scene object.
//
// It is the only code that lowers Spawner::CurMonsterNumber, and only for
// normal enemies: elites were never counted. Main thread; every creation and
// removal goes through the end-of-simulation command buffer.
#pragma once

#include "battle/world/SpriteSheetAnimation_Data.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/System.h"
#include "engine/scene/Math.h"

struct EnemyComponent;

class EnemyHpSystem : public eng::System {
public:
    using Writer = eng::CommandBuffer::Writer;

    EnemyHpSystem();

    static void insDeadAni(Writer w, int key, int bKey, int eKey, int len, int flip, eng::Entity expTemplate,
                           eng::Entity deadAniTemplate, eng::Vec3 pos, float scaleX, float scaleY, bool deadBySystem);
    // The puddle hurts with what its template's PoisonTag holds (the spawner writes it).
    static void insPoison(Writer w, int key, eng::Entity poisonTemplate, eng::Vec3 pos);
    static void insBombFire(Writer w, int key, eng::Entity fireTemplate, eng::Vec3 pos, int dmg);
    static void insBombEnemy(Writer w, int key, eng::Entity bombTemplate, eng::Vec3 pos);
    static void insCoin(Writer w, int key, eng::Entity coinTemplate, eng::Vec3 pos);
    static void insM27Bomb(Writer w, int key, eng::Entity childTemplate, eng::Vec3 pos, int dmg);
    static void insM27Fx(Writer w, int key, eng::Vec3 pos, eng::Entity enemy);
    static void insM29Fx(Writer w, int key, eng::Entity childTemplate, eng::Vec3 pos);
    static void insPickle(Writer w, int key, eng::Vec3 pos, int dmg);
    static void insM44Fx(Writer w, int key, eng::Vec3 pos, eng::Entity enemy);
    static void insM50Laser(Writer w, int key, eng::Entity laserTemplate, eng::Vec3 pos, int dmg);

    // The speed of a type-6 enemy at its HP band; `current` above 80 %.
    static float Type6Speed(int hp, int maxHp, int spd, float current);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // Alive, of a kind without a behaviour of its own: nothing to run unless it has a time limit.
    static bool Idle(const EnemyComponent& ec);
    void Alive(Writer w, int key, eng::Entity e, eng::Vec3 pos, EnemyComponent& ec, float dt);
    // True when the enemy went (its entity's removal is queued).
    bool Die(Writer w, int key, eng::Entity e, eng::Vec3 pos, EnemyComponent& ec);

    eng::Query query_;
};
