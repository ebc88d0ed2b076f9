// The scalar part of one player's state as the local server keeps it (one row
// of the players table); owned items, levels, artifacts, mails and the
// per-player marks live in their own tables (PlayerStore).
#pragma once

#include <cstdint>
#include <string>

struct PlayerProfile {
    int64_t uid = 0;
    std::string nickName;
    std::string openId;
    std::string account;
    std::string avatar;
    int32_t gold = 0;
    int32_t diamond = 0;
    int32_t energy = 0;
    int64_t energyTimer = 0;  // ms of the last energy tick, or of the moment energy fell below the cap
    int32_t lv = 1;           // account level
    int32_t exp = 0;          // experience within the level
    int32_t level = 1;        // highest playable main level
    int32_t resurrection = 0;
    int32_t gene = 0;
    int32_t talentGeneral = 0;
    int32_t talentCore = 0;
    int32_t whiteKey = 0;
    int32_t blackKey = 0;
    int32_t firstRecharge = 0;
    int32_t noviceSignIn = 1;
    int32_t novice7Task = 0;
    int64_t created = 0;     // ms of the registration; the novice sign-in and tasks start here
    int64_t patrolTime = 0;  // ms when the running patrol began
    int32_t logins = 0;
    int32_t battlesStarted = 0;  // main-level battles started; the client's analytics level

    bool operator==(const PlayerProfile&) const = default;
};
