// HeroManager: owns the hero for one battle. It makes the hero's entity and
// scene object at battle start, keeps the hero-side state the systems, heroes,
// bosses and panels read (position, switches, crit, the owned cards, gear-skill
// flags and ability levels, the projectile templates), runs the main-weapon
// charge, and is the one door for every hit, heal, pick-up, revive and forced
// move of the hero. HP, damage and speed themselves live on `HeroBase`.
#pragma once

#include "battle/flow/LvupItem.h"
#include "battle/flow/WeaponBase.h"
#include "engine/ecs/Entity.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
class Image;
class EntityManager;
class Tween;
}  // namespace eng
class HeroBase;
class JoystickDriver;

class HeroManager : public eng::Component {
public:
    static eng::Ref<HeroManager> Instance;

    HeroManager();

    // --- fields, in the order the game declares them ---------------------------
    eng::Ref<eng::SceneObject> heroGO;
    eng::Ref<HeroBase> HeroBaseProxy;
    std::shared_ptr<WeaponBase> Weapon;
    eng::Ref<eng::Image> mpImage;
    eng::EntityManager* entityManager = nullptr;
    eng::Vec3 heroTranslation{0, 0, 0};

    // Editor-set scene-object templates (paths), in declaration order.
    std::string bullet1Template = "Entities/Hero1Bullet";
    std::string bullet1BTemplate = "Entities/Hero1BulletB";
    std::string bullet1RangeTemplate = "Entities/Hero1Range";
    std::string bullet2Template = "Entities/Hero2Bullet";
    std::string bulletEmptyTemplate = "Entities/EmptyBullet";
    std::string bullet5Template = "Entities/Hero5Pellet";
    std::string bullet5BottleTemplate = "Entities/Hero5Bottle";
    std::string bullet5FireTemplate = "Entities/Hero5Fire";
    std::string bullet5NewTemplate = "Entities/Hero5PelletNew";
    std::string bullet6Template1 = "Entities/Hero6Bullet1";
    std::string bullet6Template2 = "Entities/Hero6Bullet2";
    std::string fxTemplate = "Entities/HeroHitFx";
    std::string addHpfxTemplate = "Entities/HeroHealFx";
    eng::Ref<eng::SceneObject> mpBarGO;
    std::string addHpFxGOTemplate = "Fx/FX_addhp";
    std::string dmgFxGOTemplate = "Fx/FX_behit";
    std::string walkbombTemplate = "Entities/WalkBomb";
    std::string hero4RangeTemplate = "Entities/Hero4Range";
    std::string hero10RangeTemplate = "Entities/Hero10Range";
    std::string bullet7Template = "Entities/Hero7Bullet";
    std::string bullet12Template = "Entities/Hero12Sword";
    std::string bullet12SkillTemplate = "Entities/Hero12SkillSword";
    std::string bullet14Template = "Entities/Hero14Bullet";
    std::string bullet14RangeTemplate = "Entities/Hero14Range";

    // Entity templates converted from the above at creation.
    eng::Entity bullet1Entity, bullet1BEntity, bullet1RangeEntity, bullet2Entity, bullet5Entity,
        bullet5BulletBottle, bullet5BulletFire, bullet5BulletNew, bullet6Entity1, bullet6Entity2,
        bulletEmptyEntity, fxEntity, addHpfxEntity, walkbombEntity, hero4RangeEntity, hero10RangeEntity,
        bullet7Entity, bullet12Entity, bullet12SkillEntity, bullet14Entity, bullet14RangeEntity;

    float curMana = 0;
    float AddMana = 0;
    bool manaSwitch = true;
    bool CanFlipHero = true;
    float TotalMana = 0;  // seconds one main-weapon charge takes
    int weaponId = 0;
    bool MoveSwitch = true;
    bool FireSwitch = true;
    bool TankSwitch = false;
    bool InvincibleSwitch = false;
    bool PetrifactionBulletState = false;
    std::vector<std::shared_ptr<LvupItem>> HeroWeapons;
    std::vector<std::shared_ptr<LvupItem>> HeroBuffs;
    std::vector<std::shared_ptr<LvupItem>> HeroOccupationWeapons;
    std::string SkillWeaponId;
    int SkillTotalDmg = 0;
    eng::Entity heroEntity;
    bool stopRenderManaChange = false;
    eng::Ref<JoystickDriver> joystick;
    float Crit = 0;
    float CritDmg = 0;
    float SkillSustainTime = 10;
    std::shared_ptr<eng::Tween> te;  // hero 11's charge ticker
    bool isFull = false;
    float hero11time = 0;
    bool canPickUp = false;
    std::string haloTemplate = "Entities/Halo";

    int AbilityZone = 0, AbilityHalo = 0, AbilityRecoverFood = 0, AbilitySpeedFood = 0, AbilityDoubleSworld = 0,
        AbilityTail = 0, AbilityFort = 0, AbilityShield = 0, AbilityRecover = 0, AbilityFullHp = 0,
        AbilityBomb = 0, AbilityCrit = 0, AbilityMoreDmgFullHp = 0, AbilityFullHpKill = 0,
        AbilityBeHitRecHp = 0, AbilityWalkBomb = 0;
    int MainWeaponAttackTimes = 0;

    bool isSkill8 = false;
    bool isSkill34 = false, isSkill35 = false, isSkill36 = false, isSkill37 = false, isSkill38 = false,
         isSkill39 = false, isSkill40 = false, isSkill41 = false, isSkill42 = false, isSkill43 = false,
         isSkill44 = false, isSkill45 = false, isSkill46 = false, isSkill47 = false, isSkill48 = false,
         isSkill49 = false, isSkill50 = false, isSkill51 = false, isSkill52 = false, isSkill53 = false,
         isSkill54 = false, isSkill55 = false, isSkill56 = false, isSkill57 = false, isSkill58 = false,
         isSkill59 = false;
    bool isSkill61 = false, isSkill62 = false, isSkill63 = false, isSkill64 = false, isSkill65 = false,
         isSkill66 = false;
    bool isSkill72 = false, isSkill73 = false, isSkill74 = false, isSkill75 = false, isSkill76 = false,
         isSkill77 = false, isSkill78 = false, isSkill79 = false, isSkill80 = false;
    bool isSkill2001 = false, isSkill2002 = false, isSkill2003 = false, isSkill2004 = false, isSkill2005 = false,
         isSkill2006 = false, isSkill2007 = false, isSkill2008 = false, isSkill2009 = false, isSkill2010 = false,
         isSkill2011 = false, isSkill2012 = false, isSkill2013 = false, isSkill2014 = false, isSkill2015 = false,
         isSkill2016 = false, isSkill2017 = false, isSkill2018 = false, isSkill2019 = false, isSkill2020 = false,
         isSkill2021 = false;

    // --- hero state (read-only properties) -------------------------------------
    // The hero's x and y with z fixed at -1; zero without a hero scene object.
    eng::Vec3 POS() const;
    // +1 while the hero faces right (local x scale above 0), else -1.
    int Dect() const;
    int CurHeroID() const;
    int Damage() const;

    // --- the hero ----------------------------------------------------------------
    void InsHero(int heroId);
    void DestroyHero();
    void BeHit(int dmg, bool isPetrifactionBullet = false);
    void AddHp(int val);
    void addHpPer3Secs();
    void HpRegen();
    void MeatAdd(eng::SceneObject* go);
    void PickupMagnet(eng::SceneObject* go, std::function<void()> onFinish);
    // The joystick driver's move and boss 7's pull: the entity moves, the
    // scene object follows through the hero system.
    void ChangePos(eng::Vec3 newPos);
    // The hero system's per-frame step while MoveSwitch is on.
    void SyncPos(eng::Vec3 val);
    // A teleport: object and entity both.
    void SyncPos2(eng::Vec3 val);
    void ReviveHero();
    void insFullScreenBomb();
    void turnNormal();
    void InsFullScreenDmg(int dmg);
    void InIceRange(eng::Vec3 icePos);
    void exitPetrifactionBullet();
    void InsFx();
    void InsAddHpFx();

    // --- the main-weapon charge --------------------------------------------------
    void insHeroWeapon(int heroID);
    void mpUp();
    void SwitchMpUp();
    void mpCanAddUp();
    void manaFull();
    void manaCanAddFull();
    void StopRenderManaUI();
    // Cuts TotalMana by (0.1 + 0.0003 x the artifact level of museum id 209)
    // per attack-speed level; repeated cuts compound.
    void TotalManaChange();
    void ChangeMainWeaponLv(int lv);
    // Shortest charge: the fastest stream any hero fires. A smaller or negative
    // total would loop the charge inside one frame.
    static constexpr float kShortestCharge = 0.02f;
    // The charge time after gear-skill cuts of p percent each, one after the other.
    static float CutChargeTime(float cd, std::initializer_list<int> cutPercents);
    // A hit's damage after the gear skill that cuts every hit and the damage
    // cuts of hero 11's skill (with gear skill 55) and hero 10's guard.
    int CutIncomingDamage(int dmg) const;

    // --- gear skills ---------------------------------------------------------------
    void initWeaponSkill();
    void analysisSkill(int skillID);
    void skill14();
    void skill17();
    void skill24();
    void useSkill8();

    // --- the resume snapshot -----------------------------------------------------------
    // "{id}-{lv}-{total}:" for every weapon card, then every passive card.
    std::string GetOwnerWeaponData() const;

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    void ConvertTemplates();
    void SetFill(float fill);
    float ChargeTime();
    eng::Entity NewScreenBlast(int dmg, float range);
    void FlyToHero(eng::SceneObject* go, bool withSound, std::function<void()> arrived);
    void HealFromMeat();
    eng::Routine delayCheckIce(eng::Vec3 icePos);
    bool* SkillFlag(int id);
    int* AbilityLevel(int id, int& level);
    bool slowAfterInit_ = false;     // gear skill 24 came before the hero had a base speed
    float loggedShortCharge_ = -1;   // the last too-short charge time written to the log
};
