// Skeletons on scene objects, driven by the frame loop.
#include "engine/anim2d/Skeleton.h"
#include "engine/anim2d/UiSkeleton.h"
#include "engine/log/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

namespace {

using eng::Loop;
using eng::SceneObject;
using eng::TrackItem;

// Scenes are global, so they are reset on both sides of a test: no object from an earlier test is
// stepped, and none is left behind with callbacks into locals that are gone.
class SkeletonFrameTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Scenes::ResetAll(); }
    void TearDown() override { eng::Scenes::ResetAll(); }

    // Tests pred before each step and returns the number of steps taken. If pred never holds, the
    // result is the limit, which is far above the bounds the caller checks, so a missing
    // completion fails instead of hanging.
    template <class Pred>
    int FramesUntil(Pred pred, int limit = 600) {
        int n = 0;
        while (!pred() && n < limit) {
            Loop::Step(1.0f / 60.0f);
            ++n;
        }
        return n;
    }
};

TEST_F(SkeletonFrameTest, CompletionFiresAtTheDataDurationOnScaledTime) {
    struct Case {
        float timeScale, ownScale;
        // Both scales multiply: frames = 0.6 * 60 / (timeScale * ownScale), giving 36, 72 and 18.
        int frames;  // "Die" lasts 0.6 s
    } cases[] = {{1, 1, 36}, {0.5f, 1, 72}, {1, 2, 18}};
    for (const Case& c : cases) {
        SceneObject* obj = SceneObject::Create("hero");
        auto* skel = obj->AddComp<eng::Skeleton>("Dummy");
        eng::Time::SetScale(c.timeScale);
        skel->State().SetTimeScale(c.ownScale);
        bool done = false;
        skel->State().Play(0, "Die", false)->WhenComplete([&](TrackItem&) { done = true; });
        const int frames = FramesUntil([&] { return done; });
        EXPECT_GE(frames, c.frames) << c.timeScale << " " << c.ownScale;
        // One extra frame is allowed because repeated float steps of 1/60 may add up to slightly
        // less than the duration.
        EXPECT_LE(frames, c.frames + 1) << c.timeScale << " " << c.ownScale;
        // The callback refers to the loop's own done flag, so the object must go before the next
        // pass.
        SceneObject::DestroyNow(obj);
    }
}

TEST_F(SkeletonFrameTest, KeyEventsFireOncePerLoopAtTheirTimes) {
    SceneObject* obj = SceneObject::Create("boss");
    auto* skel = obj->AddComp<eng::UiSkeleton>("Dummy");
    std::vector<std::int64_t> hitFrames;
    skel->State().Play(0, "Attack", true)->WhenEvent([&](TrackItem&, const eng::AnimEvent& e) {
        if (e.name == "hit") hitFrames.push_back(eng::Time::FrameCount());
    });
    // Taken after Play and before any frame, so the differences below count from the start of the
    // animation: hits near frames 15, 45 and 75.
    const std::int64_t first = eng::Time::FrameCount();
    Loop::RunFrames(90);  // 1.5 s: three loops
    ASSERT_EQ(hitFrames.size(), 3u);
    for (size_t i = 0; i < hitFrames.size(); ++i)
        EXPECT_NEAR(double(hitFrames[i] - first), 15.0 + 30.0 * double(i), 1.0);
}

TEST_F(SkeletonFrameTest, StandsStillWhilePausedOrInactiveAndEndsWithItsObject) {
    SceneObject* obj = SceneObject::Create("flower");
    auto* skel = obj->AddComp<eng::Skeleton>("Dummy");
    int done = 0;
    auto item = skel->State().Play(0, "Idle", true);
    item->WhenComplete([&](TrackItem&) { ++done; });
    // Two separate ways of standing still are tried in turn: first a zero time scale on an active
    // object, then normal time on an inactive one.
    eng::Time::SetScale(0);
    Loop::RunFrames(120);
    EXPECT_EQ(item->Time(), 0);
    eng::Time::SetScale(1);
    obj->SetActive(false);
    Loop::RunFrames(120);
    EXPECT_EQ(item->Time(), 0);
    obj->SetActive(true);
    Loop::RunFrames(61);
    EXPECT_EQ(done, 1);
    SceneObject::Destroy(obj);
    // Had the skeleton lived on, these two seconds would have completed the loop again and raised
    // the count.
    Loop::RunFrames(120);
    EXPECT_EQ(done, 1);
}

TEST_F(SkeletonFrameTest, MissingDataIsLoggedAndPlaysNothing) {
    eng::LogCapture log;
    SceneObject* obj = SceneObject::Create("ghost");
    auto* skel = obj->AddComp<eng::Skeleton>();
    EXPECT_FALSE(skel->Load("NoSuchSkeleton"));
    // After a failed load State() can still be called, but Play gives back nothing, so its result
    // must be tested before a callback is attached.
    EXPECT_FALSE(skel->State().Play(0, "Idle", true));
    EXPECT_TRUE(log.Contains("no file Skeletons/NoSuchSkeleton"));
    // Frames are run to show that updating a skeleton without data does no harm.
    Loop::RunFrames(2);
    EXPECT_EQ(skel->State().CurrentName(), "");
}

}  // namespace
