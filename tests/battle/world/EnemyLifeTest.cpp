// Enemy HP and death, movement and status effects.
#include "BattleWorldFixture.h"
#include "battle/bosses/EliteBase.h"
#include "battle/world/AniTag.h"
#include "battle/world/BulletComponent.h"
#include "battle/world/EliteTag.h"
#include "battle/world/Lifetime.h"
#include "battle/world/EnemyFxSystem.h"
#include "battle/world/EnemyHpSystem.h"
#include "battle/world/EnemyMovementSystem.h"
#include "battle/world/EnemyRecoverSystem.h"
#include "battle/world/FacePlayerSystem.h"
#include "battle/world/PoisonTag.h"
#include "battle/world/Spawner.h"

namespace {

// Tests that run EnemyHpSystem on enemies whose death leaves countable traces. Each death body is
// a copy of deadAni_, and the SpawnerExp it carries tells which stone, if any, the death earned.
// game_ supplies the stop switch that the system consults.
class EnemyLifeTest : public BattleWorldFixture {
protected:
    EnemyLifeTest() {
        game_ = eng::SceneObject::Create("GameManager")->AddComp<GameManager>();
        // The AniTag on this template is what Bodies() later counts on the copies. The template
        // itself stays out of the count: a test below expects 0 bodies while the template exists.
        deadAni_ = Template(eng::Translation{}, AniTag{}, SpawnerExp{}, EnemyFxComponent{});
        stone_ = Template(eng::Translation{});
    }
    // Gives the enemy both things a death can leave, the body template and the stone. An hp of 0
    // makes it due to die at the next Step().
    eng::Entity Mortal(eng::Vec3 p, int hp, int type = 0) {
        const eng::Entity e = Enemy(p, hp, type);
        M().Set(e, SpawnerDeadAni{deadAni_});
        M().Set(e, SpawnerExp{stone_});
        return e;
    }
    int Bodies() { return Count(eng::QueryDesc().All<AniTag>()); }
    GameManager* game_;
    eng::Entity deadAni_, stone_;
};

// An enemy at 0 HP that is being knocked back stays in the world, bodiless, until the push ends.
// With enemies stopped, the push could not end by itself, so the same enemy dies in that very
// step.
TEST_F(EnemyLifeTest, KnockedBackDeadEnemyWaitsUnlessEnemiesAreStopped) {
    world_.AddSystem<EnemyHpSystem>();
    for (bool stopped : {false, true}) {
        game_->stopEnemyMove = stopped;
        const eng::Entity e = Mortal({1, 1, 1}, 0);
        M().Find<EnemyFxComponent>(e)->isRepeling = true;
        Step();
        EXPECT_EQ(M().Exists(e), !stopped) << stopped;
        EXPECT_EQ(Bodies(), stopped ? 1 : 0);
        // The first pass leaves its enemy alive. Without this line it would die in the second
        // pass, where the stop switch is on, and make two bodies instead of one. In the second
        // pass the entity is already gone and the handle is stale.
        M().Destroy(e);
    }
}

// Two ways to go in one step: culled still has 50 HP but is flagged DeadBySystem, killed is at 0
// HP. Both leave a body, and only the killed one passes its stone on.
TEST_F(EnemyLifeTest, RemovedByTheBattleLeavesABodyWithoutAStone) {
    world_.AddSystem<EnemyHpSystem>();
    const eng::Entity culled = Mortal({1, 1, 1}, 50);
    M().Find<EnemyComponent>(culled)->DeadBySystem = true;
    const eng::Entity killed = Mortal({2, 2, 1}, 0);
    Step();
    EXPECT_FALSE(M().Exists(culled));
    EXPECT_FALSE(M().Exists(killed));
    std::vector<eng::Entity> stones;
    // The AniTag filter matters because the enemies from Mortal() carry SpawnerExp as well. Here
    // only the bodies should be read.
    M().MakeQuery(eng::QueryDesc().All<AniTag>()).ForEach<const SpawnerExp>([&](const SpawnerExp& s) {
        stones.push_back(s.expEntity);
    });
    ASSERT_EQ(stones.size(), 2u);
    // Counting instead of indexing keeps the test free of the order in which the query visits the
    // bodies. With the size fixed at 2, one stone and one null entity account for both.
    EXPECT_EQ(std::count(stones.begin(), stones.end(), stone_), 1);
    EXPECT_EQ(std::count(stones.begin(), stones.end(), eng::kNullEntity), 1);
}

// Two deaths in one step, but the monster count falls only from 2 to 1, since elites are not part
// of it. Only one body appears for the two. The elite's death is instead reported to the EliteBase
// on its scene object.
TEST_F(EnemyLifeTest, CountOnlyNormalEnemiesAndPuddlesHurtAsTheirTemplateSays) {
    Spawner* spawner = eng::SceneObject::Create("Spawner")->AddComp<Spawner>();
    spawner->CurMonsterNumber = 2;
    world_.AddSystem<EnemyHpSystem>();
    const eng::Entity poison = Template(eng::Translation{}, PoisonTag{3, 0, 999});
    const eng::Entity normal = Mortal({1, 1, 1}, 0, 3);
    M().Find<EnemyComponent>(normal)->DeadWillBomb = true;
    M().Find<EnemyComponent>(normal)->poisonEntity = poison;
    // Differs from the 999 in the puddle template, so the last check can tell which of the two
    // values reached the spawned puddle.
    M().Find<EnemyComponent>(normal)->Damage = 7;
    const eng::Entity elite = Mortal({2, 2, 1}, 0);
    M().Find<EnemyComponent>(elite)->isElite = true;
    eng::SceneObject* eliteGO = eng::SceneObject::Create("Elite");
    EliteBase* base = eliteGO->AddComp<EliteBase>();
    // The entity knows its scene object only through this managed tag, so this link is the path by
    // which isDead gets set on base.
    M().AddManaged<EliteTag>(elite)->eliteTrans = eliteGO;
    Step();
    EXPECT_EQ(spawner->CurMonsterNumber, 1);
    EXPECT_TRUE(base->isDead);
    EXPECT_EQ(Bodies(), 1);
    // Starts at 0 so that a puddle that never spawned fails the check as well.
    int damage = 0;
    M().MakeQuery(eng::QueryDesc().All<PoisonTag>()).ForEach<const PoisonTag>([&](const PoisonTag& p) {
        damage = p.dmg;
    });
    EXPECT_EQ(damage, 999);  // the template's, not the enemy's scaled damage
}

// Taking MoveForward away is what makes a straight walker. Such an enemy gets no grace while
// knocked back: at 0 HP it dies in the first step, unlike the walkers in the first test. The other
// has 10 HP left and leaves the count because its Lifetime is 0. Whether that entity still exists
// is not checked, only that the count drops from 2 to 0.
TEST_F(EnemyLifeTest, StraightWalkersLeaveTheCountWhenTheirTimeIsUpOrTheyDieKnockedBack) {
    Spawner* spawner = eng::SceneObject::Create("Spawner")->AddComp<Spawner>();
    world_.AddSystem<EnemyHpSystem>();
    const eng::Entity expired = Mortal({1, 1, 1}, 10);
    M().Remove<MoveForward>(expired);
    M().Add(expired, Lifetime{0});
    const eng::Entity knocked = Mortal({2, 2, 1}, 0);
    M().Remove<MoveForward>(knocked);
    M().Find<EnemyFxComponent>(knocked)->isRepeling = true;
    spawner->CurMonsterNumber = 2;
    Step();
    EXPECT_EQ(spawner->CurMonsterNumber, 0);
    EXPECT_FALSE(M().Exists(knocked));
    EXPECT_EQ(Bodies(), 1);
}

// The speed rises as HP falls. With a maximum of 100, 81 and 80 pin the first edge exactly: 81
// still gives 5, 80 already gives 40. The other values sample the lower bands, and 20 and 1 share
// the top speed of 90.
TEST(EnemyHpRules, TypeSixSpeedBands) {
    struct Case {
        int hp;
        float speed;
    };
    for (const Case& c : {Case{100, 5}, Case{81, 5}, Case{80, 40}, Case{60, 60}, Case{40, 70}, Case{20, 90}, Case{1, 90}})
        EXPECT_EQ(EnemyHpSystem::Type6Speed(c.hp, 100, 10, 5), c.speed) << c.hp;
}

// After 59 frames the dasher still has speed 30, after 61 it has 210. The toggle may thus fall on
// frame 60 or 61, which leaves room for rounding in the summed frame times. The turret gets the
// same slack: 61 + 240 = 301 frames must yield exactly one shot.
TEST_F(EnemyLifeTest, DasherTogglesEverySecondAndTurretShootsEveryFiveSeconds) {
    world_.AddSystem<EnemyHpSystem>();
    const eng::Entity dasher = Mortal({1, 1, 1}, 10, 8);
    const eng::Entity turret = Mortal({-1, 1, 1}, 10, 11);
    // Has no BulletComponent of its own, so the one counted at the end was put on the fired copy.
    const eng::Entity laser = Template(eng::Translation{});
    M().Find<EnemyComponent>(turret)->childEnitty = laser;
    for (int i = 0; i < 59; ++i) Step();
    EXPECT_EQ(M().Get<MoveForward>(dasher).speed, 30);
    Step();
    Step();
    EXPECT_EQ(M().Get<MoveForward>(dasher).speed, 210);
    for (int i = 0; i < 240; ++i) Step();
    EXPECT_EQ(Count(eng::QueryDesc().All<BulletComponent>()), 1);
    EXPECT_EQ(M().Get<MoveForward>(turret).speed, 0);
    // An inverse mass of 0 stands for infinite mass: collisions cannot push the turret.
    EXPECT_EQ(M().Get<eng::Body>(turret).inverseMass, 0);
}

class EnemyMovementTest : public BattleWorldFixture {
protected:
    EnemyMovementTest() {
        game_ = eng::SceneObject::Create("GameManager")->AddComp<GameManager>();
        world_.AddSystem<EnemyMovementSystem>();
        world_.AddSystem<FacePlayerSystem>();
    }
    eng::Vec3 Pos(eng::Entity e) { return M().Get<eng::Translation>(e).value; }
    GameManager* game_;
};

// The decoy at x = 5 and the hero at the origin pull in opposite directions along x, so the sign
// of the movement shows which one an enemy chose. The sprite's flip must agree: -1 for walking
// left to the hero, 1 for walking right to the decoy.
TEST_F(EnemyMovementTest, EnemiesAfterTheFirstOneNearTheDecoyHeadForIt) {
    game_->ironyPos = {5, 0, 0};
    const eng::Entity before = Enemy({3, 0, 1}, 10);  // 2 from the decoy: not near
    const eng::Entity near = Enemy({4, 0, 1}, 10);
    const eng::Entity after = Enemy({4.2f, 0.1f, 1}, 10);
    Step(0.1f);
    EXPECT_LT(Pos(before).x, 3);
    EXPECT_GT(Pos(near).x, 4);
    EXPECT_GT(Pos(after).x, 4.2f);
    EXPECT_EQ(M().Get<SpriteSheetAnimation_Data>(before).flip, -1);
    EXPECT_EQ(M().Get<SpriteSheetAnimation_Data>(after).flip, 1);
}

// The switch stops timers as well as movement: slowTime keeps its full 1 and the knock-back stays
// pending. Exact comparison is right here, as nothing may be added to the position.
TEST_F(EnemyMovementTest, StopSwitchFreezesEverything) {
    game_->stopEnemyMove = true;
    const eng::Entity e = Enemy({3, 0, 1}, 10);
    M().Find<EnemyFxComponent>(e)->slowTime = 1;
    M().Find<EnemyFxComponent>(e)->isRepeling = true;
    Step();
    EXPECT_EQ(Pos(e), eng::Vec3(3, 0, 1));
    EXPECT_EQ(FX(e).slowTime, 1);
    EXPECT_TRUE(FX(e).isRepeling);
}

// repelPower is left unset. The first step of 0.1 s adds 0.02 along repelDire, from 3 to 3.02. The
// second step only clears the flag and adds nothing.
TEST_F(EnemyMovementTest, KnockBackWithNoPowerMovesAsPowerOneAndEndsAfterATenthOfAMinute) {
    const eng::Entity e = Enemy({3, 0, 1}, 10);
    EnemyFxComponent& fx = *M().Find<EnemyFxComponent>(e);
    fx.isRepeling = true;
    fx.repelDire = {1, 0, 0};
    Step(0.1f);
    EXPECT_NEAR(Pos(e).x, 3.02f, 1e-6);
    Step(0.1f);
    EXPECT_FALSE(FX(e).isRepeling);
    EXPECT_NEAR(Pos(e).x, 3.02f, 1e-6);
}

TEST_F(EnemyMovementTest, TurretStaysPinnedWhileAliveAndZeroDistanceMakesNoNaN) {
    const eng::Entity turret = Enemy({2, 2, 1}, 10, 11);
    M().Find<EnemyFxComponent>(turret)->isRepeling = true;
    M().Find<EnemyFxComponent>(turret)->repelDire = {1, 0, 0};
    // Shares the hero's x and y, so the direction to the hero has zero length. Normalising that
    // would give NaN, which would then stick in the position.
    const eng::Entity onHero = Enemy({0, 0, 1}, 10);
    Step();
    EXPECT_EQ(Pos(turret), eng::Vec3(2, 2, 1));
    EXPECT_FALSE(std::isnan(Pos(onHero).x));
    EXPECT_EQ(Pos(onHero), eng::Vec3(0, 0, 1));
}

TEST_F(EnemyMovementTest, CarriedEnemiesTakeTheirCarriersPlaceOnceEveryEnemyHasStepped) {
    // Carried by a snowball, by an enemy walked before them and by one walked after them.
    const eng::Entity ball = M().CreateWith(eng::Translation{{1, 1, 2}});
    const eng::Entity leader = Enemy({3, 0, 1}, 10);
    const eng::Entity byBall = Enemy({-3, 0, 1}, 10);
    const eng::Entity byLeader = Enemy({0, -3, 1}, 10);
    // Created before its carrier, so it is walked first. If it copied the carrier's place during
    // the walk, it would end up one step behind. Hence the copying has to wait until the walk is
    // over.
    const eng::Entity byTrailer = Enemy({-2, -2, 1}, 10);
    const eng::Entity trailer = Enemy({0, 3, 1}, 10);
    const struct {
        eng::Entity carried, carrier;
    } cases[] = {{byBall, ball}, {byLeader, leader}, {byTrailer, trailer}};
    for (const auto& c : cases) {
        M().Find<EnemyFxComponent>(c.carried)->isFollowEntity = true;
        M().Find<EnemyFxComponent>(c.carried)->followEntity = c.carrier;
    }
    Step(0.1f);
    // These two checks prove that the carriers moved. Had they stood still, the comparison below
    // would also pass with a copy taken too early.
    EXPECT_LT(Pos(leader).x, 3);
    EXPECT_LT(Pos(trailer).y, 3);
    // The whole vector is compared, so depth is taken over too: the enemy carried by the ball goes
    // from z 1 to z 2.
    for (const auto& c : cases) EXPECT_EQ(Pos(c.carried), Pos(c.carrier)) << c.carried.index;
}

TEST_F(BattleWorldFixture, HitFlashTakesEightFramesAndCoolDownStopsAtZero) {
    world_.AddSystem<EnemyFxSystem>();
    world_.AddSystem<EnemyRecoverSystem>();
    const eng::Entity e = Enemy({0, 0, 1}, 10);
    M().Find<EnemyFxComponent>(e)->willFx = true;
    M().Find<EnemyFxComponent>(e)->recoverTime = 0.05f;
    M().Find<SpriteSheetAnimation_Data>(e)->color = eng::kWhite;
    const eng::Entity templ = Enemy({1, 0, 1}, 10);  // a template neither flashes nor cools down
    M().Add(templ, eng::Prototype{});
    M().Find<EnemyFxComponent>(templ)->willFx = true;
    M().Find<EnemyFxComponent>(templ)->recoverTime = 0.05f;
    int frames = 0;
    // The cap of 50 frames turns a flash that never ends into a failed check instead of an endless
    // loop.
    while (FX(e).willFx && frames < 50) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(M().Get<SpriteSheetAnimation_Data>(e).color, eng::kWhite);
    EXPECT_EQ(M().Get<SpriteSheetAnimation_Data>(e).scaleX, 0.5f);
    // Exactly 0, not merely small: the cool-down is clamped and must not run below zero.
    EXPECT_EQ(FX(e).recoverTime, 0);
    EXPECT_TRUE(FX(templ).willFx);
    EXPECT_EQ(FX(templ).firstPart, 0);
    EXPECT_EQ(FX(templ).recoverTime, 0.05f);
}

}  // namespace
