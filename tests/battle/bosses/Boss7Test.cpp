// Boss 7: the turning cross while it creeps, the rage on the hit report
// after its mirrored HP crossed the integer half, the walk to the centre and
// the hero's pull, the hexagon hold (a step out is refused whole), the rage
// fire, and the hold ending with the boss.
#include "BossPatternFixture.h"

#include "battle/bosses/Boss7.h"
#include "battle/heroes/JoystickDriver.h"

#include <glm/geometric.hpp>

namespace {

class Boss7Test : public BossPatternFixture {
protected:
    ~Boss7Test() override {
        GlabolData::InHexCheck = false;
        GlabolData::MirrorPos = {0, 0, 0};
    }
    Boss7* Make() {
        PlaceHero({0, -4, 0});
        return Spawn<Boss7>(7, {0, 2, 0}, 101);
    }
    // The HUD's order for one hit: BeHit on the previous report's HP, then the new HP.
    static void Hit(Boss7* boss, int hp) {
        boss->BeHit();
        boss->GetCurHp(hp, 101);
    }
    bool Invincible() { return M().Get<BossComponent>(bossEntity_).isInvincible; }
};

TEST_F(Boss7Test, CreepsFiringATurningCrossEveryThreeQuartersOfASecond) {
    Boss7* boss = Make();
    ASSERT_TRUE(boss);
    Run(1.05f);
    EXPECT_EQ(Anim(boss), "Move");
    Run(0.75f);
    const auto cross = Bullets();
    ASSERT_EQ(cross.size(), 4u);
    EXPECT_NEAR(cross[0].direction.y, 1, 1e-4);  // straight up first
    EXPECT_NEAR(cross[1].direction.x, 1, 1e-4);  // then clockwise
    EXPECT_FLOAT_EQ(boss->curRot, 2.5f);
    Run(0.75f);
    EXPECT_EQ(Bullets().size(), 8u);
    EXPECT_LT(boss->Tra().Position().y, 2);
    for (int i = 0; i < 142; ++i) boss->fireNormal();
    EXPECT_NEAR(boss->curRot, 0, 1e-3);  // 144 volleys: back at the start
}

TEST_F(Boss7Test, RageOnTheHitAfterCrossingHalfThenTheHold) {
    Boss7* boss = Make();
    ASSERT_TRUE(boss);
    Run(1.5f);
    Hit(boss, 60);
    Hit(boss, 50);  // crossed half (101 / 2 = 50), but BeHit saw 60
    EXPECT_FALSE(boss->rageSwitch);
    EXPECT_FALSE(log_.Contains("狂暴"));
    Hit(boss, 45);
    EXPECT_TRUE(boss->rageSwitch);
    EXPECT_TRUE(log_.Contains("狂暴"));
    EXPECT_TRUE(Invincible());
    EXPECT_TRUE(hero_->InvincibleSwitch);
    EXPECT_FALSE(hero_->FireSwitch);
    EXPECT_EQ(Anim(boss), "Idle");
    Run(1.05f);  // the show: the joystick is off, the boss walks to the centre at 3
    EXPECT_FALSE(hero_->MoveSwitch);
    EXPECT_EQ(Anim(boss), "Move");
    Run(1.0f);
    EXPECT_NEAR(glm::length(boss->Tra().Position()), 0, 1e-3);
    EXPECT_EQ(Anim(boss), "Skill3");
    Run(1.0f);  // the hero pulled to just below the centre at 4
    const eng::Vec3 h = hero_->heroGO->GetTransform().Position();
    EXPECT_NEAR(h.x, 0, 1e-3);
    EXPECT_NEAR(h.y, -1.5f, 1e-3);
    EXPECT_FLOAT_EQ(h.z, -2);
    EXPECT_TRUE(GlabolData::InHexCheck);
    EXPECT_TRUE(hero_->MoveSwitch);
    EXPECT_TRUE(hero_->FireSwitch);
    EXPECT_FALSE(hero_->InvincibleSwitch);
    EXPECT_FALSE(Invincible());
    // fireTime2 grew through the first phase: the first fan came at once.
    EXPECT_TRUE(boss->stageFx);

    const std::size_t before = Bullets().size();
    Run(1.0f);
    EXPECT_GE(Bullets().size(), before + 4 * 4);  // a cross every 0.2 s

    boss->Dead();
    EXPECT_FALSE(GlabolData::InHexCheck);
    Run(0.05f);
    EXPECT_FALSE(boss->stageFx);
    const std::size_t after = Bullets().size();
    Run(1.0f);
    EXPECT_EQ(Bullets().size(), after);
}

TEST_F(Boss7Test, AStepOutOfTheHexagonIsRefusedWhole) {
    auto* driver = eng::SceneObject::Create("Joystick")->AddComp<JoystickDriver>();
    driver->Mover = hero_->heroGO;
    heroBase_->spd = 0.2f;  // about 0.2 units a step
    GlabolData::MirrorPos = {0, 0, 0};
    GlabolData::InHexCheck = true;
    Run(1.0f / 60);
    const struct {
        eng::Vec2 from, deflection;
        bool moves;
    } cases[] = {
        {{2.5f, 0}, {1, 0}, false},   // past the right side (2.6 from the centre)
        {{2.5f, 0}, {-1, 0}, true},   // back inward
        {{0, 2.9f}, {0, 1}, false},   // past the top corner
        {{0, -1.5f}, {0, -1}, true},  // the hold point, well inside
    };
    for (const auto& c : cases) {
        PlaceHero({c.from.x, c.from.y, -1});
        hero_->ChangePos({c.from.x, c.from.y, -1});
        driver->JoystickExecuted(nullptr, c.deflection);
        const eng::Vec3 now = hero_->heroTranslation;
        const bool moved = glm::length(eng::Vec2(now.x, now.y) - c.from) > 1e-4f;
        EXPECT_EQ(moved, c.moves) << c.from.x << "," << c.from.y;
    }
}

}  // namespace
