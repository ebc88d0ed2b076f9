#include "core/tables/StaticDataManager.h"

#include "engine/res/Res.h"

StaticDataManager::TabFileReader StaticDataManager::ReadTabFile = &StaticDataManager::ReadTabResource;

std::optional<std::vector<std::uint8_t>> StaticDataManager::ReadTabResource(const std::string& name) {
    GameDebug::LogShowy("read: " + name, LogKind::MainThread);
    auto bytes = eng::Res::Bytes("Tabs/" + name);
    if (!bytes) GameDebug::LogError(name + " not exist");
    return bytes;
}

std::string StaticDataManager::GetReadOnlyPath(const std::string& fileName) {
    return (eng::Res::DataFolder() / fileName).string();
}
