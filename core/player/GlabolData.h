// GlabolData: battle-wide state shared across scenes: the map of the next or
// running battle, the passive-card levels of the running battle, the global
// difficulty, the weapon skills in use, a few boss counters and the cap on
// live normal enemies.
#pragma once

#include "engine/scene/Math.h"

#include <string>
#include <vector>

class GlabolData {
public:
    static constexpr int MaxMonsterNumber = 1500;
    static int TESTHIGHDMG;
    static int BulletScale;
    static int BulletSpdPlus;
    static int ReductionDmg;
    static int ExpPlus;
    static int HpRegen;
    static int MoveSpeedLv;
    static int MoreAckSpdLv;
    static int MoreDmgLv;
    static float MoreDmgPer;
    static bool InHexCheck;
    static int MagnetLv;
    static int MushroomLv;
    static int RedPillLv;
    static eng::Vec3 MirrorPos;
    static float GlobalDifficulty;
    static std::vector<int> WeaponSkillList;
    static float GameTimeScale;
    static int CurMapKind;  // 1 main level, 2 gold challenge, 3 elite level
    static int CurMapID;
    static int Boss4State2Times;
    static int Boss4State3Times;
    static float Boss4FirstPosX;
    static float OverrideZ;
    static int Boss16State2Times;
    static float Boss16FirstPosX;

    // The player's HP and attack totals; nothing reads them through here.
    static int HP();
    static int ATK();

    // Clears the passive-card levels at a battle's start (not MushroomLv or RedPillLv).
    static void RefreshData();
    static void BulletCDLevel(int lv);
    // 7 -> "W007", 12 -> "W012", 103 -> "J003", 112 -> "J012".
    static std::string GetWeaponNameByWeaponId(int weaponID);
};
