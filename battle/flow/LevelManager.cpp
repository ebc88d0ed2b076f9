#include "battle/flow/LevelManager.h"

eng::Ref<LevelManager> LevelManager::Instance;

LevelManager::LevelManager() = default;

void LevelManager::OnCreate() { Instance = this; }
void LevelManager::InitLogKeepers() {}
void LevelManager::FightBegin() {}
void LevelManager::LaunchClock() {}
float LevelManager::GetMaxDist() const { return 10; }
void LevelManager::OnBossDead() {}
void LevelManager::OnBossDeadForRush() {}
void LevelManager::reconnect() {}
void LevelManager::InsCoin(eng::Vec3) {}
bool LevelManager::ReadMapRows(int, int, int&, int&) { return false; }
