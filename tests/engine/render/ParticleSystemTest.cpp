// A particle effect follows scaled time unless it is set to unscaled time:
// then it goes on emitting and ageing its particles while the game is paused.
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ParticleSystemTest, UnscaledEffectsPlayWhileTheTimeScaleIsZero) {
    eng::Scenes::ResetAll();
    struct Case {
        bool unscaled;
        float scale;
        bool emits;
    };
    const Case cases[] = {{false, 1, true}, {false, 0, false}, {true, 0, true}, {true, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unscaled ? "unscaled" : "scaled") + " at scale " + std::to_string(c.scale));
        auto* effect = eng::SceneObject::Create("Fx")->AddComp<eng::ParticleSystem>();
        effect->SetUnscaledTime(c.unscaled);
        effect->SetDuration(0.5f);
        effect->Play();
        eng::Time::SetScale(c.scale);
        eng::Loop::RunFrames(15);  // a quarter second
        EXPECT_EQ(effect->ParticleCount() > 0, c.emits);
        EXPECT_TRUE(effect->IsPlaying());
        // Past its duration and its particles' life: done, on its own clock.
        eng::Loop::RunFrames(90);
        EXPECT_EQ(effect->IsAlive(), !c.emits);
        eng::SceneObject::DestroyNow(&effect->Owner());
    }
    eng::Time::SetScale(1);
    eng::Scenes::ResetAll();
}

}  // namespace
