// Stones and pick-ups, hazards, and the bullet, digit and body systems.
#include "BattleWorldFixture.h"
#include "battle/world/AniTag.h"
#include "battle/world/BattleMath.h"
#include "battle/world/BulletComponent.h"
#include "battle/world/BulletEnemyTag.h"
#include "battle/world/BulletInstSystem.h"
#include "battle/world/BulletMovementSystem.h"
#include "battle/world/CoinSystem.h"
#include "battle/world/CoinTag.h"
#include "battle/world/DeadAniFinishSystem.h"
#include "battle/world/DiagonalSystem.h"
#include "battle/world/EnemyBulletSystem.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/ExpSystem.h"
#include "battle/world/ExpTag.h"
#include "battle/world/FireTimeComponent.h"
#include "battle/world/ItemSystem.h"
#include "battle/world/ItemTag.h"
#include "battle/world/MoveDiagonalComponent.h"
#include "battle/world/OneTimeDmgSystem.h"
#include "battle/world/OneTimeDmgTag.h"
#include "battle/world/PoisonSystem.h"
#include "battle/world/PoisonTag.h"
#include "battle/world/Spawner_SpawnAndRemove.h"
#include "battle/world/TextSystem.h"
#include "battle/world/TrapSystem.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Runs ExpSystem over stones made by Stone(), with the hero supplied by the base fixture. The
// cases change the world between steps and read back isAni, which turns true once a stone is
// picked and starts flying to the hero.
class PickupTest : public BattleWorldFixture {
protected:
    PickupTest() { world_.AddSystem<ExpSystem>(); }
    // The reach is set here to 0.72 because the tests place stones just inside or outside it. The
    // z of 3 they pass does not count towards the distance: a stone at x 0.3 is still within
    // reach.
    eng::Entity Stone(eng::Vec3 p, int value = 8) {
        ExpTag tag;
        tag.ExpValue = value;
        tag.checkDist = 0.72f;
        return M().CreateWith(eng::Translation{p}, tag);
    }
    // A member because the change functions below are built before this entity exists. It is
    // created ahead of the stone, so destroying it disturbs the pool that holds the stone's
    // translation.
    eng::Entity filler_;
};

TEST_F(PickupTest, PickUpRadiusGrowsWithTheMagnetCard) {
    struct Case {
        int lv;
        float at;
        bool picked;
    };
    // At level 0 the edge itself counts: 0.72 is picked and 0.75 is not. Level 3 is bracketed, its
    // edge lying between 1.9 and 1.95, about 1.2 beyond the base reach.
    for (const Case& c : {Case{0, 0.72f, true}, Case{0, 0.75f, false}, Case{3, 1.9f, true}, Case{3, 1.95f, false}}) {
        GlabolData::MagnetLv = c.lv;
        const eng::Entity s = Stone({c.at, 0, 3});
        Step();
        EXPECT_EQ(M().Get<ExpTag>(s).isAni, c.picked) << c.lv << " " << c.at;
        M().Destroy(s);
    }
}

TEST_F(PickupTest, StonesFlyToTheHeroAndEachGivesItsExperienceOnce) {
    // Keeps the next level far away, so curExp can be compared with the plain sum 8 + 15 = 23.
    heroBase_->nextLvExp = 1 << 30;
    const eng::Entity a = Stone({0.3f, 0, 3}, 8);
    const eng::Entity b = Stone({-0.3f, 0, 3}, 15);
    // Ends as soon as both stones are gone; the bound of 240 frames turns a stone that never
    // arrives into a failure instead of a hang.
    for (int i = 0; i < 240 && (M().Exists(a) || M().Exists(b)); ++i) Step();
    EXPECT_FALSE(M().Exists(a));
    EXPECT_FALSE(M().Exists(b));
    EXPECT_EQ(heroBase_->curExp, 23);
}

// A stone that has lain still out of reach for a while is picked up the
// frame after anything brings it within reach, whichever way it was written.
TEST_F(PickupTest, StillStoneIsPickedOnceAnyChangeBringsItNear) {
    struct Case {
        const char* name;
        std::function<void(eng::Entity)> change;
    };
    const std::vector<Case> cases = {
        {"hero walks up", [&](eng::Entity) { PlaceHero({2.6f, 0, 0}); }},
        {"translation set", [&](eng::Entity s) { M().Set(s, eng::Translation{{0.3f, 0, 3}}); }},
        {"writable find", [&](eng::Entity s) { M().Find<eng::Translation>(s)->value.x = 0.3f; }},
        {"reach grows", [&](eng::Entity s) { M().Find<ExpTag>(s)->checkDist = 5; }},
        {"magnet card", [&](eng::Entity) { GlabolData::MagnetLv = 8; }},
        {"translation taken and given back",
         [&](eng::Entity s) {
             M().Remove<eng::Translation>(s);
             // One frame runs while the stone has no translation, so it drops out of the system's
             // matches and has to be noticed again when it returns.
             Step();
             M().Add(s, eng::Translation{{0.3f, 0, 3}});
         }},
        // Another entity's removal moves the stone's translation; one made
        // after it may take the old place.
        {"moved in its pool, then set",
         [&](eng::Entity s) {
             M().Destroy(filler_);
             M().Set(s, eng::Translation{{0.3f, 0, 3}});
         }},
        {"moved in its pool, its old place taken, then set",
         [&](eng::Entity s) {
             M().Destroy(filler_);
             // The new handle goes into filler_, so the clean-up at the end of the case destroys
             // this entity too.
             filler_ = M().CreateWith(eng::Translation{{9, 9, 0}});
             M().Set(s, eng::Translation{{0.3f, 0, 3}});
         }},
    };
    for (const Case& c : cases) {
        // Earlier cases move the hero and raise the magnet level. Both are put back so that the
        // stone, 3 units off, starts out of reach again.
        PlaceHero({0, 0, 0});
        GlabolData::MagnetLv = 0;
        filler_ = M().CreateWith(eng::Translation{{9, 9, 0}});
        const eng::Entity s = Stone({3, 0, 3});
        // Three unchanged frames make this a stone that has lain still. The assertion after them
        // ensures that a later pick can only come from the change.
        for (int i = 0; i < 3; ++i) Step();
        ASSERT_FALSE(M().Get<ExpTag>(s).isAni) << c.name;
        c.change(s);
        Step();
        EXPECT_TRUE(M().Get<ExpTag>(s).isAni) << c.name;
        M().Destroy(s);
        M().Destroy(filler_);
    }
}

TEST_F(PickupTest, LandedStonesComeFromAnywhereInEliteLevels) {
    GlabolData::CurMapKind = 3;
    const eng::Entity s = Stone({20, 0, 3});
    ExpTag& tag = *M().Find<ExpTag>(s);
    // The stone is still flying to a landing point 0.2 away, which one frame covers at 15 units a
    // second (0.25 a frame). Landing must replace the reach of 0 with 999, and the second step
    // then picks the stone from 20 units off.
    tag.AppearAni = true;
    tag.AppearPos = {20.2f, 0, 3};
    tag.checkDist = 0;
    Step();
    EXPECT_EQ(M().Get<ExpTag>(s).checkDist, 999);
    Step();
    EXPECT_TRUE(M().Get<ExpTag>(s).isAni);
}

// A gear gain of one twentieth fits these numbers: 15 becomes 15.75 and is cut to 15, while 20
// becomes exactly 21. A player bonus of 0.5 adds half, 20 to 30.
TEST(ExpRules, GearSkillAndPlayerBonusTruncate) {
    EXPECT_EQ(ExpSystem::ExpGained(15, false, 0), 15);
    EXPECT_EQ(ExpSystem::ExpGained(15, true, 0), 15);
    EXPECT_EQ(ExpSystem::ExpGained(20, true, 0), 21);
    EXPECT_EQ(ExpSystem::ExpGained(20, false, 0.5f), 30);
}

// The pick-up test skips the distance for stones far off on one axis; on and
// about the edge of the reach it answers as the distance does.
TEST(ExpRules, ReachAnswersAsTheDistanceDoesAtItsEdge) {
    struct Case {
        eng::Vec3 hero;
        float reach;
    };
    // The zero reach accepts only a stone at no distance. The hero at 10000 is where neighbouring
    // floats lie about 0.001 apart, so rounding in the sums shows most.
    const Case cases[] = {{{0, 0, 0}, 0.72f}, {{13.7f, -5.1f, 0}, 1.12f}, {{-3, 2, 0}, 0}, {{1e4f, 0, 0}, 9999.72f}};
    for (const Case& c : cases) {
        for (const eng::Vec2 dir : {eng::Vec2(1, 0), eng::Vec2(0, -1), eng::Vec2(0.6f, 0.8f), eng::Vec2(-1, 1e-3f)}) {
            float d = c.reach;
            // Goes eight floats below the reach; the sixteen rounds that follow then cover those
            // eight, the edge itself and seven floats above it. With a reach of 0 the steps down
            // stay at 0.
            for (int i = 0; i < 8; ++i) d = std::nextafter(d, 0.0f);
            for (int i = 0; i < 16; ++i, d = std::nextafter(d, 1e30f)) {
                const eng::Vec3 stone = c.hero + eng::Vec3(dir * d, 3);
                EXPECT_EQ(ExpSystem::WithinReach(c.hero, stone, c.reach),
                          BattleMath::Dist2D(c.hero, stone) <= c.reach)
                    << c.reach << " at " << stone.x << ", " << stone.y;
            }
        }
    }
}

TEST_F(BattleWorldFixture, ItemsAreCollectedAtHalfAUnitAndUnknownKindsJustGo) {
    world_.AddSystem<ItemSystem>();
    auto item = [&](eng::Vec3 p, int kind) {
        const eng::Entity e = M().CreateWith(eng::Translation{p}, ItemTag{kind, 0});
        M().AddManaged<EntitySceneObjectComponent>(e);
        return e;
    };
    // Kind 7 has no effect of its own, yet the item is removed like a known one. It lies exactly
    // at 0.5, which counts as collected; the other, at 0.51, stays.
    const eng::Entity strange = item({0.5f, 0, 2}, 7);
    const eng::Entity far = item({0.51f, 0, 2}, 2);
    Step();
    EXPECT_FALSE(M().Exists(strange));
    EXPECT_TRUE(M().Exists(far));
}

TEST_F(BattleWorldFixture, MagnetFinishGivesEveryStoneTheWholeMap) {
    world_.AddSystem<ItemSystem>();
    ExpTag tag;
    tag.checkDist = 0.72f;
    const eng::Entity s = M().CreateWith(eng::Translation{{30, 0, 3}}, tag);
    // The flag is a one-time request: the system widens the reach of the stones, then clears it.
    // ExpSystem is not added here, so the stone stays in place and its new reach can be read.
    hero_->canPickUp = true;
    Step();
    EXPECT_EQ(M().Get<ExpTag>(s).checkDist, 9999);
    EXPECT_FALSE(hero_->canPickUp);
}

TEST_F(BattleWorldFixture, PoisonAndBlastReachIsInclusive) {
    world_.AddSystem<PoisonSystem>();
    world_.AddSystem<OneTimeDmgSystem>();
    heroBase_->curHp = 1000;
    heroBase_->maxHp = 1000;
    M().CreateWith(eng::Translation{{0.16f, 0, 0}}, PoisonTag{3, 0, 50});
    Step();
    EXPECT_EQ(heroBase_->curHp, 1000);
    // The blast lies exactly as far away as its reach of 0.5, so equality must count as a hit. It
    // strikes once and is gone in the same step.
    const eng::Entity blast = M().CreateWith(eng::Translation{{0.5f, 0, 0}}, OneTimeDmgTag{0.5f, 40, 0, 0});
    Step();
    EXPECT_LT(heroBase_->curHp, 1000);
    EXPECT_FALSE(M().Exists(blast));
}

TEST(TrapRules, TrapSpeeds) {
    // Ids 1 to 4 move, id 1 against the direction of the others; the ids on either side of that
    // range stand still. The first element spells out std::pair so that the list's type can be
    // deduced.
    for (auto [id, v] : {std::pair{0, 0.f}, {1, -2.f}, {2, 2.f}, {3, 2.f}, {4, 2.f}, {5, 0.f}})
        EXPECT_EQ(TrapSystem::Speed(id), v) << id;
}

TEST_F(BattleWorldFixture, ShooterFiresEveryThreeSecondsAtTheHero) {
    world_.AddSystem<BulletInstSystem>();
    // The template has no BulletComponent, so the query below counts only bullets that were fired.
    const eng::Entity bullet = Template(eng::Translation{}, BulletEnemyTag{});
    M().CreateWith(eng::Translation{{3, 0, 1}}, EnemyTag{}, Spawner_SpawnAndRemove{bullet}, FireTimeComponent{0, 3, 9});
    int shots = 0;
    // Six seconds of frames plus one, which leaves room for rounding in the summed frame times
    // when the second shot falls due.
    for (int i = 0; i < 6 * 60 + 1; ++i) {
        Step();
        shots = Count(eng::QueryDesc().All<BulletComponent>());
    }
    EXPECT_EQ(shots, 2);
    M().MakeQuery(eng::QueryDesc().All<BulletComponent>()).ForEach<const BulletComponent>([](const BulletComponent& b) {
        // From x 3 towards the hero at the origin is exactly -1 on x. The shooter's z of 1 leaves
        // no trace in the direction.
        EXPECT_EQ(b.rot, eng::Vec3(-1, 0, 0));
        EXPECT_EQ(b.spd, 60);
        EXPECT_EQ(b.dmg, 9);
    });
}

TEST_F(BattleWorldFixture, EnemyBulletHurtsForAThirdOrIsBlockedByAWeapon) {
    world_.AddSystem<EnemyBulletSystem>();
    heroBase_->curHp = heroBase_->maxHp = 1000;
    // Both bullets have a zero direction, so placement alone decides: this one is 0.3 from the
    // hero, the other 3 away from him but 0.1 from the weapon.
    const eng::Entity close = M().CreateWith(eng::Translation{{0.3f, 0, 0}}, BulletEnemyTag{}, BulletComponent{60, {}, 31});
    const eng::Entity blocked = M().CreateWith(eng::Translation{{3, 0, 0}}, BulletEnemyTag{}, BulletComponent{60, {}, 31});
    AddWeapon({3.1f, 0, 0}, Weapon(0, 1));
    Step();
    EXPECT_FALSE(M().Exists(close));
    EXPECT_FALSE(M().Exists(blocked));
    EXPECT_LT(heroBase_->curHp, 1000);
}

TEST_F(BattleWorldFixture, DigitLivesAboutASecond) {
    world_.AddSystem<TextSystem>();
    SpriteSheetAnimation_Data d;
    d.color = eng::kWhite;
    const eng::Entity digit = M().CreateWith(eng::Translation{}, TextTag{}, d);
    int frames = 0;
    while (M().Exists(digit) && frames < 200) {
        Step();
        ++frames;
    }
    // At 60 frames a second these bounds are about 0.83 and 1.25 seconds.
    EXPECT_GT(frames, 50);
    EXPECT_LT(frames, 75);
}

TEST_F(BattleWorldFixture, BodiesDropNoStoneInEliteLevels) {
    world_.AddSystem<DeadAniFinishSystem>();
    const eng::Entity stone = Template(eng::Translation{});
    for (int kind : {1, 3}) {
        GlabolData::CurMapKind = kind;
        SpriteSheetAnimation_Data d;
        d.aniFinish = true;
        const eng::Entity body = M().CreateWith(eng::Translation{}, AniTag{}, SpawnerExp{stone}, d);
        const int before = M().Count();
        Step();
        EXPECT_FALSE(M().Exists(body));
        // In kind 1 a stone replaces the body, so the count is unchanged. In kind 3 the body goes
        // and nothing takes its place.
        EXPECT_EQ(M().Count(), kind == 1 ? before : before - 1) << kind;
    }
}

TEST_F(BattleWorldFixture, CoinIsCollectedTheFrameItArrives) {
    world_.AddSystem<CoinSystem>();
    const eng::Entity coin = M().CreateWith(eng::Translation{{0.6f, 0, 3}}, CoinTag{});
    // One long frame of 0.1 seconds has to bring the coin in from 0.6 and collect it, so arrival
    // is judged after the move and not a frame later.
    Step(0.1f);
    EXPECT_FALSE(M().Exists(coin));
}

TEST_F(BattleWorldFixture, DiagonalMoverPausesOneFrameWhenStopped) {
    world_.AddSystem<DiagonalSystem>();
    const eng::Entity e = M().CreateWith(eng::Translation{{0, 5, 1}}, EnemyTag{}, EnemyFxComponent{},
                                         MoveDiagonalComponent{20, false, {}, false});
    Step();
    const float y1 = M().Get<eng::Translation>(e).value.y;
    // Set once and not cleared by the test: the next frame must leave y alone, and the one after
    // must move the entity down again.
    M().Find<MoveDiagonalComponent>(e)->isStop = true;
    Step();
    EXPECT_EQ(M().Get<eng::Translation>(e).value.y, y1);
    Step();
    EXPECT_LT(M().Get<eng::Translation>(e).value.y, y1);
}

}  // namespace
