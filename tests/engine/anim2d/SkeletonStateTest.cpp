// The skeletal state machine driven by explicit time.
#include "engine/anim2d/SkeletonState.h"
#include "engine/log/Log.h"
#include "engine/res/Res.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using eng::SkeletonData;
using eng::SkeletonState;
using eng::TrackItem;

constexpr float kFrame = 1.0f / 60.0f;

// "hit" is listed before "start" although it comes later in time, so the tests on event order also
// depend on Parse sorting by time. "Blink" has no length, which Parse accepts.
std::shared_ptr<const SkeletonData> TestData() {
    auto data = SkeletonData::Parse("Test", R"({"animations": {
        "Idle":   {"duration": 1.0},
        "Attack": {"duration": 0.5, "events": [{"name": "hit", "time": 0.2}, {"name": "start", "time": 0}]},
        "Die":    {"duration": 0.6},
        "Blink":  {"duration": 0}
    }})");
    EXPECT_TRUE(data);
    return std::make_shared<const SkeletonData>(*data);
}

// Frames of 1/60 s until pred holds; the time it took.
template <class Pred>
float SecondsUntil(SkeletonState& state, Pred pred, int limit = 1000) {
    // Time is counted in whole frames, so a result can be late by up to one frame. If pred never
    // holds, about 16.7 s comes back, outside the range the caller accepts.
    int frames = 0;
    while (!pred() && frames < limit) {
        state.Advance(kFrame);
        ++frames;
    }
    return float(frames) * kFrame;
}

TEST(SkeletonStateTest, CompletionOfAOnceAnimationFiresAtItsDuration) {
    SkeletonState state(TestData());
    EXPECT_EQ(state.CurrentName(), "");  // default pose
    int done = 0, global = 0;
    // Played on track 1 while track 0 stays empty. CurrentName without an argument asks for track
    // 0, so the last check has to name the track.
    auto die = state.Play(1, "Die", false);
    ASSERT_TRUE(die);
    die->WhenComplete([&](TrackItem& item) {
        EXPECT_EQ(item.Name(), "Die");
        ++done;
    });
    // A callback on the state hears completions in addition to the item's own callback; neither
    // replaces the other.
    state.WhenComplete([&](TrackItem&) { ++global; });
    const float at = SecondsUntil(state, [&] { return done > 0; });
    EXPECT_NEAR(at, 0.6f, kFrame + 1e-4f);
    // Two more seconds are over three times the length of "Die", so an animation that wrongly
    // looped would show up in both counts.
    for (int i = 0; i < 120; ++i) state.Advance(kFrame);
    EXPECT_EQ(done, 1);  // once only; it stays on its last pose
    EXPECT_EQ(global, 1);
    EXPECT_EQ(state.CurrentName(1), "Die");
}

TEST(SkeletonStateTest, LoopedCompletesEveryLoopAndEventsFireOncePerLoop) {
    SkeletonState state(TestData());
    std::vector<std::pair<std::string, float>> seen;
    auto attack = state.Play(0, "Attack", true);
    // Events and completions go into one list, so their order against each other is checked too.
    // The callbacks are attached after Play, yet the event at time 0 is still seen: it fires in
    // the first Advance, not inside Play.
    attack->WhenEvent([&](TrackItem& item, const eng::AnimEvent& e) { seen.emplace_back(e.name, item.Time()); });
    attack->WhenComplete([&](TrackItem& item) { seen.emplace_back("done", item.Time()); });
    for (int i = 0; i < 90; ++i) state.Advance(kFrame);  // just past 1.5 s: three loops and a fourth begun
    std::vector<std::string> names;
    for (auto& [n, t] : seen) names.push_back(n);
    // Each loop gives start, hit, done, and the last "start" belongs to the fourth loop. Item time
    // keeps rising over the loops instead of going back to 0, so the second hit, at index 4, is at
    // 0.5 + 0.2 = 0.7.
    EXPECT_EQ(names, (std::vector<std::string>{"start", "hit", "done", "start", "hit", "done", "start", "hit", "done",
                                               "start"}));
    // The second "hit" in the frame that passes 0.7 s.
    EXPECT_NEAR(seen[4].second, 0.7f, kFrame + 1e-4f);
    EXPECT_EQ(attack->LoopsDone(), 3);
}

TEST(SkeletonStateTest, ANewAnimationDropsTheOldCompletion) {
    SkeletonState state(TestData());
    int oldDone = 0, newDone = 0;
    state.Play(0, "Die", false)->WhenComplete([&](TrackItem&) { ++oldDone; });
    // "Die" is stopped halfway. With the next step 0.8 s will have passed, more than its 0.6 s, so
    // its callback would have fired if the replaced item were still running.
    state.Advance(0.3f);
    auto idle = state.Play(0, "Attack", false);
    idle->WhenComplete([&](TrackItem&) { ++newDone; });
    state.Advance(0.5f);
    EXPECT_EQ(oldDone, 0);
    EXPECT_EQ(newDone, 1);
    EXPECT_EQ(state.CurrentName(), "Attack");
}

TEST(SkeletonStateTest, QueuedAnimationFollowsAndEmptyClearsTheTrack) {
    SkeletonState state(TestData());
    state.Play(1, "Attack", false);
    auto idle = state.Queue(1, "Idle", true);
    // "Attack" lasts 0.5 s, so it is still current at 0.4. The next step reaches 0.6, which ends
    // it and leaves 0.1 s for "Idle".
    state.Advance(0.4f);
    EXPECT_EQ(state.CurrentName(1), "Attack");
    state.Advance(0.2f);
    EXPECT_EQ(state.CurrentName(1), "Idle");
    EXPECT_NEAR(idle->Time(), 0.1f, 1e-5f);  // the rest of the step carries over

    state.Play(1, "Attack", false);
    // Once "Attack" is over, the track holds an empty item. Current then still returns an item,
    // while the name is empty, so IsEmpty is what tells this from a playing track.
    state.QueueEmpty(1);
    state.Advance(0.5f);
    EXPECT_EQ(state.CurrentName(1), "");
    ASSERT_TRUE(state.Current(1));
    EXPECT_TRUE(state.Current(1)->IsEmpty());

    // Queued onto an empty track: it waits its delay.
    state.Queue(2, "Die", false, 0.25f);
    // 0.2 s is within the delay of 0.25, so the item is already current but its time stands at 0.
    // The next 0.1 s uses up the remaining 0.05 of delay and plays 0.05.
    state.Advance(0.2f);
    EXPECT_EQ(state.Current(2)->Time(), 0);
    state.Advance(0.1f);
    EXPECT_NEAR(state.Current(2)->Time(), 0.05f, 1e-5f);
}

TEST(SkeletonStateTest, CallbackMayPlayTheNextAnimation) {
    SkeletonState state(TestData());
    int idles = 0;
    // The callback runs inside Advance and replaces the item on the very track being advanced, so
    // Advance must cope with its current item changing under it.
    state.Play(0, "Attack", false)->WhenComplete([&](TrackItem&) {
        state.Play(0, "Idle", true)->WhenComplete([&](TrackItem&) { ++idles; });
    });
    // Three seconds in all: "Attack" ends at 0.5, and "Idle" completes near 1.5 and 2.5, which
    // makes two.
    for (int i = 0; i < 60 * 3; ++i) state.Advance(kFrame);  // 0.5 attack then 2.5 s of idle
    EXPECT_EQ(state.CurrentName(), "Idle");
    EXPECT_EQ(idles, 2);
}

TEST(SkeletonStateTest, TimeScaleAndZeroLengthAnimations) {
    SkeletonState state(TestData());
    state.SetTimeScale(2);
    int done = 0;
    state.Play(0, "Idle", false)->WhenComplete([&](TrackItem&) { ++done; });
    // At double speed 0.51 s counts as 1.02, just past the one second of "Idle".
    state.Advance(0.51f);
    EXPECT_EQ(done, 1);

    int blinks = 0;
    // A loop of zero length fits into any step without end, so completing once per loop passed
    // would never return. The rule is one completion per Advance.
    state.Play(0, "Blink", true)->WhenComplete([&](TrackItem&) { ++blinks; });
    for (int i = 0; i < 5; ++i) state.Advance(kFrame);
    EXPECT_EQ(blinks, 5);  // once per step, never a spin
}

TEST(SkeletonStateTest, UnknownNamesAndTracksAreRefusedAndLogged) {
    eng::LogCapture log;
    SkeletonState state(TestData());
    state.Play(0, "Idle", true);
    // A refused Play leaves the track as it was, so a wrong name does not cut off what is playing.
    EXPECT_FALSE(state.Play(0, "Fly", true));
    EXPECT_FALSE(state.Play(-1, "Idle", true));
    // The upper bound is exclusive: kMaxTracks itself is already refused.
    EXPECT_FALSE(state.Play(SkeletonState::kMaxTracks, "Idle", true));
    EXPECT_EQ(state.CurrentName(), "Idle");  // unchanged
    EXPECT_TRUE(log.Contains("no animation \"Fly\""));
    EXPECT_TRUE(log.Contains("no track -1"));
    // A state built without data can be used, but every name is unknown to it and Play returns
    // nothing.
    SkeletonState none;
    EXPECT_FALSE(none.Play(0, "Idle", true));
}

TEST(SkeletonDataTest, ParsesAndRefusesMalformedFiles) {
    auto data = SkeletonData::Parse(
        "X",
        R"({"animations": {"A": {"duration": 2, "events": [{"name": "b", "time": 1.5}, {"name": "a", "time": 0.5}]}}})");
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->Find("A"));
    EXPECT_EQ(data->Find("A")->events.front().name, "a");  // by time
    EXPECT_FALSE(data->Find("B"));
    // "animations" must be an object, and each entry needs a duration of zero or more. An event
    // needs a name and a time within the duration, so 2 in a 1 s animation is refused. A motion
    // must be a known word; one bad entry makes the whole file fail.
    for (const char* bad : {"nope", "{}", R"({"animations": []})", R"({"animations": {"A": {}}})",
                            R"({"animations": {"A": {"duration": -1}}})",
                            R"({"animations": {"A": {"duration": 1, "events": [{"name": "e", "time": 2}]}}})",
                            R"({"animations": {"A": {"duration": 1, "events": [{"time": 0.5}]}}})",
                            R"({"animations": {"A": {"duration": 1, "motion": "spin"}}})",
                            R"({"animations": {"A": {"duration": 1, "motion": 3}}})"}) {
        std::string error;
        EXPECT_FALSE(SkeletonData::Parse("X", bad, &error)) << bad;
        // The message carries the name passed to Parse, which is how a log line leads back to the
        // file.
        EXPECT_NE(error.find("skeleton X"), std::string::npos);
    }
}

// Each motion moves the figure the way its state reads: a state change shows.
TEST(SkeletonDataTest, MotionsMoveTheFigureByPhase) {
    auto data = SkeletonData::Parse(
        "X", R"({"animations": {"Die": {"duration": 1, "motion": "fade"}, "Idle": {"duration": 1}}})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Find("Die")->motion, eng::Motion::Fade);
    // Leaving out "motion" is valid and means None.
    EXPECT_EQ(data->Find("Idle")->motion, eng::Motion::None);
    using eng::Motion;
    // The pose at rest is dy 0, scale 1, lean 0, bright 1 and alpha 1, as the None row shows; each
    // other row changes only some of these. For Fade, half way gives scale 0.7 and alpha 0.5, and
    // the end gives 0.4 and 0.
    const struct {
        Motion motion;
        float phase;
        float dy, scale, lean, bright, alpha;
    } cases[] = {
        {Motion::None, 0.3f, 0, 1, 0, 1, 1},          {Motion::Bob, 0.25f, 0.04f, 1.02f, 0, 1, 1},
        {Motion::Bob, 0.75f, -0.04f, 0.98f, 0, 1, 1}, {Motion::Lean, 0.25f, 0.05f, 1, 0.12f, 1, 1},
        {Motion::Flash, 0.5f, 0, 1.12f, 0, 1.8f, 1},  {Motion::Glow, 0.5f, 0, 1.18f, 0, 1.5f, 1},
        {Motion::Fade, 0.5f, 0, 0.7f, 0, 1, 0.5f},    {Motion::Fade, 1.0f, 0, 0.4f, 0, 1, 0},
        {Motion::Pulse, 0.25f, 0, 1.08f, 0, 1.2f, 1},
    };
    for (const auto& c : cases) {
        const eng::MotionPose p = eng::PoseOf(c.motion, c.phase);
        // The two traces add motion and phase to a failure message, as the checks below do not say
        // which row they belong to.
        SCOPED_TRACE(int(c.motion));
        SCOPED_TRACE(c.phase);
        EXPECT_NEAR(p.dy, c.dy, 1e-3f);
        EXPECT_NEAR(p.scale, c.scale, 1e-3f);
        EXPECT_NEAR(p.lean, c.lean, 1e-3f);
        EXPECT_NEAR(p.bright, c.bright, 1e-3f);
        EXPECT_NEAR(p.alpha, c.alpha, 1e-3f);
    }
}

TEST(SkeletonDataTest, LoadsFromResourcesOnceAndLogsMissingOnes) {
    const auto root = std::filesystem::temp_directory_path() / ("qm_skel_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Skeletons");
    std::ofstream(root / "Skeletons" / "Probe.json") << R"({"animations": {"Idle": {"duration": 0.5}}})";
    eng::Res::SetRoots({root});
    // Loaded skeletons are kept between calls, so they are dropped here to make Load read from the
    // new root, and again at the end so that "Probe" does not outlive its deleted folder.
    SkeletonData::ForgetLoaded();
    eng::LogCapture log;
    auto a = SkeletonData::Load("Probe");
    auto b = SkeletonData::Load("Probe");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(SkeletonData::Load("Nobody"));
    EXPECT_TRUE(log.Contains("no file Skeletons/Nobody"));
    eng::Res::ResetRoots();
    SkeletonData::ForgetLoaded();
    std::filesystem::remove_all(root);
}

}  // namespace

namespace {

TEST(SkeletonDataTest, EveryShippedSkeletonFileParses) {
    // Counted so that a folder with no skeleton files fails the test instead of passing without a
    // single check.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QM_SOURCE_RES) / "Skeletons")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // The extra parentheses round the first iterator are needed: without them the line would
        // declare a function rather than a string.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        auto data = SkeletonData::Parse(entry.path().stem().string(), text, &error);
        ASSERT_TRUE(data) << error;
        EXPECT_FALSE(data->Animations().empty()) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 0);
}

}  // namespace
