// GameConfig: connection and development settings held for the whole run.
#pragma once

#include "server/dormant/GameDevelopMode.h"
#include "server/dormant/ILConfig.h"
#include "server/dormant/LocationInfo.h"
#include "server/dormant/UrlConfig.h"
#include "server/dormant/WsInfo.h"

#include <memory>
#include <string>

// The members are static, so the whole program shares one set of settings; callers on several
// threads must synchronise their own access.
class GameConfig {
public:
    static bool IsTestMode;
    static std::string LocalUrl;
    // Null until something assigns it, and GameUrlConfig returns it unchecked, so callers must
    // test the pointer.
    static std::shared_ptr<UrlConfig> urlConfig;
    static std::shared_ptr<ILConfig> iLConfig;
    static std::shared_ptr<LocationInfo> locationInfo;
    static std::shared_ptr<WsInfo> WSInfo;

    // Fixed to Web: LocalUrl and IsTestMode have no influence on it.
    static GameDevelopMode DevelopMode() { return GameDevelopMode::Web; }
    static bool CloudCheck() { return false; }
    static std::shared_ptr<UrlConfig> GameUrlConfig() { return urlConfig; }
    static std::shared_ptr<ILConfig> GameILConfig() { return iLConfig; }
    // The data folder followed by "/Resources/GameConfig.txt".
    static std::string gameConfigPath();
    static bool isExistConfig();
};
