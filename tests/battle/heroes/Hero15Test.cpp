/*
 * Follows Hero15's cards through their flights: out and back at level 3, round a curve at level 6,
 * and turning in a ring during the skill. Each card is a scene object with an effect, tracked by
 * an entity with weapon id 115. The tests reach the object through the entity's
 * FollowSceneObjectTag or through the hero's skillCards. Card positions are mostly local, so they
 * are distances from the card's own parent, and the flights take one second.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero15.h"
#include "battle/world/FollowSceneObjectTag.h"

#include "engine/tween/Path.h"

#include <algorithm>
#include <cmath>

namespace {

using battletest::HeroFixture;

using battletest::Made;

class Hero15Test : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        hero = MakeHero<Hero15>("Heroes/Hero15", 15);
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    Hero15* hero = nullptr;
};

// Later tests rely on these sets: level 6 cards steer by set 6, and the skill cards ride on set 7.
TEST_F(Hero15Test, EveryPointSetIsFound) {
    for (int key = 1; key <= 7; ++key) EXPECT_EQ(hero->points[key].size(), size_t(Hero15::PointCount(key))) << key;
    EXPECT_TRUE(hero->skillTrans);
}

TEST_F(Hero15Test, LevelThreeThrowsFourCardsOutAndBackGoneAtOneSecond) {
    hero->ChangeWeaponLv(3);
    hero->WeaponAttack();
    EXPECT_EQ(Made("FX_Character15_P1"), 4);
    const std::vector<WeaponComponent> cards = Weapons(115);
    ASSERT_EQ(cards.size(), 4u);
    for (const WeaponComponent& w : cards) {
        EXPECT_FLOAT_EQ(w.range, 0.3f);
        EXPECT_TRUE(w.isMainWeapon);
    }
    RunSeconds(0.5);
    ASSERT_FALSE(WeaponEntities(115).empty());
    // The card is looked up at half time, when it must be at its farthest, about 2.5 from its
    // parent. The lookup needs a living entity, hence the assertion before it. At 1.05 s the cards
    // have to be gone.
    eng::SceneObject* out = Entities().GetManaged<FollowSceneObjectTag>(WeaponEntities(115)[0])->TargetSceneObject.Get();
    ASSERT_NE(out, nullptr);
    EXPECT_NEAR(glm::length(out->GetTransform().LocalPosition()), 2.5f, 0.1f);
    RunSeconds(0.55);
    EXPECT_EQ(Made("FX_Character15_P1"), 0);
}

TEST_F(Hero15Test, LevelSixLoopsTwelveCardsBackToTheHero) {
    hero->ChangeWeaponLv(6);
    hero->WeaponAttack();
    EXPECT_EQ(Made("FX_Character15_P2"), 12);
    ASSERT_FALSE(Weapons(115).empty());
    EXPECT_FLOAT_EQ(Weapons(115)[0].range, 0.4f);
    RunSeconds(1.05);
    EXPECT_EQ(Made("FX_Character15_P2"), 0);
    // The control point sits above the middle of the two ends at the given height, so (0, 0) and
    // (2, 0) with 5 give (1, 5). When both ends coincide there is no perpendicular to follow, and
    // the point itself must come back instead of a value spoilt by a division by zero.
    const eng::Vec2 c = Hero15::CalculateCPoint({0, 0}, {2, 0}, 5);
    EXPECT_NEAR(c.x, 1, 1e-5);
    EXPECT_NEAR(c.y, 5, 1e-5);
    const eng::Vec2 same = Hero15::CalculateCPoint({1, 1}, {1, 1}, 5);
    EXPECT_NEAR(same.x, 1, 1e-5);
    EXPECT_NEAR(same.y, 1, 1e-5);
}

TEST_F(Hero15Test, LevelSixCardsRunTheirCurveByLength) {
    hero->ChangeWeaponLv(6);
    hero->WeaponAttack();
    eng::SceneObject* first =
        Entities().GetManaged<FollowSceneObjectTag>(WeaponEntities(115)[0])->TargetSceneObject.Get();
    ASSERT_NE(first, nullptr);
    const eng::Vec3 to = hero->points[6][0]->GetTransform().LocalPosition();
    const eng::Vec2 cp = Hero15::CalculateCPoint({0, 0}, {to.x, to.y}, 5);
    // The card's loop as a cubic curve that starts and ends at the origin, with the control point
    // and the card's own point between as handles.
    const auto curve = eng::Path::Make(eng::PathKind::CubicBezier, {0, 0, 0}, {{cp.x, cp.y, 0}, {to.x, to.y, 0}, {0, 0, 0}});
    ASSERT_TRUE(curve);
    // The plain cubic formula. Its first and last terms drop out because both ends are at the
    // origin, which leaves the two handle terms.
    const auto atParameter = [&](float t) {
        const float u = 1 - t;
        return 3 * u * u * t * eng::Vec2(cp) + 3 * u * t * t * eng::Vec2(to);
    };
    // Where the length and the parameter part most: the card is where the
    // length says, give or take a frame, and not where the parameter would be.
    int frames = 2;
    // Finds the frame with the widest gap between both readings, since near the ends they almost
    // agree and the test would prove nothing. The range 2 to 58 also keeps the neighbouring frames
    // tried below inside the curve.
    for (int k = 2; k <= 58; ++k)
        if (glm::length(eng::Vec2(curve->At(float(k) / 60)) - atParameter(float(k) / 60)) >
            glm::length(eng::Vec2(curve->At(float(frames) / 60)) - atParameter(float(frames) / 60)))
            frames = k;
    RunSeconds(float(frames) / 60);
    const eng::Vec2 at(first->GetTransform().LocalPosition());
    float byLength = 1e9f, byParameter = 1e9f;
    for (int k = frames - 1; k <= frames + 1; ++k) {
        byLength = std::min(byLength, glm::length(at - eng::Vec2(curve->At(float(k) / 60))));
        byParameter = std::min(byParameter, glm::length(at - atParameter(float(k) / 60)));
    }
    EXPECT_LT(byLength, 0.01f) << frames;
    EXPECT_GT(byParameter, 0.3f) << frames;
}

TEST_F(Hero15Test, SkillCardsComeHomeOnTheDefaultEase) {
    hero->LaunchSkill();
    RunSeconds(1.5);
    eng::SceneObject* card = hero->skillCards[0].Get();
    ASSERT_NE(card, nullptr);
    const float out = glm::length(card->GetTransform().LocalPosition());
    // The expected distance is a share of this one, so a card that had barely moved out would make
    // the check meaningless. With 2 units out, 0.5 should be left, within 0.06.
    ASSERT_GT(out, 0.5f);
    hero->SkillFinish();
    RunSeconds(0.5);
    // Halfway through the second, an ease-out has covered three quarters of the way.
    EXPECT_NEAR(glm::length(card->GetTransform().LocalPosition()), 0.25f * out, 0.03f * out);
}

// The skill switches the main weapon off and SkillFinish must switch it on again. The ring turns
// about 50 degrees a second, so 2 s give roughly 100.
TEST_F(Hero15Test, TheSkillRingTurnsWithoutMainShotsAndKeepsItsAngle) {
    hero->LaunchSkill();
    EXPECT_FALSE(heroManager->FireSwitch);
    EXPECT_EQ(hero->skillCards.size(), 8u);
    for (const WeaponComponent& w : Weapons(115)) {
        EXPECT_FLOAT_EQ(w.range, 0.2f);
        EXPECT_FALSE(w.isMainWeapon);
    }
    RunSeconds(2.0);
    const float turned = hero->skillTrans->GetTransform().LocalEulerZ();
    EXPECT_NEAR(turned, 100, 5);
    // World positions are compared because the card has to follow its point while the ring turns
    // it.
    const eng::Vec3 card = hero->skillCards[0]->GetTransform().Position();
    const eng::Vec3 point = hero->points[7][0]->GetTransform().Position();
    EXPECT_NEAR(card.x, point.x, 0.05f);
    EXPECT_NEAR(card.y, point.y, 0.05f);
    hero->SkillFinish();
    EXPECT_TRUE(heroManager->FireSwitch);
    RunSeconds(1.1);
    EXPECT_EQ(Made("FX_Character15_J1"), 0);
    // If the ring went on turning after the skill, 1.1 s would add about 55 degrees, far beyond
    // the tolerance of 2.
    EXPECT_NEAR(hero->skillTrans->GetTransform().LocalEulerZ(), turned, 2);
}

// A cost of 7 shows how the fraction is treated: 4.9 becomes 5, where cutting it off would give 4.
// The flag is set before the heroes are made because the cost is settled during their setup.
TEST_F(Hero15Test, Skill61CutsTheCostByThreeTenths) {
    heroManager->isSkill61 = true;
    for (auto [cost, want] : {std::pair{7, 5}, {10, 7}}) {
        Hero15* h = MakeHero<Hero15>("Heroes/Hero15", 15, {.skillCost = cost});
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->SkillCost(), want) << cost;
    }
}

}  // namespace
