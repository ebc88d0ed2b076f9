/*
 * Checks a hero whose swing lands a delayed blast and whose skill is a guard that stores the
 * damage taken. Finishing the skill turns the stored damage into a heal and three timed blasts, so
 * LaunchSkill, the hit and SkillFinish have to come in that order. Each test drives the hero and
 * the shared heroManager, runs frames, and reads the outcome from the weapon entities: 110 for the
 * swing's blasts, 1010 for the release's.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero10.h"

#include <cmath>

namespace {

using battletest::HeroFixture;

// The prototype entity is put on heroManager before the hero is made, and one frame is run
// afterwards, so each test begins with a hero that has been through a frame.
class Hero10Test : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        heroManager->hero10RangeEntity = Entities().CreateWith(eng::Translation{}, eng::Rotation{}, eng::Prototype{},
                                                               Lifetime{0.15f});
        hero = MakeHero<Hero10>("Heroes/Hero10", 10);
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    Hero10* hero = nullptr;
};

TEST_F(Hero10Test, TheBlastLandsHalfASecondAfterTheSwingAtTheStrikePoint) {
    EXPECT_FLOAT_EQ(heroManager->SkillSustainTime, 5);
    for (int lv : {1, 6}) {
        SCOPED_TRACE(lv);
        hero->ChangeWeaponLv(lv);
        hero->WeaponAttack();
        // Nothing may land by 0.45 s and one blast must show in the next 0.1 s, which brackets the
        // half second.
        RunSeconds(0.45);
        EXPECT_TRUE(WeaponEntities(110).empty());
        const std::vector<eng::Entity> blasts = Collect(110, 0.1);
        ASSERT_EQ(blasts.size(), 1u);
        const WeaponComponent w = Entities().Get<WeaponComponent>(blasts[0]);
        EXPECT_EQ(w.weaponKind, 999);
        EXPECT_FLOAT_EQ(w.range, lv == 6 ? 1.5f : 1.0f);
        EXPECT_EQ(w.dmg, hero->WeaponFinalDmg());
        EXPECT_TRUE(w.isMainWeapon);
        const eng::Vec3 at = PosOf(blasts[0]);
        const eng::Vec3 strike = hero->Tra_insPos->GetTransform().Position();
        EXPECT_NEAR(at.x, strike.x, 1e-5);
        EXPECT_NEAR(at.y, strike.y, 1e-5);
        EXPECT_GT(std::abs(strike.x - hero->GetTransform().Position().x), 0.1f);  // not on the hero
        // Removed so that the check for no blasts holds at the start of the second level's round.
        Entities().Destroy(blasts[0]);
    }
}

TEST_F(Hero10Test, EachLevelShortensTheChargeByAFifth) {
    heroManager->TotalMana = 1;
    // Each change of level multiplies by 0.8, so the levels are taken one at a time: three steps
    // give 0.8 x 0.8 x 0.8 = 0.512.
    for (int lv = 2; lv <= 4; ++lv) hero->ChangeWeaponLv(lv);
    EXPECT_NEAR(heroManager->TotalMana, 0.512f, 1e-5);
}

TEST_F(Hero10Test, TheGuardStoresWhatIsTakenAndReleasesItOnThreeBlasts) {
    hero->LaunchSkill();
    EXPECT_TRUE(hero->IsPsrState());
    EXPECT_TRUE(hero->FxJ_state->ActiveSelf());
    const int before = hero->CurHp();
    heroManager->BeHit(100);  // the guard takes 70 off
    EXPECT_EQ(hero->CurHp(), before - 30);
    // What is stored is the 30 that got through the guard, not the 100 that was dealt.
    EXPECT_EQ(hero->SaveDmg, 30);
    RunSeconds(0.6);  // past the damage lock and any counter blast
    hero->SkillFinish();
    EXPECT_FALSE(hero->IsPsrState());
    EXPECT_FALSE(hero->IsSaveDmg);
    EXPECT_FALSE(hero->FxJ_fire->ActiveSelf());
    // The heal is one and a half times the stored 30, so 45, and stops at full health.
    EXPECT_EQ(hero->CurHp(), std::min(before - 30 + 45, hero->MaxHp()));
    EXPECT_TRUE(hero->IsUseEndSkill);

    const size_t counters = WeaponEntities(110).size();  // the hit may have been countered
    hero->WeaponAttack();  // skipped while the release runs
    std::vector<double> times;
    std::vector<eng::Entity> seen;
    for (int f = 1; f <= 120; ++f) {
        eng::Loop::RunFrames(1);
        // A blast can live for several frames, so seen keeps it from being counted again, and its
        // time is that of the first frame it shows in.
        for (eng::Entity e : WeaponEntities(1010))
            if (std::find(seen.begin(), seen.end(), e) == seen.end()) {
                seen.push_back(e);
                times.push_back(f / 60.0);
                const WeaponComponent w = Entities().Get<WeaponComponent>(e);
                // Five times the stored 30.
                EXPECT_EQ(w.dmg, 150);
                EXPECT_FLOAT_EQ(w.range, 1.3f);
                EXPECT_TRUE(w.isSkillWeapon);
                EXPECT_FALSE(w.isMainWeapon);
            }
    }
    ASSERT_EQ(times.size(), 3u);
    // The first blast comes after a quarter second and the others half a second apart. The
    // tolerance is just over one frame.
    EXPECT_NEAR(times[0], 0.25, 0.02);
    EXPECT_NEAR(times[1], 0.75, 0.02);
    EXPECT_NEAR(times[2], 1.25, 0.02);
    EXPECT_EQ(WeaponEntities(110).size(), counters);
    EXPECT_FALSE(hero->IsUseEndSkill);
}

// The guard takes off seven tenths with the fraction dropped: for 3 that is 2.1, so 2 come off and
// 1 is taken, while for 1 nothing comes off.
TEST_F(Hero10Test, TheGuardsCutComesAfterGearSkill43sTenth) {
    const std::pair<int, int> cases[] = {{10, 3}, {1, 1}, {3, 1}, {100, 30}};
    hero->SetIsPsrState(true);
    for (const auto& [dmg, taken] : cases) EXPECT_EQ(heroManager->CutIncomingDamage(dmg), taken) << dmg;
    heroManager->isSkill43 = true;
    EXPECT_EQ(heroManager->CutIncomingDamage(10), 3);  // 10 -> 9 -> 9 - 6
    EXPECT_EQ(heroManager->CutIncomingDamage(100), 27);  // 90 - 63
    hero->SetIsPsrState(false);
    EXPECT_EQ(heroManager->CutIncomingDamage(100), 90);
}

TEST_F(Hero10Test, AQuietGuardHealsNothingAndReleasesEmptyBlasts) {
    hero->HpChange(100);
    RunSeconds(0.3);
    const int hp = hero->CurHp();
    hero->LaunchSkill();
    hero->SkillFinish();
    EXPECT_EQ(hero->CurHp(), hp);
    // The window of 0.3 s ends before the second blast at 0.75 s, so just one is seen. It still
    // appears with nothing stored, carrying 0 damage.
    const std::vector<eng::Entity> blasts = Collect(1010, 0.3);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(Entities().Get<WeaponComponent>(blasts[0]).dmg, 0);
}

}  // namespace
