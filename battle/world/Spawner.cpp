/*
 * Builds the battle's entities: it converts editor templates once, then instantiates and fills
 * them for enemies, elites, bosses, fences, traps, experience stones and pick-ups.
 * `RegisterBattleSystems` has to run before the default world is made, `OnCreate` converts the
 * templates, and `OnFirstFrame` finishes the stone templates and either replays a resumed battle
 * or scatters opening stones. The spawn methods work through the shared `entityManager` and the
 * converted template entities. Removal of enemies is by a flag on their component, which leaves
 * the destroying to the systems.
 */
#include "battle/world/Spawner.h"

#include "battle/bosses/AltarLogic.h"
#include "battle/bosses/EliteBase.h"
#include "battle/bosses/TargetIconController.h"
#include "battle/bosses/TreasureLogic.h"
#include "battle/flow/CardPoolData.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/ReconnectionData.h"
#include "battle/flow/UIManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/heroes/JoystickDriver.h"
#include "battle/world/AniFinishSystem.h"
#include "battle/world/BattleMath.h"
#include "battle/world/BindEliteSystem.h"
#include "battle/world/BladeSystem.h"
#include "battle/world/BossBulletSystem.h"
#include "battle/world/BossCheckSystem.h"
#include "battle/world/BossBulletTag.h"
#include "battle/world/BossComponent.h"
#include "battle/world/BulletComponent.h"
#include "battle/world/BulletInstSystem.h"
#include "battle/world/BulletMovementSystem.h"
#include "battle/world/CoinSystem.h"
#include "battle/world/CritSystem.h"
#include "battle/world/DeadAniFinishSystem.h"
#include "battle/world/DiagonalSystem.h"
#include "battle/world/EliteTag.h"
#include "battle/world/EnemyBulletSystem.h"
#include "battle/world/EnemyCheckerSystem.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyDeadForceSystem.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/EnemyFxSystem.h"
#include "battle/world/EnemyHpSystem.h"
#include "battle/world/EnemyMovementSystem.h"
#include "battle/world/EnemyRecoverSystem.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/EntitySceneObjectSystem.h"
#include "battle/world/ExpFxSystem.h"
#include "battle/world/ExpSystem.h"
#include "battle/world/ExpTag.h"
#include "battle/world/FacePlayerSystem.h"
#include "battle/world/FenceCheckSystem.h"
#include "battle/world/FenceTag.h"
#include "battle/world/FireTimeComponent.h"
#include "battle/world/FollowEntitySystem.h"
#include "battle/world/FollowPlayerSystem.h"
#include "battle/world/FollowPointSystem.h"
#include "battle/world/FollowSceneObjectSystem.h"
#include "battle/world/FollowTargetSystem.h"
#include "battle/world/HeroSystem.h"
#include "battle/world/ItemKind.h"
#include "battle/world/ItemSystem.h"
#include "battle/world/ItemTag.h"
#include "battle/world/LaserSystem.h"
#include "battle/world/Lifetime.h"
#include "battle/world/MoveDiagonalComponent.h"
#include "battle/world/MoveForward.h"
#include "battle/world/OneTimeDmgSystem.h"
#include "battle/world/PickleSystem.h"
#include "battle/world/PoisonSystem.h"
#include "battle/world/PoisonTag.h"
#include "battle/world/RotateAnySystem.h"
#include "battle/world/RotateSelfSystem.h"
#include "battle/world/SpawnerDeadAni.h"
#include "battle/world/SpawnerExp.h"
#include "battle/world/SpawnerText.h"
#include "battle/world/Spawner_SpawnAndRemove.h"
#include "battle/world/SpriteRecords.h"
#include "battle/world/SpriteSheetAnimation_Animate.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "battle/world/SpriteSheetRenderer.h"
#include "battle/world/TemplateSystem.h"
#include "battle/world/TemplateTag.h"
#include "battle/world/TextSystem.h"
#include "battle/world/TimeoutSystem.h"
#include "battle/world/TrapSystem.h"
#include "battle/world/TrapTag.h"
#include "battle/world/TurnableSystem.h"
#include "battle/world/WeaponChecker.h"
#include "battle/world/WeaponStyleSystem.h"
#include "core/player/GlabolData.h"
#include "core/player/MuseumData.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "core/services/ZarnAlgo.h"
#include "core/tables/Template/static_item_director.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/Conversion.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsStep.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

// Set in `OnCreate` and cleared in `OnDestroyed`, so callers have to allow for null outside that
// span.
eng::Ref<Spawner> Spawner::Instance;

namespace {

constexpr int kOpeningSmallStones = 19;
// The total, which includes the small ones: stones 0 to 18 use the first size and the remaining 8
// use the second.
constexpr int kOpeningStones = 27;

// Null both when there is no world and when the world has no renderer, so callers test one result.
SpriteSheetRenderer* Renderer(eng::World* world) {
    return world ? world->GetSystem<SpriteSheetRenderer>() : nullptr;
}

// The systems with no registration of their own join every default world here.
template <class S>
void Register(const char* key) {
    // Registration stores a factory, so a world made later gets its own instance of the system.
    eng::World::RegisterDefaultSystem(key, [](eng::World& w) { w.AddSystem<S>(); });
}

}  // namespace

// The order within these lists is part of the contract. `ConvertTemplates` pairs the boss bullet
// and card weapon paths with entity fields by position, and the spawn methods pick traps, enemy
// bullets, stones and items by index.
Spawner::Spawner() {
    bossBulletTemplates = {"Entities/BossBullet1",  "Entities/BossBullet2",  "Entities/BossBullet3",
                           "Entities/BossBullet4",  "Entities/BossBullet5",  "Entities/BossBullet6",
                           "Entities/BossBullet7",  "Entities/BossBullet7b", "Entities/BossBullet9",
                           "Entities/BossBullet10", "Entities/BossBullet11", "Entities/BossBullet14",
                           "Entities/BossBullet15", "Entities/BossBullet16", "Entities/BossBullet17"};
    trapTemplates = {"Entities/Trap1", "Entities/Trap2", "Entities/Trap3"};
    bulletTemplates = {"Entities/EnemyBullet1", "Entities/EnemyBullet2", "Entities/EnemyBullet3"};
    expTemplates = {"Entities/ExpStone1", "Entities/ExpStone2", "Entities/ExpStone3", "Entities/ExpStone4"};
    // `SpawnPickup` takes index 0 for a magnet and index 1 for other kinds, so these two must stay
    // in front.
    itemTemplates = {"Entities/Magnet", "Entities/Meat", "Entities/TreasureItem", "Entities/Item4"};
    cardWeaponTemplates = {"Entities/W001",  "Entities/W002",         "Entities/W003",  "Entities/W004",
                           "Entities/W006",  "Entities/W007",         "Entities/W0077", "Entities/W007FireRoad",
                           "Entities/W008",  "Entities/W008Slow",     "Entities/W009",  "Entities/W0015",
                           "Entities/W0015Inner", "Entities/W0016"};
}

// Must run before the first call of `World::Default()`, because registration reaches new default
// worlds and not one that already exists. `ClearAllEntities` relies on the same registrations when
// it replaces the world.
void Spawner::RegisterBattleSystems() {
    eng::PhysicsStep::RegisterDefault();
    EntitySceneObjectSystem::RegisterInDefaultWorld();
    FenceCheckSystem::RegisterInDefaultWorld();
    FollowEntitySystem::RegisterInDefaultWorld();
    FollowPlayerSystem::RegisterInDefaultWorld();
    FollowSceneObjectSystem::RegisterInDefaultWorld();
    FollowTargetSystem::RegisterInDefaultWorld();
    HeroSystem::RegisterInDefaultWorld();
    RotateAnySystem::RegisterInDefaultWorld();
    RotateSelfSystem::RegisterInDefaultWorld();
    TemplateSystem::RegisterInDefaultWorld();
    TimeoutSystem::RegisterInDefaultWorld();
    TurnableSystem::RegisterInDefaultWorld();
    SpriteSheetAnimation_Animate::RegisterInDefaultWorld();
    SpriteSheetRenderer::RegisterInDefaultWorld();
    Register<AniFinishSystem>("AniFinishSystem");
    Register<BindEliteSystem>("BindEliteSystem");
    Register<BladeSystem>("BladeSystem");
    Register<BossBulletSystem>("BossBulletSystem");
    Register<BossCheckSystem>("BossCheckSystem");
    Register<BulletInstSystem>("BulletInstSystem");
    Register<BulletMovementSystem>("BulletMovementSystem");
    Register<CoinSystem>("CoinSystem");
    Register<CritSystem>("CritSystem");
    Register<DeadAniFinishSystem>("DeadAniFinishSystem");
    Register<DiagonalSystem>("DiagonalSystem");
    Register<EnemyBulletSystem>("EnemyBulletSystem");
    Register<EnemyCheckerSystem>("EnemyCheckerSystem");
    Register<EnemyDeadForceSystem>("EnemyDeadForceSystem");
    Register<EnemyFxSystem>("EnemyFxSystem");
    Register<EnemyHpSystem>("EnemyHpSystem");
    Register<EnemyMovementSystem>("EnemyMovementSystem");
    Register<EnemyRecoverSystem>("EnemyRecoverSystem");
    Register<ExpFxSystem>("ExpFxSystem");
    Register<ExpSystem>("ExpSystem");
    Register<FacePlayerSystem>("FacePlayerSystem");
    Register<FollowPointSystem>("FollowPointSystem");
    Register<ItemSystem>("ItemSystem");
    Register<LaserSystem>("LaserSystem");
    Register<OneTimeDmgSystem>("OneTimeDmgSystem");
    Register<PickleSystem>("PickleSystem");
    Register<PoisonSystem>("PoisonSystem");
    Register<TextSystem>("TextSystem");
    Register<TrapSystem>("TrapSystem");
    Register<WeaponChecker>("WeaponChecker");
    Register<WeaponStyleSystem>("WeaponStyleSystem");
}

void Spawner::OnCreate() {
    Instance = this;
    if (eng::SceneObject* stick = eng::SceneObject::Find(kJoystickPath)) finger = stick->GetComp<eng::Joystick>();
    eng::World& world = eng::World::Default();
    // The manager belongs to the world. This is a borrowed pointer, and it has to be taken again
    // whenever the default world is replaced.
    entityManager = &world.Manager();
    eng::Conversion conversion(*entityManager);
    ConvertTemplates(conversion);

    spriteMaterials = SpriteSheetRenderer::LoadSheetMaterials();
    // The renderer receives the addresses of two members of this component, so `OnDestroyed` has
    // to withdraw them.
    if (SpriteSheetRenderer* renderer = Renderer(&world)) renderer->SetDrawSources(&mesh, &spriteMaterials);

    // `CallLater` finds the method by this string, so the name here and the one in
    // `CheckFarFromPlayer` must be the same.
    RegisterMethod("CheckFarFromPlayer", [this] { CheckFarFromPlayer(); });
}

// Turns the template paths into entities that the spawn methods copy later. It needs the world's
// manager, so `OnCreate` calls it after setting `entityManager`.
void Spawner::ConvertTemplates(eng::Conversion& c) {
    heroEntity = c.ConvertTemplate(heroTemplate);
    enemyEntity = c.ConvertTemplate(enemyTemplate);
    eliteEntity = c.ConvertTemplate(eliteTemplate);
    bossEntity = c.ConvertTemplate(bossTemplate);
    // Slot i receives the entity of `bossBulletTemplates[i]`. Both have 15 entries, and a new
    // bullet needs a path and a pointer at the same position, since the loop below runs over the
    // paths.
    eng::Entity* bossBullets[] = {&bossBullet1Entity,  &bossBullet2Entity,  &bossBullet3Entity,  &bossBullet4Entity,
                                  &bossBullet5Entity,  &bossBullet6Entity,  &bossBullet7Entity,  &bossBullet7Entity2,
                                  &bossBullet9Entity,  &bossBullet10Entity, &bossBullet11Entity, &bossBullet14Entity,
                                  &bossBullet15Entity, &bossBullet16Entity, &bossBullet17Entity};
    for (std::size_t i = 0; i < bossBulletTemplates.size(); ++i)
        *bossBullets[i] = c.ConvertTemplate(bossBulletTemplates[i]);
    fenceEntity = c.ConvertTemplate(fenceTemplate);

    // `ClearAllBullet` spares the entities in this list. The bullet templates have to be in it, or
    // clearing the field could also destroy the originals that later shots are copied from.
    allInitialEntities.clear();
    allInitialEntities.push_back(bossEntity);
    for (eng::Entity* e : bossBullets) allInitialEntities.push_back(*e);
    allInitialEntities.push_back(fenceEntity);

    trapEntitys.clear();
    for (const std::string& path : trapTemplates) trapEntitys.push_back(c.ConvertTemplate(path));
    bulletEntity.clear();
    for (const std::string& path : bulletTemplates) bulletEntity.push_back(c.ConvertTemplate(path));
    // The stone and item arrays are filled by a fixed count, so both path lists need at least four
    // entries.
    for (std::size_t i = 0; i < 4; ++i) expEntitys[i] = c.ConvertTemplate(expTemplates[i]);
    for (std::size_t i = 0; i < 4; ++i) itemEntitys[i] = c.ConvertTemplate(itemTemplates[i]);

    textEntity = c.ConvertTemplate(textTemplate);
    critEntity = c.ConvertTemplate(critTemplate);
    poisonEntity = c.ConvertTemplate(poisonTemplate);
    bombEntity = c.ConvertTemplate(bombTemplate);
    bloodEntity = c.ConvertTemplate(bloodTemplate);
    // One empty template, four separate entities.
    shieldEntity = c.ConvertTemplate(emptyTemplate);
    burningEntity = c.ConvertTemplate(emptyTemplate);
    bombFireEntity = c.ConvertTemplate(emptyTemplate);
    emptyEntity = c.ConvertTemplate(emptyTemplate);
    stoneEntity = c.ConvertTemplate(stoneTemplate);
    coinEntity = c.ConvertTemplate(coinTemplate);
    coinFxEnitty = c.ConvertTemplate(coinFxTemplate);
    expFxEntity = c.ConvertTemplate(expFxTemplate);
    deadAniEntity = c.ConvertTemplate(deadAniTemplate);
    pickleEntity = c.ConvertTemplate(pickleTemplate);

    // Same pairing by position as for the boss bullets: 14 pointers for 14 paths, with side forms
    // such as `w008EntitySlow` placed right after their main weapon.
    eng::Entity* cards[] = {&w001Entity, &w002Entity,         &w003Entity, &w004Entity,     &w006Entity,
                            &w007Entity, &w0077Entity,        &w007FireRoadEntity, &w008Entity, &w008EntitySlow,
                            &w009Entity, &w0015Entity,        &w0015InnerEntity,   &w0016Entity};
    for (std::size_t i = 0; i < cardWeaponTemplates.size(); ++i) *cards[i] = c.ConvertTemplate(cardWeaponTemplates[i]);
}

// The order matters: the stone templates must carry their tags before stones are copied from them.
// A resumed battle gets no opening stones, and neither does a fresh one on map kind 3.
void Spawner::OnFirstFrame() {
    WriteExpTags();
    if (ReconnectionData::ChooseReconnect())
        ReplayResumedCards();
    else if (GlabolData::CurMapKind != 3)
        InsOpeningStones(HeroManager::Instance ? HeroManager::Instance->POS() : eng::Vec3{0, 0, 0});
    // After the replay: the periods take the attack speed a resumed battle's
    // cards have set (none in a fresh one), and keep it for the battle.
    insWeaponChecker();
    // This first direct call also starts the repetition, because the method schedules its own next
    // run.
    CheckFarFromPlayer();
}

// Uses the world only if one was already made; asking for `Default()` here would create a fresh
// world during teardown.
void Spawner::OnDestroyed() {
    // The renderer must not keep pointers into this component.
    if (SpriteSheetRenderer* renderer = Renderer(eng::World::DefaultIfMade())) renderer->SetDrawSources(nullptr, nullptr);
    // If a newer spawner has already taken the slot, its registration must survive the end of this
    // one.
    if (Instance.Get() == this) Instance = nullptr;
}

// Writes the tag on the four stone templates, so that stones copied from them start with the
// value, pick-up distance and effect set here.
void Spawner::WriteExpTags() {
    const float magnet = static_cast<float>(GlabolData::MagnetLv);
    const float level = static_cast<float>(MuseumData::LevelOf(211));
    // The level adds its percentage to the magnet part: magnet 2 gives 0.8, and level 50 adds 0.8
    // x 50 x 0.01 = 0.4, so the bonus distance is 1.2.
    const float plusDist = 0.4f * magnet + 0.4f * magnet * level * 0.01f;
    for (int i = 1; i <= 4; ++i) {
        ExpTag tag;
        tag.ExpValue = mappingExp(i);
        tag.checkDist = 0.72f;
        tag.expFxEntity = expFxEntity;
        tag.plusDist = plusDist;
        // Ids run from 1 to 4 and the array from 0 to 3, hence the shift by one.
        const eng::Entity stone = expEntitys[static_cast<std::size_t>(i - 1)];
        // Overwrites the tag when the template already has one, and adds it otherwise.
        if (!entityManager->Set(stone, tag)) entityManager->Add(stone, tag);
    }
}

// Restores the hero's cards in a fixed order: fill the lists, rebuild the card pool, apply
// weapons, apply passive cards, then set the stored HP. With no hero or no readable card text it
// returns before changing anything.
void Spawner::ReplayResumedCards() {
    HeroManager* hero = HeroManager::Instance.Get();
    if (!hero) return;
    // ChooseReconnect has checked the text whole, so it parses here.
    const ReconnectionData::Snapshot* saved = ReconnectionData::Resumed();
    auto cards = saved ? ReconnectionData::ParseCards(saved->cards) : std::nullopt;
    if (!cards) return;
    // Saved weapons replace the hero's current list, while saved passive cards are appended to
    // what is there.
    hero->HeroWeapons = std::move(cards->weapons);
    for (auto& buff : cards->buffs) hero->HeroBuffs.push_back(std::move(buff));
    // The pool is cleared and rebuilt once the hero's lists are filled and before the levels are
    // applied.
    CardPoolData::ClearList();
    CardPoolData::InitList();
    // The loop runs over a copy of the list, so applying a card may change `HeroWeapons` without
    // invalidating the iteration. The passive cards below are handled the same way.
    for (const auto& card : std::vector(hero->HeroWeapons)) mappingWeaponLv(card->WeaponID, card->Lv);
    // Each passive card once, at the level it had: the cards that add up with
    // each pick (the charge cut, the crit) add their owned level only.
    for (const auto& card : std::vector(hero->HeroBuffs)) mappingBuffLv(card->WeaponID, card->Lv);
    // The max-HP card kept the HP fraction as it was replayed; the stored HP holds.
    if (HeroBase* h = hero->HeroBaseProxy.Get()) h->SetResumedHp(saved->Get(ReconnectEnum::ReCurHp));
    // From here on the values only feed the log line, and a null hero, level or UI manager is
    // shown as zero.
    const HeroBase* h = hero->HeroBaseProxy.Get();
    const UIManager* ui = UIManager::Instance.Get();
    const LevelManager* level = LevelManager::Instance.Get();
    GameDebug::LogShowy(fmt::format("续关: 关卡 {} 英雄等级 {} 波次 {} 时钟 {} 恢复卡牌 {} 张 {}", GlabolData::CurMapID,
                                    h ? h->CurLv() : 0, level ? level->curIndex : 0,
                                    UIManager::MappingTimeString(ui ? ui->passTime : 0),
                                    hero->HeroWeapons.size() + hero->HeroBuffs.size(), hero->GetOwnerWeaponData()),
                        LogKind::Fight);
}

void Spawner::InsOpeningStones(eng::Vec3 hero) {
    for (int i = 0; i < kOpeningStones; ++i) {
        const eng::Entity stone = entityManager->Instantiate(expEntitys[i < kOpeningSmallStones ? 0 : 1]);
        eng::Vec2 dir = eng::Random::InsideUnitCircle();
        const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
        // Dividing a near-zero draw would blow up the direction. Such a draw becomes the zero
        // vector instead, and its stone lies on the hero's own spot.
        dir = len > 0.00001f ? dir / len : eng::Vec2{0, 0};
        const float a = eng::Random::Range(1.0f, 2.0f);
        const float b = eng::Random::Range(1.0f, 2.0f);
        // Two draws set the bounds and a third picks between them, which favours the middle of the
        // ring: draws of 1.8 and 1.3 give a distance from 1.3 to 1.8.
        const float dist = eng::Random::Range(std::min(a, b), std::max(a, b));
        entityManager->Set(stone, eng::Translation{{hero.x + dir.x * dist, hero.y + dir.y * dist, 5}});
    }
}

// Before `OnCreate` has set the manager, the caller gets a default entity instead of a crash.
eng::Entity Spawner::SpawnHeroEntity() { return entityManager ? entityManager->Instantiate(heroEntity) : eng::Entity{}; }

// Experience per stone size, read from row 1 of the table. A missing row or an id outside 1 to 4
// gives 0.
int Spawner::mappingExp(int id) {
    const Template::static_item_director* row = Template::static_item_director::GetTable(1);
    if (!row) return 0;
    switch (id) {
        case 1: return row->Stone1;
        case 2: return row->Stone2;
        case 3: return row->Stone3;
        case 4: return row->Stone4;
        default: return 0;
    }
}

void Spawner::ClearAllEntities() {
    // The dispose completes the world's work and destroys every entity; the
    // next Default() is a fresh "Default World" with every battle system.
    eng::World::DisposeDefault();
    // The old manager went with its world, so the pointer is renewed from the world that this call
    // creates.
    entityManager = &eng::World::Default().Manager();
}

// --- shots and hit effects -----------------------------------------------------------

void Spawner::bulletFire(eng::Vec3 enemyPos, int dmg) {
    // The shot is copied from the third template, so the size is tested before index 2 is read.
    // Failure is logged and nothing is spawned.
    if (!entityManager || bulletEntity.size() < 3 || bulletEntity[2].IsNull()) {
        GameDebug::LogError("bulletFire: no third enemy bullet template");
        return;
    }
    const eng::Vec3 hero = HeroManager::Instance ? HeroManager::Instance->POS() : eng::Vec3(0, 0, 0);
    // The direction is fixed at launch from the hero's position at that moment. The second
    // argument is the fallback, straight down, for an enemy standing on the hero.
    const eng::Vec3 d = BattleMath::UnitXY(hero - enemyPos, {0, -1, 0});
    const eng::Entity e = entityManager->Instantiate(bulletEntity[2]);
    entityManager->Add(e, eng::Translation{enemyPos});
    entityManager->Add(e, eng::Rotation{BattleMath::RotationZ(BattleMath::FacingAngle({d.x, d.y}))});
    entityManager->Add(e, BulletComponent{60, d, dmg, false});
}

void Spawner::InsHitFx(int fxID, eng::Vec3 pos) { StartRoutine(InsHitFxMT(fxID, pos)); }

// The arguments are taken by value because they must outlive the wait. The manager and template
// are checked after it, since the state may have changed by the time the routine resumes.
eng::Routine Spawner::InsHitFxMT(int fxID, eng::Vec3 pos) {
    co_await eng::WaitForSeconds(0);
    if (!entityManager || emptyEntity.IsNull()) co_return;
    const eng::Entity e = entityManager->Instantiate(emptyEntity);
    entityManager->Add(e, eng::Translation{pos});
    // The effect entity removes itself: its lifetime ends it after a quarter of a second.
    entityManager->Add(e, Lifetime{0.25f});
    entityManager->Add(e, SpriteRecords::Make(0, 9, 1, 3, 3, 1, 0, 0, true, 1, mappingFxMat(fxID), 0, false));
}

// Effect 2 has its own material, and any other id falls back to 22.
int Spawner::mappingFxMat(int fxID) { return fxID == 2 ? 23 : 22; }


// --- enemies, elites, bosses, fences and traps ------------------------------------------

namespace {

SpriteSheetAnimation_Data SheetRecord(int frameCount, float cd, int gx, int gy, glm::ivec2 begin, int flip,
                                      bool oneTime, float scale, int mat, bool readAll) {
    // Fixes two of the arguments of `SpriteRecords::Make` at 0 and takes the first cell as one
    // pair, which keeps the spawn calls below short.
    return SpriteRecords::Make(0, frameCount, cd, gx, gy, flip, begin.x, begin.y, oneTime, scale, mat, 0, readAll);
}

// Falls back to the origin without a hero, so distance and facing tests still get a usable point.
eng::Vec3 HeroPos() { return HeroManager::Instance ? HeroManager::Instance->POS() : eng::Vec3(0, 0, 0); }

// A random unit direction (zero when the draw is too short to normalise).
eng::Vec3 RandomDirection() {
    const eng::Vec2 v = eng::Random::InsideUnitCircle();
    const float l = glm::length(v);
    return l <= 0.00001f ? eng::Vec3(0, 0, 0) : eng::Vec3(v / l, 0);
}

}  // namespace

// Builds a child template on first request and keeps it per kind. The existence test matters
// because the map can outlast the entities: after the world is replaced, a stored handle is no
// longer valid and a new copy is made.
eng::Entity Spawner::ChildTemplate(int kind) {
    auto found = childTemplates_.find(kind);
    if (found != childTemplates_.end() && entityManager->Exists(found->second)) return found->second;
    const eng::Entity copy = entityManager->Instantiate(emptyEntity);
    if (copy.IsNull()) return copy;
    entityManager->Add(copy, eng::Prototype{});
    // Kinds 6 and 7 differ in sprite scale, material and whether the animation plays once. Another
    // kind gets the copy without a sprite record.
    if (kind == 6) entityManager->Add(copy, SheetRecord(16, 6, 4, 4, {0, 0}, 1, false, 1.5f, 14, true));
    if (kind == 7) entityManager->Add(copy, SheetRecord(16, 6, 4, 4, {0, 0}, 1, true, 2, 16, true));
    childTemplates_[kind] = copy;
    return copy;
}

// Same cache as `ChildTemplate`, but keyed by material, so enemies with the same fire look share
// one template.
eng::Entity Spawner::BombFireTemplate(int matIndex) {
    auto found = bombFireTemplates_.find(matIndex);
    if (found != bombFireTemplates_.end() && entityManager->Exists(found->second)) return found->second;
    const eng::Entity copy = entityManager->Instantiate(bombFireEntity);
    if (copy.IsNull()) return copy;
    entityManager->Add(copy, eng::Prototype{});
    entityManager->Add(copy, SheetRecord(16, 6, 4, 4, {0, 0}, 1, true, 2, matIndex, true));
    bombFireTemplates_[matIndex] = copy;
    return copy;
}

// Copies the shared enemy template and adds components according to the arguments. `specialType`
// chooses how it moves, `_monsterType` what extra entities it refers to, and `_bulletID` whether
// it shoots. It needs the converted templates, and without an enemy template it logs and returns.
void Spawner::SpawnEnemy(const std::string& id, eng::Vec3 pos, glm::ivec2 normalF2, int normalLen,
                         glm::ivec2 deadF2, int deadLen, float spd, int hp, int dmg, const std::string& drop,
                         int specialType, float _scale, int _monsterType, int _bulletID, float _monsterStrength) {
    // At the cap the request is dropped silently and is not queued for later.
    if (CurMonsterNumber >= GlabolData::MaxMonsterNumber || !entityManager) return;
    eng::EntityManager& m = *entityManager;
    const eng::Entity e = m.Instantiate(enemyEntity);
    if (e.IsNull()) {
        GameDebug::LogError("SpawnEnemy: no enemy template");
        return;
    }
    if (_bulletID != 0) {
        // Bullet ids count from 1 and 0 means no shooting, so id 2 takes `bulletEntity[1]`. A bad
        // id is logged, but the enemy still appears, without a gun.
        if (_bulletID >= 1 && std::size_t(_bulletID) <= bulletEntity.size()) {
            m.Add(e, FireTimeComponent{0.0, 3.0, dmg});
            m.Add(e, Spawner_SpawnAndRemove{bulletEntity[std::size_t(_bulletID - 1)]});
        } else {
            GameDebug::LogError(fmt::format("SpawnEnemy {}: no enemy bullet {}", id, _bulletID));
        }
    }
    // The collision box grows with the enemy: a scale of 1.5 gives a side of 0.6.
    const float side = 0.4f * _scale;
    // Every normal enemy is a crowd body: pushed apart and walked by the movement system.
    if (!m.Has<eng::Body>(e)) m.Add(e, eng::Body{0.1f});
    m.Add(e, eng::BoxCollider::Make({0, 0, 0}, glm::quat(1, 0, 0, 0), {side, side, side}, 0));
    EnemyFxComponent fx;
    fx.fxSpd = 1;
    // Has to equal the scale given to the sprite record further down, because both describe the
    // enemy's normal size.
    fx.oriSize = 0.5f * _scale;
    m.Add(e, fx);

    EnemyComponent ec;
    switch (_monsterType) {
        case 3:
            // Written on the shared template: every puddle hurts with the table
            // damage of the latest poisoner spawned, before strength and difficulty.
            if (!poisonEntity.IsNull() && !m.Set(poisonEntity, PoisonTag{3.0f, 0.0f, dmg}))
                m.Add(poisonEntity, PoisonTag{3.0f, 0.0f, dmg});
            ec.DeadWillBomb = true;
            ec.poisonEntity = poisonEntity;
            break;
        case 4: {
            // Shield and burning are real copies made now for this one enemy, whereas the cases
            // below store a template that is shared between enemies.
            ec.shieldEntity = m.Instantiate(shieldEntity);
            m.Add(ec.shieldEntity, SheetRecord(16, 6, 4, 4, {0, 0}, 1, false, 0.7f, 11, true));
            ec.burningEntity = m.Instantiate(burningEntity);
            m.Add(ec.burningEntity, SheetRecord(16, 6, 4, 4, {0, 0}, 1, false, 0.5f, 12, true));
            break;
        }
        case 5:
            // The fire's material depends on the enemy id: 17 for M039, 13 for M046 and 0 for the
            // rest.
            ec.bombFireEntity = BombFireTemplate(id == "M039" ? 17 : (id == "M046" ? 13 : 0));
            break;
        case 6:
        case 7:
        case 11:
            ec.childEnitty = ChildTemplate(_monsterType);
            break;
        case 9:
            // Stores the table HP, before strength and difficulty are multiplied in.
            ec.commonValueInt = hp;
            break;
        default:
            break;
    }
    if (GlabolData::CurMapKind == 2) ec.coinEntity = coinEntity;
    // Read at spawn time: enemies already on the field do not gain the bomb when the ability is
    // picked up later.
    if (HeroManager::Instance && HeroManager::Instance->AbilityBomb >= 1) ec.selfBombEntity = bombEntity;

    m.Add(e, eng::Translation{{pos.x, pos.y, 1}});
    const float heroX = HeroPos().x;
    int flip = 1;
    bool ignoreFace = false;
    if (specialType == 4) {
        m.Add(e, MoveForward{spd, false, false});
        // 1 when the hero is to the right, -1 when he is to the left or at the same x.
        flip = pos.x < heroX ? 1 : -1;
    } else if (specialType == 1) {
        // A straight walker only: no chase on top of its line.
        m.Remove<MoveForward>(e);
        // The direction is left at zero with `initDire` false, since it is worked out at the first
        // step and not here.
        m.Add(e, MoveDiagonalComponent{spd, false, {0, 0, 0}, false});
        // A straight walker does not turn back to the hero, so a time limit of 10 seconds takes it
        // off the field.
        m.Add(e, Lifetime{10});
        flip = pos.x < heroX ? 1 : -1;
        // The sprite keeps the side chosen at spawn, even if the hero passes it.
        ignoreFace = true;
    } else {
        m.Add(e, MoveForward{spd, false, false});
    }
    m.Add(e, SpawnerText{textEntity, critEntity});
    m.Add(e, SpawnerDeadAni{deadAniEntity});
    SpriteSheetAnimation_Data sprite = SheetRecord(normalLen, 24, 32, 32, normalF2, flip, false, 0.5f * _scale, 0, false);
    sprite.ignoreFacePlayer = ignoreFace;
    m.Add(e, sprite);
    // The blood sprite goes on the shared template, so one write serves all enemies and the flag
    // prevents a repeat.
    if (!bloodWritten_ && !bloodEntity.IsNull()) {
        m.Add(bloodEntity, SheetRecord(18, 3, 6, 3, {0, 0}, 1, false, 1, 4, true));
        bloodWritten_ = true;
    }

    const float difficulty = GlabolData::GlobalDifficulty;
    // Table HP times strength times difficulty, cut to a whole number: 100 x 1.5 x 2 gives 300.
    // Current and maximum HP start equal.
    ec.MaxHp = ec.Hp = BattleMath::Trunc(float(hp) * _monsterStrength * difficulty);
    // Damage is halved and rounded up: table damage 15 at strength 1.5 and difficulty 1 gives
    // 11.25, so 12. Rounding up keeps a weak enemy with positive damage from ending at 0.
    ec.Damage = BattleMath::Trunc(std::ceil(_monsterStrength * 0.5f * float(dmg) * difficulty));
    // Loses the fraction, so 2.5 becomes 2 here, while the movement component keeps the exact
    // speed.
    ec.Spd = BattleMath::Trunc(spd);
    ec.DeadKeyBeginX = deadF2.x;
    ec.DeadKeyBeginY = deadF2.y;
    ec.DeadAniLen = deadLen;
    ec.MonsterType = _monsterType;
    ec.attackArea = 0.3f;
    ec.bloodEntity = bloodEntity;
    ec.insPos = pos;
    ec.AktTimeCD = 5;
    m.Add(e, ec);

    // Text that does not parse becomes an empty list. `getDrop` counts missing odds as 0, so the
    // enemy still gets a stone to drop.
    const std::vector<float> odds = ZarnAlgo::GetFloatListFromString(drop).value_or(std::vector<float>{});
    if (odds.size() < 4) GameDebug::LogError(fmt::format("SpawnEnemy {}: drop odds \"{}\" need four numbers", id, drop));
    m.Add(e, SpawnerExp{expEntitys[std::size_t(getDrop(odds))]});

    // This enemy fires once as it appears, with the table damage and not the scaled one.
    if (id == "M101") bulletFire(pos, dmg);
    // Counted last, so the early returns above leave the number unchanged. Elites, bosses and
    // fences do not raise it here.
    CurMonsterNumber += 1;
}

// An elite is a pair: an entity holding HP and damage, and a scene object holding its looks and
// behaviour. They are linked both ways at the end.
void Spawner::SpawnElite(const std::string& id, eng::Vec3 pos, float spd, int hp, int dmg, const std::string& drop,
                         float _monsterStrength) {
    if (!entityManager) return;
    const std::string path = "Elite/" + id;
    // Tested before the entity is made, so a wrong id does not leave an elite without a body on
    // the field.
    if (!eng::Templates::Has(path)) {
        GameDebug::LogError(fmt::format("SpawnElite: no template {}", path));
        return;
    }
    eng::EntityManager& m = *entityManager;
    const eng::Entity e = m.Instantiate(eliteEntity);
    if (e.IsNull()) return;
    m.Add(e, eng::Translation{{pos.x, pos.y, 1}});
    m.Add(e, SpawnerText{textEntity, critEntity});
    EnemyComponent ec;
    const float difficulty = GlabolData::GlobalDifficulty;
    ec.MaxHp = ec.Hp = BattleMath::Trunc(float(hp) * _monsterStrength * difficulty);
    // Unlike normal enemies, the damage is cut and not rounded up: 11.25 becomes 11.
    ec.Damage = BattleMath::Trunc(_monsterStrength * 0.5f * float(dmg) * difficulty);
    ec.Spd = BattleMath::Trunc(spd);
    ec.attackArea = 0.6f;
    ec.isElite = true;
    m.Add(e, ec);
    m.Add(e, EnemyFxComponent{});
    const std::vector<float> odds = ZarnAlgo::GetFloatListFromString(drop).value_or(std::vector<float>{});
    m.Add(e, SpawnerExp{expEntitys[std::size_t(getDrop(odds))]});
    SpriteSheetAnimation_Data sprite;
    sprite.isElite = true;
    m.Add(e, sprite);
    m.Add(e, SpawnerDeadAni{deadAniEntity});
    eng::SceneObject* go = eng::Templates::Instantiate(path, eng::InstantiateAt{pos, 0});
    if (go) {
        // `Init` hands the entity to the scene object, and the tag below gives the entity its way
        // back to the object.
        if (auto* elite = go->GetComp<EliteBase>()) elite->Init(spd, e);
        m.AddManaged<EliteTag>(e)->eliteTrans = go;
    }
}

// The caller passes final numbers: strength and difficulty are not applied here, and `hp` may
// differ from `maxHp`. The new entity is returned for the caller to keep, or a null one on
// failure.
eng::Entity Spawner::SpawnBoss(eng::Vec3 pos, int hp, int dmg, float spd, int maxHp, int bossID) {
    if (!entityManager) return eng::kNullEntity;
    eng::EntityManager& m = *entityManager;
    const eng::Entity e = m.Instantiate(bossEntity);
    if (e.IsNull()) return e;
    m.Add(e, eng::Translation{pos});
    m.Add(e, SpawnerText{textEntity, eng::kNullEntity});
    BossComponent boss;
    boss.maxHp = maxHp;
    boss.Hp = hp;
    boss.Damage = dmg;
    boss.Spd = BattleMath::Trunc(spd);
    boss.CollisionRange = 1;
    boss.bossID = bossID;
    m.Add(e, boss);
    m.Add(e, EnemyTag{});
    return e;
}

// A fence is built as an enemy, so the same systems can handle it. `IsFence` exempts it from the
// distance check, and `IgnoreRepel` is set as well.
void Spawner::SpawnFence(eng::Vec3 pos) {
    if (!entityManager) return;
    eng::EntityManager& m = *entityManager;
    const eng::Entity e = m.Instantiate(fenceEntity);
    if (e.IsNull()) return;
    // On map kind 3 the sprite scale and the damage are both 0, so the fence is there but is
    // neither drawn at any size nor harmful.
    const bool arena = GlabolData::CurMapKind == 3;
    m.Add(e, eng::Translation{pos});
    m.Add(e, SpawnerText{textEntity, eng::kNullEntity});
    m.Add(e, SheetRecord(1, 24, 32, 32, {30, 6}, 1, false, arena ? 0.0f : 0.5f, 0, false));
    EnemyComponent ec;
    // A very large HP value stands in for indestructible.
    ec.MaxHp = ec.Hp = 9999999;
    ec.Damage = arena ? 0 : 3;
    ec.attackArea = 0.3f;
    ec.IgnoreRepel = true;
    ec.IsFence = true;
    m.Add(e, ec);
}

// Trap ids count from 1, so the check rejects 0 and the lookup subtracts one.
void Spawner::SpawnTrap(int id, eng::Vec3 pos) {
    if (!entityManager) return;
    if (id < 1 || std::size_t(id) > trapEntitys.size()) {
        GameDebug::LogError(fmt::format("SpawnTrap: no trap template {}", id));
        return;
    }
    const eng::Entity e = entityManager->Instantiate(trapEntitys[std::size_t(id - 1)]);
    if (e.IsNull()) return;
    entityManager->Add(e, eng::Translation{pos});
    StartRoutine(delayInsTrap(id, 10, e));
}

void Spawner::SpawnAllocTrap(int index, int, eng::Vec3 pos) {
    if (!entityManager) return;
    // The index counts from 0 here, in contrast to `SpawnTrap`.
    if (index < 0 || std::size_t(index) >= trapEntitys.size()) {
        GameDebug::LogError(fmt::format("SpawnAllocTrap: no trap template {}", index));
        return;
    }
    const eng::Entity e = entityManager->Instantiate(trapEntitys[std::size_t(index)]);
    if (e.IsNull()) return;
    entityManager->Add(e, eng::Translation{pos});
    StartRoutine(delayInsTrap(index, 10, e));
}

// Runs in two phases: it first gives the trap entity its looks, tag and 10-second lifetime, then
// waits and swaps the scene object for a second one. With n = 2 these are "Traps/Trap2" and
// "Traps/Trap2_2".
eng::Routine Spawner::delayInsTrap(int n, float time, eng::Entity entity) {
    eng::SceneObject* first = eng::Templates::Instantiate(fmt::format("Traps/Trap{0}", n));
    // The entity may be gone by the time the routine reaches this point, so it is tested before
    // its position is read.
    if (entityManager && entityManager->Exists(entity)) {
        if (first) {
            first->GetTransform().SetPosition(entityManager->Get<eng::Translation>(entity).value);
            entityManager->AddManaged<TemplateTag>(entity)->template_ = first;
        }
        entityManager->Add(entity, TrapTag{1, 10});
        entityManager->Add(entity, Lifetime{10});
    }
    // A `Ref` is held across the wait instead of the raw pointer, because the object can be
    // destroyed meanwhile; the pointer is fetched and tested again afterwards.
    const eng::Ref<eng::SceneObject> look(first);
    co_await eng::WaitForSeconds(time);
    eng::SceneObject* now = look.Get();
    eng::SceneObject* second = eng::Templates::Instantiate(fmt::format("Traps/Trap{0}_{1}", n, n));
    // The position is copied before the first object is destroyed, since it is read from that
    // object.
    if (second && now) second->GetTransform().SetPosition(now->GetTransform().Position());
    if (now) eng::SceneObject::Destroy(now);
}

// Without a level manager the limit is 10 units.
float Spawner::FarFromHero() { return LevelManager::Instance ? LevelManager::Instance->GetMaxDist() : 10.0f; }

void Spawner::CheckFarFromPlayer() {
    if (entityManager) {
        const float limit = FarFromHero();
        const eng::Vec3 hero = HeroPos();
        entityManager->ForEach<EnemyComponent, eng::Translation>([&](EnemyComponent& ec, eng::Translation& t) {
            // Sets a flag instead of destroying, because the pass is still walking these entities.
            // Fences stay, however far the hero goes.
            if (!ec.IsFence && BattleMath::Dist2D(t.value, hero) > limit) ec.DeadBySystem = true;
        });
    }
    // Placed outside the manager test, so the check comes round every 3 seconds even if this run
    // had nothing to work on.
    CallLater("CheckFarFromPlayer", 3);
}

// Shared by the two clear methods, which differ in whether fences are taken along.
void Spawner::MarkEnemiesDeadBySystem(bool withFences) {
    if (!entityManager) return;
    entityManager->ForEach<EnemyComponent>([&](EnemyComponent& ec) {
        if (withFences || !ec.IsFence) ec.DeadBySystem = true;
    });
}

void Spawner::ClearAllEnemies() { MarkEnemiesDeadBySystem(true); }

void Spawner::ClearAllEnemiesWithoutFence() { MarkEnemiesDeadBySystem(false); }

void Spawner::ClearAllBullet() {
    if (!entityManager) return;
    // Works on a list taken beforehand, so destroying entities in the loop does not disturb the
    // iteration.
    std::vector<eng::Entity> all = entityManager->AllEntities();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (!entityManager->Has<BossBulletTag>(*it)) continue;
        // Templates are in the world too and may carry the same tag, so the ones recorded by
        // `ConvertTemplates` are skipped.
        if (std::find(allInitialEntities.begin(), allInitialEntities.end(), *it) != allInitialEntities.end()) continue;
        entityManager->Destroy(*it);
    }
}

// --- drops -------------------------------------------------------------------------------

int Spawner::getDrop(const std::vector<float>& drops) {
    // Sizes are tried in order with a new draw each, so later odds count only if the earlier ones
    // failed. Odds of 0.5, 0.2 and 0.1 give 50 %, 10 % and 4 %, and the last size takes the other
    // 36 %.
    for (int i = 0; i < 3; ++i) {
        const float r = eng::Random::Value();
        const float odds = std::size_t(i) < drops.size() ? drops[std::size_t(i)] : 0.0f;
        if (r <= odds) return i;
    }
    eng::Random::Value();  // the fourth size is drawn for too, and always taken
    return 3;
}

std::array<int, 4> Spawner::SplitExp(int totalExp, const std::array<int, 4>& group, const std::function<int()>& draw) {
    std::array<int, 4> counts{};
    // `draw` must return 0 to 3, as the result indexes both arrays unchecked. The sizes in `group`
    // must be above zero, or the loop might not end.
    int i = draw();
    while (true) {
        if (totalExp >= group[std::size_t(i)]) {
            ++counts[std::size_t(i)];
        } else if (totalExp >= group[0]) {
            ++counts[0];
        } else {
            break;
        }
        totalExp -= group[std::size_t(i)];
        i = draw();
    }
    return counts;
}

// Splits the experience into stones of four sizes and creates them all at `pos`, each with its own
// landing point 1 to 2 units away.
void Spawner::InsExpStone(eng::Vec3 pos, int totalExp) {
    if (!entityManager) return;
    expNums = SplitExp(totalExp, expGroup, [] { return eng::Random::Range(0, 4); });
    for (std::size_t k = 0; k < 4; ++k) {
        for (int n = 0; n < expNums[k]; ++n) {
            const eng::Entity e = entityManager->Instantiate(expEntitys[k]);
            if (e.IsNull()) continue;
            const eng::Vec3 dir = RandomDirection();
            const float a = eng::Random::Range(1.0f, 2.0f);
            const float b = eng::Random::Range(1.0f, 2.0f);
            const float dist = eng::Random::Range(std::min(a, b), std::max(a, b));
            // Starts from the tag copied with the template, so the value and bonus distance
            // written by `WriteExpTags` are kept and only the fields below change.
            ExpTag tag = entityManager->Get<ExpTag>(e);
            tag.AppearPos = {pos.x + dir.x * dist, pos.y + dir.y * dist, 5};
            tag.checkDist = 0.72f;
            entityManager->Add(e, tag);
            // The stone starts at the source, while `AppearPos` holds the point where it is to end
            // up.
            entityManager->Add(e, eng::Translation{pos});
        }
    }
}

void Spawner::SpawnAltar() {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(52);
    eng::SceneObject* altar = eng::Templates::Instantiate("Fx/FX_jitan");
    if (!altar) return;
    altar->GetTransform().SetPosition(getPoint());
    if (auto* logic = altar->GetComp<AltarLogic>()) logic->InitTreasure();
}

// Picks a place away from the hero that suits the map: a ring on kind 1, a strip on kind 2 and the
// origin on other kinds. Without a level manager kind 1 is assumed.
eng::Vec3 Spawner::getPoint() {
    const eng::Vec3 hero = HeroPos();
    const int kind = LevelManager::Instance ? LevelManager::Instance->mapKind : 1;
    if (kind == 1) {
        const float d = eng::Random::Range(10.0f, 15.0f);
        const eng::Vec3 dir = RandomDirection();
        return {hero.x + dir.x * d, hero.y + dir.y * d, hero.z - 2};
    }
    if (kind == 2) {
        const float d = eng::Random::Range(6.0f, 15.0f);
        // The upper bound is not drawn, so this is 0 or 1: below or above the hero. Only y depends
        // on the hero; x stays within 2 units of the centre line.
        const int side = eng::Random::Range(0, 2);
        const float x = eng::Random::Range(-2.0f, 2.0f);
        return {x, side == 0 ? hero.y - d : hero.y + d, -2};
    }
    return {0, 0, 0};
}

// --- pick-ups ------------------------------------------------------------------------------

namespace {

// On gold-challenge maps a pick-up beyond the corridor comes back into it.
float IntoCorridor(float x) {
    const int kind = LevelManager::Instance ? LevelManager::Instance->mapKind : 1;
    if (kind != 2) return x;
    if (x <= -3.2f) return -2.8f;
    if (x >= 3.2f) return 3.2f;
    return x;
}

}  // namespace

// Makes the entity that can be collected and the scene object that is seen, and links them through
// a managed component. Any kind other than magnet gets the meat template and the medbox look, but
// keeps its own number in `ItemTag`.
eng::Entity Spawner::SpawnPickup(eng::Vec3 pos, int kind) {
    if (!entityManager) return eng::kNullEntity;
    const bool magnet = kind == int(ItemKind::Magnet);
    // Corrected once and used for both parts, so that the entity and its look stay in the same
    // place.
    const float x = IntoCorridor(pos.x);
    const eng::Entity e = entityManager->Instantiate(itemEntitys[magnet ? 0 : 1]);
    if (e.IsNull()) return e;
    entityManager->Add(e, eng::Translation{{x, pos.y, magnet ? 2.1f : 2.2f}});
    entityManager->Add(e, ItemTag{kind, 0});
    eng::SceneObject* look =
        eng::Templates::Instantiate(magnet ? "Fx/FX_magnet" : "Fx/FX_medbox", eng::InstantiateAt{{x, pos.y, 0}, 0});
    entityManager->AddManaged<EntitySceneObjectComponent>(e)->sceneObject = look;
    // Magnets are also listed with the target icons; the entry is skipped if the look could not be
    // made.
    if (magnet && look) TargetIconController::Instance()->ItemMagnetDatas.push_back(look);
    return e;
}

void Spawner::SpawnMagnet(eng::Vec3 pos) { SpawnPickup(pos, int(ItemKind::Magnet)); }

void Spawner::SpawnMeat(eng::Vec3 pos) { SpawnPickup(pos, int(ItemKind::Meat)); }

void Spawner::SpawnItem(bool firstTime) {
    const eng::Vec3 p = HeroPos();
    const eng::Vec3 at{p.x, p.y + 1, 0};
    // The first item is a magnet without any draw. Later ones are a magnet or meat with equal
    // chance.
    if (firstTime || eng::Random::Range(0, 2) == 1)
        SpawnMagnet(at);
    else
        SpawnMeat(at);
}

// A chest is a scene object without an entity of its own. It is placed half a unit above the given
// point, moved if the map limits x, and then filled with `result`.
void Spawner::SpawnTreasure(eng::Vec3 pos, int result) {
    eng::SceneObject* chest = eng::Templates::Instantiate(treasureTemplate, eng::InstantiateAt{{pos.x, pos.y + 0.5f, 2.3f}, 0});
    if (!chest) return;
    eng::Vec3 p = chest->GetTransform().Position();
    const JoystickDriver* joystick = HeroManager::Instance ? HeroManager::Instance->joystick.Get() : nullptr;
    // A chest beyond the hero's side limit is moved one unit inwards: with `xVal` 3, a chest at
    // 3.4 goes to 2.4.
    if (joystick && joystick->limitX) {
        if (p.x < -joystick->xVal)
            p.x += 1;
        else if (p.x > joystick->xVal)
            p.x -= 1;
        chest->GetTransform().SetPosition(p);
    }
    if (auto* logic = chest->GetComp<TreasureLogic>()) logic->InitTreasure(result);
    TargetIconController::Instance()->ItemTreasureDatas.push_back(chest);
}
