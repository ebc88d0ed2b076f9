/*
 * Checks Hero17's attack, which places chains on the screen that drop bullets as they run. A chain
 * is a scene object found by its effect name, and its bullets are entities with weapon id 117. At
 * level 6 the chains also move toward the hero. Both the number of chains and the skill cost have
 * pure value checks, with gear flags set before a new hero is made.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero17.h"
#include "battle/world/EntitySceneObjectComponent.h"

#include <cmath>

namespace {

using battletest::HeroFixture;

using battletest::Made;

class Hero17Test : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        hero = MakeHero<Hero17>("Heroes/Hero17", 17);
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    Hero17* hero = nullptr;
};

TEST_F(Hero17Test, ChainsPerAttackByLevel) {
    // The cases fit one chain more than the level, with a cap of six: level 1 gives 2, level 5
    // gives 6 and level 6 stays there.
    for (auto [lv, n] : {std::pair{1, 2}, {5, 6}, {6, 6}}) EXPECT_EQ(Hero17::ChainsAt(lv), n) << lv;
}

TEST_F(Hero17Test, TwoChainsOfNineteenBulletsFromPointOneTowardPointTwo) {
    hero->WeaponAttack();
    EXPECT_EQ(Made("FX_Character17_P1"), 2);
    RunSeconds(4.5);  // nothing ends the bullets here: no lifetime system runs
    const std::vector<eng::Entity> bullets = WeaponEntities(117);
    // Two chains of nineteen bullets each. The exact total works because bullets stay in the world
    // after their lifetime here.
    EXPECT_EQ(bullets.size(), 38u);
    const eng::Camera* cam = eng::Camera::Main();
    // OrthoSize is half the visible height, and multiplying by the aspect gives half the width.
    // The extra unit in the bounds allows for the chain's own length.
    const float h = cam->OrthoSize(), a = cam->Aspect();
    // This local is a position and hides the fixture's hero pointer for the rest of the test.
    const eng::Vec3 hero = heroManager->POS();
    for (eng::Entity e : bullets) {
        const WeaponComponent w = Entities().Get<WeaponComponent>(e);
        EXPECT_EQ(w.weaponKind, 888);
        EXPECT_FLOAT_EQ(w.spd, 3);
        EXPECT_FLOAT_EQ(w.range, 0.1f);
        EXPECT_TRUE(w.isMainWeapon);
        EXPECT_GT(glm::length(w.direction), 0.1f);
        EXPECT_FLOAT_EQ(Entities().Get<Lifetime>(e).Value, 0.35f);
        EXPECT_TRUE(Entities().Has<eng::Rotation>(e));
        EXPECT_TRUE(Entities().GetManaged<EntitySceneObjectComponent>(e));
        const eng::Vec3 p = PosOf(e);  // round point "1", within half a screen plus the chain
        EXPECT_LE(std::abs(p.x - hero.x), h * a + 1);
        EXPECT_LE(std::abs(p.y - hero.y), h + 1);
    }
    EXPECT_EQ(Made("FX_Character17_P1"), 0);  // the chains ended themselves
}

TEST_F(Hero17Test, LevelSixChainsDriftTowardTheHeroAtOneUnitASecond) {
    hero->ChangeWeaponLv(6);
    hero->WeaponAttack();
    std::vector<eng::SceneObject*> chains;
    eng::SceneObject::ForEachLoaded([&](eng::SceneObject& o) {
        // Matches names that begin with the prefix, so the suffix added to copies does not matter.
        if (o.Name().rfind("FX_Character17_P2", 0) == 0) chains.push_back(&o);
    });
    ASSERT_EQ(chains.size(), 6u);
    const eng::Vec3 hero = heroManager->POS();
    std::vector<float> before;
    for (eng::SceneObject* c : chains) before.push_back(glm::length(eng::Vec2(c->GetTransform().Position() - hero)));
    RunSeconds(1.0);
    for (size_t i = 0; i < chains.size(); ++i) {
        const float now = glm::length(eng::Vec2(chains[i]->GetTransform().Position() - hero));
        // A chain nearer than one unit reaches the hero and stops, so the expected distance is
        // held at 0: from 0.4 it is 0, not -0.6. Distances ignore z.
        EXPECT_NEAR(now, std::max(0.0f, before[i] - 1.0f), 0.03f);  // re-aimed from the first step on
    }
    ASSERT_FALSE(WeaponEntities(117).empty());
    EXPECT_FLOAT_EQ(Entities().Get<WeaponComponent>(WeaponEntities(117)[0]).range, 0.2f);
}

TEST_F(Hero17Test, TwoGearSkillsTogetherCutTheCostByAFifth) {
    // The manager is shared by both passes, so the second flag is written each time. With just the
    // first flag the cost stays 10, and with both it is 10 * 0.8 = 8.
    for (auto [both, cost] : {std::pair{true, 8}, {false, 10}}) {
        heroManager->isSkill73 = true;
        heroManager->isSkill2021 = both;
        Hero17* h = MakeHero<Hero17>("Heroes/Hero17", 17, {.skillCost = 10});
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->SkillCost(), cost) << both;
    }
}

}  // namespace
