/*
 * Checks a hero who drops a bomb that drifts against the aim, then explodes and hits once. Flying
 * bombs are kept in AllMoveWeapons and explosions in AllExFxs; an entry whose object has gone
 * inactive is used again, so the sizes of these lists show whether reuse works. Bomb and explosion
 * both appear as weapon entities under 111, so the tests tell them apart by time and range. The
 * last tests cover what counted steps add to AddMana and what the skill does to speed and damage.
 */
#include "tests/battle/heroes/HeroFixture.h"

#include "battle/heroes/Hero11.h"
#include "battle/world/FollowSceneObjectTag.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Canvas.h"

namespace {

using battletest::HeroFixture;

class Hero11Test : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        hero = MakeHero<Hero11>("Heroes/Hero11", 11);
        ASSERT_NE(hero, nullptr);
        eng::Loop::RunFrames(1);
    }
    Hero11* hero = nullptr;
};

// The three values do not share one factor. At level 3 the bomb's 0.42 is 0.3 times the scale 1.4,
// but the explosion's 1.148 is more than 0.7 times 1.4, which is 0.98.
TEST_F(Hero11Test, SizesAndRangesGrowWithTheLevel) {
    struct Row {
        int lv;
        float scale, bomb, explosion;
    };
    for (const Row& r : {Row{1, 1, 0.3f, 0.7f}, Row{3, 1.4f, 0.42f, 1.148f}, Row{6, 2.3f, 0.84f, 1.896f}}) {
        SCOPED_TRACE(r.lv);
        EXPECT_NEAR(Hero11::ScaleOf(r.lv), r.scale, 1e-5);
        EXPECT_NEAR(Hero11::BombRange(r.lv), r.bomb, 1e-5);
        EXPECT_NEAR(Hero11::ExplosionRange(r.lv), r.explosion, 1e-5);
    }
}

TEST_F(Hero11Test, TheBombDriftsAgainstTheAimThenExplodesOnceHalfASecondIn) {
    // Never aimed: the aim is +x, so the bomb drifts toward -x.
    const eng::Vec3 start = hero->GetTransform().Position();
    hero->WeaponAttack();
    ASSERT_EQ(hero->AllMoveWeapons.size(), 1u);
    const std::vector<eng::Entity> bombs = WeaponEntities(111);
    ASSERT_EQ(bombs.size(), 1u);
    const WeaponComponent w = Entities().Get<WeaponComponent>(bombs[0]);
    EXPECT_FLOAT_EQ(w.range, 0.3f);
    // The bomb is not used up by what it touches, unlike the explosion's hit checked further down.
    EXPECT_FALSE(w.desSelfWhenTouch);
    EXPECT_FLOAT_EQ(Entities().Get<Lifetime>(bombs[0]).Value, 0.7f);
    EXPECT_EQ(Entities().GetManaged<FollowSceneObjectTag>(bombs[0])->TargetSceneObject.Get(),
              hero->AllMoveWeapons[0].obj.Get());

    RunSeconds(0.7);
    ASSERT_EQ(hero->AllExFxs.size(), 1u);
    EXPECT_FALSE(hero->AllMoveWeapons[0].obj->ActiveSelf());
    const eng::Vec3 boom = hero->AllExFxs[0].obj->GetTransform().Position();
    // The bomb covers 0.7 units in its 0.7 s of flight, so it moves at one unit a second.
    EXPECT_NEAR(boom.x, start.x - 0.7f, 0.03f);
    EXPECT_NEAR(boom.y, start.y, 1e-4);

    // The bomb's entity is taken away first, since it shares 111 with the explosion and would make
    // the next check for an empty list fail.
    Entities().Destroy(bombs[0]);
    RunSeconds(0.45);
    EXPECT_TRUE(WeaponEntities(111).empty());
    const std::vector<eng::Entity> hits = Collect(111, 0.1);
    ASSERT_EQ(hits.size(), 1u);
    const WeaponComponent x = Entities().Get<WeaponComponent>(hits[0]);
    EXPECT_FLOAT_EQ(x.range, 0.7f);
    EXPECT_TRUE(x.desSelfWhenTouch);
    EXPECT_TRUE(Collect(111, 0.6).empty());  // once only
    EXPECT_FALSE(hero->AllExFxs[0].obj->ActiveSelf());
}

TEST_F(Hero11Test, AimedRightTheBombDriftsLeftAndFreedEntriesAreReused) {
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComp<eng::Canvas>();
    eng::Joystick* stick = eng::Joystick::Create(canvas);
    hero->finger = stick;
    // The stick is held right for one frame and let go before the attack, so the bomb's direction
    // shows that the last aim is kept.
    stick->Hold({1, 0});
    eng::Loop::RunFrames(1);
    stick->ReleaseHold();
    eng::Loop::RunFrames(1);
    hero->WeaponAttack();
    RunSeconds(0.1);
    hero->WeaponAttack();
    RunSeconds(0.1);
    hero->WeaponAttack();
    // The swings are 0.1 s apart and a bomb flies for 0.7 s, so all three are in the air and each
    // needs its own entry.
    EXPECT_EQ(hero->AllMoveWeapons.size(), 3u);
    EXPECT_LT(hero->AllMoveWeapons[0].moveDir.x, -0.99f);
    RunSeconds(1.0);
    hero->WeaponAttack();
    EXPECT_EQ(hero->AllMoveWeapons.size(), 3u);  // the first entry again
    EXPECT_TRUE(hero->AllMoveWeapons[0].obj->ActiveSelf());
    RunSeconds(1.5);
    // The fourth bomb explodes about 1.9 s after the first swing, when the first explosion, begun
    // at 0.7 s, has ended and left its entry free.
    EXPECT_EQ(hero->AllExFxs.size(), 3u);
}

TEST_F(Hero11Test, LevelSixReplacesAnOlderLookWhenItsEntryComesBack) {
    hero->WeaponAttack();
    // Longer than the bomb's flight, so that its entry is free for the next attack.
    RunSeconds(0.8);
    eng::SceneObject* old = hero->AllMoveWeapons[0].obj.Get();
    EXPECT_EQ(old->Name(), "FX_J011_atkend_1");
    hero->ChangeWeaponLv(6);
    hero->WeaponAttack();
    // The entry is the same one but its object is new: a free entry still holding the look of a
    // lower level gets the level 6 object and scale.
    EXPECT_EQ(hero->AllMoveWeapons.size(), 1u);
    EXPECT_EQ(hero->AllMoveWeapons[0].obj->Name(), "FX_J011_atkend_1_1");
    EXPECT_FLOAT_EQ(hero->AllMoveWeapons[0].obj->GetTransform().LocalScale().x, 2.3f);
}

TEST_F(Hero11Test, CountedStepsMustExceedAQuarter) {
    heroManager->AddMana = 0;
    for (int i = 1; i <= 3; ++i) {
        hero->GetTransform().SetPosition({0.26f * static_cast<float>(i), 0, 0});
        hero->OnMove();
    }
    hero->GetTransform().SetPosition({0.26f * 3 + 0.2f, 0, 0});
    hero->OnMove();
    // Three steps of 0.26 add 0.5 each, and the step of 0.2 adds nothing. With isSkill54 the next
    // counted step adds 1 instead.
    EXPECT_FLOAT_EQ(heroManager->AddMana, 1.5f);
    heroManager->isSkill54 = true;
    hero->GetTransform().SetPosition({2, 0, 0});
    hero->OnMove();
    EXPECT_FLOAT_EQ(heroManager->AddMana, 2.5f);
}

TEST_F(Hero11Test, TheSkillDoublesTheSpeedAndWithSkill55HalvesTheHits) {
    heroManager->isSkill55 = true;
    const float base = hero->spd;
    hero->LaunchSkill();
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(hero->spd, 2 * base);
    EXPECT_TRUE(hero->IsLightnessKill);
    EXPECT_TRUE(hero->SkillFx->ActiveSelf());
    const int hp = hero->CurHp();
    heroManager->BeHit(15);  // 15 - trunc(7.5)
    // The half of 15 is cut down to 7 before it is taken off, so 8 get through.
    EXPECT_EQ(hero->CurHp(), hp - 8);
    hero->SkillFinish();
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(hero->spd, base);
    EXPECT_FALSE(hero->IsLightnessKill);
    EXPECT_FALSE(hero->SkillFx->ActiveSelf());
    RunSeconds(0.2);  // past the damage lock
    // isSkill55 is still set here, yet the full 15 is taken: the halving lasts only as long as the
    // skill.
    heroManager->BeHit(15);
    EXPECT_EQ(hero->CurHp(), hp - 8 - 15);
}

}  // namespace
