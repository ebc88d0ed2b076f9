/*
 * Checks Hero18's waves and the decoy orb of its skill. An attack sends main waves that fly for
 * half a second, and each splits into five follow-ups that fly for one second. A wave is a scene
 * object, counted by name, and its hits come from an entity with weapon id 118 that follows it.
 * Most tests inspect these entities without the world's hit systems, and the last one adds those
 * systems and measures the damage on a real enemy. The orb's place is published through
 * game->ironyPos, and its burst uses weapon id 0.
 */
#include "tests/fixtures/BattleFixture.h"

#include "battle/heroes/Hero18.h"
#include "battle/world/EnemyCheckerSystem.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/EnemyRecoverSystem.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/FollowSceneObjectSystem.h"
#include "battle/world/FollowSceneObjectTag.h"
#include "battle/world/Lifetime.h"
#include "battle/world/SpawnerText.h"
#include "battle/world/TextTag.h"
#include "battle/world/TimeoutSystem.h"
#include "engine/log/Log.h"

#include <set>

namespace {

using battletest::BattleFixture;
using battletest::HeroStats;

class Hero18Test : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        hero = MakeHero<Hero18>("Heroes/Hero18", 18, HeroStats{});
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    // Waves of each kind made over one whole attack.
    struct Made {
        int main = 0;
        int followUps = 0;
    };
    // Main waves are counted before a frame has run, the follow-ups once the main waves have
    // landed. The final 1.1 s outlast the follow-ups' flight, so the scene is empty again and a
    // second call does not count waves of the first.
    Made Attack(int level) {
        hero->ChangeWeaponLv(level);
        const std::string mainName = level == 6 ? "FX_Character18_P2(Clone)" : "FX_Character18_P1(Clone)";
        hero->WeaponAttack();
        Made made;
        made.main = CountObjects(mainName);
        RunSeconds(0.6);  // the main waves land and split
        made.followUps = CountObjects("FX_Character18_P3(Clone)");
        RunSeconds(1.1);
        return made;
    }
    Hero18* hero = nullptr;
};

// Level 1 gives 2 main waves and 2 * 5 = 10 follow-ups, the level 6 ring 6 and 6 * 5 = 30.
TEST_F(Hero18Test, EveryMainWaveEndsInFiveFollowUps) {
    EXPECT_TRUE(heroManager->isSkill80);  // set up whatever the gear
    const Made low = Attack(1);
    EXPECT_EQ(low.main, 2);
    EXPECT_EQ(low.followUps, 10);  // 12 moving waves
    const Made ring = Attack(6);
    EXPECT_EQ(ring.main, 6);
    EXPECT_EQ(ring.followUps, 30);  // 36
    // Each lives exactly its flight.
    EXPECT_EQ(CountObjects("FX_Character18_P1(Clone)") + CountObjects("FX_Character18_P2(Clone)") +
                  CountObjects("FX_Character18_P3(Clone)"),
              0);
}

TEST_F(Hero18Test, MainWavesWidenWithTheLevelAndHitEachEnemyOnce) {
    struct LevelCase {
        int level;
        float range;
        float scale;
    };
    // The hit range grows in step with the drawn size: 0.5 * 2.2 = 1.1 at level 5. Changing one
    // without the other would make waves hit where they are not seen.
    for (const LevelCase& c : {LevelCase{1, 0.5f, 1.0f}, LevelCase{5, 1.1f, 2.2f}}) {
        SCOPED_TRACE(c.level);
        hero->ChangeWeaponLv(c.level);
        hero->WeaponAttack();
        const std::vector<eng::Entity> hits = WeaponEntities(118);
        ASSERT_EQ(hits.size(), 2u);
        std::set<int> codes;
        for (eng::Entity e : hits) {
            const WeaponComponent w = Entities().Get<WeaponComponent>(e);
            EXPECT_NEAR(w.range, c.range, 1e-6);
            EXPECT_EQ(w.weaponKind, 999);
            EXPECT_EQ(w.weaponLv, c.level);
            EXPECT_EQ(w.dmg, hero->WeaponFinalDmg());
            EXPECT_TRUE(w.isMainWeapon);
            EXPECT_TRUE(w.repelFx);
            EXPECT_FLOAT_EQ(w.repelPower, 15);
            EXPECT_EQ(w.self, e);
            EXPECT_FLOAT_EQ(Entities().Get<Lifetime>(e).Value, 0.5f);
            // A one-time hit keyed by its own wave object.
            EXPECT_TRUE(w.isOneTimeAtk);
            const auto follow = Entities().GetManaged<FollowSceneObjectTag>(e);
            ASSERT_TRUE(follow && follow->TargetSceneObject);
            // The key is the wave object's instance id, so it differs between two waves of the
            // same attack. With a shared key, an enemy hit by one wave could not be hit by the
            // other.
            EXPECT_EQ(w.uniCode, follow->TargetSceneObject->InstanceId());
            // The sign is dropped because a wave may be mirrored by a negative y scale.
            EXPECT_NEAR(std::fabs(follow->TargetSceneObject->GetTransform().LocalScale().y), c.scale, 1e-6);
            codes.insert(w.uniCode);
        }
        EXPECT_EQ(codes.size(), 2u);  // one key per wave

        RunSeconds(0.6);
        for (eng::Entity e : WeaponEntities(118)) {
            const WeaponComponent w = Entities().Get<WeaponComponent>(e);
            if (w.weaponKind != 888) continue;  // the main waves' entities outlive their objects by a frame
            EXPECT_FALSE(w.isOneTimeAtk);       // follow-ups may hit again
            EXPECT_FLOAT_EQ(w.range, 0.3f);
            EXPECT_FLOAT_EQ(Entities().Get<Lifetime>(e).Value, 1.0f);
        }
        // Nothing removes entities here when their time is up, so they are destroyed by hand.
        // Otherwise the next level would find more than two. The wait after it lets the follow-up
        // objects finish their flight as well.
        for (eng::Entity e : WeaponEntities(118)) Entities().Destroy(e);
        RunSeconds(1.1);
    }
}

// The waves are centred on 30, 90 and so on up to 330 degrees, each up to 15 off. Neighbours
// cannot overlap, as the first ends at 45 and the second begins at 75. The index stands for the
// wave's place in the ring, so the check depends on objects being visited in the order they were
// made.
TEST_F(Hero18Test, TheRingPointsRoughlyEverySixtyDegrees) {
    hero->ChangeWeaponLv(6);
    hero->WeaponAttack();
    std::vector<float> angles;
    eng::SceneObject::ForEachLoaded([&](eng::SceneObject& o) {
        if (o.Name() == "FX_Character18_P2(Clone)") angles.push_back(o.GetTransform().EulerZ());
    });
    ASSERT_EQ(angles.size(), 6u);
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const float centre = 30.0f + 60.0f * static_cast<float>(i);
        EXPECT_LE(std::fabs(angles[i] - centre), 15.0f + 1e-3f) << i;
    }
    // Level 6 main waves carry kind 888 and range 1, unlike the kind 999 of levels 1 and 5.
    for (const WeaponComponent& w : Weapons(118)) {
        EXPECT_EQ(w.weaponKind, 888);
        EXPECT_FLOAT_EQ(w.range, 1.0f);
    }
}

TEST_F(Hero18Test, EachAttackLogsItsLevelOnTheFightChannel) {
    // The capture has to exist before the attack so that the line falls within it. One line is
    // expected for the attack as a whole, not one for each wave.
    eng::LogCapture log;
    hero->ChangeWeaponLv(3);
    hero->WeaponAttack();
    int lines = 0;
    for (const std::string& line : log.Lines())
        lines += line.find("main weapon fired: hero 18 level 3") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(log.Contains("[Fight]"));
}

TEST_F(Hero18Test, TheOrbDecoysForSevenSecondsThenBursts) {
    hero->LaunchSkill();
    RunSeconds(1.2 + 0.6);  // the "Skill" animation, then the orb's rise
    ASSERT_TRUE(hero->finalFx);
    const eng::Vec3 orb = hero->finalFx->GetTransform().Position();
    EXPECT_NEAR(orb.y, 2.0f, 1e-4);  // rose from the hero at the origin
    // Enemies are meant to be drawn to this position, so it must be the orb's place after the rise
    // and not the hero's.
    EXPECT_EQ(game->ironyPos, orb);

    // At 8.8 s after the launch there is no burst yet, and at 9.2 s it has happened and the decoy
    // position is cleared. The two checks bracket the end of the orb.
    RunSeconds(7.0);
    EXPECT_TRUE(Weapons(0).empty());
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(game->ironyPos.x, GameManager::kNoDecoy);
    const std::vector<eng::Entity> bursts = WeaponEntities(0);
    ASSERT_EQ(bursts.size(), 1u);
    const WeaponComponent w = Entities().Get<WeaponComponent>(bursts[0]);
    EXPECT_EQ(w.weaponKind, 888);
    EXPECT_FLOAT_EQ(w.range, 1.5f);
    EXPECT_FALSE(w.isMainWeapon);
    EXPECT_FLOAT_EQ(Entities().Get<Lifetime>(bursts[0]).Value, 0.01f);

    // Switched off by hand so that the next check proves SkillFinish turns it on, whatever state
    // the skill left it in.
    heroManager->FireSwitch = false;
    hero->SkillFinish();
    EXPECT_TRUE(heroManager->FireSwitch);
    RunSeconds(0.1);
    EXPECT_FALSE(hero->finalFx);
}

// Ending the skill early must cancel the burst but not the clearing of the decoy. If the position
// stayed set, it would go on pointing at an orb that has no skill behind it.
TEST_F(Hero18Test, NoBurstWhenTheSkillEndsBeforeTheOrbDoes) {
    hero->LaunchSkill();
    RunSeconds(1.8);
    ASSERT_TRUE(hero->finalFx);
    hero->SkillFinish();
    RunSeconds(7.5);
    EXPECT_FLOAT_EQ(game->ironyPos.x, GameManager::kNoDecoy);  // the decoy still goes
    EXPECT_TRUE(Weapons(0).empty());
}

// With the world's hit test running: the wave passes over an enemy for longer
// than the 0.2 s hit cool-down, yet hits it once.
TEST_F(Hero18Test, AnEnemyCrossedByAMainWaveIsHitOnce) {
    eng::World& world = eng::World::Default();
    // With these systems the hit entities follow their waves, damage is dealt and expired entities
    // are removed. That is why this test can demand an empty world at the end without destroying
    // anything by hand.
    world.AddSystem<FollowSceneObjectSystem>();
    world.AddSystem<EnemyCheckerSystem>();
    world.AddSystem<EnemyRecoverSystem>();
    world.AddSystem<TimeoutSystem>();
    eng::EntityManager& em = Entities();
    // Prototypes for the damage digits and the critical hit mark, which the enemy refers to
    // through its SpawnerText.
    const eng::Entity digit = em.CreateWith(eng::Translation{}, TextTag{}, eng::Prototype{});
    const eng::Entity crit = em.CreateWith(eng::Translation{}, eng::Scale{}, eng::Prototype{});
    EnemyComponent ec;
    // Far more health than the attack can take, so the enemy survives and the loss can be read as
    // a plain difference.
    ec.MaxHp = ec.Hp = 100000;
    ec.attackArea = 0.3f;
    EnemyFxComponent fx;
    fx.fxSpd = 1;
    const eng::Entity enemy = em.CreateWith(eng::Translation{{0, 1, 1}}, ec, fx, EnemyTag{}, SpawnerText{digit, crit});
    // Without critical hits the damage is exactly WeaponFinalDmg, so a second hit could not be
    // mistaken for a stronger first one.
    heroManager->Crit = 0;

    hero->ChangeWeaponLv(1);
    hero->WeaponAttack();
    RunSeconds(2.0);  // the main waves and their follow-ups have flown
    EXPECT_EQ(em.Get<EnemyComponent>(enemy).Hp, 100000 - hero->WeaponFinalDmg());
    EXPECT_EQ(hero->energy, 1);                // a main-weapon hit gives one energy
    EXPECT_TRUE(WeaponEntities(118).empty());  // every hit entity ended with its wave
}

}  // namespace
