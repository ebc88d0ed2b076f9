/*
 * Runs Hero7 in the fixture's battle world and reads back what its attack and its beam skill leave
 * there. A test places still enemies, calls an attack, the skill or the target search directly,
 * lets frames pass, then inspects the weapon entities with id 107 and the hero's own fields. SetUp
 * runs one frame first, and its fatal assert makes gtest skip the test body, so the tests use the
 * hero without a null check.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero7.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/FollowSceneObjectTag.h"
#include "battle/world/TemplateTag.h"

namespace {

using battletest::HeroFixture;

class Hero7Test : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        hero = MakeHero<Hero7>("Heroes/Hero7", 7);
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    Hero7* hero = nullptr;
};

TEST_F(Hero7Test, TwoBoltsAtLevelOneTwelveAtSixEachWithItsOwnLook) {
    hero->WeaponAttack();
    RunSeconds(0.3);
    EXPECT_TRUE(WeaponEntities(107).empty());  // nothing to aim at
    Enemy(0, 3);
    for (int lv : {1, 6}) {
        SCOPED_TRACE(lv);
        hero->ChangeWeaponLv(lv);
        hero->WeaponAttack();
        // Both waves are out after 1.3 s. The lifetime still reads the full 1.5 below, since
        // nothing in this fixture counts it down.
        RunSeconds(1.3);
        const std::vector<eng::Entity> bolts = WeaponEntities(107);
        ASSERT_EQ(bolts.size(), lv == 1 ? 2u : 12u);
        std::vector<eng::SceneObject*> looks;
        for (eng::Entity e : bolts) {
            const WeaponComponent w = Entities().Get<WeaponComponent>(e);
            EXPECT_EQ(w.weaponKind, 888);
            EXPECT_FLOAT_EQ(w.direction.y, 1);
            EXPECT_FLOAT_EQ(w.repelPower, 10);
            EXPECT_FLOAT_EQ(Entities().Get<Lifetime>(e).Value, 1.5f);
            EXPECT_TRUE(Entities().GetManaged<EntitySceneObjectComponent>(e)->sceneObject);
            looks.push_back(Entities().GetManaged<TemplateTag>(e)->template_.Get());
        }
        // std::unique only drops equal neighbours, so the pointers are sorted first.
        std::sort(looks.begin(), looks.end());
        EXPECT_EQ(std::unique(looks.begin(), looks.end()), looks.end());  // one Fx4 per bolt
        // Clears this level's bolts; otherwise the second pass would count 14 instead of 12.
        for (eng::Entity e : bolts) Entities().Destroy(e);
    }
    EXPECT_FLOAT_EQ(heroManager->TotalMana, 1);
}

TEST_F(Hero7Test, AConeEnemyTenOutStretchesTheBeamTo13AndTheMarkTo78) {
    // This one lies at 45 degrees from the aim, the next at about 3, and the cone ends at 15.
    Enemy(2, 2);     // nearer, but outside the cone round +x
    Enemy(10, 0.5f); // inside it
    heroManager->isSkill51 = true;
    hero->LaunchSkill();
    EXPECT_EQ(heroManager->Crit, 0);
    eng::Loop::RunFrames(1);
    eng::Loop::RunFrames(1);
    EXPECT_EQ(heroManager->Crit, 20);  // a frame late
    RunSeconds(0.1);
    EXPECT_EQ(hero->dirEntityPos, eng::Vec2(10, 0.5f));
    // 0.13 x 10.0125 gives a scale of about 1.30, and six times that puts the mark about 7.81 out.
    EXPECT_NEAR(hero->BeamScale(), 2 * 0.065f * std::hypot(10.0f, 0.5f), 1e-5);
    const eng::Vec3 mark = hero->skillFxHit->GetTransform().LocalPosition();
    EXPECT_NEAR(mark.x, 6 * hero->BeamScale(), 1e-4);
    eng::SceneObject* part = hero->skillFx->Child(0)->Child(2);
    EXPECT_NEAR(part->GetTransform().LocalScale().y, hero->BeamScale(), 1e-5);
    // The beam point rides on "skillHit".
    const std::vector<eng::Entity> points = WeaponEntities(107);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_FLOAT_EQ(Entities().Get<WeaponComponent>(points[0]).range, 0.8f);
    EXPECT_EQ(Entities().GetManaged<FollowSceneObjectTag>(points[0])->TargetSceneObject.Get(), hero->skillHit.Get());
    hero->SkillFinish();
    EXPECT_EQ(heroManager->Crit, 0);
    eng::Loop::RunFrames(1);
    EXPECT_FALSE(hero->skillFx);
    EXPECT_FALSE(hero->skillHit);
}

TEST_F(Hero7Test, TheBeamSearchKeepsTheConeAndTheOverallNearestApart) {
    Enemy(1, 1.5f);  // the nearest to the end, outside 15 degrees
    Enemy(10, 0);
    hero->findNearestSkillTarget({0, 0}, {1, 0});
    // (1, 1.5) is 1.8 away but 56 degrees off the aim, so it wins the overall search and never
    // enters the cone.
    EXPECT_EQ(hero->targetSkillEntityPos, eng::Vec2(1, 1.5f));
    EXPECT_EQ(hero->dirEntityPos, eng::Vec2(10, 0));
    EXPECT_NEAR(hero->BeamScale(), 1.3f, 1e-5);  // and a mark 7.8 out
    hero->findNearestSkillTarget({0, 0}, {0, 0});  // no aim: the cone keeps its last
    EXPECT_EQ(hero->dirEntityPos, eng::Vec2(10, 0));
}

}  // namespace
