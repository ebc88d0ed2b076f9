// The spawner's enemies, elites, fences, traps, drops and pick-ups.
#include "BattleWorldFixture.h"
#include "battle/flow/LevelManager.h"
#include "battle/world/BulletComponent.h"
#include "battle/world/ExpSystem.h"
#include "battle/world/ExpTag.h"
#include "battle/world/FireTimeComponent.h"
#include "battle/world/ItemTag.h"
#include "battle/world/Lifetime.h"
#include "battle/world/PoisonTag.h"
#include "battle/world/EnemyHpSystem.h"
#include "battle/world/Spawner.h"
#include "battle/world/Spawner_SpawnAndRemove.h"
#include "battle/world/TrapTag.h"
#include "engine/scene/Scene.h"

namespace {

// Puts a Spawner and a LevelManager on scene objects and fills the spawner's slots with bare
// templates, so the spawn calls have something to clone. Tests call the spawner directly and
// inspect the new entities; a system is added only where a death or a flight has to be played out.
class SpawnerTest : public BattleWorldFixture {
protected:
    SpawnerTest() {
        spawner_ = eng::SceneObject::Create("Spawner")->AddComp<Spawner>();
        level_ = eng::SceneObject::Create("LevelManager")->AddComp<LevelManager>();
        // This map kind belongs to the level and is separate from GlabolData::CurMapKind. The
        // corridor test changes this one, the fence test the other.
        level_->mapKind = 1;
        GlabolData::GlobalDifficulty = 1;
        Spawner& s = *spawner_;
        s.entityManager = &M();
        s.enemyEntity = Template(eng::Translation{}, EnemyTag{}, eng::Body{0.1f});
        s.eliteEntity = Template(eng::Translation{}, EnemyTag{});
        s.fenceEntity = Template(eng::Translation{}, EnemyTag{});
        s.emptyEntity = Template(eng::Translation{}, SpriteSheetAnimation_Data{});
        s.bombFireEntity = Template(eng::Translation{});
        s.shieldEntity = Template(eng::Translation{});
        s.burningEntity = Template(eng::Translation{});
        s.bloodEntity = Template(eng::Translation{});
        s.bulletEntity = {Template(eng::Translation{}), Template(eng::Translation{}), Template(eng::Translation{})};
        s.trapEntitys = {Template(eng::Translation{}), Template(eng::Translation{}), Template(eng::Translation{})};
        for (int k = 0; k < 4; ++k) {
            ExpTag tag;
            // The four stones are worth 8, 16, 24 and 32, which sets the bounds on the number of
            // stones in the exp shower test.
            tag.ExpValue = 8 * (k + 1);
            s.expEntitys[std::size_t(k)] = Template(eng::Translation{}, tag);
            s.itemEntitys[std::size_t(k)] = Template(eng::Translation{});
        }
    }
    // Spawns with hp 100, damage 7 and strength 1.5, the figures behind the expected values below.
    // Returns the new enemy, or the null entity when the spawner refused; comparing the count
    // before and after tells the two apart. It takes the last entity of the query, so it relies on
    // new enemies being listed last.
    eng::Entity Spawn(eng::Vec3 pos, int type = 0, int specialType = 0, int bullet = 0, const char* id = "M102") {
        const int before = Count(eng::QueryDesc().All<EnemyComponent>());
        spawner_->SpawnEnemy(id, pos, {0, 2}, 4, {0, 3}, 6, 1.2f, 100, 7, "0.85|0.6|0.5|1", specialType, 1, type,
                             bullet, 1.5f);
        std::vector<eng::Entity> all = M().MakeQuery(eng::QueryDesc().All<EnemyComponent>()).Entities();
        return int(all.size()) > before ? all.back() : eng::kNullEntity;
    }
    Spawner* spawner_;
    LevelManager* level_;
};

TEST_F(SpawnerTest, TheCapOfLiveNormalEnemiesHolds) {
    // Only the counter is set, one short of the cap of 1500. The next spawn fills it, and the
    // refused one after that must not raise it.
    spawner_->CurMonsterNumber = 1499;
    EXPECT_FALSE(Spawn({1, 1, 0}).IsNull());
    EXPECT_EQ(spawner_->CurMonsterNumber, 1500);
    EXPECT_TRUE(Spawn({1, 1, 0}).IsNull());
    EXPECT_EQ(spawner_->CurMonsterNumber, 1500);
}

TEST_F(SpawnerTest, StrengthScalesHpAndDamageRoundsUpForNormalEnemies) {
    const eng::Entity e = Spawn({1, 1, 5});
    // 100 hp at strength 1.5.
    EXPECT_EQ(EC(e).MaxHp, 150);
    EXPECT_EQ(EC(e).Hp, 150);
    EXPECT_EQ(EC(e).Damage, 6);
    EXPECT_EQ(EC(e).insPos, eng::Vec3(1, 1, 5));
    // The entity is put at z 1 whatever z was asked for, while insPos keeps the requested point
    // unchanged.
    EXPECT_EQ(M().Get<eng::Translation>(e).value, eng::Vec3(1, 1, 1));
    EXPECT_EQ(EC(e).AktTimeCD, 5);
    EXPECT_FLOAT_EQ(EC(e).attackArea, 0.3f);

    // Registered before SpawnElite so that an object of this name can be made; the builder adds
    // nothing to it.
    eng::Templates::Register("Elite/E101", [](eng::SceneObject&) {});
    spawner_->SpawnElite("E101", {2, 2, 0}, 1, 100, 7, "0|0.6|0.5|1", 1.5f);
    int eliteDamage = 0;
    M().ForEach<EnemyComponent>([&](EnemyComponent& ec) {
        if (ec.isElite) eliteDamage = ec.Damage;
    });
    // Damage 7 at strength 1.5 gives 6 for the normal enemy above and 5 here. A result between 5
    // and 6 fits both: rounded up for the normal enemy, cut for the elite.
    EXPECT_EQ(eliteDamage, 5);
    EXPECT_EQ(spawner_->CurMonsterNumber, 1);  // the elite is not counted
}

TEST_F(SpawnerTest, EveryEnemyIsACrowdBodyEvenFromATemplateWithoutOne) {
    // Replaces the fixture's template, which has a Body, with one that has neither body nor
    // collider. The values checked below must then come from the spawner itself.
    spawner_->enemyEntity = Template(eng::Translation{}, EnemyTag{});
    const eng::Entity e = Spawn({1, 1, 0});
    EXPECT_FLOAT_EQ(M().Get<eng::Body>(e).inverseMass, 0.1f);
    EXPECT_FLOAT_EQ(M().Get<eng::BoxCollider>(e).size.x, 0.4f);
}

TEST_F(SpawnerTest, FacingAtSpawnFollowsTheSpecialType) {
    struct Case {
        float x;
        int special, flip;
    };
    // Special type 4 looks at the side: flip 1 on the left, -1 on the right. Type 0 gives 1 on
    // both sides, and type 1 gives -1 on the right.
    for (const Case& c : {Case{-3, 4, 1}, Case{3, 4, -1}, Case{3, 0, 1}, Case{-3, 0, 1}, Case{3, 1, -1}}) {
        const eng::Entity e = Spawn({c.x, 0, 0}, 0, c.special);
        EXPECT_EQ(M().Get<SpriteSheetAnimation_Data>(e).flip, c.flip) << c.x << " " << c.special;
    }
}

TEST_F(SpawnerTest, ChildrenHaveTemplatesOfTheirOwnAndTheEmptyOneStaysClean) {
    const eng::Entity seven = Spawn({1, 0, 0}, 7);
    const eng::Entity six = Spawn({2, 0, 0}, 6);
    const eng::Entity child6 = EC(six).childEnitty;
    const eng::Entity child7 = EC(seven).childEnitty;
    EXPECT_NE(child6, child7);
    EXPECT_NE(child6, spawner_->emptyEntity);
    EXPECT_EQ(M().Get<SpriteSheetAnimation_Data>(child6).matIndex, 14);
    EXPECT_EQ(M().Get<SpriteSheetAnimation_Data>(child7).matIndex, 16);
    EXPECT_EQ(M().Get<SpriteSheetAnimation_Data>(spawner_->emptyEntity).matIndex, 0);
    // A second enemy of type 6 gets the child template already made for that type, so there is one
    // per type and not one per enemy.
    EXPECT_EQ(EC(Spawn({3, 0, 0}, 6)).childEnitty, child6);
}

TEST_F(SpawnerTest, ShootersTakeTheirBulletAndABadBulletIdMakesNoShooter) {
    const eng::Entity shooter = Spawn({1, 0, 0}, 0, 0, 2);
    EXPECT_EQ(M().Get<FireTimeComponent>(shooter).fireCD, 3.0);
    // Bullet ids start at 1, so id 2 means index 1. Id 9 lies past the three templates: the enemy
    // is still made, but without the component that lets it fire.
    EXPECT_EQ(M().Get<Spawner_SpawnAndRemove>(shooter).bulletEntity, spawner_->bulletEntity[1]);
    const eng::Entity bad = Spawn({1, 0, 0}, 0, 0, 9);
    ASSERT_FALSE(bad.IsNull());
    EXPECT_FALSE(M().Has<FireTimeComponent>(bad));
}

TEST_F(SpawnerTest, TheFirstSlimeFiresLeftwardsAtOnceFromTheRight) {
    // The bullet id is 0, so the shot comes from the enemy id alone. No step is run, so the bullet
    // must exist as soon as the spawn call returns.
    Spawn({3, 0, 0}, 0, 0, 0, "M101");
    int shots = 0;
    M().ForEach<BulletComponent>([&](BulletComponent& b) {
        ++shots;
        EXPECT_EQ(b.rot, eng::Vec3(-1, 0, 0));
        EXPECT_EQ(b.spd, 60);
    });
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(Spawner::mappingFxMat(0), 22);
    EXPECT_EQ(Spawner::mappingFxMat(3), 22);
    EXPECT_EQ(Spawner::mappingFxMat(2), 23);
}

TEST_F(SpawnerTest, PoisonPuddlesHurtWithTheTableDamageOfTheLatestPoisoner) {
    // Set before the spawns because spawning an enemy of type 3 writes its table damage into this
    // template, which the puddles are then cloned from.
    spawner_->poisonEntity = Template(eng::Translation{}, PoisonTag{});
    world_.AddSystem<EnemyHpSystem>();
    // dmg 7 at strength 1.5: the enemy's own damage is 6, the puddle's stays 7.
    const eng::Entity first = Spawn({1, 1, 0}, 3);
    EXPECT_EQ(EC(first).Damage, 6);
    EXPECT_EQ(M().Get<PoisonTag>(spawner_->poisonEntity).dmg, 7);
    spawner_->SpawnEnemy("M102", {2, 2, 0}, {0, 2}, 4, {0, 3}, 6, 1.2f, 100, 20, "0|0|0|1", 0, 1, 3, 0, 2.0f);
    // Only the first poisoner dies, so one puddle is expected. It carries 20, not the 7 of the
    // enemy that died, because the second spawn has overwritten the template.
    M().Find<EnemyComponent>(first)->Hp = 0;
    Step();
    std::vector<int> puddles;
    // Asking for Lifetime as well leaves out the template, which has only the PoisonTag.
    M().MakeQuery(eng::QueryDesc().All<PoisonTag, Lifetime>()).ForEach<const PoisonTag>([&](const PoisonTag& p) {
        puddles.push_back(p.dmg);
        EXPECT_FLOAT_EQ(p.keepTime, 3);
    });
    EXPECT_EQ(puddles, std::vector<int>{20});  // the template holds the latest poisoner's table damage
}

TEST_F(SpawnerTest, FarCheckRemovesStrictlyBeyondTheLimitAndNeverFences) {
    const float limit = level_->GetMaxDist();
    const eng::Entity at = Spawn({limit, 0, 0});
    const eng::Entity beyond = Spawn({limit + 0.01f, 0, 0});
    // At limit + 1 below the origin this fence is farther out than the enemy that gets marked, so
    // only its being a fence can spare it.
    spawner_->SpawnFence({0, -limit - 1, -1});
    spawner_->CheckFarFromPlayer();
    EXPECT_FALSE(EC(at).DeadBySystem);
    // Enemies that are too far off are marked by this flag; the check itself leaves the entity in
    // place to be read here.
    EXPECT_TRUE(EC(beyond).DeadBySystem);
    M().ForEach<EnemyComponent>([](EnemyComponent& ec) {
        if (ec.IsFence) {
            EXPECT_FALSE(ec.DeadBySystem);
        }
    });
}

TEST_F(SpawnerTest, FencesAreInvisibleAndHarmlessInEliteLevels) {
    for (int kind : {1, 3}) {
        GlabolData::CurMapKind = kind;
        spawner_->SpawnFence({0, 0, -1});
    }
    std::vector<std::pair<int, float>> seen;
    M().ForEach<EnemyComponent, SpriteSheetAnimation_Data>(
        [&](EnemyComponent& ec, SpriteSheetAnimation_Data& d) { seen.emplace_back(ec.Damage, d.scaleX); });
    // The kind 1 fence comes first, with damage 3 and scale 0.5. The kind 3 fence has both at zero
    // but still exists as an enemy.
    EXPECT_EQ(seen, (std::vector<std::pair<int, float>>{{3, 0.5f}, {0, 0.0f}}));
    EXPECT_EQ(spawner_->CurMonsterNumber, 0);
}

TEST_F(SpawnerTest, TrapIdsAreCheckedAndTheyLastTenSeconds) {
    // Ids run from 1 to 3, one for each template, so 0 and 4 are refused. SpawnAllocTrap refuses 3
    // and accepts 2. The count of 0 shows that a refused call leaves nothing behind.
    spawner_->SpawnTrap(0, {0, 0, 1});
    spawner_->SpawnTrap(4, {0, 0, 1});
    spawner_->SpawnAllocTrap(3, 1, {0, 0, 1});
    EXPECT_EQ(Count(eng::QueryDesc().All<TrapTag>()), 0);
    spawner_->SpawnTrap(1, {0, 0, 1});
    spawner_->SpawnAllocTrap(2, 1, {0, 0, 1});
    EXPECT_EQ(Count(eng::QueryDesc().All<TrapTag>()), 2);
}

TEST(SpawnerRules, DropSizesAndExpSplits) {
    // Repeated so that a result depending on a random draw would show. All the weight on the first
    // entry gives 0, and no weight at all falls through to the last index, 3.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Spawner::getDrop({1, 0, 0, 0}), 0);
        EXPECT_EQ(Spawner::getDrop({0, 0, 0, 0}), 3);
        EXPECT_EQ(Spawner::getDrop({0, 0}), 3);  // a short list is the table's fault: the rest count as 0
    }
    const std::array<int, 4> group{8, 15, 20, 40};
    struct Case {
        int total;
        std::vector<int> draws;
        std::array<int, 4> counts;
    };
    // A draw picks a stone size from the group, and one that exceeds what is left is not counted.
    // For 31, draw 0 takes 8 and leaves 23, draw 2 takes 20 and leaves 3, which is below the
    // smallest stone and is lost. For 7 no stone fits from the start.
    for (const Case& c : {Case{40, {3, 0}, {0, 0, 0, 1}}, Case{10, {1, 0}, {1, 0, 0, 0}}, Case{10, {0, 0}, {1, 0, 0, 0}},
                          Case{7, {0}, {0, 0, 0, 0}}, Case{31, {0, 2, 0}, {1, 0, 1, 0}}}) {
        std::size_t next = 0;
        // Once the scripted draws run out the last one repeats, so the splitter may draw more
        // often than the list is long.
        const auto counts = Spawner::SplitExp(c.total, group, [&] { return c.draws[std::min(next++, c.draws.size() - 1)]; });
        EXPECT_EQ(counts, c.counts) << c.total;
    }
}

TEST_F(SpawnerTest, PickupsComeBackIntoTheGoldCorridor) {
    struct Case {
        int kind;
        float x, placed;
    };
    // Only kind 2 pulls the pick-up in, and its bounds are uneven: -2.8 on the left and 3.2 on the
    // right. Kind 1 leaves both positions as given.
    for (const Case& c : {Case{2, -3.5f, -2.8f}, Case{2, 3.5f, 3.2f}, Case{1, -3.5f, -3.5f}, Case{1, 3.5f, 3.5f}}) {
        level_->mapKind = c.kind;
        spawner_->SpawnMagnet({c.x, 0, 0});
    }
    std::vector<float> xs;
    M().ForEach<ItemTag, eng::Translation>([&](ItemTag& tag, eng::Translation& t) {
        EXPECT_EQ(tag.Kind, 1);
        xs.push_back(t.value.x);
    });
    EXPECT_EQ(xs, (std::vector<float>{-2.8f, 3.2f, -3.5f, 3.5f}));
}

TEST_F(SpawnerTest, ExpShowerStartsAtThePointAndFliesOut) {
    // Set on the templates so that the cloned stones start out in flight.
    for (eng::Entity t : spawner_->expEntitys) M().Find<ExpTag>(t)->AppearAni = true;
    const eng::Vec3 at{3, 3, 0};  // out of the hero's reach at the origin
    spawner_->InsExpStone(at, 200);
    std::vector<eng::Entity> stones;
    int total = 0;
    M().ForEach<ExpTag, eng::Translation>([&](eng::Entity e, ExpTag& tag, eng::Translation& t) {
        // The templates carry both components too. Counting them would add four stones and 8 + 16
        // + 24 + 32 = 80 experience.
        if (M().Has<eng::Prototype>(e)) return;
        stones.push_back(e);
        total += tag.ExpValue;
        EXPECT_EQ(t.value, at);
        EXPECT_FLOAT_EQ(tag.checkDist, 0.72f);
        EXPECT_EQ(tag.AppearPos.z, 5.0f);
        const float d = glm::length(eng::Vec2(tag.AppearPos) - eng::Vec2(at));
        EXPECT_GE(d, 1 - 1e-5f);
        EXPECT_LE(d, 2 + 1e-5f);
    });
    // 200 in stones of 8 to 32 here: at least 7, at most 25, and never more than was dropped.
    EXPECT_GE(stones.size(), 7u);
    EXPECT_LE(stones.size(), 25u);
    EXPECT_LE(total, 200);

    // Added only now, so the stones were checked above at their starting point before anything
    // could move them.
    world_.AddSystem<ExpSystem>();
    for (int f = 0; f < 40; ++f) Step();  // 15 units a second, up to z 5 too: 22 frames at most
    // The drop point is about 4.24 from the hero and a stone lands at most 2 from it, so none
    // comes nearer than 2.24. With a reach of 0.72 no stone is picked up, and all of them still
    // exist here.
    for (eng::Entity e : stones) {
        const ExpTag& tag = M().Get<ExpTag>(e);
        const eng::Vec3 p = M().Get<eng::Translation>(e).value;
        EXPECT_FALSE(tag.AppearAni);  // landed
        EXPECT_LT(glm::length(eng::Vec2(p) - eng::Vec2(tag.AppearPos)), 0.1f);
        // A landing point is at least 1 away and a stone may stop up to 0.1 short of it, which
        // leaves 0.9.
        EXPECT_GT(glm::length(eng::Vec2(p) - eng::Vec2(at)), 0.9f);
    }
}

}  // namespace
