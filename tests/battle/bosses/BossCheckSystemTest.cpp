// The bosses' hit test: reach, the damage window, one death, the shield, contact and the tank.
#include "../world/BattleWorldFixture.h"

#include "battle/bosses/Boss6.h"
#include "battle/bosses/BossBase.h"
#include "battle/flow/UIManager.h"
#include "battle/world/BossCheckSystem.h"
#include "battle/world/BossComponent.h"
#include "battle/world/BossTag.h"

#include <memory>

namespace {

// A boss that counts what the HUD reports to it.
class CountingBoss : public BossBase {
public:
    // Only counts; the base's reaction to a hit does not run.
    void BeHit() override { ++hits; }
    // Calls the base first because CurHp() and MaxHp(), which the tests read, depend on what it
    // stores.
    void GetCurHp(int c, int m) override {
        BossBase::GetCurHp(c, m);
        ++reports;
    }
    // Leaves out the base's death behaviour, so a test sees how often the hit test reports a death
    // and nothing that would follow from it.
    void Dead() override { ++deaths; }
    int hits = 0, reports = 0, deaths = 0;
};

// Keeps Boss6's shield code as it is, which the shield test needs, and replaces only the death.
class CountingBoss6 : public Boss6 {
public:
    void Dead() override { ++deaths; }
    int deaths = 0;
};

// MakeBoss() builds the two halves of a boss, an entity with the figures and a scene object with
// the behaviour. BossCheckSystem then works on them in Step(), and the tests compare the entity's
// HP with the counts in the behaviour.
class BossSystemsTest : public BattleWorldFixture {
protected:
    BossSystemsTest() {
        ui_ = eng::SceneObject::Create("UIManager")->AddComp<UIManager>();
        check_ = world_.AddSystem<BossCheckSystem>();
        heroBase_->curHp = 100000;
        heroBase_->maxHp = 100000;
        PlaceHero({0, -5, 0});  // out of every boss's reach unless a test moves it
    }

    // A boss entity at p bound to a scene object with behaviour B.
    template <class B = CountingBoss>
    B* MakeBoss(eng::Vec3 p, int hp, bool box = false, int id = 1) {
        BossComponent bc;
        bc.maxHp = bc.Hp = hp;
        bc.Damage = 40;
        bc.CollisionRange = 1;
        bc.bossID = id;
        bc.IsBoxCollision = box;
        if (box) {
            // A 2 x 2 box round p: Limit1 upper left, Limit2 upper right, Limit3 lower left.
            bc.Limit1 = {p.x - 1, p.y + 1};
            bc.Limit2 = {p.x + 1, p.y + 1};
            bc.Limit3 = {p.x - 1, p.y - 1};
            bc.Limit4 = {p.x + 1, p.y - 1};
        }
        // boss_ holds only the boss made last, so after a second MakeBoss() the helpers BC() and
        // BossAlive() speak of the newer one.
        boss_ = M().CreateWith(eng::Translation{p}, bc, EnemyFxComponent{}, SpawnerText{digit_, crit_}, EnemyTag{});
        eng::SceneObject* o = eng::SceneObject::Create("Boss" + std::to_string(id) + "(Clone)");
        o->SetTag("BOSS");
        o->GetTransform().SetPosition(p);
        B* b = o->AddComp<B>();
        // The link has to run both ways: the behaviour knows its entity and entity manager, and
        // the BossTag added below leads from the entity to the scene object.
        b->entity = boss_;
        b->entityManager = &M();
        auto tag = std::make_shared<BossTag>();
        tag->bossTrans = o;
        M().AddManaged(boss_, tag);
        return b;
    }
    // A copy. A test that changes it has to write it back with M().Set.
    BossComponent BC() { return M().Get<BossComponent>(boss_); }
    bool BossAlive() { return M().Exists(boss_); }
    // Damage numbers appear as one entity per digit, so a hit of 10 counts as 2.
    int Digits() { return Count(eng::QueryDesc().All<TextTag, SpriteSheetAnimation_Data>()); }

    UIManager* ui_;
    BossCheckSystem* check_;
    eng::Entity boss_;
};

// Damage above 99999 is cut to 99999, and zero or less gives 0. The level raises what lies
// between, so 100 at level 2 becomes 116, but it does not lift -3 above 0.
TEST(BossCheckRules, DamageWindowCutsAtTheTopInsteadOfDropping) {
    struct Case {
        int dmg, lv, base;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{99999, 0, 99999}, Case{100000, 0, 99999}, Case{2000000000, 0, 99999},
                          Case{0, 0, 0}, Case{-3, 2, 0}, Case{100, 2, 116}}) {
        EXPECT_EQ(BossCheckSystem::BaseDamage(c.dmg, c.lv), c.base) << c.dmg;
    }
}

// The reach widens the box sideways and up and down, but not diagonally. With a reach of 0.5, (0,
// 1.4) is 0.4 above the top and counts, while (1.2, 1.2) is nearer to the corner, about 0.28, and
// does not. The limit is exclusive: (0, 1.5) is out.
TEST(BossCheckRules, BoxReachIsBesideTheSidesNotOffTheCorners) {
    BossComponent box;
    box.IsBoxCollision = true;
    // Three corners are enough to describe the box; Limit4 is left at its default here.
    box.Limit1 = {-1, 1};
    box.Limit2 = {1, 1};
    box.Limit3 = {-1, -1};
    struct Case {
        eng::Vec2 p;
        bool reaches;
    };
    const float r = 0.5f;
    for (const Case& c : {Case{{0, 0}, true}, Case{{0, 1.4f}, true}, Case{{0, -1.4f}, true}, Case{{1.4f, 0}, true},
                          Case{{-1.4f, 0.9f}, true}, Case{{0, 1.5f}, false}, Case{{1.6f, 0}, false},
                          Case{{1.2f, 1.2f}, false}, Case{{-1.1f, -1.1f}, false}, Case{{1, 1}, true}}) {
        EXPECT_EQ(BossCheckSystem::ReachesBox(c.p, r, box), c.reaches) << c.p.x << "," << c.p.y;
    }
    // The hero touches only inside the box.
    EXPECT_TRUE(BossCheckSystem::Touches({0.9f, -0.9f}, {0, 0}, box));
    EXPECT_FALSE(BossCheckSystem::Touches({1.1f, 0}, {0, 0}, box));
}

TEST_F(BossSystemsTest, ACircleBossIsReachedHalfAUnitFurther) {
    CountingBoss* boss = MakeBoss({0, 0, 0}, 1000);
    AddWeapon({0, 1.55f, 0}, Weapon(1.0f, 7));   // just out: 1.55 is not below 1 + 0.5
    AddWeapon({1.45f, 0, 0}, Weapon(1.0f, 10));  // in
    Step();
    EXPECT_EQ(BC().Hp, 990);
    EXPECT_EQ(boss->hits, 1);
    EXPECT_EQ(boss->reports, 1);
    EXPECT_EQ(boss->CurHp(), 990);
    EXPECT_EQ(boss->MaxHp(), 1000);
    // Two digits for the 10. A hit by the weapon of 7 would have added a third.
    EXPECT_EQ(Digits(), 2);
    EXPECT_FLOAT_EQ(M().Get<EnemyFxComponent>(boss_).recoverTime, 0.1f);
}

TEST_F(BossSystemsTest, TwoWeaponsOnADyingBossReportOneDeath) {
    CountingBoss* boss = MakeBoss({0, 0, 0}, 50);
    WeaponComponent w = Weapon(1.0f, 60);
    w.desSelfWhenTouch = true;  // past the cool-down, so only the HP stops the second
    AddWeapon({0, 0, 0}, w);
    AddWeapon({0.1f, 0, 0}, w);
    PlaceHero({0, 0, 0});  // in contact range: a dead boss deals none
    const int hpBefore = heroBase_->curHp;
    Step();
    EXPECT_EQ(boss->deaths, 1);
    EXPECT_EQ(boss->reports, 1);
    EXPECT_FALSE(BossAlive());
    EXPECT_EQ(heroBase_->curHp, hpBefore);
    // Touching would have destroyed the second weapon too, so its survival proves that the loop
    // stopped at the death instead of merely not reporting it twice.
    EXPECT_EQ(Count(eng::QueryDesc().All<WeaponComponent>()), 1);  // only the first one went
}

TEST_F(BossSystemsTest, AnInvincibleBossTakesNothingAndDealsNothing) {
    CountingBoss* boss = MakeBoss({0, 0, 0}, 100);
    // BC() returns a copy, so the flag takes effect only through the Set below.
    BossComponent bc = BC();
    bc.isInvincible = true;
    M().Set(boss_, bc);
    AddWeapon({0, 0, 0}, Weapon(1.0f, 60));
    PlaceHero({0, 0, 0});
    Step();
    EXPECT_EQ(BC().Hp, 100);
    EXPECT_EQ(boss->hits, 0);
    EXPECT_EQ(heroBase_->curHp, 100000);
}

TEST_F(BossSystemsTest, AShieldTakesEveryHitAndTheTankAndStopsContact) {
    CountingBoss6* boss = MakeBoss<CountingBoss6>({0, 0, 0}, 1000, false, 6);
    boss->controlBossShield(true);
    WeaponComponent w = Weapon(1.0f, 60);
    w.desSelfWhenTouch = true;
    AddWeapon({0, 0, 0}, w);
    AddWeapon({0.2f, 0, 0}, w);
    PlaceHero({0, 0, 0});
    hero_->TankSwitch = true;
    Step();
    // The shield takes the whole hit, and the size of the hit does not matter to it: a weapon of
    // 60 leaves 29 points and the tank later leaves 28.
    EXPECT_EQ(BC().Hp, 1000);
    EXPECT_EQ(boss->shieldCurHp, 29);  // the first hit stops the boss's step
    EXPECT_EQ(Count(eng::QueryDesc().All<WeaponComponent>()), 1);
    EXPECT_EQ(heroBase_->curHp, 100000);
    // Without weapons the tank meets the shield, and still no contact damage.
    for (const eng::Entity e : M().MakeQuery(eng::QueryDesc().All<WeaponComponent>()).Entities()) M().Destroy(e);
    boss->hitBack();
    Step();
    EXPECT_EQ(BC().Hp, 1000);
    EXPECT_EQ(boss->shieldCurHp, 28);
    EXPECT_EQ(heroBase_->curHp, 100000);
}

TEST_F(BossSystemsTest, BoxContactHitsForOneUnlessWeak) {
    MakeBoss({0, 0, 0}, 1000, true);
    PlaceHero({0.5f, 0.5f, 0});
    Step();
    // A box boss's Damage of 40 does not count in its normal state: contact costs 1. Only the weak
    // state uses it, at three tenths.
    EXPECT_EQ(heroBase_->curHp, 100000 - 1);
    BossComponent bc = BC();
    bc.weakState = true;
    M().Set(boss_, bc);
    // Without this the damage lock from the first contact would refuse the second.
    heroBase_->isDamaging = false;
    Step();
    EXPECT_EQ(heroBase_->curHp, 100000 - 1 - 12);  // trunc(40 x 0.3)
}

TEST_F(BossSystemsTest, ACircleBossTouchesWithinItsRangeForItsDamage) {
    MakeBoss({0, 0, 0}, 1000);
    // Exactly at the CollisionRange of 1, and it counts. Contact includes its limit, whereas the
    // weapons' reach above excludes it.
    PlaceHero({0, 1.0f, 0});
    Step();
    EXPECT_EQ(heroBase_->curHp, 100000 - 40);
}

TEST_F(BossSystemsTest, TheTankHitsForItsBaseWithTheBonusesInOrder) {
    CountingBoss* boss = MakeBoss({0, 0, 0}, 10000);
    hero_->TankSwitch = true;
    // This bonus needs full HP, which the fixture provides by setting curHp equal to maxHp. 256 x
    // 1.1 = 281.6 is cut to 281, and the same figure is added to SkillTotalDmg.
    hero_->AbilityFullHp = 1;
    PlaceHero({0, 0.5f, 0});
    Step();
    // 256, +10 % at full HP = 281.
    EXPECT_EQ(BC().Hp, 10000 - 281);
    EXPECT_EQ(boss->reports, 1);
    EXPECT_EQ(hero_->SkillTotalDmg, 281);
}

}  // namespace
