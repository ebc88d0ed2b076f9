#include "battle/world/Spawner.h"

#include "battle/flow/HeroManager.h"
#include "battle/world/BattleMath.h"
#include "battle/world/BulletComponent.h"
#include "battle/world/Lifetime.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "core/services/GameDebug.h"
#include "engine/ecs/EntityManager.h"

eng::Ref<Spawner> Spawner::Instance;

Spawner::Spawner() = default;

void Spawner::RegisterBattleSystems() {}

void Spawner::OnCreate() { Instance = this; }
void Spawner::OnFirstFrame() {}
void Spawner::OnDestroyed() {}

eng::Entity Spawner::SpawnHeroEntity() { return {}; }
int Spawner::mappingExp(int) { return 0; }
void Spawner::mappingWeaponLv(const std::string&, int) {}
void Spawner::mappingBuffLv(const std::string&, int) {}
void Spawner::insWeaponChecker() {}
void Spawner::CheckFarFromPlayer() {}
void Spawner::ClearAllEnemies() {}
void Spawner::ClearAllEnemiesWithoutFence() {}
void Spawner::ClearAllBullet() {}
void Spawner::ClearAllEntities() {}
void Spawner::SpawnMeat(eng::Vec3) {}
void Spawner::SpawnMagnet(eng::Vec3) {}
void Spawner::SpawnItem(bool) {}
void Spawner::InsOpeningStones(eng::Vec3) {}
void Spawner::ConvertTemplates(eng::Conversion&) {}
void Spawner::WriteExpTags() {}
void Spawner::ReplayResumedCards() {}
void Spawner::MarkEnemiesDeadBySystem(bool) {}

// --- shots and hit effects -----------------------------------------------------------

void Spawner::bulletFire(eng::Vec3 enemyPos, int dmg) {
    if (!entityManager || bulletEntity.size() < 3 || bulletEntity[2].IsNull()) {
        GameDebug::LogError("bulletFire: no third enemy bullet template");
        return;
    }
    const eng::Vec3 hero = HeroManager::Instance ? HeroManager::Instance->POS() : eng::Vec3(0, 0, 0);
    const eng::Vec3 d = BattleMath::UnitXY(hero - enemyPos, {0, -1, 0});
    const eng::Entity e = entityManager->Instantiate(bulletEntity[2]);
    entityManager->Add(e, eng::Translation{enemyPos});
    entityManager->Add(e, eng::Rotation{BattleMath::RotationZ(BattleMath::FacingAngle({d.x, d.y}))});
    entityManager->Add(e, BulletComponent{60, d, dmg, false});
}

void Spawner::InsHitFx(int fxID, eng::Vec3 pos) { StartRoutine(InsHitFxMT(fxID, pos)); }

eng::Routine Spawner::InsHitFxMT(int fxID, eng::Vec3 pos) {
    co_await eng::WaitForSeconds(0);
    if (!entityManager || emptyEntity.IsNull()) co_return;
    const eng::Entity e = entityManager->Instantiate(emptyEntity);
    entityManager->Add(e, eng::Translation{pos});
    entityManager->Add(e, Lifetime{0.25f});
    SpriteSheetAnimation_Data d;
    d.frameCount = 9;
    d.frameTimerCD = 1;
    d.UvGrid_X = 3;
    d.UvGrid_Y = 3;
    d.flip = 1;
    d.isOneTime = true;
    d.firstKey = true;
    d.scaleX = d.scaleY = 1;
    d.matIndex = mappingFxMat(fxID);
    d.color = eng::kWhite;
    d.mQuaternion = glm::quat(1, 0, 0, 0);
    entityManager->Add(e, d);
}

int Spawner::mappingFxMat(int fxID) { return fxID == 2 ? 23 : 22; }

void Spawner::InsPackageContent(eng::CommandBuffer::Writer, int, eng::Vec3, int) {}

void Spawner::SpawnTreasure(eng::Vec3, int) {}
