// BossBase: the shell every boss shares. A boss is two linked things: its hit
// entity in the battle world (the authoritative HP, contact damage, hit body
// and the invincibility/shield/box flags) and this scene object, which plays
// the skeleton, moves by tweens, runs the attack timers and makes the bullets.
//
// The shell binds the object to the entity (BossTag), shows the small HP bar
// that follows the boss, shakes the boss on hits (one shake at a time),
// mirrors the entity's HP as the HUD reports it, switches the entity's
// invincibility, and runs the death sequence: "Die" on track 1, the death
// effect, and one second later "delayDispose" (by name, so an override runs)
// with the drops and the battle flow's boss-dead step.
//
// Boss classes override, in slot order: Init, BeHit, playAppearFx, GetCurHp,
// Attack, Dead, onAttackKey, onAttackFinish, onDeadFinish, delayDispose. Their
// own Init runs the shell's first. Calls by method name: "delayDispose".
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

#include <functional>
#include <memory>

struct BossComponent;

namespace eng {
class EntityManager;
class Material;
class SceneObject;
class Skeleton;
class Tween;
class TrackItem;
class Transform;
struct AnimEvent;
}  // namespace eng

class BossBase : public eng::Component {
public:
    BossBase();

    // --- properties ---------------------------------------------------------------
    int BossID() const { return bossID; }
    eng::Transform& Tra() const;
    int CurHp() const { return curHp; }
    int MaxHp() const { return maxHp; }
    bool IsDead() const { return isDead; }

    // --- overridables, in slot order ----------------------------------------------
    virtual void Init(int _bossID, int _hp, int _dmg, float _spd, eng::Entity _entity,
                      eng::EntityManager* _entityManager);
    // The hit shake; a hit during a running shake adds none.
    virtual void BeHit();

protected:
    virtual void playAppearFx(eng::Vec3 pos);

public:
    // The HP mirror: the entity's HP and maximum after a hit report.
    virtual void GetCurHp(int _curHp, int _maxHp);
    virtual void Attack();
    // The death sequence's first step.
    virtual void Dead();

protected:
    virtual void onAttackKey(eng::TrackItem* entry, const eng::AnimEvent& e);
    // Back to "Move" looping, unless dead.
    virtual void onAttackFinish(eng::TrackItem* entry);
    // "Die" completed: the death effect, and "delayDispose" a second later.
    virtual void onDeadFinish(eng::TrackItem* entry);
    // The drops, the battle flow's boss-dead step, and the object goes.
    virtual void delayDispose();

    // The end of a fight at `p`: the battle flow's boss-dead step and the
    // drops (in a rush only for the round's last boss, with no offsets);
    // a main level's reward effects too unless `bonus` is false.
    void dropAndReport(eng::Vec3 p, bool bonus = true);
    // Reads the entity's whole BossComponent, sets isInvincible, writes it back.
    void controlBossInviable(bool flag);
    // Reads the entity's whole BossComponent, lets `change` edit the copy and
    // writes it all back; nothing when the entity is gone.
    void EditBossComponent(const std::function<void(BossComponent&)>& change);

public:
    // --- fields, in declaration order ---------------------------------------------
    int bossID = 0;
    int hp = 0;
    int dmg = 0;
    float spd = 0;
    float attackDist = 8;
    int attackTimes = 0;
    std::shared_ptr<eng::Material> mat;
    std::shared_ptr<eng::Tween> tc;
    bool isDead = false;
    eng::Ref<eng::Skeleton> spin;
    eng::Entity entity;
    eng::EntityManager* entityManager = nullptr;
    int curHp = 0;
    int maxHp = 0;
    eng::Ref<eng::SceneObject> followBar;

    // The template the small bar is made from, under the HUD's "Canvas".
    static constexpr const char* kBarTemplate = "UI/bossBarBg";
    static constexpr const char* kDieFx = "Fx/FX_BossDie";

private:
    bool isShaking = false;
};
