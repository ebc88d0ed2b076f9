// The values of the battle-resume snapshot; each lives in the preferences
// store under its member's name. ReIsWaving is never stored. ReWaveTime (the
// clock when the saved wave began) and ReCheck (the CRC32 of the other values)
// came later, for a resume that starts the wave where it really began and a
// snapshot that is known to be whole.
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
    ReWaveTime = 19,
    ReCheck = 20,
};

// The member's name: the preferences key.
std::string_view ReconnectKey(ReconnectEnum member);
