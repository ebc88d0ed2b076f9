// Every card weapon at levels 1, 5 and 6 against a ring of still enemies, with
// the battle's own hit test, weapon motion, links and lifetimes running: its
// hits land, and what the enemies lost is what the card's record credits.
#include "tests/fixtures/BattleFixture.h"
#include "tests/fixtures/StillTargets.h"

#include "battle/world/BattleTemplates.h"
#include "battle/world/FollowPlayerSystem.h"
#include "engine/ecs/Conversion.h"

#include "battle/world/EnemyCheckerSystem.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/FollowEntitySystem.h"
#include "battle/world/FollowSceneObjectSystem.h"
#include "battle/world/Lifetime.h"
#include "battle/world/SpawnerText.h"
#include "battle/world/TimeoutSystem.h"
#include "battle/world/TurnableSystem.h"
#include "battle/world/WeaponStyleSystem.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>

namespace {

using battletest::BattleFixture;

// Pairs a card's ID with the call that fires it, so one test body can serve the whole table.
struct Card {
    const char* id;
    std::function<void(Spawner&, int)> fire;
};

// W001 and W002 are handed their level. The other calls take none, so the level has to come from
// the card that the test puts into HeroWeapons beforehand. The row index is the test parameter,
// and a row added here joins the suite by itself.
const Card kCards[] = {
    {"W001", [](Spawner& s, int lv) { s.mappingWeaponLv("W001", lv); }},
    {"W002", [](Spawner& s, int lv) { s.mappingWeaponLv("W002", lv); }},
    {"W003", [](Spawner& s, int) { s.insW003(); }},
    {"W004", [](Spawner& s, int) { s.insW004(); }},
    {"W006", [](Spawner& s, int) { s.insW006(); }},
    {"W007", [](Spawner& s, int) { s.insW007(); }},
    {"W008", [](Spawner& s, int) { s.insW008(); }},
    {"W009", [](Spawner& s, int) { s.insW009(); }},
    {"W010", [](Spawner& s, int) { s.insW0010(); }},
    {"W011", [](Spawner& s, int) { s.insW0011(); }},
    {"W015", [](Spawner& s, int) { s.insW0015(); }},
    {"W016", [](Spawner& s, int) { s.insW0016(); }},
    {"W017", [](Spawner& s, int) { s.insW0017(); }},
    {"W018", [](Spawner& s, int) { s.insW0018(); }},
};

class CardWeaponHitsTest : public BattleFixture, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    // The systems go into the default world, the one BattleFixture's entities live in, and the
    // templates must be set before a card fires because the spawner builds its hits from them.
    void SetUp() override {
        BattleFixture::SetUp();
        hero = MakeHero<HeroBase>(kBaseHero, 18, battletest::HeroStats{});
        ASSERT_NE(hero, nullptr);
        eng::World& world = eng::World::Default();
        world.AddSystem<WeaponStyleSystem>();
        world.AddSystem<EnemyCheckerSystem>();
        world.AddSystem<TurnableSystem>();
        world.AddSystem<FollowSceneObjectSystem>();
        world.AddSystem<FollowEntitySystem>();
        world.AddSystem<TimeoutSystem>();
        eng::EntityManager& em = Entities();
        const auto plain = [&em] { return em.CreateWith(eng::Translation{}, eng::Rotation{}, eng::Prototype{}); };
        const auto timed = [&em](float life) {
            return em.CreateWith(eng::Translation{}, eng::Rotation{}, eng::Prototype{}, Lifetime{life});
        };
        for (eng::Entity* t : {&spawner->w001Entity, &spawner->w002Entity, &spawner->w003Entity, &spawner->w004Entity,
                               &spawner->w006Entity, &spawner->w007Entity, &spawner->w0077Entity,
                               &spawner->w007FireRoadEntity, &spawner->w008EntitySlow, &spawner->w0015Entity,
                               &spawner->w0015InnerEntity, &spawner->w0016Entity})
            *t = plain();
        // These three templates carry a short Lifetime of their own, which TimeoutSystem counts
        // down on the hits made from them.
        spawner->w008Entity = timed(0.1f);
        spawner->w009Entity = timed(0.02f);
        heroManager->hero4RangeEntity = timed(0.1f);
        const eng::Entity digit = plain(), crit = plain();
        // A ring of still enemies from half a unit to four, every 15 degrees.
        for (int r = 1; r <= 8; ++r)
            for (int a = 0; a < 24; ++a) {
                // The angle is a times pi / 12, or 15 degrees: a = 6 gives 90 degrees. With r from
                // 1 to 8 the distances run from 0.5 to 4, which makes 8 x 24 = 192 enemies.
                const float rad = float(a) * std::numbers::pi_v<float> / 12;
                const float d = 0.5f * float(r);
                EnemyComponent c;
                c.Hp = c.MaxHp = kHp;
                EnemyFxComponent fx;
                fx.fxSpd = 1;
                fx.oriSize = 0.5f;
                enemies.push_back(em.CreateWith(eng::Translation{{d * std::cos(rad), d * std::sin(rad), 1}},
                                                EnemyTag{}, c, fx, SpawnerText{digit, crit}));
            }
        eng::Loop::RunFrames(1);
    }
    // The sum needs 64 bits: 192 enemies with 100000000 HP each come to 19.2 billion, beyond a
    // 32-bit int. Each enemy is looked up by its handle, so all of them must still exist.
    long long Lost() {
        long long lost = 0;
        for (eng::Entity e : enemies) lost += kHp - Entities().Get<EnemyComponent>(e).Hp;
        return lost;
    }
    // Far more than a card should deal in one run, so the enemies stay alive and the HP they lack
    // is the damage they took.
    static constexpr int kHp = 100000000;
    HeroBase* hero = nullptr;
    std::vector<eng::Entity> enemies;
};

TEST_P(CardWeaponHitsTest, HitsLandAndTheCardIsCreditedWithThem) {
    const Card& card = kCards[std::get<0>(GetParam())];
    const int lv = std::get<1>(GetParam());
    // The card has to be in the list before it fires: its level is read from there, and TotalDmg
    // on the same entry collects the credit.
    heroManager->HeroWeapons.push_back(std::make_shared<LvupItem>(card.id, lv, 0));
    card.fire(*spawner, lv);
    RunSeconds(4.5);
    const long long credited = heroManager->HeroWeapons.back()->TotalDmg;
    // Without this check a card that never hit would pass the comparison below with 0 on both
    // sides.
    EXPECT_GT(credited, 0) << "no hit landed";
    // W007's level-6 fire patches hurt without crediting any card.
    if (std::string(card.id) == "W007" && lv == 6)
        EXPECT_GE(Lost(), credited);
    else
        EXPECT_EQ(Lost(), credited);
}

// The aura card rides on the hero: built from its own template, it hurts
// round wherever the hero has gone, and nothing where the card was taken.
class AuraTest : public BattleFixture {};

// The hero moves 4 units after the aura is made but before time runs. The enemy at the new place
// is 0.5 away, inside the level-1 range of 0.75, while the one at the start is about 4.03 away. An
// aura that stayed where it was built would fail both checks.
TEST_F(AuraTest, TheAuraHurtsRoundTheHeroWhereverItGoes) {
    ASSERT_NE(MakeHero<HeroBase>(kBaseHero, 18, battletest::HeroStats{}), nullptr);
    // The templates must be registered before ConvertTemplate can look one up by its path.
    BattleTemplates::Register();
    eng::Conversion conversion(Entities());
    spawner->w002Entity = conversion.ConvertTemplate("Entities/W002");
    eng::World& world = eng::World::Default();
    world.AddSystem<FollowPlayerSystem>();
    world.AddSystem<EnemyCheckerSystem>();
    eng::EntityManager& em = Entities();
    const eng::Entity digit = em.CreateWith(eng::Translation{}, eng::Prototype{});
    const eng::Vec3 start = heroManager->POS();
    const eng::Entity left = battletest::StillTarget(em, eng::Vec2(start) + eng::Vec2(0, 0.5f), digit);
    const eng::Entity reached = battletest::StillTarget(em, eng::Vec2(start) + eng::Vec2(4, 0.5f), digit);
    heroManager->HeroWeapons.push_back(std::make_shared<LvupItem>("W002", 1, 0));
    spawner->mappingWeaponLv("W002", 1);
    heroManager->heroGO->GetTransform().SetPosition(start + eng::Vec3(4, 0, 0));
    RunSeconds(3);
    EXPECT_GT(battletest::HpLost(em, reached), 0);
    EXPECT_EQ(battletest::HpLost(em, left), 0);
}

// 14 cards at 3 levels make 42 tests. The range comes from std::size, so it follows the table.
INSTANTIATE_TEST_SUITE_P(EveryCard, CardWeaponHitsTest,
                         testing::Combine(testing::Range(0, int(std::size(kCards))), testing::Values(1, 5, 6)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             // Gives names such as W003_lv5. GoogleTest needs them unique, so a
                             // card ID may appear in the table just once.
                             return std::string(kCards[std::get<0>(info.param)].id) + "_lv" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
