// The boss shell: binding, the one shake at a time, the HP mirror, the
// invincibility switch and a death whose "Die" cannot play.
#include "../world/BattleWorldFixture.h"

#include "battle/bosses/BossBase.h"
#include "battle/bosses/BossTemplates.h"
#include "battle/world/BossComponent.h"
#include "battle/world/BossTag.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/log/Log.h"
#include "engine/scene/Loop.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

// Stands in for a real boss so the shared shell can be tested alone: the override counts the final
// step of a death instead of running a disposal, and the using-declaration lets a test call the
// invincibility switch directly.
class ShellProbe : public BossBase {
public:
    void delayDispose() override { ++disposed; }
    using BossBase::controlBossInviable;
    int disposed = 0;
};

class BossBaseTest : public BattleWorldFixture {
protected:
    BossBaseTest() { BossTemplates::Register(); }
    // Clears tweens a test leaves running, such as a shake started by its last hit, so they don't
    // outlive the objects they move.
    ~BossBaseTest() override { eng::Tweens::Clear(); }
    ShellProbe* Make(const char* skeleton) {
        BossComponent bc;
        bc.maxHp = bc.Hp = 500;
        bc.Damage = 9;
        bc.CollisionRange = 1.5f;
        bc.bossID = 3;
        entity_ = M().CreateWith(eng::Translation{}, bc);
        eng::SceneObject* o = eng::SceneObject::Create("Boss3(Clone)");
        if (skeleton)
            o->AddComp<eng::Skeleton>(skeleton);
        else
            o->AddComp<eng::Skeleton>();
        ShellProbe* boss = o->AddComp<ShellProbe>();
        // The HP and damage given here (400, 20) differ from the component's (500, 9), so a test
        // can tell which source the boss took its values from.
        boss->Init(3, 400, 20, 1.5f, entity_, &M());
        return boss;
    }
    eng::Entity entity_;
};

TEST_F(BossBaseTest, InitBindsTheEntityAndMirrorsHpFromTheFirstReport) {
    ShellProbe* boss = Make("Dummy");
    const auto tag = M().GetManaged<BossTag>(entity_);
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->bossTrans.Get(), &boss->Owner());
    EXPECT_EQ(boss->CurHp(), 400);
    EXPECT_EQ(boss->MaxHp(), 0);  // no phase threshold can fire yet
    EXPECT_EQ(boss->dmg, 20);
    EXPECT_FLOAT_EQ(boss->attackDist, 8);
    boss->GetCurHp(350, 500);
    EXPECT_EQ(boss->CurHp(), 350);
    EXPECT_EQ(boss->MaxHp(), 500);
}

TEST_F(BossBaseTest, AHitDuringAShakeStartsNoSecondShake) {
    ShellProbe* boss = Make("Dummy");
    // Counts are compared with this baseline, so tweens already playing don't matter.
    const int before = eng::Tweens::PlayingCount();
    boss->BeHit();
    eng::Loop::RunFrames(1);
    const int shaking = eng::Tweens::PlayingCount();
    EXPECT_EQ(shaking, before + 1);
    boss->BeHit();
    eng::Loop::RunFrames(1);
    EXPECT_EQ(eng::Tweens::PlayingCount(), shaking);
    eng::Loop::RunFrames(12);  // the 0.1 s shake is over
    EXPECT_EQ(eng::Tweens::PlayingCount(), before);
    // A third hit shows that the block ends with the shake: a guard never reset would leave the
    // count at the baseline.
    boss->BeHit();
    eng::Loop::RunFrames(1);
    EXPECT_EQ(eng::Tweens::PlayingCount(), before + 1);
}

TEST_F(BossBaseTest, InvincibilityWritesTheWholeComponentBack) {
    ShellProbe* boss = Make("Dummy");
    BossComponent bc = M().Get<BossComponent>(entity_);
    // Changed on the entity after Init, so a switch that wrote back an older copy or a fresh
    // component would lose the 123 and the shield.
    bc.Hp = 123;
    bc.isShielding = true;
    M().Set(entity_, bc);
    boss->controlBossInviable(true);
    const BossComponent after = M().Get<BossComponent>(entity_);
    EXPECT_TRUE(after.isInvincible);
    EXPECT_EQ(after.Hp, 123);
    EXPECT_TRUE(after.isShielding);
    EXPECT_FLOAT_EQ(after.CollisionRange, 1.5f);
    boss->controlBossInviable(false);
    EXPECT_FALSE(M().Get<BossComponent>(entity_).isInvincible);
}

TEST_F(BossBaseTest, DeathPlaysDieOnTrackOneAndStopsTheMoveWhereItIs) {
    ShellProbe* boss = Make("Dummy");
    bool moveDone = false;
    eng::TransformTweens::Move(boss->Tra(), {5, 0, 0}, 1.0f)->WhenDone([&] { moveDone = true; });
    // Half of the one-second move at 60 frames a second; the 60 frames after the death would
    // complete it if it were still running.
    eng::Loop::RunFrames(30);
    boss->Dead();
    const float x = boss->Tra().Position().x;
    EXPECT_TRUE(boss->isDead);
    EXPECT_EQ(boss->spin->State().CurrentName(1), "Die");
    eng::Loop::RunFrames(60);
    EXPECT_FALSE(moveDone);
    EXPECT_FLOAT_EQ(boss->Tra().Position().x, x);
    // "Die" lasts 0.6 s, then delayDispose comes 1 s later.
    EXPECT_TRUE(boss->IsCalling("delayDispose"));
    eng::Loop::RunFrames(30);  // 1.5 s after the death
    EXPECT_EQ(boss->disposed, 0);
    // Disposal is due 0.6 + 1 = 1.6 s after the death, frame 96: the count is still 0 at frame 90
    // and 1 by frame 102.
    eng::Loop::RunFrames(12);
    EXPECT_EQ(boss->disposed, 1);
}

TEST_F(BossBaseTest, ABossWithoutDieGoesOnAtOnceWithALogLine) {
    eng::LogCapture log;
    ShellProbe* boss = Make(nullptr);  // a skeleton without data
    boss->Dead();
    EXPECT_TRUE(boss->IsCalling("delayDispose"));
    EXPECT_TRUE(log.Contains("\"Die\" cannot play"));
    // Just over 1 s: with no animation to wait for, the delay starts inside Dead() itself.
    eng::Loop::RunFrames(62);
    EXPECT_EQ(boss->disposed, 1);
}

}  // namespace
