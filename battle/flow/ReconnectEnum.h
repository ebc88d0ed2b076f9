// The values of the battle-resume snapshot; each lives in the preferences
// store under its member's name. ReIsWaving is never stored.
#pragma once

#include <string_view>

enum class ReconnectEnum {
    ReConnect = 0,
    ReConnectTimes = 1,
    ReLevel = 2,
    ReMapKind = 3,
    ReHeroLevel = 4,
    ReMonsterLevel = 5,
    ReCurHp = 6,
    ReCurExp = 7,
    ReNextExp = 8,
    ReCurEnergy = 9,
    ReIsInBossFight = 10,
    ReBossIndex = 11,
    ReTime = 12,
    ReCurWave = 13,
    ReEnemyDeadCount = 14,
    ReKillBossTimes = 15,
    ReRWeapons = 16,
    ReIsWaving = 17,
    ReWavingIndex = 18,
};

// The member's name: the preferences key.
std::string_view ReconnectKey(ReconnectEnum member);
