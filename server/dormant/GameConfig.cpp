/*
 * Defines the shared static settings and finds the config file under the data folder, without
 * reading it.
 */
#include "server/dormant/GameConfig.h"

#include "engine/res/Res.h"

#include <filesystem>
#include <system_error>

bool GameConfig::IsTestMode = false;
std::string GameConfig::LocalUrl;
std::shared_ptr<UrlConfig> GameConfig::urlConfig;
std::shared_ptr<ILConfig> GameConfig::iLConfig;
// locationInfo and WSInfo start as default objects, whereas urlConfig and iLConfig are null until
// assigned.
std::shared_ptr<LocationInfo> GameConfig::locationInfo = std::make_shared<LocationInfo>();
std::shared_ptr<WsInfo> GameConfig::WSInfo = std::make_shared<WsInfo>();

std::string GameConfig::gameConfigPath() { return eng::Res::DataFolder().string() + "/Resources/GameConfig.txt"; }

bool GameConfig::isExistConfig() {
    // With an error code, exists() reports a file system error as false instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(gameConfigPath(), ec);
}
