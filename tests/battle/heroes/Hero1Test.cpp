/*
 * Covers two forms of one hero, each with its own fixture: the first charges, shoots and turns
 * hits into explosions, the second fires two guns in turn. Shots and explosions share weapon id
 * 101 and are told apart by weaponKind: 888 for ordinary shots, 335 for the level-six shot and 999
 * for explosions. In the first form the shots carry no damage and the explosions do, while in the
 * second the shots do the damage themselves. Each SetUp runs one frame before the test body
 * starts.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero1.h"
#include "battle/heroes/Hero1NEW.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "engine/render/ParticleSystem.h"

namespace {

using battletest::HeroFixture;

class Hero1Test : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        hero = MakeHero<Hero1>("Heroes/Hero1", 1);
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    Hero1* hero = nullptr;
};

TEST_F(Hero1Test, ChargeTimeShrinksByAQuarterPerLevelFromLevelUpAndSkillEnd) {
    // Each value is 0.76 times the one before: 1.5, 1.14, 0.8664 and so on. The last ones are
    // rounded, which the tolerance of 1e-5 covers.
    const float expected[] = {1.5f, 1.14f, 0.8664f, 0.658464f, 0.50043f, 0.380327f};
    for (int lv = 1; lv <= 6; ++lv) EXPECT_NEAR(Hero1::ChargeTime(lv), expected[lv - 1], 1e-5) << lv;
    hero->ChangeWeaponLv(3);
    // A nonzero CritAdd and a level of 5 mean that a crit bonus, if LvUp gave one, would show in
    // Crit.
    PlayerData::CritAdd = 0.02f;
    hero->curLv = 5;
    hero->LvUp();
    // The charge follows the weapon level, 3 here, and not the hero level of 5.
    EXPECT_NEAR(heroManager->TotalMana, 0.8664f, 1e-6);
    EXPECT_EQ(heroManager->Crit, 0);  // no crit bonus every fifth level

    hero->LaunchSkill();
    // The skill halves the charge time: 0.8664 / 2 = 0.4332.
    EXPECT_NEAR(heroManager->TotalMana, 0.4332f, 1e-6);
    EXPECT_TRUE(hero->Owner().ChildByName("fire")->ActiveSelf());
    EXPECT_EQ(Anim(hero), "Change");
    // The switches are forced to the opposite of what is expected, so the checks below prove that
    // the end of "Change" sets them.
    heroManager->MoveSwitch = heroManager->FireSwitch = false;
    heroManager->InvincibleSwitch = true;
    RunSeconds(0.6);  // "Change" is over
    EXPECT_TRUE(heroManager->MoveSwitch);
    EXPECT_TRUE(heroManager->FireSwitch);
    EXPECT_FALSE(heroManager->InvincibleSwitch);

    // Set by hand so that SkillFinish can be seen to clear it.
    heroManager->TankSwitch = true;
    hero->SkillFinish();
    EXPECT_NEAR(heroManager->TotalMana, 0.8664f, 1e-6);
    EXPECT_FALSE(heroManager->TankSwitch);
    EXPECT_FALSE(hero->Owner().ChildByName("fire")->ActiveSelf());
    EXPECT_EQ(Anim(hero), "Idle");
}

TEST_F(Hero1Test, ShotsGoAtTheNearestAndEveryFifthIsBigWithGearSkill35) {
    hero->WeaponAttack();
    // This attack must not count towards the fifth shot either. If it did, the big shots below
    // would be at indices 3 and 8 instead of 4 and 9.
    EXPECT_TRUE(WeaponEntities(101).empty());  // no enemy, no shot
    // This enemy is 5 away and the other two are 2 away, so the choice falls between those two,
    // and the one made first wins the tie.
    Enemy(3, 4);
    const eng::Entity nearest = Enemy(0, -2);
    Enemy(0, 2);  // as near, later in entity order
    heroManager->isSkill35 = true;
    for (int i = 1; i <= 10; ++i) hero->WeaponAttack();
    EXPECT_EQ(hero->targetEntity, nearest);
    const std::vector<WeaponComponent> shots = Weapons(101);
    ASSERT_EQ(shots.size(), 10u);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const WeaponComponent& w = shots[i];
        EXPECT_EQ(w.weaponKind, 888);
        // The shot itself does no damage; WeaponFinalDmg is found on the explosions in the test of
        // queued hits.
        EXPECT_EQ(w.dmg, 0);
        EXPECT_TRUE(w.carrier);
        EXPECT_TRUE(w.desSelfWhenTouch);
        EXPECT_FLOAT_EQ(w.spd, 6);
        EXPECT_FLOAT_EQ(w.range, 0.3f);
        EXPECT_NEAR(w.direction.y, -1, 1e-6);
        EXPECT_FLOAT_EQ(w.tempValue, (i == 4 || i == 9) ? 1.0f : 0.0f);
    }
    // The counter starts again after each big shot, so ten shots leave it at 0.
    EXPECT_EQ(hero->attackTimes, 0);
}

TEST_F(Hero1Test, LevelSixShotsAreBigAndRebound) {
    Enemy(1, 0);
    hero->ChangeWeaponLv(6);
    hero->WeaponAttack();
    const std::vector<WeaponComponent> shots = Weapons(101);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].weaponKind, 335);
    EXPECT_TRUE(shots[0].IsAtkRebound);
    EXPECT_EQ(shots[0].MaxReboundCount, 2);
    // The shot has to survive a touch in order to rebound. It is also big without this test
    // setting isSkill35.
    EXPECT_FALSE(shots[0].desSelfWhenTouch);
    EXPECT_FLOAT_EQ(shots[0].tempValue, 1);
}

TEST_F(Hero1Test, QueuedHitsBecomeExplosionsNextFrameInHitOrder) {
    heroManager->isSkill36 = true;
    // The queue is filled by hand in place of real hits. The second value picks the explosion: 0
    // for the small one, 1 for the big one.
    hero->RangePosList.push_back({{1, 0, 0}, 0});
    hero->RangePosList.push_back({{2, 0, 0}, 1});
    eng::Loop::RunFrames(1);
    EXPECT_TRUE(hero->RangePosList.empty());
    const std::vector<eng::Entity> booms = WeaponEntities(101);
    ASSERT_EQ(booms.size(), 2u);
    struct Want {
        float x, reach, per, scale;
        bool overload;
        int mat;
    };
    // With isSkill36 on, the small explosion is still no overload; the big one is, with twice the
    // reach.
    const Want want[] = {{1, 0.5f, 0.5f, 1.2f, false, 7}, {2, 1, 0.8f, 2, true, 8}};
    for (int i = 0; i < 2; ++i) {
        const eng::Entity e = booms[std::size_t(i)];
        const WeaponComponent w = Entities().Get<WeaponComponent>(e);
        EXPECT_FLOAT_EQ(PosOf(e).x, want[i].x);
        EXPECT_EQ(w.weaponKind, 999);
        EXPECT_EQ(w.dmg, hero->WeaponFinalDmg());
        EXPECT_TRUE(w.isMainWeapon);
        EXPECT_FLOAT_EQ(w.range, 0);  // until the sheet's frame 2
        // The reach waits in tempValue while range is 0, so the explosion covers no area at first.
        EXPECT_FLOAT_EQ(w.tempValue, want[i].reach);
        EXPECT_EQ(w.isOverload, want[i].overload);
        EXPECT_FLOAT_EQ(w.overloadPer, want[i].per);
        const auto sheet = Entities().Get<SpriteSheetAnimation_Data>(e);
        EXPECT_EQ(sheet.frameCount, 16);
        EXPECT_EQ(sheet.UvGrid_X, 4);
        EXPECT_TRUE(sheet.isOneTime);
        EXPECT_FLOAT_EQ(sheet.scaleX, want[i].scale);
        EXPECT_EQ(sheet.matIndex, want[i].mat);
        EXPECT_EQ(Entities().Get<AniFinishComponent>(e).kind, 1);
        EXPECT_FLOAT_EQ(Entities().Get<Lifetime>(e).Value, 0.25f);
    }
    // Each explosion plays the sound once, even when two are made in the same frame.
    EXPECT_EQ(Plays(SoundManager::ClipOf(31)), 2);
}

// Hero 1's second form: two guns, 0.2 s apart, the charge paused until the last.
class Hero1NewTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // The template is built in code: a skeleton and guns A and B, 0.2 to either side, each
        // with a child that holds a particle system. The hero component is added last, when the
        // whole tree is there.
        eng::Templates::Register("Tests/Hero1NEW", [](eng::SceneObject& root) {
            root.AddComp<eng::Skeleton>("Hero1");
            for (const char* gun : {"A", "B"}) {
                eng::SceneObject* g = eng::SceneObject::Create(gun, &root);
                g->GetTransform().SetLocalPosition({gun[0] == 'A' ? -0.2f : 0.2f, 0.3f, 0});
                eng::SceneObject::Create(gun[0] == 'A' ? "PA" : "PB", g)->AddComp<eng::ParticleSystem>();
            }
            root.AddComp<Hero1NEW>();
        });
        hero = MakeHero<Hero1NEW>("Tests/Hero1NEW", 1);
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    Hero1NEW* hero = nullptr;
};

TEST_F(Hero1NewTest, LevelThreeFiresSixAlternatingShotsAndTheSixthRestartsTheCharge) {
    hero->WeaponAttack();
    EXPECT_TRUE(heroManager->manaSwitch);  // no enemy: nothing changes
    Enemy(0, 3, 0);                        // a dead one is passed over
    Enemy(0, 5);
    hero->ChangeWeaponLv(3);
    hero->WeaponAttack();
    EXPECT_FALSE(heroManager->manaSwitch);
    // The target is the living enemy at 5, though the dead one at 3 is nearer.
    EXPECT_FLOAT_EQ(hero->targetEntityPos.y, 5);
    RunSeconds(0.35);  // the first gun fires 0.32 s after the attack
    EXPECT_EQ(WeaponEntities(101).size(), 1u);
    // Shots come at 0.32, 0.52, 0.72, 0.92, 1.12 and 1.32 s. So there are five at 1.15 s and six
    // at 1.35 s, and the charge stays paused in between.
    RunSeconds(0.8);
    EXPECT_EQ(WeaponEntities(101).size(), 5u);
    EXPECT_FALSE(heroManager->manaSwitch);
    RunSeconds(0.2);
    EXPECT_TRUE(heroManager->manaSwitch);  // the sixth restarts the charge
    const std::vector<eng::Entity> shots = WeaponEntities(101);
    ASSERT_EQ(shots.size(), 6u);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const WeaponComponent w = Entities().Get<WeaponComponent>(shots[i]);
        EXPECT_EQ(w.weaponKind, 888);
        EXPECT_FLOAT_EQ(w.range, 0.25f);
        EXPECT_EQ(w.dmg, hero->WeaponFinalDmg());
    }
}

}  // namespace
