// Replies of the login, start-up and battle-start operations: the account's
// wallet, level progress, owned items, talents and user fields, the version
// check and the login analytics data.
#pragma once

#include "core/records/ReplyCommon.h"

struct Wallet {
    ENG_RECORD(Wallet, (int32_t, curGold), (int32_t, curDiamond), (int32_t, curEnergy), (int64_t, energyTimer))
};

struct Talent {
    ENG_RECORD(Talent, (int32_t, general), (int32_t, core), (int32_t, gene))
};

struct LoginGameData {
    ENG_RECORD(LoginGameData, (int32_t, lv), (int32_t, exp), (int32_t, level),
               (eng::List<eng::Shared<LevelData>>, levelData), (int32_t, patrol),
               (eng::List<eng::Shared<Backpack>>, backpack), (eng::Shared<Talent>, talent), (int32_t, resurrection),
               (eng::List<int32_t>, systemUnlock))
};

struct User {
    ENG_RECORD(User, (int64_t, id), (std::string, nickName), (std::string, openId), (std::string, account),
               (eng::List<std::string>, noviceGuide), (int32_t, noviceSignIn), (int32_t, novice7Task),
               (int32_t, firstRecharge))
};

// "visitorLogin" and "platformLogin".
struct LoginBody {
    ENG_RECORD(LoginBody, (eng::Shared<Wallet>, wallet), (eng::Shared<LoginGameData>, gameData),
               (eng::Shared<User>, user))
};
QM_REPLY_RECORD(LoginData, LoginBody);

// "startGame".
struct StartGameBody {
    ENG_RECORD(StartGameBody, (int64_t, energyTimer))
};
QM_REPLY_RECORD(StartGameData, StartGameBody);

// "checkVersion".
struct Version {
    ENG_RECORD(Version, (std::string, newestVersion), (int32_t, versionType), (std::string, versionDesc),
               (eng::Shared<Reward>, reward))
};
struct VersionBody {
    ENG_RECORD(VersionBody, (eng::Shared<Version>, version))
};
QM_REPLY_RECORD(VersionData, VersionBody);

// "getEventTrackingData". The key "register" is a C++ keyword, so its member is register_.
struct EventTrackingBody {
    ENG_RECORD(EventTrackingBody, (int32_t, levelInt), (int32_t, register_, "register"))
};
QM_REPLY_RECORD(EventTrackingData, EventTrackingBody);
