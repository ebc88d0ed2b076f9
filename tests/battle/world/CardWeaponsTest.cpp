/*
 * Fires the hero's cards one at a time and checks what they leave in the world: weapon entities
 * with their damage, range, speed and lifetime, scene-object visuals, and sounds. A typical test
 * sets artifact levels, gives the hero a card with Own, places enemies, calls the spawner's
 * function for the card and lets time run before counting. The spawner reads the card's level when
 * it fires, so Own has to come first. Many tests loop over several levels in the same world, so
 * each round first clears the weapon entities or sounds that the round before left behind.
 */
#include "tests/fixtures/BattleFixture.h"

#include "battle/world/EnemyTag.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/FenceTag.h"
#include "battle/world/Lifetime.h"
#include "battle/world/TurnableComponent.h"
#include "battle/heroes/AxeLogic.h"
#include "battle/heroes/Tooth.h"
#include "battle/heroes/TornadoLogic.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/log/Log.h"

#include <cmath>
#include <memory>

namespace {

using battletest::BattleFixture;

// Weapons(id) and WeaponEntities(id), used throughout, pick out what one card made by its weapon
// ID, so hits of different cards do not mix in the counts.
class CardWeaponsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        hero = MakeHero<HeroBase>(kBaseHero, 18, battletest::HeroStats{});
        ASSERT_NE(hero, nullptr);
        eng::EntityManager& em = Entities();
        // Makes templates for the first four cards alone. A test of another card builds its own,
        // and so chooses whether the template carries a Lifetime.
        for (eng::Entity* t : {&spawner->w001Entity, &spawner->w002Entity, &spawner->w003Entity,
                               &spawner->w004Entity})
            *t = em.CreateWith(eng::Translation{}, eng::Prototype{});
        // Artifact experience is static data, and a test below expects exactly 1 after a single
        // pick, so it has to start from zero.
        for (int id : MuseumData::mIntsuseumIDs) MuseumData::MuseumWeaponExp[id] = 0;
        eng::Loop::RunFrames(1);
    }
    // Changes the level of a card already held and adds an entry only when there is none, so the
    // hero never holds the same card twice however often a loop calls this.
    void Own(const std::string& id, int lv) {
        for (auto& card : heroManager->HeroWeapons)
            if (card->WeaponID == id) {
                card->Lv = lv;
                return;
            }
        heroManager->HeroWeapons.push_back(std::make_shared<LvupItem>(id, lv, 0));
    }
    // A bare target with a place and a tag but no EnemyComponent: it can be searched for and aimed
    // at but has no HP to lose. The fence flag adds the tag that the nearest-enemy search skips.
    eng::Entity Enemy(eng::Vec3 p, bool fence = false) {
        const eng::Entity e = Entities().CreateWith(eng::Translation{p}, EnemyTag{});
        if (fence) Entities().Add(e, FenceTag{});
        return e;
    }
    HeroBase* hero = nullptr;
};

// Level 1 gives the base rate and each later level adds one step. Row 3 at level 5 is 100 x (0.6 +
// 4 x 0.15) = 120, and row 5 at level 6 is 100 x (0.3 + 5 x 0.08) = 70.
TEST_F(CardWeaponsTest, DamageCountsTheLevelStepFromLevelTwo) {
    // Hero attack 100; rows as shipped: W001 0.6 + 0.15 per level, W002 0.3 + 0.08.
    struct Case {
        int row, lv, dmg;
    };
    for (const Case& c : {Case{3, 1, 60}, Case{3, 5, 120}, Case{3, 6, 135}, Case{5, 1, 30}, Case{5, 6, 70},
                          Case{76, 1, 90}, Case{79, 6, 225}}) {
        SCOPED_TRACE(testing::Message() << c.row << " lv " << c.lv);
        EXPECT_EQ(spawner->RWeaponFianlDmg(c.row, c.lv), c.dmg);
    }
    int dmg = -1;
    // A row that does not exist is reported as false by the one call and as 0 damage by the other,
    // so a caller of the second cannot tell a missing row from a weapon without damage.
    EXPECT_FALSE(Spawner::TryWeaponDmg(100000, 1, dmg));
    EXPECT_EQ(spawner->RWeaponFianlDmg(100000, 1), 0);
}

// The periods are worked out once, inside insWeaponChecker, so the attack-speed and artifact
// levels must be in place before that call.
TEST_F(CardWeaponsTest, TimerPeriodsFollowArtifactsAndAttackSpeedAtStart) {
    GlabolData::MoreAckSpdLv = 5;  // as a resumed F009 at level 5 leaves it
    MuseumData::MuseumWeaponLv[4] = 10;
    MuseumData::MuseumWeaponLv[9] = 34;  // would reach zero
    MuseumData::MuseumWeaponLv[18] = 2;
    spawner->insWeaponChecker();
    auto& p = spawner->timerPeriods;
    // The count is checked before the look-ups because [] on a standard map adds a missing key.
    // The keys are names of spawner functions, not card IDs.
    EXPECT_EQ(p.size(), 12u);
    EXPECT_FLOAT_EQ(p["insW003"], 4.0f);
    EXPECT_FLOAT_EQ(p["insW004"], 2.1f * 0.5f);
    EXPECT_FLOAT_EQ(p["insW009"], 0.1f);  // held, not zero or negative
    EXPECT_FLOAT_EQ(p["insW0017"], 2.5f);
    EXPECT_FLOAT_EQ(p["insW0018"], 2.0f);
    // Later attack-speed picks leave running timers alone.
    spawner->mappingBuffLv("F009", 1);
    EXPECT_FLOAT_EQ(p["insW003"], 4.0f);
}

// At 1 s the timer fires while the card is missing, and neither a sword nor a sound may come of
// it. In the next 8 s it fires once more: two swords for level 2 and a single play of the sound.
TEST_F(CardWeaponsTest, TimersFireFirstAfterOneSecondAndOnlyForOwnedCards) {
    spawner->insWeaponChecker();
    RunSeconds(1.2);
    EXPECT_TRUE(WeaponEntities(3).empty());  // fired while not owned: nothing
    Own("W003", 2);
    RunSeconds(8);
    const auto swords = Weapons(3);
    ASSERT_EQ(swords.size(), 2u);
    EXPECT_EQ(swords[0].weaponLv, 2);
    EXPECT_EQ(Plays("Sounds/sfx_029"), 1);
}

// A passive card writes the picked level straight into its global field, so 3 stays 3 and is not
// added to what was there. A case with museum 0 has its field checked but not its experience.
TEST_F(CardWeaponsTest, PassiveCardsSetTheirLevelAndEarnArtifactExp) {
    struct Case {
        const char* id;
        int* field;
        int museum;
    };
    for (const Case& c : {Case{"F001", &GlabolData::BulletScale, 0}, Case{"F003", &GlabolData::BulletSpdPlus, 0},
                          Case{"F004", &GlabolData::ReductionDmg, 204}, Case{"F005", &GlabolData::ExpPlus, 205},
                          Case{"F006", &GlabolData::HpRegen, 206}, Case{"F008", &GlabolData::MoveSpeedLv, 208},
                          Case{"F009", &GlabolData::MoreAckSpdLv, 209}, Case{"F010", &GlabolData::MoreDmgLv, 210},
                          Case{"F011", &GlabolData::MagnetLv, 211}}) {
        SCOPED_TRACE(c.id);
        spawner->mappingBuffLv(c.id, 3);
        EXPECT_EQ(*c.field, 3);
        if (c.museum) {
            EXPECT_EQ(MuseumData::MuseumWeaponExp[c.museum], 1);
        }
    }
    // A copy, not a reference, so the last line compares the state before the three calls with the
    // state after them.
    const auto before = MuseumData::MuseumWeaponExp;
    spawner->mappingBuffLv("F007", 2);
    spawner->mappingBuffLv("F099", 2);
    spawner->mappingBuffLv("", 2);  // logged, nothing else
    EXPECT_EQ(MuseumData::MuseumWeaponExp, before);
}

// At level 3 the full HP grows by 18 percent, from 1000 to 1180. The hero was at half, so the
// current HP follows to 590; keeping 500 would leave the hero relatively more hurt.
TEST_F(CardWeaponsTest, MushroomKeepsTheHpFractionAndRedPillAddsEachTime) {
    hero->CurMaxHp = 1000;
    hero->SetMaxHp(1000);
    hero->curHp = 500;
    spawner->mappingBuffLv("F012", 3);
    EXPECT_EQ(hero->MaxHp(), 1180);
    EXPECT_EQ(hero->CurHp(), 590);

    const float crit = heroManager->Crit;
    // Each pick adds 6 times its level on top of the earlier ones, 36 in total. Setting the value
    // for the level instead would end at 18.
    for (int lv = 1; lv <= 3; ++lv) spawner->mappingBuffLv("F013", lv);
    EXPECT_FLOAT_EQ(heroManager->Crit - crit, 6 + 12 + 18);
}

// Each level replaces the whole set of balls, so the numbers are 2, 6 and 7 and not running
// totals. Ball i sits at i times the step: at level 5 the offsets run 0, 1.05, 2.1 and so on to
// 5.25.
TEST_F(CardWeaponsTest, OrbitingBallsAreRebuiltForEachLevel) {
    MuseumData::MuseumWeaponLv[1] = 2;
    struct Case {
        int lv;
        std::size_t balls;
        float step;
        const char* visual;
    };
    for (const Case& c : {Case{1, 2, 22, "zhuanzhuanqiu_1(Clone)"}, Case{5, 6, 1.05f, "zhuanzhuanqiu_1(Clone)"},
                          Case{6, 7, 6.23f / 7, "zhuanzhuanqiu_2(Clone)"}}) {
        SCOPED_TRACE(c.lv);
        spawner->mappingWeaponLv("W001", c.lv);
        eng::Loop::RunFrames(1);  // the old visuals go at the end of the frame
        ASSERT_EQ(WeaponEntities(1).size(), c.balls);  // old balls gone
        // Taken anew after each level, since the entities from the round before are gone.
        const auto ents = spawner->w001List;
        EXPECT_EQ(CountObjects(c.visual), int(c.balls));
        for (std::size_t i = 0; i < ents.size(); ++i) {
            const WeaponComponent w = Entities().Get<WeaponComponent>(ents[i]);
            EXPECT_EQ(w.weaponKind, 0);
            EXPECT_EQ(w.weaponLv, c.lv);
            EXPECT_EQ(w.dmg, spawner->RWeaponFianlDmg(3, c.lv));
            EXPECT_NEAR(w.offset, c.step * float(i), 1e-5);
            // Each ball must hold its own handle; one left over from the template or from another
            // ball would fail here.
            EXPECT_EQ(w.self, ents[i]);
            EXPECT_FLOAT_EQ(Entities().Get<TurnableComponent>(ents[i]).plusTime, 0.6f);
            // The balls have no time limit: they stay until the next level replaces them.
            EXPECT_FALSE(Entities().Has<Lifetime>(ents[i]));
        }
    }
    EXPECT_EQ(CountObjects("zhuanzhuanqiu_1(Clone)"), 0);
}

TEST_F(CardWeaponsTest, AuraIsOneEntityWithItsRingOnTheHero) {
    MuseumData::MuseumWeaponLv[2] = 3;
    // Kept for the check at the end: w002Entity is the template at first and is overwritten once
    // the card has been applied.
    const eng::Entity tmpl = spawner->w002Entity;
    struct Case {
        int lv;
        float range, scale;
        const char* ring;
    };
    for (const Case& c : {Case{1, 0.75f, 1, "FX_Range_1(Clone)"}, Case{5, 1.35f, 2, "FX_Range_1(Clone)"},
                          Case{6, 1.76f, 1.6f, "FX_Range_2(Clone)"}}) {
        SCOPED_TRACE(c.lv);
        spawner->mappingWeaponLv("W002", c.lv);
        eng::Loop::RunFrames(1);
        const auto auras = Weapons(2);
        ASSERT_EQ(auras.size(), 1u);
        const int a = spawner->RWeaponFianlDmg(5, c.lv);
        // The artifact part is cut down to a whole number before it is added. With a = 30 it is
        // int(1.8) = 1, so the aura deals 31.
        EXPECT_EQ(auras[0].dmg, a + int(0.03f * float(2 * a)));
        EXPECT_FLOAT_EQ(auras[0].range, c.range);
        EXPECT_TRUE(auras[0].IsNearAttack);
        // Counts both ring visuals together, so a level-1 ring left beside the level-6 one would
        // be caught.
        EXPECT_EQ(CountObjects("FX_Range_1(Clone)") + CountObjects("FX_Range_2(Clone)"), 1);
        ASSERT_TRUE(spawner->rangeFxGO);
        EXPECT_EQ(spawner->rangeFxGO->Name(), c.ring);
        // As a child of the hero's transform the ring moves with the hero and needs no update of
        // its own.
        EXPECT_EQ(spawner->rangeFxGO->GetTransform().Parent(), &heroManager->heroGO->GetTransform());
        EXPECT_FLOAT_EQ(spawner->rangeFxGO->GetTransform().LocalScale().x, c.scale);
    }
    EXPECT_NE(spawner->w002Entity, tmpl);
    EXPECT_EQ(Plays("Sounds/sfx_028"), 1);
}

// No lower level was applied first, as when a saved battle is taken up again. The checks come
// before any frame runs, so both the ring and the aura must exist when the call returns. The sound
// heard once over levels 1, 5 and 6 is not played here.
TEST_F(CardWeaponsTest, ResumedAuraAtLevelFourBuildsRingAndAuraAtOnce) {
    spawner->mappingWeaponLv("W002", 4);
    const auto auras = Weapons(2);
    ASSERT_EQ(auras.size(), 1u);
    EXPECT_FLOAT_EQ(auras[0].range, 1.2f);
    ASSERT_TRUE(spawner->rangeFxGO);
    EXPECT_FLOAT_EQ(spawner->rangeFxGO->GetTransform().LocalScale().x, 1.75f);
    EXPECT_EQ(Plays("Sounds/sfx_028"), 0);
}

// With no enemy the result is the null entity. The fence at 0.5 is passed over though it is
// nearest. Of the two enemies at distance 1 the first found stays, because a later one has to be
// strictly nearer to replace it.
TEST_F(CardWeaponsTest, NearestEnemyIsStrictlyNearerAndSkipsFences) {
    EXPECT_TRUE(spawner->getNearestEnemy(0, 0).IsNull());
    Enemy({0.5f, 0, 0}, true);
    const eng::Entity first = Enemy({0, 1, 0});
    Enemy({1, 0, 0});  // as near: the first found wins
    Enemy({2000, 0, 0});
    EXPECT_EQ(spawner->getNearestEnemy(0, 0), first);
    Entities().Destroy(first);
    const eng::Entity again = Enemy({-1, 0, 0});  // reuses the freed slot, ahead in world order
    EXPECT_EQ(spawner->getNearestEnemy(0, 0), again);
}

// Seven enemies are in reach but level 6 marks five. A strike keeps the place where its enemy
// stood when marked, so moving near[0] to x = 3 leaves the strike at x = 0. Nothing has landed by
// 0.6 s and all five have by 0.75 s.
TEST_F(CardWeaponsTest, StrikesMarkEnemiesStrictlyWithinFourAndLandLater) {
    Own("W004", 6);
    Enemy({4, 0, 0});  // exactly 4: not marked
    std::vector<eng::Entity> near;
    for (int i = 0; i < 7; ++i) near.push_back(Enemy({0.2f * float(i), 1, 0}));
    spawner->insW004();
    EXPECT_EQ(Plays("Sounds/sfx_034"), 1);
    EXPECT_EQ(CountObjects("FX_W004_2(Clone)"), 5);
    Entities().Set(near[0], eng::Translation{{3, 3, 0}});  // the strike lands where it was
    RunSeconds(0.6);
    EXPECT_TRUE(WeaponEntities(4).empty());
    RunSeconds(0.15);
    const auto strikes = WeaponEntities(4);
    ASSERT_EQ(strikes.size(), 5u);
    EXPECT_FLOAT_EQ(Entities().Get<eng::Translation>(strikes[0]).value.x, 0);
    const WeaponComponent w = Entities().Get<WeaponComponent>(strikes[0]);
    EXPECT_EQ(w.weaponLv, 6);
    EXPECT_FLOAT_EQ(w.range, 1.0f);
    EXPECT_FLOAT_EQ(Entities().Get<Lifetime>(strikes[0]).Value, 0.1f);
}

// The sound does not depend on finding a target. The wait of 1 s is longer than the landing delay,
// so a late strike would be seen.
TEST_F(CardWeaponsTest, StrikesWithNoEnemyOnlyPlayTheSound) {
    Own("W004", 1);
    spawner->insW004();
    RunSeconds(1);
    EXPECT_EQ(Plays("Sounds/sfx_034"), 1);
    EXPECT_TRUE(WeaponEntities(4).empty());
}

// The number of swords follows the level up to five; level 6 adds speed and the slowdown instead
// of a sixth sword.
TEST_F(CardWeaponsTest, SwordsAtEachLevel) {
    MuseumData::MuseumWeaponLv[3] = 3;
    struct Case {
        int lv;
        std::size_t swords;
        float spd;
        bool slows;
    };
    for (const Case& c : {Case{1, 1, 5.75f, false}, Case{5, 5, 5.75f, false}, Case{6, 5, 9, true}}) {
        SCOPED_TRACE(c.lv);
        // Removes the swords of the last level, so the count and swords[0] belong to the new
        // firing.
        for (eng::Entity e : WeaponEntities(3)) Entities().Destroy(e);
        Own("W003", c.lv);
        spawner->insW003();
        const auto swords = Weapons(3);
        ASSERT_EQ(swords.size(), c.swords);
        EXPECT_FLOAT_EQ(swords[0].spd, c.spd);
        EXPECT_EQ(swords[0].isSlowdownWeaponWithDmg, c.slows);
        EXPECT_EQ(swords[0].dmg, spawner->RWeaponFianlDmg(7, c.lv));
    }
    EXPECT_EQ(Plays("Sounds/sfx_030"), 1);
}

// The number of tornadoes stops at five, and level 6 widens the range from 0.5 to 0.8. The sound
// plays once for each firing, three in all, not once for each tornado.
TEST_F(CardWeaponsTest, TornadoesAtEachLevel) {
    MuseumData::MuseumWeaponLv[10] = 4;
    struct Case {
        int lv;
        std::size_t count;
        float range;
    };
    for (const Case& c : {Case{1, 1, 0.5f}, Case{5, 5, 0.5f}, Case{6, 5, 0.8f}}) {
        SCOPED_TRACE(c.lv);
        for (eng::Entity e : WeaponEntities(10)) Entities().Destroy(e);
        Own("W010", c.lv);
        spawner->insW0010();
        const auto hits = WeaponEntities(10);
        ASSERT_EQ(hits.size(), c.count);
        const WeaponComponent w = Entities().Get<WeaponComponent>(hits[0]);
        EXPECT_EQ(w.weaponKind, 999);
        EXPECT_FLOAT_EQ(w.range, c.range);
        EXPECT_FLOAT_EQ(w.repelPower, 15);
        EXPECT_EQ(w.dmg, spawner->RWeaponFianlDmg(35, c.lv));
        // The hit entity is found by its weapon data alone; the part that moves is a scene object
        // with TornadoLogic, examined further down.
        EXPECT_FALSE(Entities().Has<SpriteSheetAnimation_Data>(hits[0]));
        EXPECT_FLOAT_EQ(Entities().Get<Lifetime>(hits[0]).Value, 3);
    }
    EXPECT_EQ(Plays("Sounds/sfx_061"), 3);
    // Each tornado moves on its own at 2 x 1.2 units a second.
    std::vector<eng::Vec3> before;
    std::vector<TornadoLogic*> tornadoes;
    eng::SceneObject::ForEachLoaded([&](eng::SceneObject& o) {
        // Objects already marked for destruction can still be listed until the frame ends, so they
        // are left out.
        if (auto* t = o.GetComp<TornadoLogic>(); t && !o.DestroyPending()) tornadoes.push_back(t);
    });
    ASSERT_FALSE(tornadoes.empty());
    EXPECT_FLOAT_EQ(tornadoes[0]->spd, 2.4f);
}

// Unlike the strikes, a snowball without a target makes no sound and no entity. While rolling it
// deals a tenth of the damage with the fraction cut off, and the full damage comes when it bursts.
TEST_F(CardWeaponsTest, SnowballsNeedAnEnemyAndCarryATenthOfTheDamage) {
    Own("W011", 3);
    spawner->insW0011();
    EXPECT_EQ(Plays("Sounds/sfx_062"), 0);
    EXPECT_TRUE(WeaponEntities(11).empty());
    Enemy({3, 0, 0});
    spawner->insW0011();
    EXPECT_EQ(Plays("Sounds/sfx_062"), 1);
    auto contact = WeaponEntities(11);
    ASSERT_EQ(contact.size(), 1u);
    const WeaponComponent w = Entities().Get<WeaponComponent>(contact[0]);
    const int dmg = spawner->RWeaponFianlDmg(37, 3);
    EXPECT_EQ(w.dmg, int(float(dmg) * 0.1f));
    EXPECT_FLOAT_EQ(w.range, 0.6f);
    EXPECT_TRUE(w.isSnowballAttack);
    // The rolling hit points to itself through snowEntity and leaves self null, the other way
    // round from the orbiting balls, which set self.
    EXPECT_EQ(w.snowEntity, contact[0]);
    EXPECT_TRUE(w.self.IsNull());
    EXPECT_EQ(CountObjects("FX_W011_1_Trail(Clone)"), 1);
    // After 3 s the ball bursts with the full damage.
    RunSeconds(3.05);
    bool burst = false;
    // The burst is looked for by its damage and range, because other hits with ID 11 may be
    // present and their order is not relied on.
    for (const WeaponComponent& b : Weapons(11)) burst = burst || (b.dmg == dmg && std::fabs(b.range - 0.55f) < 1e-5f);
    EXPECT_TRUE(burst);
    EXPECT_EQ(CountObjects("FX_W011_1_Trail(Clone)"), 0);
}

// One enemy is enough for both balls; the number comes from the level and not from the number of
// targets.
TEST_F(CardWeaponsTest, SnowballAtLevelSixRollsTwo) {
    Enemy({3, 0, 0});
    Own("W011", 6);
    spawner->insW0011();
    EXPECT_EQ(WeaponEntities(11).size(), 2u);
    EXPECT_EQ(CountObjects("FX_W011_2_Trail(Clone)"), 2);
}

// The spawner keeps the latest ball in w007, which is how the test reaches it. Level 5 doubles the
// range of level 1, and level 6 changes the scale and adds the fire trail.
TEST_F(CardWeaponsTest, IronBallAtEachLevel) {
    eng::EntityManager& em = Entities();
    spawner->w007Entity = em.CreateWith(eng::Translation{}, eng::Prototype{});
    spawner->w0077Entity = em.CreateWith(eng::Translation{}, eng::Prototype{});
    spawner->w007FireRoadEntity = em.CreateWith(eng::Translation{}, eng::Prototype{});
    struct Case {
        int lv;
        float range, scale;
    };
    for (const Case& c : {Case{1, 0.4f, 0.7f}, Case{5, 0.8f, 1.5f}, Case{6, 0.8f, 1.7f}}) {
        SCOPED_TRACE(c.lv);
        Own("W007", c.lv);
        spawner->insW007();
        const eng::Entity ball = spawner->w007;
        const WeaponComponent w = em.Get<WeaponComponent>(ball);
        EXPECT_EQ(w.weaponKind, 15);
        EXPECT_FLOAT_EQ(w.spd, 3);  // row 13's MoveSpeed
        EXPECT_FLOAT_EQ(w.range, c.range);
        EXPECT_FLOAT_EQ(em.Get<eng::Scale>(ball).value.x, c.scale);
        EXPECT_FLOAT_EQ(em.Get<Lifetime>(ball).Value, 7);
        const eng::Vec3 p = em.Get<eng::Translation>(ball).value;
        // The ball starts at most 0.25 to either side of the hero, who stands at x = 0.
        EXPECT_LE(std::fabs(p.x), 0.25f);
        EXPECT_EQ(p.z, -1);
    }
    // Level 6 lays a fire patch whenever the ball is more than 0.5 from the last one.
    em.Set(spawner->w007, eng::Translation{{2, 0, -1}});
    RunSeconds(0.05);
    // Fire patches carry weapon ID 0, which belongs to no card, so their damage is credited to
    // none. The card hit tests allow for that at W007 level 6.
    const auto fire = Weapons(0);
    ASSERT_EQ(fire.size(), 1u);
    EXPECT_TRUE(fire[0].desSelfWhenTouch);
    EXPECT_EQ(fire[0].weaponLv, 6);
}

// Two firings overlap, each with its own tick count. At 0.3 s each has ticked once on two patches,
// 4 hits; by 0.8 s each has ticked twice, 8 hits. A counter shared by both would give other
// numbers.
TEST_F(CardWeaponsTest, PatchesTickTheirOwnFiringOnly) {
    // The 100 s lifetime outlasts the test, so each hit stays and the count is the total made so
    // far.
    heroManager->hero4RangeEntity = Entities().CreateWith(eng::Translation{}, Lifetime{100}, eng::Prototype{});
    Own("W018", 2);
    spawner->insW0018();
    EXPECT_EQ(CountObjects("FX_W018_1(Clone)"), 2);
    RunSeconds(0.05);
    EXPECT_EQ(WeaponEntities(18).size(), 2u);  // the first tick
    RunSeconds(0.2);
    spawner->insW0018();  // a second firing while the first still ticks
    RunSeconds(0.05);
    EXPECT_EQ(WeaponEntities(18).size(), 4u);
    RunSeconds(0.5);
    EXPECT_EQ(WeaponEntities(18).size(), 8u);  // each firing ticks its two patches
    RunSeconds(5);
    EXPECT_EQ(WeaponEntities(18).size(), 32u);  // 8 ticks of 2 patches, twice
}

// Level 6 lays five patches that tick twelve times, 60 hits in all, and each hit can slow as well
// as hurt. The 7 s leave room for the last tick.
TEST_F(CardWeaponsTest, PatchesAtLevelSixSlowForTwelveTicks) {
    heroManager->hero4RangeEntity = Entities().CreateWith(eng::Translation{}, Lifetime{100}, eng::Prototype{});
    Own("W018", 6);
    spawner->insW0018();
    RunSeconds(7);
    const auto hits = Weapons(18);
    EXPECT_EQ(hits.size(), 5u * 12u);
    EXPECT_TRUE(hits[0].isSlowdownWeaponWithDmg);
    EXPECT_FLOAT_EQ(hits[0].range, 1.25f);
}

// Firing has two phases. For 0.3 s the beam visuals stay with the hero and hurt nothing; then they
// send out shots along their own direction until they vanish.
TEST_F(CardWeaponsTest, BeamsFollowTheHeroThenShootAlongThemselves) {
    spawner->w006Entity = Entities().CreateWith(eng::Translation{}, eng::Prototype{});
    struct Case {
        int lv;
        int beams;
        float range;
    };
    for (const Case& c : {Case{1, 1, 0.25f}, Case{5, 5, 0.25f}, Case{6, 5, 0.5f}}) {
        SCOPED_TRACE(c.lv);
        for (eng::Entity e : WeaponEntities(6)) Entities().Destroy(e);
        // The played sounds are cleared each round so that the later check for one play counts the
        // current level alone.
        eng::SoundSource::ClearPlayed();
        Own("W006", c.lv);
        spawner->insW006();
        EXPECT_EQ(spawner->w6Times, c.beams);
        // The hero moves after firing, so finding the beam at x = 1 proves that it is carried
        // along and not fixed where it was made.
        heroManager->heroGO->GetTransform().SetPosition({1, 1, 0});
        RunSeconds(0.2);
        ASSERT_TRUE(spawner->leiseFx[0]);
        EXPECT_FLOAT_EQ(spawner->leiseFx[0]->GetTransform().Position().x, 1);
        EXPECT_TRUE(WeaponEntities(6).empty());  // held for 0.3 s
        RunSeconds(0.4);
        EXPECT_EQ(Plays("Sounds/sfx_035"), 1);
        const auto shots = Weapons(6);
        ASSERT_GE(shots.size(), std::size_t(c.beams));
        EXPECT_EQ(shots[0].weaponKind, 888);
        EXPECT_FLOAT_EQ(shots[0].range, c.range);
        // The direction must have length 1, or the speed of a shot would depend on its aim.
        EXPECT_NEAR(glm::length(shots[0].direction), 1, 1e-5);
        RunSeconds(3.6);  // the beams are gone
        // Earlier shots remain as entities, so the test compares two totals: the same number 0.2 s
        // later means that no beam is still shooting.
        const std::size_t total = WeaponEntities(6).size();
        RunSeconds(0.2);
        EXPECT_EQ(WeaponEntities(6).size(), total);
        heroManager->heroGO->GetTransform().SetPosition({0, 0, 0});
    }
}

// An axe gets its turning points when it is thrown. Level 6 throws two, one 4 units up and one 4
// units down.
TEST_F(CardWeaponsTest, AxesFlyOutAndBackInWorldSpace) {
    spawner->w0016Entity = Entities().CreateWith(eng::Translation{}, eng::Prototype{});
    struct Case {
        int lv;
        std::size_t axes;
        float range;
    };
    for (const Case& c : {Case{1, 1, 0.5f}, Case{5, 1, 0.9f}, Case{6, 2, 1.0f}}) {
        SCOPED_TRACE(c.lv);
        for (eng::Entity e : WeaponEntities(16)) Entities().Destroy(e);
        Own("W016", c.lv);
        spawner->insW0016();
        const auto hits = Weapons(16);
        ASSERT_EQ(hits.size(), c.axes);
        EXPECT_NEAR(hits[0].range, c.range, 1e-5);
        EXPECT_FLOAT_EQ(hits[0].repelPower, 35);
    }
    std::vector<AxeLogic*> axes;
    eng::SceneObject::ForEachLoaded([&](eng::SceneObject& o) {
        // Axes from levels 1 and 5 are still in flight at this point, so the level picks out the
        // two just thrown.
        if (auto* a = o.GetComp<AxeLogic>(); a && a->lv == 6) axes.push_back(a);
    });
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_FLOAT_EQ(axes[0]->targetPos[1].y - axes[0]->targetPos[0].y, 4);
    EXPECT_FLOAT_EQ(axes[1]->targetPos[1].y - axes[1]->targetPos[0].y, -4);
    heroManager->heroGO->GetTransform().SetPosition({3, 0, 0});  // the hero walks away: no bend
    RunSeconds(1.0);
    // The hero now stands at x = 3, so an axe that steered back towards the hero would drift out
    // of this 0.35 band.
    EXPECT_NEAR(axes[0]->GetTransform().Position().x, 0, 0.35f);
    RunSeconds(4);
    EXPECT_EQ(CountObjects("FX_R_futou2(Clone)"), 0);
}

// The card works in two stages: a package flies to the nearest enemy, and InsPackageContent then
// makes what was inside. The second stage is called directly here, so the test does not have to
// wait for a hit.
TEST_F(CardWeaponsTest, StonePackageFliesToTheNearestEnemyAndPetrifiesWhereItLands) {
    eng::EntityManager& em = Entities();
    spawner->w0015Entity = em.CreateWith(eng::Translation{}, eng::Prototype{});
    spawner->w0015InnerEntity = em.CreateWith(eng::Translation{}, eng::Prototype{});
    MuseumData::MuseumWeaponLv[15] = 5;
    Own("W015", 1);
    spawner->insW0015();
    EXPECT_TRUE(WeaponEntities(15).empty());  // no enemy: nothing
    Enemy({0, 3, 0});
    spawner->insW0015();
    const auto packages = Weapons(15);
    ASSERT_EQ(packages.size(), 1u);
    EXPECT_EQ(packages[0].weaponKind, 888);
    EXPECT_EQ(packages[0].packageID, 1);
    EXPECT_TRUE(packages[0].desSelfWhenTouch);
    EXPECT_NEAR(packages[0].direction.y, 1, 1e-6);

    struct Case {
        int lv;
        float dmgRange, dmgLife, stopLife;
        bool fifth;
    };
    for (const Case& c : {Case{1, 0.8f, 1.2f, 4, false}, Case{5, 1.6f, 1.2f, 4, false}, Case{6, 1.0f, 3.5f, 4, true}}) {
        SCOPED_TRACE(c.lv);
        for (eng::Entity e : WeaponEntities(15)) em.Destroy(e);
        eng::CommandBuffer buffer;
        // The writer just records the commands. The entities exist after Playback, so the counting
        // has to follow it.
        spawner->InsPackageContent(buffer.AsWriter(), 1, {1, 1, 0}, c.lv);
        spawner->InsPackageContent(buffer.AsWriter(), 2, {1, 1, 0}, c.lv);  // only package 1 holds anything
        buffer.Playback(em);
        auto made = WeaponEntities(15);
        ASSERT_EQ(made.size(), 2u);
        // The order of the two entities is not relied on: IsStopMoveAttack tells the one that
        // holds enemies still from the one that hurts.
        const WeaponComponent dmg = em.Get<WeaponComponent>(made[0]).IsStopMoveAttack ? em.Get<WeaponComponent>(made[1])
                                                                                      : em.Get<WeaponComponent>(made[0]);
        const eng::Entity dmgEntity = em.Get<WeaponComponent>(made[0]).IsStopMoveAttack ? made[1] : made[0];
        const eng::Entity stopEntity = dmgEntity == made[0] ? made[1] : made[0];
        const int full = spawner->RWeaponFianlDmg(45, c.lv);
        // At level 6 the area lasts 3.5 s instead of 1.2 s and each hit deals a fifth of the full
        // damage, cut down to a whole number.
        EXPECT_EQ(dmg.dmg, c.fifth ? int(0.2f * float(full)) : full);
        EXPECT_NEAR(dmg.range, c.dmgRange, 1e-5);
        EXPECT_NEAR(em.Get<Lifetime>(dmgEntity).Value, c.dmgLife, 1e-5);
        EXPECT_NEAR(em.Get<Lifetime>(stopEntity).Value, c.stopLife, 1e-5);
        EXPECT_NEAR(em.Get<WeaponComponent>(stopEntity).range, c.dmgRange, 1e-5);
        // The holding area has the same range as the damaging one but deals nothing itself.
        EXPECT_EQ(em.Get<WeaponComponent>(stopEntity).dmg, 0);
    }
    EXPECT_EQ(Plays("Sounds/sfx_063"), 3);
}

// The path is a list of 150 points that leaves out the start and ends exactly on the end point.
// Angles grow counter-clockwise from straight up, so left is 90 and right is 270, and straight up
// itself gives 360, not 0.
TEST_F(CardWeaponsTest, SweepPathsAndAngles) {
    const auto points = Spawner::Path(150, {2, 3.5f, 0}, {-2, 3.5f, 0}, {0, 5.5f, 0});
    ASSERT_EQ(points.size(), 150u);
    EXPECT_FLOAT_EQ(points.back().x, -2);
    EXPECT_FLOAT_EQ(points.back().y, 3.5f);
    EXPECT_GT(points.front().x, 1.9f);  // the start itself is not in the list
    struct Case {
        float x, y, deg;
    };
    for (const Case& c : {Case{0, 1, 360}, Case{-1, 0, 90}, Case{0, -1, 180}, Case{1, 0, 270}})
        EXPECT_FLOAT_EQ(Spawner::Angle(c.x, c.y), c.deg);
}

// The sweep takes 3 s of motion plus four holds: 0.5 s at level 1 makes 5.0, 0.3 s at level 3
// makes 4.2 and 0.1 s at level 6 makes 3.4. The visual is checked 0.2 s before that end and 0.2 s
// after it.
TEST_F(CardWeaponsTest, BladeSweepsHoldAtEachCornerAndEnd) {
    heroManager->hero4RangeEntity = Entities().CreateWith(eng::Translation{}, Lifetime{100}, eng::Prototype{});
    struct Case {
        int lv;
        float sweep;  // 3 + 4 x hold seconds
        const char* visual;
    };
    for (const Case& c : {Case{1, 5.0f, "FX_W017_1(Clone)"}, Case{3, 4.2f, "FX_W017_1(Clone)"},
                          Case{6, 3.4f, "FX_W017_2(Clone)"}}) {
        SCOPED_TRACE(c.lv);
        for (eng::Entity e : WeaponEntities(17)) Entities().Destroy(e);
        Own("W017", c.lv);
        spawner->insW0017();
        EXPECT_EQ(CountObjects(c.visual), 1);
        EXPECT_EQ(WeaponEntities(17).size(), 1u);  // the first hit at once
        RunSeconds(c.sweep - 0.2);
        EXPECT_EQ(CountObjects(c.visual), 1);
        RunSeconds(0.4);
        EXPECT_EQ(CountObjects(c.visual), 0);
        const auto hits = Weapons(17);
        EXPECT_GT(hits.size(), 20u);
        EXPECT_FLOAT_EQ(hits[0].range, 0.75f);
        EXPECT_TRUE(hits[0].repelFx);
        EXPECT_FLOAT_EQ(hits[0].repelPower, c.lv == 6 ? 20 : 10);
        // Level 6 takes its damage from the next row of the table, 77 in place of 76.
        EXPECT_EQ(hits[0].dmg, spawner->RWeaponFianlDmg(c.lv == 6 ? 77 : 76, c.lv));
    }
}

TEST_F(CardWeaponsTest, TheBladeShadowHitsThroughTheCornerHolds) {
    heroManager->hero4RangeEntity = Entities().CreateWith(eng::Translation{}, Lifetime{100}, eng::Prototype{});
    // At level 1 the hold is 0.5 s: the hold at corner 1 runs from 1.5 s to
    // 2 s, while the shadow's path of leg 1 (1 s to 2 s) still carries it.
    Own("W017", 1);
    spawner->insW0017();
    // 1.55 s is just inside the hold at the corner, and the 0.4 s of collecting below ends at
    // about 1.95 s, before the blade moves on at 2 s.
    RunSeconds(1.55);
    eng::SceneObject* sweep = nullptr;
    eng::SceneObject::ForEachLoaded([&](eng::SceneObject& o) {
        if (o.Name() == "FX_W017_1(Clone)") sweep = &o;
    });
    ASSERT_NE(sweep, nullptr);
    // The second child is the blade itself. Its place is read once, which is enough because it
    // rests for the whole collecting time.
    const eng::Vec3 blade = sweep->Child(1)->GetTransform().Position();
    int atBlade = 0, elsewhere = 0;
    for (eng::Entity e : battletest::CollectWeaponEntities(17, 0.4)) {
        const eng::Vec3 p = Entities().Get<eng::Translation>(e).value;
        (glm::length(eng::Vec2(p - blade)) < 0.01f ? atBlade : elsewhere) += 1;
    }
    EXPECT_GE(atBlade, 3);    // the blade holds still at the corner and hits
    EXPECT_GE(elsewhere, 3);  // the shadow still moves along the curve and hits too
}

// Each level up to five adds a tooth, and level 6 gives wider bites with bloodAttack set. The
// teeth grow for more than 0.45 s, then chase and bite, and are gone when 4.15 s have passed.
TEST_F(CardWeaponsTest, TeethGrowChaseAndBite) {
    spawner->w009Entity = Entities().CreateWith(eng::Translation{}, Lifetime{100}, eng::Prototype{});
    struct Case {
        int lv;
        int teeth;
        float range;
        bool blood;
        const char* visual;
    };
    for (const Case& c : {Case{1, 1, 0.3f, false, "FX_W009(Clone)"}, Case{5, 5, 0.3f, false, "FX_W009(Clone)"},
                          Case{6, 5, 0.7f, true, "FX_W009_b(Clone)"}}) {
        SCOPED_TRACE(c.lv);
        for (eng::Entity e : WeaponEntities(9)) Entities().Destroy(e);
        const eng::Entity enemy = Enemy({0, 3, 0});
        Own("W009", c.lv);
        spawner->insW009();
        EXPECT_EQ(CountObjects(c.visual), c.teeth);
        RunSeconds(0.45);
        EXPECT_TRUE(WeaponEntities(9).empty());  // still growing
        RunSeconds(3.0);
        const auto bites = Weapons(9);
        ASSERT_FALSE(bites.empty());
        EXPECT_FLOAT_EQ(bites[0].range, c.range);
        EXPECT_EQ(bites[0].bloodAttack, c.blood);
        EXPECT_EQ(bites[0].dmg, spawner->RWeaponFianlDmg(33, c.lv));
        RunSeconds(0.7);
        EXPECT_EQ(CountObjects(c.visual), 0);  // gone by 4 s
        // Removed so that the next level again has a single enemy to chase.
        Entities().Destroy(enemy);
    }
}

// A tooth waits with the tilt of its slot and drops it when its chase begins, so a z angle of
// exactly 0 marks the chasing one. Teeth start one after another, and 0.6 s is long enough for one
// of the two.
TEST_F(CardWeaponsTest, AChasingToothLosesItsSlotTiltAndFacesItsTarget) {
    spawner->w009Entity = Entities().CreateWith(eng::Translation{}, Lifetime{100}, eng::Prototype{});
    Enemy({-3, 3, 0});
    Own("W009", 2);
    spawner->insW009();
    std::vector<Tooth*> teeth;
    eng::SceneObject::ForEachLoaded([&](eng::SceneObject& o) {
        if (auto* t = o.GetComp<Tooth>(); t && !o.DestroyPending()) teeth.push_back(t);
    });
    ASSERT_EQ(teeth.size(), 2u);
    for (Tooth* t : teeth) EXPECT_NE(t->GetTransform().EulerZ(), 0);  // slots 0 and 1 start tilted
    RunSeconds(0.6);  // slot 0 is chasing, slot 1 still waits
    int chasing = 0;
    for (Tooth* t : teeth) {
        if (t->GetTransform().EulerZ() != 0) continue;
        ++chasing;
        // The side is shown by mirroring on x and not by turning, which would bring back a z
        // angle.
        EXPECT_FLOAT_EQ(t->GetTransform().LocalScale().x, -1);  // the enemy is to the left
    }
    EXPECT_EQ(chasing, 1);
}

// A tooth that found no enemy stays idle, and one whose target dies does not look for another. The
// far enemy stands 8 away, so the tooth has not reached it after 0.7 s; the replacement at
// distance 2 would be easy to bite if it were taken up.
TEST_F(CardWeaponsTest, ATeethWithoutEnemyOrWhoseTargetDiesBitesNothing) {
    spawner->w009Entity = Entities().CreateWith(eng::Translation{}, Lifetime{100}, eng::Prototype{});
    Own("W009", 1);
    spawner->insW009();
    RunSeconds(1.5);
    EXPECT_TRUE(WeaponEntities(9).empty());
    const eng::Entity far = Enemy({0, 8, 0});
    spawner->insW009();
    RunSeconds(0.7);
    Entities().Destroy(far);
    Enemy({0, 2, 0});  // a new enemy is not taken up
    RunSeconds(2);
    EXPECT_TRUE(WeaponEntities(9).empty());
}

// Adds the two flower templates to the base set-up. Neither carries a Lifetime, so a lifetime
// found on a hit was put there by the spawner.
class FlowerTest : public CardWeaponsTest {
protected:
    void SetUp() override {
        CardWeaponsTest::SetUp();
        eng::EntityManager& em = Entities();
        spawner->w008Entity = em.CreateWith(eng::Translation{}, eng::Prototype{});
        spawner->w008EntitySlow = em.CreateWith(eng::Translation{}, eng::Prototype{});
    }
    // Hits of the flowers (level-6 areas have no level).
    std::vector<WeaponComponent> Hits() {
        // The level-6 areas have the same weapon ID as the hits but a weaponLv of 0, which is what
        // tells them apart.
        std::vector<WeaponComponent> out;
        for (const WeaponComponent& w : Weapons(8))
            if (w.weaponLv != 0) out.push_back(w);
        return out;
    }
    // New flowers are added at the back of the list, so at least one must have been planted before
    // this is called.
    eng::Vec3 NewestFlower() { return spawner->flowers.back()->Owner().GetTransform().Position(); }
};

// The cap is one more than the level and stops at 6: 2 at level 1, then 6 at both level 5 and
// level 6. A flower beyond the cap pushes out the one at the front of the list.
TEST_F(FlowerTest, EachLevelKeepsItsCapAndRetiresTheOldestThroughDie) {
    struct Case {
        int lv;
        int cap;
        const char* visual;
    };
    for (const Case& c : {Case{1, 2, "FlowerFlarn1(Clone)"}, Case{5, 6, "FlowerFlarn1(Clone)"},
                          Case{6, 6, "FlowerFlarn2(Clone)"}}) {
        SCOPED_TRACE(c.lv);
        // The last level's flowers are destroyed directly, not retired. A reference may already be
        // empty, and the frame that follows lets the destruction take effect.
        for (auto& f : spawner->flowers)
            if (f) eng::SceneObject::Destroy(&f->Owner());
        spawner->flowers.clear();
        eng::Loop::RunFrames(1);
        Own("W008", c.lv);
        for (int i = 0; i < c.cap; ++i) spawner->insW008();
        EXPECT_EQ(CountObjects(c.visual), c.cap);
        const eng::Vec3 hero = heroManager->POS();
        const eng::Vec3 p = NewestFlower();
        // A flower is planted between 1 and 2 units from the hero; the small margin takes up
        // rounding.
        const float d = std::hypot(p.x - hero.x, p.y - hero.y);
        EXPECT_GE(d, 1 - 1e-4f);
        EXPECT_LE(d, 2 + 1e-4f);
        EXPECT_FLOAT_EQ(p.z, hero.z + 0.2f);
        // A Ref turns false when its object is destroyed, so it can be tested after the flower is
        // gone; a raw pointer could not.
        const eng::Ref<eng::Skeleton> oldest = spawner->flowers.front();
        spawner->insW008();  // one more than the cap: the oldest dies
        // The oldest leaves the list at once, though its visual lives on for 0.5 to 0.7 s while
        // Die plays.
        EXPECT_EQ(spawner->flowers.size(), std::size_t(c.cap));
        ASSERT_TRUE(oldest);
        EXPECT_EQ(oldest->State().CurrentName(), "Die");
        RunSeconds(0.5);
        EXPECT_TRUE(oldest);  // still dying
        RunSeconds(0.2);
        EXPECT_FALSE(oldest);
        EXPECT_EQ(CountObjects(c.visual), c.cap);
        if (c.lv == 6) {
            // One area per live flower; the retired flower's went with it.
            EXPECT_EQ(spawner->flowerFxs.size(), std::size_t(c.cap));
            EXPECT_EQ(spawner->flowerDict.size(), std::size_t(c.cap));
            EXPECT_EQ(CountObjects("FX_Flower_gj(Clone)"), c.cap);
            const auto areas = Weapons(8);
            // At least one area for each flower and not an exact number, unlike the two lists
            // above. The areas themselves deal no damage.
            ASSERT_GE(areas.size(), std::size_t(c.cap));
            EXPECT_EQ(areas[0].weaponKind, 999);
            EXPECT_FLOAT_EQ(areas[0].range, 0.8f);
            EXPECT_EQ(areas[0].dmg, 0);
        } else {
            EXPECT_TRUE(spawner->flowerFxs.empty());
        }
    }
}

// One attack runs as follows: the flower shows itself until about 0.8 s, picks a target within 1
// unit with a sound, and hits about half a second later at the place where the target then stands.
TEST_F(FlowerTest, AShownFlowerHitsTheNearestEnemyWithinOneWhereItHasMoved) {
    MuseumData::MuseumWeaponLv[8] = 2;  // 1.8 s between attacks
    for (int lv : {1, 5, 6}) {
        SCOPED_TRACE(lv);
        for (auto& f : spawner->flowers)
            if (f) eng::SceneObject::Destroy(&f->Owner());
        spawner->flowers.clear();
        for (eng::Entity e : WeaponEntities(8)) Entities().Destroy(e);
        eng::SoundSource::ClearPlayed();
        Own("W008", lv);
        spawner->insW008();
        const eng::Vec3 p = NewestFlower();
        const eng::Entity target = Enemy({p.x - 0.5f, p.y, 0});
        // At 1.01 this enemy is just outside the reach of 1, so it must be passed over even after
        // the nearer one has died.
        const eng::Entity edge = Enemy({p.x, p.y + 1.01f, 0});  // just out of reach: never a target
        RunSeconds(0.75);
        EXPECT_EQ(Plays("Sounds/sfx_037"), 0);  // still showing
        RunSeconds(0.1);
        EXPECT_EQ(Plays("Sounds/sfx_037"), 1);
        EXPECT_EQ(spawner->flowers.back()->State().CurrentName(), "Attack");
        EXPECT_FLOAT_EQ(spawner->flowers.back()->Owner().GetTransform().LocalScale().x, -1);  // faces left
        // The target moves during the wind-up. The hit has to appear at this new place, which
        // shows that the position is read at the strike and not when the target was chosen.
        Entities().Set(target, eng::Translation{{p.x - 0.3f, p.y + 0.4f, 0}});
        RunSeconds(0.4);
        // At 1.25 s the wind-up is still running; by 1.4 s the hit must be there.
        EXPECT_TRUE(Hits().empty());
        RunSeconds(0.15);
        const auto hits = WeaponEntities(8);
        std::vector<eng::Entity> made;
        for (eng::Entity e : hits)
            if (Entities().Get<WeaponComponent>(e).weaponLv != 0) made.push_back(e);
        ASSERT_EQ(made.size(), 1u);
        const WeaponComponent w = Entities().Get<WeaponComponent>(made[0]);
        EXPECT_EQ(w.weaponKind, 999);
        EXPECT_EQ(w.weaponLv, lv);
        EXPECT_FLOAT_EQ(w.range, 0.75f);
        EXPECT_EQ(w.dmg, spawner->RWeaponFianlDmg(31, lv));
        EXPECT_GT(w.dmg, 0);
        EXPECT_NEAR(Entities().Get<eng::Translation>(made[0]).value.x, p.x - 0.3f, 1e-5);
        EXPECT_NEAR(Entities().Get<eng::Translation>(made[0]).value.y, p.y + 0.4f, 1e-5);
        // The flower template has no Lifetime, so without one added at the strike the hit would
        // never run out.
        EXPECT_GT(Entities().Get<Lifetime>(made[0]).Value, 0);
        EXPECT_EQ(CountObjects("FX_hit(Clone)"), 1);

        // The next attack comes 1.8 s after the first; its target dies in the
        // wind-up, so nothing lands, and the enemy just beyond 1 is never taken.
        RunSeconds(1.35);
        EXPECT_EQ(Plays("Sounds/sfx_037"), 2);
        Entities().Destroy(target);
        RunSeconds(2.5);
        // Still the one hit from the first attack: the second lost its target before striking. No
        // third sound follows either, since an attack does not start without an enemy in reach.
        EXPECT_EQ(Hits().size(), 1u);
        EXPECT_EQ(Plays("Sounds/sfx_037"), 2);
        Entities().Destroy(edge);
    }
}

}  // namespace
