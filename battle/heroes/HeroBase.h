// HeroBase: the behaviour on the hero's scene object and the base of every
// hero class. It owns the hero's stats and HP, the main weapon's damage, the
// move speed with its modifiers, the hit, heal and revive effects, the fort
// and walking-bomb abilities, experience, level and the skill's energy.
// Exactly one lives per battle; the rest of the battle reaches it through
// HeroManager.
//
// Every accepted hit locks damage for 0.2 s of scaled time. A hit on a hero
// already at 0 HP is ignored before the lock, so a dead hero never leaves the
// lock on for the rest of the battle.
//
// Delayed and repeating calls go by these method names (cancelled by name):
// "unlockDmg", "stopColorChange", "skill27SpdDown", "SpeedDownIce_Normal",
// "recordFortTime", "skill28Fx".
#pragma once

#include <algorithm>

#include "engine/ecs/Entity.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"

#include <string>
#include <string_view>

namespace eng {
class EntityManager;
class Image;
class Joystick;
class SceneObject;
class Skeleton;
}  // namespace eng

class HeroBase : public eng::Component {
public:
    // --- the twelve overridable operations, in slot order ---------------------------
    // 1. The hero's own set-up, inside InitHeroBase before resume values apply.
    virtual void initHeroMore() {}
    // 2. The per-frame step is OnFrame (below); overriding heroes call it first.
    // 3. After every move of the joystick driver.
    virtual void OnMove();
    // 4. When the deflection is zero or moving is switched off.
    virtual void OnIdle();
    // 5. At the start of every hit that passes the lock.
    virtual void beHit() {}
    // 6. Recomputes `spd` from `oriSpd` and the modifiers.
    virtual void refreshSpd();
    // 7. Raises `oriSpd` by the fraction temp; `spd` is left as it is.
    virtual void speedChangeInFight(float temp);
    // 8. Once per level-up, from the HUD.
    virtual void LvUp();
    // 9. When the energy reaches the skill cost.
    virtual void LaunchSkill() {}
    // 10. When the skill's time is over.
    virtual void SkillFinish() {}
    // 11. Each time the main-weapon charge is full and firing is on.
    virtual void WeaponAttack() {}
    // 12. The hero's weapon card gained a level.
    virtual void ChangeWeaponLv(int lv);

    // --- set-up ---------------------------------------------------------------------
    void InitHeroBase(int id, int hp, int dph, int skillCost, int weaponID, float spd, int expLv, float expPlus,
                      int moveStyle, float dpgRate, float _dpgMutiply);

    // --- read-only properties --------------------------------------------------------
    int ID() const { return id; }
    int SkillCost() const { return skillCost; }
    float Speed() const { return spd; }
    int NextLvExp() const { return nextLvExp; }
    int CurLv() const { return curLv; }
    int CurExp() const { return curExp; }
    int CurHp() const { return curHp; }
    int Dmg() const { return dph; }
    int HeroOneStarDmg() const { return dph; }
    int WeaponLv() const { return weaponLv; }
    // Armour in effect: -0.3 in the double-sword state, +0.3 in a level-2 fort.
    float rtArmor() const;
    // The main weapon's damage per hit (single precision, truncated steps).
    int WeaponFinalDmg() const;

    // --- read-write properties ---------------------------------------------------------
    int OccupationType() const { return occupationType; }
    void SetOccupationType(int v) { occupationType = v; }
    int MaxHp() const { return maxHp; }
    void SetMaxHp(int v) { maxHp = v; }
    int ReviveTimes() const { return reviveTimes; }
    void SetReviveTimes(int v) { reviveTimes = v; }

    // --- HP -----------------------------------------------------------------------------
    // One hit; true when it was taken.
    bool HpChange(int _dmg);
    void HpAdd(int _rec);   // heal by an amount, sound even at full HP
    void HpAdd(float per);  // heal by a fraction of the maximum, nothing at full HP
    void HpSet(float per);
    // A resumed battle's stored HP, once its cards are replayed.
    void SetResumedHp(int hp) { curHp = std::min(hp, maxHp); }
    float getHpPre() const;
    void ReviveHp();
    void Skill28RecHp();
    void PetrifactionFx(float val);
    void playAni(std::string_view aniName);

    // --- speed ----------------------------------------------------------------------------
    void RefreshSpd();  // the speed-food bonus
    void SpeedUpRSkill();
    void skill27SpdUp();
    void SpeedMoveUp(float multiplier, float addTime);
    void SpeedDownIce();
    void ReduceSpeed(float reduce);
    void RefreshSpeedAdd();

    // Temporary damage bonuses (routines: start them with StartRoutine).
    eng::Routine AddTempDmg(int addVal, float _keepTime);
    eng::Routine AddTempDmg(float addRange, float _keepTime);

    // --- experience, level and energy -------------------------------------------------
    void AddExp(int _add);
    void AddEnergy();
    int RecordEnergy() const;

    // Growth of the next level's threshold: 35 % below level 13, 12 % from it on.
    static int ExpGrowth(int curLv, int nextLvExp);
    // Distance summed over move reports that lays one walking bomb.
    static float WalkBombThreshold(int abilityWalkBomb);

    // --- fields (the battle reads and writes these directly) ------------------------------
    eng::MaterialRef material;
    int id = 0;
    int hp = 0;
    int dph = 0;
    int skillCost = 0;
    int weaponID = 0;
    float spd = 0;
    int occupationType = 0;
    float oriSpd = 0;
    float spdPlus_rSkill = 0;
    float spdPlus_walking = 0;
    float spdPlus_food = 0;
    float spdPlus_skill27 = 0;
    float spdPlus_reduce = 0;
    float SpdPlus_reduce_ice = 0;
    bool skill27Spd = false;
    int expLv = 0;
    float expPlus = 0;
    eng::Ref<eng::Joystick> finger;  // aiming heroes read its last non-zero deflection
    eng::Ref<eng::Image> hpImage;
    eng::Ref<eng::Skeleton> skeletonAni;
    int nextLvExp = 0;
    int deadTimes = 0;
    int curLv = 0;
    int curExp = 0;
    int curHp = 0;
    float dpgRate = 0;
    int tempHp = 0;
    int maxHp = 0;
    int energy = 0;
    bool energying = false;
    int CurMaxHp = 0;
    bool isDamaging = false;
    bool isSkilling = false;
    int specialMoveMode = 1;
    float dpgMutiply = 1;
    bool stateFort = false;
    bool stateDoubleSword = false;
    int weaponLv = 1;
    float oriMana = 0;
    float armor = 0;
    bool IsSaveDmg = false;
    int SaveDmg = 0;
    eng::Ref<eng::SceneObject> fxFire;
    eng::Vec3 walkBombPos{0, 0, 0};
    int reviveTimes = 0;
    float speepAdd = 1;
    int tempDmg = 0;
    eng::Ref<eng::SceneObject> weaponTrans;
    eng::Ref<eng::SceneObject> insPointTrans;
    bool WUDITEST = false;
    bool Invincible = false;
    std::string moveName = "Move";
    float walkDist = 0;
    eng::Ref<eng::SceneObject> FortFx;
    eng::TweenPtr colorTc;
    bool IsSKill2011Plus = false;
    float keepTime = 0;
    bool skil28Rec = false;
    int skil28lv = 0;
    float skil28RecTimes = 0;
    int lastExp = 0;

protected:
    void OnCreate() override;
    // 2. The per-frame step: HP bar and hit/heal effects, the low-HP damage
    // bonus, the timed speed multiplier, the debug keys.
    void OnFrame() override;

    // The default world's entity manager, taken fresh on every use: the world
    // is remade between battles.
    static eng::EntityManager& entityManager();
    // The name of what plays on track 0, empty when nothing does.
    std::string CurrentAnimation() const;
    void PlayLooped(std::string_view aniName);
    // The fort's start after standing still; the fort's end and the walking
    // bomb on a move (heroes with their own move and idle steps call them).
    void checkAbilityFort();
    void checkSkillWeapon();
    // The corridor map's clamp of the hero and the camera.
    void clampToCorridor();

private:
    void unlockDmg();
    void stopColorChange();
    void skill27SpdDown();
    void SpeedDownIce_Normal();
    void recordFortTime();
    void skill28Fx();
    void heroBeHitEffect();
    void turnColor();
    void insBianShenFx();
    void skillEnded();
    eng::Routine insBombEntity(eng::Vec3 pos);
    void setMaterialFloat(std::string_view name, float value);
    void debugKeys();
};
