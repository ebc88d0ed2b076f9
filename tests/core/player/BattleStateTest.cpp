/*
 * Checks the static battle state in GlabolData and MuseumData: starting values, names built from
 * ids, the reset between battles, the attack speed card and the experience counters. The tests
 * call static functions on fields that outlive each test, so a test that changes them sets its own
 * start and puts the values back at the end.
 */
#include "battle/flow/HeroManager.h"
#include "core/player/GlabolData.h"
#include "core/player/MuseumData.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {

// Reads the static fields without setting them, so it holds only while nothing earlier in the same
// process has changed them.
TEST(GlabolData, StartsOnTheFirstMainLevel) {
    EXPECT_EQ(GlabolData::CurMapKind, 1);
    EXPECT_EQ(GlabolData::CurMapID, 1);
    EXPECT_FLOAT_EQ(GlabolData::GlobalDifficulty, 1);
    EXPECT_EQ(GlabolData::MaxMonsterNumber, 1500);
}

// Ids up to 100 get the letter W, and higher ones J with 100 taken off. The zeros are a fixed
// prefix, two below 10 and one from 10 on, so 100 becomes W0100 and 110 becomes J010.
TEST(GlabolData, WeaponNames) {
    struct Case {
        int id;
        const char* name;
    };
    for (const Case& c : {Case{7, "W007"}, Case{9, "W009"}, Case{10, "W010"}, Case{12, "W012"}, Case{100, "W0100"},
                          Case{101, "J001"}, Case{103, "J003"}, Case{110, "J010"}, Case{112, "J012"}})
        EXPECT_EQ(GlabolData::GetWeaponNameByWeaponId(c.id), c.name) << c.id;
}

TEST(GlabolData, RefreshKeepsMushroomAndRedPill) {
    GlabolData::MushroomLv = 3;
    GlabolData::RedPillLv = 2;
    GlabolData::MagnetLv = 4;
    GlabolData::MoreDmgPer = 0.5f;
    GlabolData::RefreshData();
    EXPECT_EQ(GlabolData::MushroomLv, 3);
    EXPECT_EQ(GlabolData::RedPillLv, 2);
    EXPECT_EQ(GlabolData::MagnetLv, 0);
    EXPECT_FLOAT_EQ(GlabolData::MoreDmgPer, 0);
    // RefreshData leaves these two alone, so they have to be cleared by hand for the tests that
    // follow.
    GlabolData::MushroomLv = 0;
    GlabolData::RedPillLv = 0;
}

TEST(GlabolData, AttackSpeedLevelCutsTheChargeOnlyOnChange) {
    eng::Scenes::ResetAll();
    MuseumData::MuseumWeaponLv.clear();  // no artifact for museum id 209: level 0
    auto* hm = eng::SceneObject::Create("hm")->AddComp<HeroManager>();
    hm->TotalMana = 100;
    GlabolData::MoreAckSpdLv = 0;
    GlabolData::BulletCDLevel(1);
    EXPECT_FLOAT_EQ(hm->TotalMana, 90);
    GlabolData::BulletCDLevel(1);  // same level: nothing
    EXPECT_FLOAT_EQ(hm->TotalMana, 90);
    MuseumData::MuseumWeaponLv[209] = 10;
    GlabolData::BulletCDLevel(2);
    // The cut is taken from the current 90, not from the first 100. Museum level 10 raises it from
    // 0.1 to 0.103 per card level, so level 2 takes 90 * 0.206 = 18.54 and leaves 71.46.
    EXPECT_FLOAT_EQ(hm->TotalMana, 90 - 90 * (0.1f + 0.003f) * 2);
    GlabolData::RefreshData();
    MuseumData::MuseumWeaponLv.clear();
    eng::Scenes::ResetAll();
}

TEST(MuseumData, ExperienceOnlyForMuseumIds) {
    MuseumData::MuseumWeaponExp.clear();
    for (int id : MuseumData::mIntsuseumIDs) MuseumData::MuseumWeaponExp[id] = 0;
    for (int i = 0; i < 5; ++i) MuseumData::AddMuseumExp(3);
    for (int i = 0; i < 3; ++i) MuseumData::AddMuseumExp(105);
    MuseumData::AddMuseumExp(0);
    EXPECT_EQ(MuseumData::MuseumWeaponExp[3], 5);
    // count is used because reading with [] would itself create the entry for 105.
    EXPECT_EQ(MuseumData::MuseumWeaponExp.count(105), 0u);
    EXPECT_EQ(MuseumData::MappingWeaponName(3, true), "W003");
    // Passive ids keep the odd "less 100" rule: 212 gives F0112 (nothing calls it).
    EXPECT_EQ(MuseumData::MappingWeaponName(212, false), "F0112");
    MuseumData::MuseumWeaponExp.clear();
}

}  // namespace
