// The small display helpers: a figure walking its loop of way-points,
// effects that play on while the game is paused, and a follower's visibility.
#include "ContentFixture.h"

#include "engine/render/ParticleSystem.h"
#include "lobby/shell/BaseViewRoleMove.h"
#include "lobby/shell/FX_GlowShow.h"
#include "lobby/shell/RealParticleSystem.h"

namespace {

using contenttest::ContentTest;

TEST_F(ContentTest, AFigureWalksItsLoopJumpsBackAndStaysAtTheFirstPoint) {
    eng::SceneObject* figure = eng::SceneObject::Create("Figure");
    figure->GetTransform().SetLocalPosition({-50, -50, 0});
    auto* walk = figure->AddComp<BaseViewRoleMove>();
    walk->moveDatas = {{{0, 0}, "Move", 1}, {{100, 0}, "Move", 1}, {{100, 100}, "Move", 1}};
    const auto at = [&] { return figure->GetTransform().LocalPosition(); };
    const float dt = 0.05f;

    Run(1.5f, dt);  // reached point 0, on the way to point 1
    EXPECT_EQ(walk->Index, 1);
    EXPECT_FLOAT_EQ(at().y, 0);
    EXPECT_GT(at().x, 0);
    EXPECT_LT(at().x, 100);
    Run(1.0f, dt);  // on the way to point 2
    EXPECT_EQ(walk->Index, 2);
    EXPECT_FLOAT_EQ(at().x, 100);
    EXPECT_GT(at().y, 0);
    EXPECT_LT(at().y, 100);
    Run(1.0f, dt);  // past point 2: back at point 0 at once, staying there for its second
    EXPECT_EQ(walk->Index, 0);
    EXPECT_EQ(at(), eng::Vec3(0, 0, 0));
    Run(1.0f, dt);  // and walking on to point 1
    EXPECT_EQ(walk->Index, 1);
    EXPECT_GT(at().x, 0);
    EXPECT_LT(at().x, 100);

    // No way-points: the figure stays where it is.
    eng::SceneObject* still = eng::SceneObject::Create("Still");
    still->GetTransform().SetLocalPosition({7, 8, 0});
    still->AddComp<BaseViewRoleMove>();
    Run(0.5f, dt);
    EXPECT_EQ(still->GetTransform().LocalPosition(), eng::Vec3(7, 8, 0));
}

TEST_F(ContentTest, RealParticleSystemKeepsItsActiveEffectsPlayingWhilePaused) {
    eng::SceneObject* fx = eng::SceneObject::Create("Fx");
    eng::SceneObject* active = eng::SceneObject::Create("Sparks", fx);
    eng::SceneObject* hidden = eng::SceneObject::Create("Hidden", fx);
    hidden->SetActive(false);
    eng::SceneObject* elsewhere = eng::SceneObject::Create("Elsewhere");
    for (eng::SceneObject* o : {fx, active, hidden, elsewhere}) {
        auto* effect = o->AddComp<eng::ParticleSystem>();
        effect->SetLoop(true);
        effect->Play();
    }
    fx->AddComp<RealParticleSystem>();
    eng::Time::SetScale(0);
    Run(0.5f, 0.05f);
    EXPECT_GT(fx->GetComp<eng::ParticleSystem>()->ParticleCount(), 0);
    EXPECT_GT(active->GetComp<eng::ParticleSystem>()->ParticleCount(), 0);
    EXPECT_FALSE(hidden->GetComp<eng::ParticleSystem>()->UnscaledTime());
    EXPECT_FALSE(elsewhere->GetComp<eng::ParticleSystem>()->UnscaledTime());
    EXPECT_EQ(elsewhere->GetComp<eng::ParticleSystem>()->ParticleCount(), 0);
}

TEST_F(ContentTest, GlowShowMirrorsTheSourcesOwnActiveFlag) {
    eng::SceneObject* parent = eng::SceneObject::Create("Parent");
    eng::SceneObject* source = eng::SceneObject::Create("Source", parent);
    eng::SceneObject* glow = eng::SceneObject::Create("Glow");
    auto* show = eng::SceneObject::Create("Show")->AddComp<FX_GlowShow>();
    show->obj = eng::Ref<eng::SceneObject>(source);
    show->BineObj = eng::Ref<eng::SceneObject>(glow);
    struct Step {
        bool sourceOn, parentOn, glowOn;
    };
    // The source's own flag counts, not whether its parent shows it.
    const Step steps[] = {{false, true, false}, {true, true, true}, {true, false, true}, {false, false, false}};
    for (const Step& s : steps) {
        source->SetActive(s.sourceOn);
        parent->SetActive(s.parentOn);
        eng::Loop::Step(1.0f / 60);
        EXPECT_EQ(glow->ActiveSelf(), s.glowOn);
    }
    // A source gone leaves the follower as it was.
    eng::SceneObject::DestroyNow(source);
    eng::Loop::Step(1.0f / 60);
    EXPECT_FALSE(glow->ActiveSelf());
}

}  // namespace
