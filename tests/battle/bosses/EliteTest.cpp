// Elites: facing, walking, the death that acts once and drops one chest, the
// hit flash on the elite's own material, and Elite1's charge loop.
#include "FieldFixture.h"

#include "battle/bosses/Elite1.h"
#include "battle/bosses/Elite2.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

#include <cmath>

namespace {

using fieldtest::FieldFixture;

constexpr float kFrame = 1.0f / 60;

eng::Vec3 Pos(const eng::Component* c) { return c->GetTransform().Position(); }
// Reads track 0, the track on which the tests expect "Move" and "Die".
std::string Playing(const EliteBase* e) { return e->GetComp<eng::Skeleton>()->State().CurrentName(0); }

TEST_F(FieldFixture, EveryEliteTemplateCarriesItsClassSkeletonAndBody) {
    const std::pair<const char*, const char*> want[] = {{"E101", "Elite1"}, {"E102", "Elite2"}, {"E106", "Elite6"},
                                                        {"E107", "Elite2"}, {"E108", "Elite2"}};
    for (const auto& [id, cls] : want) EXPECT_EQ(FieldTemplates::EliteClassOf(id), cls) << id;
    EXPECT_EQ(FieldTemplates::EliteClassOf("E109"), "");
    // The table above names five ids, while this loop builds each template from E101 to E108.
    // Elite1 must sit on E101 and on no other, and each one needs a "Die" animation.
    for (int i = 101; i <= 108; ++i) {
        const std::string id = fmt::format("E{}", i);
        eng::SceneObject* go = eng::Templates::Instantiate("Elite/" + id);
        ASSERT_NE(go, nullptr) << id;
        EXPECT_NE(go->GetComp<EliteBase>(), nullptr) << id;
        EXPECT_EQ(i == 101, go->GetComp<Elite1>() != nullptr) << id;
        const auto* skeleton = go->GetComp<eng::Skeleton>();
        ASSERT_NE(skeleton, nullptr) << id;
        ASSERT_NE(skeleton->State().Data(), nullptr) << id;
        EXPECT_NE(skeleton->State().Data()->Find("Die"), nullptr) << id;
        const eng::SceneObject* body = go->ChildByName(id);
        ASSERT_NE(body, nullptr) << id;
        const auto* look = body->GetComp<eng::SpriteRenderer>();
        ASSERT_TRUE(look && look->GetMaterial()) << id;
        // The hit flash drives this float, so a material without it would have nothing to fade.
        EXPECT_TRUE(look->GetMaterial()->HasFloat("_TextureFade")) << id;
        EXPECT_FLOAT_EQ(look->GetSprite()->Size().x, 120) << id;  // twice the 0.6 hit area
    }
}

TEST_F(FieldFixture, EliteWalksAtTwoHundredthsOfItsSpeedAtDepthOneAndFacesTheHero) {
    PlaceHero({-10, 0, 0});
    Elite2* elite = MakeElite<Elite2>("E102", {0, 0, 0}, 50);
    ASSERT_NE(elite, nullptr);
    RunSeconds(1);
    EXPECT_NEAR(Pos(elite).x, -1.0f, 0.03f);  // 50 x 0.02 = 1 unit a second
    EXPECT_NEAR(Pos(elite).y, 0, 1e-5f);
    // Spawned at z 0, yet it stands at 1.
    EXPECT_FLOAT_EQ(Pos(elite).z, 1);
    EXPECT_LT(elite->GetTransform().LocalScale().x, 0);  // right of the hero

    PlaceHero({10, 0, 0});
    // One frame is enough for the turn, because the facing is the sign of the local x scale.
    eng::Loop::RunFrames(1);
    EXPECT_GT(elite->GetTransform().LocalScale().x, 0);  // left of the hero
}

TEST_F(FieldFixture, EliteOnTheHeroStaysAndLevelWithItKeepsItsFacing) {
    PlaceHero({0, 0, 0});
    // Spawned at depth 1 already, so the exact comparison below covers all three coordinates.
    Elite2* onHero = MakeElite<Elite2>("E102", {0, 0, 1}, 50);
    Elite2* above = MakeElite<Elite2>("E107", {0, 3, 1}, 50);
    ASSERT_TRUE(onHero && above);
    // Both are mirrored by hand first. A facing wrongly reset to +1 would then show, while an
    // untouched one stays at -1.
    above->GetTransform().SetLocalScale({-1, 1, 1});
    onHero->GetTransform().SetLocalScale({-1, 1, 1});
    eng::Loop::RunFrames(10);
    EXPECT_EQ(Pos(onHero), eng::Vec3(0, 0, 1));  // no step toward a hero it stands on (no NaN either)
    EXPECT_LT(Pos(above).y, 3.0f);
    EXPECT_FLOAT_EQ(above->GetTransform().LocalScale().x, -1);  // at the hero's x: unchanged
    EXPECT_FLOAT_EQ(onHero->GetTransform().LocalScale().x, -1);
}

// Death arrives by two routes here, a direct call and the loss of the entity, and the second must
// change nothing.
TEST_F(FieldFixture, DeathByTheHpSystemThenTheEntityCheckGivesOneDieOneChestOneDestruction) {
    eng::Entity e;
    EliteBase* elite = MakeElite("E103", {3, 2, 0}, 0, &e);
    ASSERT_NE(elite, nullptr);
    // The Ref turns false once the object is destroyed. The raw elite pointer may be read only
    // while it is still true.
    const eng::Ref<eng::SceneObject> go(&elite->Owner());
    elite->Dead();  // the HP system's call...
    Entities().Destroy(e);
    eng::Loop::RunFrames(1);  // ...and, a frame later, the entity check's
    EXPECT_TRUE(elite->isDead);
    EXPECT_EQ(Playing(elite), "Die");
    // Keeps the track entry itself, not its name: a restarted "Die" would have the same name but
    // be a different entry.
    const auto die = elite->GetComp<eng::Skeleton>()->State().Current(0);
    EXPECT_TRUE(Chests().empty());

    RunSeconds(0.65);  // "Die" lasts 0.6 s
    ASSERT_EQ(Chests().size(), 1u);
    EXPECT_EQ(Chests()[0]->result, 1);
    EXPECT_NEAR(Pos(Chests()[0]).x, 3, 0.05f);
    EXPECT_NEAR(Pos(Chests()[0]).y, 2.5f, 0.05f);  // the spawner puts it 0.5 above
    EXPECT_EQ(elite->GetComp<eng::Skeleton>()->State().Current(0), die);  // never played again
    EXPECT_TRUE(go);
    // About 1 s after Dead() in all. The object outlives the end of "Die" for a while, and its
    // removal must not add a second chest.
    RunSeconds(0.35);
    EXPECT_FALSE(go);
    EXPECT_EQ(Chests().size(), 1u);
}

// Nothing calls Dead() here. The elite has to notice within one frame that its entity is gone,
// after two frames that show it stays alive while the entity exists.
TEST_F(FieldFixture, EliteWhoseEntityVanishesDiesByItselfAndLeavesAChest) {
    eng::Entity e;
    EliteBase* elite = MakeElite("E104", {1, 1, 0}, 50, &e);
    ASSERT_NE(elite, nullptr);
    eng::Loop::RunFrames(2);
    EXPECT_FALSE(elite->isDead);
    Entities().Destroy(e);
    eng::Loop::RunFrames(1);
    EXPECT_TRUE(elite->isDead);
    RunSeconds(0.7);
    EXPECT_EQ(Chests().size(), 1u);
}

TEST_F(FieldFixture, EliteWithoutDieDropsItsChestAtOnceAndSaysSo) {
    // A template with no skeleton, so there is no "Die" whose end could release the chest.
    eng::Templates::Register("Elite/Bare", [](eng::SceneObject& o) { o.AddComp<Elite2>(); });
    Elite2* elite = MakeElite<Elite2>("Bare", {0, 2, 0}, 10);
    ASSERT_NE(elite, nullptr);
    eng::LogCapture log;
    // No frame runs between this call and the checks, so both the message and the chest must come
    // from within Dead() itself.
    elite->Dead();
    EXPECT_TRUE(log.Contains("no \"Die\""));
    EXPECT_EQ(Chests().size(), 1u);
}

TEST_F(FieldFixture, HitFlashLightsOnlyThisEliteAndReturnsToNormal) {
    EliteBase* a = MakeElite("E105", {2, 0, 0}, 0);
    EliteBase* b = MakeElite("E105", {-2, 0, 0}, 0);
    ASSERT_TRUE(a && b && a->mat && b->mat);
    EXPECT_NE(a->mat, b->mat);
    a->BeHit();
    float peak = 0;
    // Four frames are 0.067 s, one more than the rise needs. The last may already be falling,
    // hence the maximum and not the final value.
    for (int i = 0; i < 4; ++i) {  // 0.05 s up
        eng::Loop::RunFrames(1);
        peak = std::max(peak, a->mat->GetFloat("_TextureFade"));
    }
    EXPECT_NEAR(peak, 1, 0.01f);
    EXPECT_FLOAT_EQ(b->mat->GetFloat("_TextureFade"), 0);
    eng::Loop::RunFrames(6);  // and 0.05 s down
    EXPECT_NEAR(a->mat->GetFloat("_TextureFade"), 0, 1e-4f);
    // A second hit mid-flash starts over from 0.
    a->BeHit();
    // Two frames are 0.033 s, still inside the 0.05 s rise, so the fade is under way when the
    // second hit lands.
    eng::Loop::RunFrames(2);
    a->BeHit();
    // Read before another frame runs: BeHit() has to write the 0 itself.
    EXPECT_FLOAT_EQ(a->mat->GetFloat("_TextureFade"), 0);
}

TEST_F(FieldFixture, EliteOneChargesInvulnerableForItsMoveThenRestsTwoSecondsOpenToHits) {
    PlaceHero({-10, 0, 0});
    eng::Entity e;
    Elite1* elite = MakeElite<Elite1>("E101", {0, 0, 1}, 100, &e);  // 2 units a second
    ASSERT_NE(elite, nullptr);
    EXPECT_FALSE(elite->normalMoveSwitch);
    EXPECT_TRUE(Invulnerable(e));
    EXPECT_EQ(Playing(elite), "Move");
    RunSeconds(0.15);
    EXPECT_NEAR(Pos(elite).x, 0, 1e-4f);  // the 0.2 s wind-up
    RunSeconds(0.6);                      // "Move" lasts 0.8 s: ends short of the target
    const float stop = Pos(elite).x;
    EXPECT_LT(stop, -0.5f);
    EXPECT_GT(stop, -10);
    RunSeconds(0.1);
    EXPECT_FALSE(Invulnerable(e));
    const float rest = Pos(elite).x;
    EXPECT_NEAR(rest, stop, 0.3f);
    // 0.85 s have passed and "Move" ended at 0.8, so the rest runs until about 2.8. This step
    // stops at 2.65, the next at 2.85, one on each side of that moment.
    RunSeconds(1.8);
    EXPECT_FLOAT_EQ(Pos(elite).x, rest);  // still while resting
    EXPECT_FALSE(Invulnerable(e));
    RunSeconds(0.2);
    EXPECT_TRUE(Invulnerable(e));  // the next charge
}

TEST_F(FieldFixture, EliteOneReachingItsTargetFirstWaitsThereUntilMoveEnds) {
    PlaceHero({-0.5f, 0, 0});
    eng::Entity e;
    Elite1* elite = MakeElite<Elite1>("E101", {0, 0, 1}, 100, &e);
    ASSERT_NE(elite, nullptr);
    // After the 0.2 s wind-up, 0.5 units at 2 units a second take 0.25 s, so it arrives at about
    // 0.45 s.
    RunSeconds(0.6);
    EXPECT_NEAR(Pos(elite).x, -0.5f, 1e-3f);
    PlaceHero({5, 0, 0});  // the charge aims where the hero was
    // At 0.7 s "Move" is still playing, so the elite stays invulnerable although it has arrived.
    // The 0.2 s step below passes the end at 0.8.
    RunSeconds(0.1);
    EXPECT_NEAR(Pos(elite).x, -0.5f, 1e-3f);
    EXPECT_TRUE(Invulnerable(e));
    RunSeconds(0.2);
    EXPECT_FALSE(Invulnerable(e));
}

TEST_F(FieldFixture, EliteOneKilledWhileRestingOnlyDropsItsMoveSwitchWhenTheRestEnds) {
    PlaceHero({-10, 0, 0});
    eng::Entity e;
    Elite1* elite = MakeElite<Elite1>("E101", {0, 0, 1}, 100, &e);
    ASSERT_NE(elite, nullptr);
    RunSeconds(0.9 + 1.5);  // charge, then 1.5 s into the rest
    ASSERT_FALSE(Invulnerable(e));
    const eng::Ref<eng::SceneObject> go(&elite->Owner());
    elite->Dead();
    // Dead() comes at 2.4 s, the rest ends at about 2.8 and "Die" at 3.0. This step stops at 2.95,
    // between the two. A charge wrongly started at the rest's end would show as invulnerability
    // and as "Move" in place of "Die".
    RunSeconds(0.55);  // the rest's call fires before "Die" ends
    ASSERT_TRUE(go);
    EXPECT_FALSE(Invulnerable(e));
    EXPECT_EQ(Playing(elite), "Die");
    const float x = Pos(elite).x;
    // Runs from 2.95 to 3.15 s, past the 0.2 s wind-up of a charge begun at 2.8, so such a charge
    // would have moved the elite by now.
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Pos(elite).x, x);
    RunSeconds(0.3);
    EXPECT_FALSE(go);
}

}  // namespace
