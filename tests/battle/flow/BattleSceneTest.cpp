// The scene "Game": what it is made of, how the entity factory sets the
// battle up, and a second battle in the same run.
#include "BattleSceneFixture.h"

#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/world/CoinTag.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "battle/flow/UIManager.h"
#include "battle/world/ExpTag.h"
#include "battle/world/ItemTag.h"
#include "battle/world/Spawner.h"
#include "battle/world/SpriteSheetRenderer.h"
#include "core/tables/Template/static_item_director.h"
#include "engine/ecs/Components.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <map>
#include <set>

namespace {

using battletest::BattleSceneTest;

// Looks into the default entity world of a loaded battle: the tests find entities by their tags,
// leave prototypes out, and compare positions, timers and systems with what the start should have
// produced. CountStones serves the fresh, resumed, boss-rush and second battles, where 19 small
// stones mark a fresh start and none a resumed one. The map kind and the stored snapshot must be
// set before StartBattle, because loading the scene is what acts on them. The last two tests
// follow a coin and a magnet until the hero has them.
struct Stones {
    int small = 0, large = 0;
    bool allAround = true;  // 1 to 2 units from the hero, at z 5
};

// A stone worth mappingExp(1) counts as small and any other as large, so the sum of the two is the
// number of stones on the field.
Stones CountStones() {
    Stones s;
    eng::EntityManager& m = eng::World::Default().Manager();
    for (const eng::Entity e : m.AllEntities()) {
        const ExpTag* tag = m.Find<ExpTag>(e);
        // Prototypes carry the same tags as the entities copied from them; without this check the
        // templates would count as stones.
        if (!tag || m.Has<eng::Prototype>(e)) continue;
        (tag->ExpValue == Spawner::mappingExp(1) ? s.small : s.large)++;
        const eng::Vec3 p = m.Get<eng::Translation>(e).value;
        // Measured in x and y from the origin, where the hero starts; the small margin in the next
        // line allows for rounding at the ring's edges.
        const float d = std::sqrt(p.x * p.x + p.y * p.y);
        s.allAround = s.allAround && d >= 1.0f - 1e-4f && d <= 2.0f + 1e-4f && p.z == 5.0f;
    }
    return s;
}

// Keeps the order of the world's list, so comparing two results checks the sequence as well as the
// names.
std::vector<std::string> SystemNames() {
    std::vector<std::string> names;
    for (const eng::System* s : eng::World::Default().Order()) names.push_back(s->Name());
    return names;
}

TEST_F(BattleSceneTest, IsMadeInTheOrderTheBattleStartNeeds) {
    StartBattle();
    std::vector<std::string> roots;
    for (const eng::SceneObject* o : eng::Scenes::Active()->Roots()) roots.push_back(o->Name());
    const std::vector<std::string> want = {"Root",         "Main Camera",          "Canvas",       "EventSystem",
                                           "Spawner",      "HeroManager",          "LevelManager", "UIManager",
                                           "TargetIconController", "SoundManager", "GameManager"};
    // Checked first, because the range below would run past the end of a shorter list. Further
    // roots may follow the expected ones.
    ASSERT_GE(roots.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(roots.begin(), roots.begin() + long(want.size())), want);
    for (const char* path : {"Canvas/MainPanel/BAR/Hp/HP", "Canvas/MainPanel/BAR/Mp/MP"})
        EXPECT_NE(eng::SceneObject::Find(path), nullptr) << path;
}

TEST_F(BattleSceneTest, AFreshBattleScattersTwentySevenStonesAroundTheHero) {
    StartBattle();
    const Stones s = CountStones();
    EXPECT_EQ(s.small, 19);
    EXPECT_EQ(s.large, 8);
    EXPECT_TRUE(s.allAround);
}

TEST_F(BattleSceneTest, StoneTemplatesCarryTheirExpAndNoPullBonusWithoutTheMagnetCard) {
    StartBattle();
    eng::EntityManager& m = eng::World::Default().Manager();
    const auto* row = Template::static_item_director::GetTable(1);
    ASSERT_NE(row, nullptr);
    const int values[] = {row->Stone1, row->Stone2, row->Stone3, row->Stone4};
    // Stone kinds count from 1 and the template array from 0, so kind i + 1 belongs to entry i and
    // to the table's column Stone(i + 1).
    for (int i = 0; i < 4; ++i) {
        const ExpTag tag = m.Get<ExpTag>(Spawner::Instance->expEntitys[std::size_t(i)]);
        EXPECT_EQ(tag.ExpValue, values[i]);
        EXPECT_EQ(Spawner::mappingExp(i + 1), values[i]);
        EXPECT_FLOAT_EQ(tag.checkDist, 0.72f);
        EXPECT_FLOAT_EQ(tag.plusDist, 0.0f);
        EXPECT_EQ(tag.expFxEntity, Spawner::Instance->expFxEntity);
    }
    // Kinds outside 1 to 4 are worth nothing: 0 and 5 lie just beyond either end.
    EXPECT_EQ(Spawner::mappingExp(0), 0);
    EXPECT_EQ(Spawner::mappingExp(5), 0);
}

TEST_F(BattleSceneTest, ABossRushStartsWithNoStones) {
    // Has to be set before the scene loads; the fixture's TearDown puts main level 1 back.
    GlabolData::CurMapKind = 3;
    StartBattle();
    const Stones s = CountStones();
    EXPECT_EQ(s.small + s.large, 0);
}

TEST_F(BattleSceneTest, AResumedBattleReplaysItsCardsAndDropsNoStones) {
    // A card is written as id-level-damage and ended by a colon: W003 at level 2 with 150 damage
    // done, then F011 at level 3 with none. The first lands among the weapons, the second among
    // the buffs.
    StoreSnapshot("W003-2-150:F011-3-0:");
    StartBattle();
    HeroManager* hero = HeroManager::Instance.Get();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->HeroWeapons.size(), 1u);
    EXPECT_EQ(hero->HeroWeapons[0]->WeaponID, "W003");
    EXPECT_EQ(hero->HeroWeapons[0]->Lv, 2);
    EXPECT_EQ(hero->HeroWeapons[0]->TotalDmg, 150);
    ASSERT_EQ(hero->HeroBuffs.size(), 1u);
    EXPECT_EQ(hero->HeroBuffs[0]->WeaponID, "F011");
    EXPECT_EQ(hero->HeroBuffs[0]->Lv, 3);
    EXPECT_EQ(GlabolData::MagnetLv, 3);  // the passive card is applied again
    const Stones s = CountStones();
    EXPECT_EQ(s.small + s.large, 0);
}

// The card timers start after the resumed cards are replayed, at the attack
// speed the last of F002 and F009 in the card text left; a fresh battle's
// picks leave them at their base. F002 cuts the charge once, at its level.
TEST_F(BattleSceneTest, AResumedBattlesTimersStartAtTheAttackSpeedOfItsCards) {
    StartBattle();
    // A copy of the periods in a fresh battle, taken before any card has changed them; the cases
    // below are measured against it.
    const std::map<std::string, float, std::less<>> base = Spawner::Instance->timerPeriods;
    ASSERT_EQ(base.size(), 12u);
    EXPECT_FLOAT_EQ(base.at("insW003"), 8);
    const float mana = HeroManager::Instance->TotalMana;
    // Picked in a running battle, the card leaves the timers alone; only a resumed start applies
    // the speed to them.
    Spawner::Instance->mappingBuffLv("F009", 5);
    EXPECT_EQ(Spawner::Instance->timerPeriods, base);
    struct Case {
        const char* cards;
        int attackSpeed;
        int chargeCut;  // the level F002 cut the charge at
    };
    // The later card sets the speed: F002-3 then F009-5 gives speed 5 and a charge cut of 3, while
    // F009-5 then F002-2 gives 2 for both. In F009-5 then F002-5 the speed is already 5 when F002
    // comes, and the charge is not cut. The last case has neither card and stays at the base.
    for (const Case& c : {Case{"J018-1-0:F009-5-0:", 5, 0}, Case{"J018-1-0:F002-3-0:", 3, 3},
                          Case{"J018-1-0:F002-3-0:F009-5-0:", 5, 3}, Case{"J018-1-0:F009-5-0:F002-2-0:", 2, 2},
                          Case{"J018-1-0:F009-5-0:F002-5-0:", 5, 0}, Case{"J018-1-0:W003-2-150:", 0, 0}}) {
        SCOPED_TRACE(c.cards);
        Crash();
        // Crash leaves another map kind and level behind, as a new run might, so main level 1 is
        // set again before the snapshot is stored.
        GlabolData::CurMapKind = 1;
        GlabolData::CurMapID = 1;
        StoreSnapshot(c.cards);
        StartBattle();
        // Makes sure the battle was resumed: a fresh one would also show speed 0 and pass the last
        // case for the wrong reason.
        ASSERT_TRUE(ReconnectionData::ChooseReconnect());
        EXPECT_EQ(GlabolData::MoreAckSpdLv, c.attackSpeed);
        // A level takes a tenth off the base period: insW003 has 8, so at speed 3 it is 8 * 0.7 =
        // 5.6 and at speed 5 it is 4.
        for (const auto& [name, period] : Spawner::Instance->timerPeriods)
            EXPECT_FLOAT_EQ(period, base.at(name) * (1 - 0.1f * float(c.attackSpeed))) << name;
        EXPECT_FLOAT_EQ(HeroManager::Instance->TotalMana, mana * (1 - 0.1f * float(c.chargeCut)));
    }
}

TEST_F(BattleSceneTest, AMalformedSnapshotPlaysAsAFreshBattle) {
    // The second card lacks its damage field. The snapshot is then dropped as a whole, although
    // its first card is well formed.
    StoreSnapshot("W003-2-150:F011-3:");
    StartBattle();
    EXPECT_EQ(ReconnectionData::GetValue(ReconnectEnum::ReConnect), 0);
    EXPECT_EQ(GlabolData::MagnetLv, 0);
    EXPECT_EQ(CountStones().small, 19);
}

TEST_F(BattleSceneTest, TheSpawnerLendsTheRendererItsMeshForTheBattleOnly) {
    StartBattle();
    auto* renderer = eng::World::Default().GetSystem<SpriteSheetRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The renderer holds a bare pointer into the Spawner, which goes with the battle scene, while
    // the renderer lives on in the default world. The pointer must be null after the scene change,
    // or it would point at a destroyed mesh.
    EXPECT_EQ(renderer->DrawMesh(), &Spawner::Instance->mesh);
    eng::Scenes::LoadNow("Lobby");
    EXPECT_EQ(renderer->DrawMesh(), nullptr);
}

TEST_F(BattleSceneTest, ASecondBattleInOneRunStartsFromAFreshWorld) {
    StartBattle();
    const int entities = eng::World::Default().Manager().Count();
    const std::vector<std::string> systems = SystemNames();
    // A set drops repeated names, so equal sizes mean that no system was added twice.
    EXPECT_EQ(std::set<std::string>(systems.begin(), systems.end()).size(), systems.size());
    EXPECT_FALSE(systems.empty());

    GameManager::Instance->EndGame();
    eng::Scenes::LoadNow("Lobby");
    EXPECT_EQ(eng::World::Default().Manager().Count(), 0);  // nothing of the battle is left
    EXPECT_EQ(eng::World::Default().GetSystem<SpriteSheetRenderer>()->DrawMesh(), nullptr);

    StartBattle();
    // The test does not seed the random numbers again, so it compares how many entities there are
    // and not where they lie.
    EXPECT_EQ(eng::World::Default().Manager().Count(), entities);
    EXPECT_EQ(SystemNames(), systems);  // every system once, as in the first world
    EXPECT_EQ(eng::World::Default().GetSystem<SpriteSheetRenderer>()->DrawMesh(), &Spawner::Instance->mesh);
    EXPECT_EQ(CountStones().small, 19);
}

}  // namespace

namespace {

using battletest::BattleSceneTest;

TEST_F(BattleSceneTest, AGoldCoinEffectShowsWhereTheEnemyFellAndFliesToTheHero) {
    StartBattle();
    eng::EntityManager& m = eng::World::Default().Manager();
    // Run anew at each call, because coins appear and vanish between the checks.
    const auto coins = [&m] {
        std::vector<eng::Entity> out;
        for (const eng::Entity e : m.AllEntities())
            if (m.Has<CoinTag>(e) && !m.Has<eng::Prototype>(e)) out.push_back(e);
        return out;
    };
    ASSERT_FALSE(Spawner::Instance->coinFxEnitty.IsNull());
    const eng::Vec3 fell = HeroManager::Instance->POS() + eng::Vec3(2, 0, 2);
    LevelManager::Instance->InsCoin(fell);
    EXPECT_TRUE(coins().empty());  // it waits a frame
    eng::Loop::RunFrames(1);
    const std::vector<eng::Entity> made = coins();
    ASSERT_EQ(made.size(), 1u);
    const SpriteSheetAnimation_Data look = m.Get<SpriteSheetAnimation_Data>(made[0]);
    EXPECT_EQ(look.matIndex, 21);
    EXPECT_EQ(look.frameCount, 9);
    EXPECT_FLOAT_EQ(look.scaleX, 0.3f);
    EXPECT_FALSE(look.isOneTime);
    // The coin has already flown for a frame: 18 units a second over 1/60 s is 0.3, so it must
    // still be within 0.5 of the place. The conversion to Vec2 leaves the height out.
    EXPECT_LT(glm::length(eng::Vec2(m.Get<eng::Translation>(made[0]).value - fell)), 0.5f);
    eng::Loop::RunFrames(30);  // 2 units at 18 a second
    EXPECT_TRUE(coins().empty());
}

TEST_F(BattleSceneTest, TheFirstMagnetLiesAboveTheHeroAndIsCollected) {
    // A single frame instead of the usual two, so the magnet is looked at as early as possible.
    StartBattle(1);
    eng::EntityManager& m = eng::World::Default().Manager();
    int magnets = 0;
    for (const eng::Entity e : m.AllEntities()) {
        const ItemTag* tag = m.Find<ItemTag>(e);
        if (!tag || m.Has<eng::Prototype>(e)) continue;
        ++magnets;
        EXPECT_EQ(tag->Kind, 1);
        const eng::Vec3 p = m.Get<eng::Translation>(e).value;
        EXPECT_EQ(p, (eng::Vec3{0, 1, 2.1f}));
    }
    EXPECT_EQ(magnets, 1);
    // This puts the hero 0.3 below the magnet at y = 1; the second of frames that follows is for
    // picking it up.
    HeroManager::Instance->SyncPos2({0, 0.7f, -1});  // the hero walks up to it
    eng::Loop::RunFrames(60);
    magnets = 0;
    for (const eng::Entity e : m.AllEntities()) magnets += m.Has<ItemTag>(e) && !m.Has<eng::Prototype>(e);
    EXPECT_EQ(magnets, 0);
}

}  // namespace
