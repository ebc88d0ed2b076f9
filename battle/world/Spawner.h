// Spawner: the battle world's entity factory. On creation it converts, once,
// the scene-object templates of the battle (hero, enemies, elites, bosses,
// bullets, stones, pick-ups, effects, card weapons) into template entities of
// the default world; every crowd entity of a battle is an instance of one of
// them. When the scene starts it writes the stones' pick-up values, replays
// the cards of a resumed battle (or scatters the opening stones), then starts
// the card-weapon timers and the far-enemy check. It also hands the sprite
// renderer the quad mesh and the sheet materials, and takes them back when
// the battle scene goes.
#pragma once

#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/Entity.h"

#include "engine/render/InstancedMaterial.h"
#include "engine/render/InstancedMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class EntityManager;
class Joystick;
class Skeleton;
class Conversion;
class SceneObject;
}  // namespace eng

class Spawner : public eng::Component {
public:
    static eng::Ref<Spawner> Instance;

    Spawner();

    // Adds every battle system and the physics step to the default world's
    // factories. Runs once, before the default world is first made, so every
    // re-made world has them too.
    static void RegisterBattleSystems();

    int CurMonsterNumber = 0;
    eng::InstancedMesh mesh = eng::InstancedMesh::Quad();
    std::vector<std::shared_ptr<const eng::InstancedMaterial>> spriteMaterials;
    eng::EntityManager* entityManager = nullptr;

    // --- editor-set scene-object templates (paths) --------------------------------
    std::string heroTemplate = "Entities/Hero";
    std::string enemyTemplate = "Entities/Enemy";
    std::string eliteTemplate = "Entities/Elite";
    std::string bossTemplate = "Entities/Boss";
    std::string fenceTemplate = "Entities/Fence";
    // Boss bullets 1, 2, 3, 4, 5, 6, 7, 7 (second kind), 9, 10, 11, 14, 15, 16, 17.
    std::array<std::string, 15> bossBulletTemplates;
    std::vector<std::string> trapTemplates;
    std::vector<std::string> bulletTemplates;
    std::array<std::string, 4> expTemplates;
    std::array<std::string, 4> itemTemplates;
    std::string treasureTemplate = "Fx/FX_baoxiang";
    std::string textTemplate = "Entities/Text";
    std::string critTemplate = "Entities/Crit";
    std::string deadAniTemplate = "Entities/DeadAni";
    std::string poisonTemplate = "Entities/Poison";
    std::string bombTemplate = "Entities/Bomb";
    std::string bloodTemplate = "Entities/Blood";
    std::string stoneTemplate = "Entities/Stone";
    std::string coinTemplate = "Entities/Coin";
    std::string coinFxTemplate = "Entities/CoinFx";
    std::string emptyTemplate = "Entities/Empty";
    std::string expFxTemplate = "Entities/ExpFx";
    std::string pickleTemplate = "Entities/Pickle";
    // Card weapons, in the order of `cardWeaponEntities` below.
    std::array<std::string, 14> cardWeaponTemplates;

    // --- converted template entities -----------------------------------------------
    eng::Entity heroEntity, enemyEntity, eliteEntity, bossEntity, fenceEntity;
    eng::Entity bossBullet1Entity, bossBullet2Entity, bossBullet3Entity, bossBullet4Entity, bossBullet5Entity,
        bossBullet6Entity, bossBullet7Entity, bossBullet7Entity2, bossBullet9Entity, bossBullet10Entity,
        bossBullet11Entity, bossBullet14Entity, bossBullet15Entity, bossBullet16Entity, bossBullet17Entity;
    eng::Entity textEntity, critEntity, poisonEntity, bombEntity, bloodEntity;
    eng::Entity shieldEntity, burningEntity, bombFireEntity, emptyEntity;
    eng::Entity stoneEntity, coinEntity, expFxEntity, deadAniEntity, pickleEntity;
    eng::Entity coinFxEnitty;
    eng::Entity w001Entity, w002Entity, w003Entity, w004Entity, w006Entity, w007Entity, w0077Entity,
        w007FireRoadEntity, w008Entity, w008EntitySlow, w009Entity, w0015Entity, w0015InnerEntity, w0016Entity;
    std::vector<eng::Entity> trapEntitys;
    std::vector<eng::Entity> bulletEntity;
    std::array<eng::Entity, 4> expEntitys{};
    std::array<eng::Entity, 4> itemEntitys{};
    std::vector<eng::Entity> allInitialEntities;

    std::array<int, 4> expGroup{8, 15, 20, 40};
    std::array<int, 4> expNums{};
    // The on-screen joystick; heroes aim by its last deflection.
    static constexpr const char* kJoystickPath = "Canvas/MainPanel/joystickScriptTrans";
    eng::Ref<eng::Joystick> finger;

    // --- card-weapon constants -------------------------------------------------------
    bool w007Switch = true;
    std::array<float, 8> w1Pos{45, 10, 44, 13, 6.4f, 12.5f, 6.3f, 6.23f};
    std::array<eng::Vec3, 5> w9Pos{eng::Vec3{0, 1, 0}, eng::Vec3{-0.5f, 0.5f, 0}, eng::Vec3{0.5f, 0.5f, 0},
                                   eng::Vec3{-1, 0, 0}, eng::Vec3{1, 0, 0}};
    std::array<eng::Vec3, 5> init9Pos{eng::Vec3{0, 1.25f, -4}, eng::Vec3{0.45f, 1, -4}, eng::Vec3{-0.45f, 1, -4},
                                      eng::Vec3{0.75f, 0.5f, -4}, eng::Vec3{-0.75f, 0.5f, -4}};
    std::array<float, 5> init9RotZ{90, 45, -45, 0, 0};
    std::array<float, 5> init9ScaleZ{-1, -1, 1, -1, 1};
    std::array<eng::Vec3, 4> w017Offests{eng::Vec3{2, 3.5f, 0}, eng::Vec3{-2, 3.5f, 0}, eng::Vec3{-2, -3.5f, 0},
                                         eng::Vec3{2, -3.5f, 0}};
    std::array<eng::Vec3, 4> w017Center{eng::Vec3{0, 5.5f, 0}, eng::Vec3{-4, 0, 0}, eng::Vec3{0, -5.5f, 0},
                                        eng::Vec3{4, 0, 0}};
    std::array<eng::Ref<eng::SceneObject>, 5> leiseFx{};
    std::array<float, 5> fAngleW6{};

    // --- card weapons: live state ----------------------------------------------------
    std::vector<eng::Entity> w001List;                  // the live W001 balls
    std::vector<eng::Ref<eng::SceneObject>> w001GOList;  // their visuals, same order
    eng::Ref<eng::SceneObject> rangeFxGO;               // W002's ring, a child of the hero
    int lvW6 = 0;                                       // W006 level of the latest firing
    int w6Times = 0;                                    // its beams
    std::map<const eng::SceneObject*, int> rotationDir;  // each beam's turn draw, 0 to 100
    bool isKeepPos = false;                             // the beams' keep-and-turn call runs
    int indexW0017 = 0;                                 // W017 leg counter of the latest sweep (each sweep keeps its own)
    eng::Entity w007;                                   // the latest iron ball
    eng::Vec3 w7LastPos{0, 0, 0};                       // where the last fire patch was laid
    std::vector<eng::Ref<eng::SceneObject>> insw018Pos;  // the W018 patches of the latest firing
    std::deque<eng::Ref<eng::Skeleton>> flowers;          // the live W008 flowers, oldest first
    std::vector<eng::Ref<eng::SceneObject>> flowerFxs;    // level-6 flower area visuals
    std::map<const eng::SceneObject*, eng::Entity> flowerDict;  // area visual -> its area entity
    bool w002Live = false;                              // w002Entity holds the live aura
    std::map<std::string, float, std::less<>> timerPeriods;  // card-weapon timer periods as started

    // --- operations --------------------------------------------------------------
    eng::Entity SpawnHeroEntity();
    // The exp of stone size 1 to 4 (row 1 of static_item_director); 0 otherwise.
    static int mappingExp(int id);
    // Applies a weapon card ("J" to the hero's own weapon) at level lv.
    void mappingWeaponLv(const std::string& id, int lv);
    // Sets a passive card's level in GlabolData.
    void mappingBuffLv(const std::string& id, int lv);
    // The hero's max HP with the max-HP card (F012) at `lv` over its starting `baseMaxHp`.
    static int MushroomMaxHp(int baseMaxHp, int lv);
    // Starts the twelve card-weapon timers: first call after 1 s, period fixed then.
    void insWeaponChecker();
    // The timer period for base period v (each attack-speed level cuts a tenth).
    static float finalAttackCD(float v);
    // One hit of a card weapon with attribute row wID at card level lv; 0 (logged)
    // without the row. TryWeaponDmg tells the caller the row was missing.
    int RWeaponFianlDmg(int wID, int lv) const;
    static bool TryWeaponDmg(int wID, int lv, int& dmg);
    // The live enemy (not a fence) strictly nearest to (x, y) within 999; the
    // first in world order wins ties; null when none.
    eng::Entity getNearestEnemy(float x, float y) const;
    // The hero's position plus a random direction times a distance between two
    // numbers drawn from [1, 2].
    eng::Vec3 RandomRingPoint() const;
    // The level of weapon card `id` the hero owns (first record), 0 if none.
    static int OwnedWeaponLv(const std::string& id);
    // W001's balls, rebuilt for level lv; W002's aura, built or updated.
    void W001Skill(int lv);
    void InsW002(int lv);
    // The timer calls.
    void insW003();
    void insW004();
    eng::Routine delayW004Entity(float delay, int lv, int dmg, eng::Vec3 at, float range);
    void insW006();
    void invokingW006();
    void w006keepPos();
    void cancleKeepRotW6();
    eng::Routine delayW006Fire(int slot);
    eng::Routine leiseDmg(int slot);
    void insW007();
    eng::Routine insW007Bullets(eng::Entity ball, int dmg);
    void insW008();
    // One flower's attack loop: a hit on the nearest enemy within 1, then a
    // wait, for as long as the flower lives and is not dying.
    eng::Routine beginFlowerLogic(eng::Ref<eng::Skeleton> flower, float x, float y, int lv, int dmg);
    eng::Routine flowerHit(eng::Entity target, int lv, int dmg);
    void insW009();
    void insW0010();
    void insW0011();
    // W011's second ball at level 6, aimed at a random point of the world.
    void insNewW011Random(const std::string& name, float scale, int lv, int dmg, float range);
    // A snowball's burst: full damage where it stands.
    void insW011RangeDmg(int lv, float x, float y, float z, int dmg);
    void insW0015();
    // The package's two impact areas, made through the hit system's buffer.
    void insStoneDmgEntity(eng::CommandBuffer::Writer writer, eng::Vec3 pos, int lv, int dmg, float range);
    void insStoneStopEntity(eng::CommandBuffer::Writer writer, eng::Vec3 pos, int lv, float range);
    void insW0016();
    void insW0017();
    // One sweep of W017's blade around the hero, with its own leg counter.
    eng::Routine atkW017(int lv, eng::Ref<eng::SceneObject> visual, int dmg, float hold, float repelPower);
    // n points of the quadratic Bezier from start to end (the start left out).
    static std::vector<eng::Vec3> Path(int n, eng::Vec3 start, eng::Vec3 end, eng::Vec3 control);
    static eng::Vec3 GetBezierPoint(float t, eng::Vec3 start, eng::Vec3 control, eng::Vec3 end);
    // Counter-clockwise degrees from +y, in (0, 360].
    static float Angle(float x, float y);
    void insW0018();
    eng::Routine atkW018(int count, float keepTime, float range, std::string visual, int dmg, int lv);
    // Every 3 s: far-away enemies are removed by the system.
    void CheckFarFromPlayer();
    // How far from the hero an enemy or an enemy bullet is surely off screen: one screen height.
    static float FarFromHero();
    void ClearAllEnemies();
    void ClearAllEnemiesWithoutFence();
    void ClearAllBullet();
    // Completes running jobs, destroys every entity and makes a fresh default world.
    void ClearAllEntities();
    void SpawnMeat(eng::Vec3 pos);
    void SpawnMagnet(eng::Vec3 pos);
    void SpawnItem(bool firstTime);

    // The 27 opening stones around `hero` (19 of size 1, then 8 of size 2).
    void InsOpeningStones(eng::Vec3 hero);

    // --- enemies, elites, bosses, fences and traps ---------------------------------
    // One normal enemy at pos; nothing at the cap of live normal enemies.
    void SpawnEnemy(const std::string& id, eng::Vec3 pos, glm::ivec2 normalF2, int normalLen, glm::ivec2 deadF2,
                    int deadLen, float spd, int hp, int dmg, const std::string& drop, int specialType, float _scale,
                    int _monsterType, int _bulletID, float _monsterStrength);
    // One elite: its hit entity and its scene object "Elite/" + id. Not counted.
    void SpawnElite(const std::string& id, eng::Vec3 pos, float spd, int hp, int dmg, const std::string& drop,
                    float _monsterStrength);
    // A boss's hit entity (its scene object adds the BossTag).
    eng::Entity SpawnBoss(eng::Vec3 pos, int hp, int dmg, float spd, int maxHp, int bossID);
    // One post of a boss arena's wall; invisible and harmless in elite levels. Not counted.
    void SpawnFence(eng::Vec3 pos);
    // Trap template id - 1 (SpawnTrap) or index (SpawnAllocTrap), whose look
    // changes after 10 s.
    void SpawnTrap(int id, eng::Vec3 pos);
    void SpawnAllocTrap(int index, int style, eng::Vec3 pos);
    eng::Routine delayInsTrap(int n, float time, eng::Entity entity);

    // --- drops -------------------------------------------------------------------------
    // The stone size index 0..3 from the four drop odds (a fresh draw per size).
    static int getDrop(const std::vector<float>& drops);
    // Stones worth about totalExp, flying out around pos.
    void InsExpStone(eng::Vec3 pos, int totalExp);
    void SpawnAltar();
    // Where the altar goes, by the arena kind.
    eng::Vec3 getPoint();
    // Split of an exp total into stone sizes: counts per size, with `draw`
    // giving each next size index.
    static std::array<int, 4> SplitExp(int totalExp, const std::array<int, 4>& group,
                                       const std::function<int()>& draw);

    // --- shots and hit effects -------------------------------------------------------
    // The aimed shot of enemy "M101": the third enemy bullet, at speed 60 toward the hero.
    void bulletFire(eng::Vec3 enemyPos, int dmg);
    // The sprite effect where a weapon hits, made one frame later (the hit
    // test cannot create entities).
    void InsHitFx(int fxID, eng::Vec3 pos);
    eng::Routine InsHitFxMT(int fxID, eng::Vec3 pos);
    // The sheet material of a hit effect: 23 for effect 2, else 22.
    static int mappingFxMat(int fxID);
    // What a carried package releases where it hits.
    void InsPackageContent(eng::CommandBuffer::Writer writer, int packageID, eng::Vec3 pos, int lv);
    // A treasure chest that gives `result` wheel results.
    void SpawnTreasure(eng::Vec3 pos, int result);

    // --- boss bullets, lasers and blades ----------------------------------------------
    // Each makes one bullet of its boss's template at pos with that boss's row
    // of speed, hit radius, flags and rotation (SpawnerBossBullets.cpp). A
    // bullet left uninitialised aims at the hero on its first step, turned by
    // `offset` x 45 degrees (offset = index - 1 for the fan makers).
    void InsBoss1Bullet(eng::Vec3 pos, eng::Vec3 dire, int index, int dmg);
    void InsBoss2Bullet(eng::Vec3 pos, eng::Vec3 dire, int index, int dmg);
    void InsBoss3Bullet(eng::Vec3 pos, eng::Vec3 dire, int index, int dmg);
    void InsBoss4Bullet(eng::Vec3 pos, int dmg);
    void InsBoss5Bullet(eng::Vec3 pos, int dmg);
    void InsBoss6Bullet(eng::Vec3 pos, int dmg);
    void InsBoss7Bullet(eng::Vec3 pos, eng::Vec3 dire, int dmg, float lifeTime);
    // Petrifying, with the trail "Fx/FX_B007_S1_1_Trail" (gone after 5 s); a
    // lifeTime of 0 keeps the template's own Lifetime.
    void InsBoss7Bullet2(eng::Vec3 pos, int offset, int dmg, float lifeTime);
    void InsBoss8Bullet(eng::Vec3 pos, int dmg);
    void InsBoss9Bullet(eng::Vec3 pos, eng::Vec3 dire, int dmg, float angle);
    void InsBoss13Bullet(eng::Vec3 pos, int dmg);
    void InsBoss14Bullet1(eng::Vec3 pos, int dmg);
    void InsBoss14Bullet(eng::Vec3 pos, eng::Vec3 dire, int index, int dmg);
    void InsBoss15Bullet(eng::Vec3 pos, int dmg);
    void InsBoss16Bullet(eng::Vec3 pos, int dmg);
    void InsBoss17Bullet(eng::Vec3 pos, eng::Vec3 dire, int dmg, float angle);
    // Boss 11's standing laser (5 s) and its moving one (3 s), carrying `fx`.
    eng::Entity InsBoss11Laser(eng::Vec3 pos, int dmg, eng::SceneObject* fx);
    eng::Entity InsBoss11Laser(eng::Vec3 pos, int dmg, eng::SceneObject* fx, float speed, eng::Vec3 dir, eng::Vec3 end);
    // Boss 10's blade: follows bladeObj and hurts the hero within 0.5.
    eng::Entity InsBoss10Blade(int dmg, eng::SceneObject* bladeObj);
    // How one kind of boss bullet is made.
    struct BossBulletRow;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void ConvertTemplates(eng::Conversion& conversion);
    void WriteExpTags();
    void ReplayResumedCards();
    void MarkEnemiesDeadBySystem(bool withFences);
    // Takes the oldest flower out through its "Die" animation, with its area.
    void RetireFlower(eng::Ref<eng::Skeleton> flower);
    void LaunchSnowball(const std::string& name, float scale, int lv, int dmg, float range, eng::Vec2 toward);
    eng::Entity SpawnPickup(eng::Vec3 pos, int kind);
    // The children of enemy types 6, 7 and 11 and the bomb fires: copies of the
    // shared templates made once, so a spawn never rewrites what heroes, hit
    // effects or other enemies instantiate.
    eng::Entity ChildTemplate(int kind);
    eng::Entity BombFireTemplate(int matIndex);
    eng::Entity MakeBossBullet(const BossBulletRow& row, eng::Vec3 pos, eng::Vec3 dire, int offset, int dmg,
                               float angle, float lifeTime);
    std::map<int, eng::Entity> childTemplates_;
    std::map<int, eng::Entity> bombFireTemplates_;
    bool bloodWritten_ = false;
};
