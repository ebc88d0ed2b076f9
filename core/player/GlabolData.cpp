/*
 * Holds the battle-wide values as statics. RefreshData zeroes the passive-card values directly,
 * while BulletCDLevel also tells the HeroManager about a new level. HP and ATK keep no copy here:
 * they read the PlayerData totals at each call.
 */
#include "core/player/GlabolData.h"

#include "battle/flow/HeroManager.h"
#include "core/player/PlayerData.h"

#include <fmt/format.h>

int GlabolData::TESTHIGHDMG = 0;
int GlabolData::BulletScale = 0;
int GlabolData::BulletSpdPlus = 0;
int GlabolData::ReductionDmg = 0;
int GlabolData::ExpPlus = 0;
int GlabolData::HpRegen = 0;
int GlabolData::MoveSpeedLv = 0;
int GlabolData::MoreAckSpdLv = 0;
int GlabolData::MoreDmgLv = 0;
float GlabolData::MoreDmgPer = 0;
bool GlabolData::InHexCheck = false;
int GlabolData::MagnetLv = 0;
int GlabolData::MushroomLv = 0;
int GlabolData::RedPillLv = 0;
eng::Vec3 GlabolData::MirrorPos{0, 0, 0};
float GlabolData::GlobalDifficulty = 1;
std::vector<int> GlabolData::WeaponSkillList;
float GlabolData::GameTimeScale = 1;
int GlabolData::CurMapKind = 1;
int GlabolData::CurMapID = 1;
int GlabolData::Boss4State2Times = 0;
int GlabolData::Boss4State3Times = 0;
float GlabolData::Boss4FirstPosX = 0;
float GlabolData::OverrideZ = 0;
int GlabolData::Boss16State2Times = 0;
float GlabolData::Boss16FirstPosX = 0;

int GlabolData::HP() { return PlayerData::HP; }
int GlabolData::ATK() { return PlayerData::ATK; }

void GlabolData::RefreshData() {
    BulletScale = 0;
    BulletSpdPlus = 0;
    ReductionDmg = 0;
    ExpPlus = 0;
    HpRegen = 0;
    MoveSpeedLv = 0;
    MoreAckSpdLv = 0;
    MoreDmgLv = 0;
    MoreDmgPer = 0;
    InHexCheck = false;
    MagnetLv = 0;
}

void GlabolData::BulletCDLevel(int lv) {
    // An unchanged level returns here, so TotalManaChange runs only on a real change. The new
    // level is stored before that call, and without a HeroManager it is just stored.
    if (lv == MoreAckSpdLv) return;
    MoreAckSpdLv = lv;
    if (HeroManager* hm = HeroManager::Instance.Get()) hm->TotalManaChange();
}

std::string GlabolData::GetWeaponNameByWeaponId(int weaponID) {
    // Ids above 100 lose the 100 and take the letter J, so 101 gives "J001" and 110 gives "J010".
    if (weaponID <= 100) return weaponID <= 9 ? fmt::format("W00{}", weaponID) : fmt::format("W0{}", weaponID);
    const int n = weaponID - 100;
    return n <= 9 ? fmt::format("J00{}", n) : fmt::format("J0{}", n);
}
