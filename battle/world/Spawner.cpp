#include "battle/world/Spawner.h"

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
