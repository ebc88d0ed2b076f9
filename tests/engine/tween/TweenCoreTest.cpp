// The tween timeline driven by explicit time, without the frame loop.
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using eng::LoopMode;
using eng::Sequence;
using eng::TweenOf;

// The division is done in float, which puts the value slightly above 1/60. Nine steps thus reach
// 0.15f and thirty reach half a second, which the frame counts below depend on.
constexpr double kFrame = 1.0f / 60.0f;  // what the frame loop passes

struct Box {
    float value = 0;
    // The getter and setter capture this box, so it must outlive the tween and must not be moved.
    // The tests declare the box first, so it is destroyed last.
    std::shared_ptr<TweenOf<float>> To(float end, float duration) {
        return std::make_shared<TweenOf<float>>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                                duration);
    }
};

// Frames of 1/60 s until the tween is no longer playing; returns how many.
int FramesUntilDone(eng::Tween& t, int limit = 100000) {
    int n = 0;
    // The limit keeps a tween that never ends from hanging the test; the caller then gets the
    // limit back as the count.
    while (t.Playing() && n < limit) {
        t.Advance(kFrame);
        ++n;
    }
    return n;
}

TEST(TweenCoreTest, EndsAtItsValueAfterDelayPlusDuration) {
    Box box;
    auto t = box.To(10, 0.5f);
    t->Eased(eng::Ease::Linear).Delayed(0.25f);
    int started = 0, done = 0;
    t->WhenStarted([&] { ++started; }).WhenDone([&] { ++done; });
    // This is still inside the 0.25 s delay, so the start callback must not fire yet.
    t->Advance(0.2);
    EXPECT_EQ(started, 0);
    t->Advance(0.3);  // 0.25 s into its run
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(box.value, 5, 1e-4);
    // The total is now 0.7499 s of delay plus duration, just short of 0.75, and the next step
    // takes it just past.
    t->Advance(0.2499);
    EXPECT_EQ(done, 0);
    t->Advance(0.0002);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(box.value, 10);
    EXPECT_FALSE(t->Active());  // stopped once done
}

TEST(TweenCoreTest, StartValueIsReadWhenTheDelayEnds) {
    Box box;
    auto t = box.To(10, 1);
    t->Delayed(1);
    t->Advance(0.5);
    box.value = 4;  // moved meanwhile
    // The delay ends exactly here, so the tween must take 4 as its start and not the 0 the box
    // held when it was made.
    t->Advance(0.5);
    EXPECT_FLOAT_EQ(t->StartValue(), 4);
}

TEST(TweenCoreTest, LoopsRestartOrYoyoAndEndWhereTheRulesSay) {
    struct Case {
        int loops;
        LoopMode mode;
        // Yoyo plays the second loop backwards, so an even number of loops ends at the start value
        // 0 and an odd number at 1.
        float endValue;
        double length;
    } cases[] = {
        {3, LoopMode::Restart, 1, 3},
        {2, LoopMode::Yoyo, 0, 2},
        {3, LoopMode::Yoyo, 1, 3},
        {1, LoopMode::Yoyo, 1, 1},
    };
    for (const Case& c : cases) {
        Box box;
        auto t = box.To(1, 1);
        t->Eased(eng::Ease::Linear).Looped(c.loops, c.mode);
        int done = 0;
        t->WhenDone([&] { ++done; });
        // With a single loop 1.25 would lie past the end and fire the completion too early for the
        // checks below.
        if (c.loops > 1) {
            t->Advance(1.25);
            // Second loop, a quarter in: Restart shows 0.25, Yoyo 0.75.
            EXPECT_NEAR(box.value, c.mode == LoopMode::Yoyo ? 0.75 : 0.25, 1e-5) << c.loops;
        }
        // GoTo takes an absolute time over all loops, unlike Advance, which adds to the current
        // one.
        t->GoTo(c.length - 0.001);
        EXPECT_EQ(done, 0);
        t->GoTo(c.length);
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(box.value, c.endValue) << c.loops << " " << int(c.mode);
    }
}

TEST(TweenCoreTest, InfiniteLoopsNeverFinish) {
    Box box;
    auto t = box.To(1, 0.1f);
    t->Looped(-1, LoopMode::Yoyo);
    for (int i = 0; i < 600; ++i) t->Advance(kFrame);
    EXPECT_TRUE(t->Playing());
    // Ten seconds hold 100 loops of 0.1 s; one fewer is allowed because rounding may place the
    // last boundary just after the final step.
    EXPECT_GE(t->LoopsDone(), 99);
}

TEST(TweenCoreTest, ZeroLengthDoesAllLoopsAtOnceOrOnePerStepForEver) {
    Box box;
    int updates = 0;
    auto once = box.To(3, 0);
    // A finite count of zero-length loops is used up in one step. An endless one has no such end,
    // so each step completes one loop and then returns.
    once->Looped(4).WhenUpdated([&] { ++updates; });
    once->Advance(kFrame);
    EXPECT_TRUE(once->Finished() || !once->Active());
    EXPECT_EQ(once->LoopsDone(), 4);
    EXPECT_FLOAT_EQ(box.value, 3);

    auto ever = box.To(5, 0);
    ever->Looped(-1);
    for (int i = 0; i < 7; ++i) ever->Advance(kFrame);
    EXPECT_EQ(ever->LoopsDone(), 7);
    EXPECT_TRUE(ever->Playing());
}

TEST(TweenCoreTest, SpeedBasedWorksOutItsDuration) {
    Box box;
    box.value = 2;
    // BySpeed turns the second argument into units per second. The duration, 6 / 3 = 2 s, needs
    // the start value, so it is checked after the first step.
    auto t = box.To(8, 3);  // 3 units per second over 6 units
    t->BySpeed().Eased(eng::Ease::Linear);
    t->Advance(1);
    EXPECT_NEAR(t->Duration(), 2, 1e-6);
    EXPECT_NEAR(box.value, 5, 1e-5);
    EXPECT_GT(FramesUntilDone(*t), 0);
    EXPECT_FLOAT_EQ(box.value, 8);
}

TEST(TweenCoreTest, ChangeEndRestartsFromTheCurrentValue) {
    Box box;
    auto t = box.To(10, 1);
    t->Eased(eng::Ease::Linear).Delayed(0.5f);
    t->Advance(1.0);  // half way: 5
    // The tween now runs from 5 to 0 over 2 s, so one more second brings it to 2.5. Counting the
    // delay again would leave it at 3.75.
    t->ChangeEnd(0, 2);
    EXPECT_FLOAT_EQ(t->StartValue(), 5);
    t->Advance(1.0);
    EXPECT_NEAR(box.value, 2.5, 1e-5);  // no second delay
    t->Advance(1.0);
    EXPECT_FLOAT_EQ(box.value, 0);
    EXPECT_FALSE(t->Playing());
}

TEST(TweenCoreTest, ReAimedChaseEveryUpdateReachesAStillTarget) {
    Box box;
    float target = 1;
    auto t = box.To(target, 2);  // 2 units per second
    t->BySpeed().Eased(eng::Ease::Linear);
    int done = 0;
    // The end is set anew in each update, yet the tween must still notice its arrival and complete
    // once. The lambda captures t by reference, as a copied pointer would make the tween keep
    // itself alive.
    t->WhenUpdated([&] { t->ChangeEnd(target, 2); }).WhenDone([&] { ++done; });
    // Twenty frames at 2 units per second cover about 0.67, so the box is still short of 1 when
    // the target jumps to -1.
    for (int i = 0; i < 20; ++i) t->Advance(kFrame);
    target = -1;  // the target moves away
    int frames = FramesUntilDone(*t, 1000);
    EXPECT_LT(frames, 1000);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(box.value, -1);
}

TEST(TweenCoreTest, DestroyedOwnerStopsItSilently) {
    Box box;
    auto owner = std::make_unique<eng::Object>();
    auto t = box.To(1, 1);
    int calls = 0;
    // Both callbacks raise the same counter, so a value that stays at 1 shows that neither an
    // update nor a completion ran after the owner went.
    t->LiveWith(*owner).WhenUpdated([&] { ++calls; }).WhenDone([&] { ++calls; });
    t->Advance(0.5);
    EXPECT_EQ(calls, 1);
    const float before = box.value;
    owner.reset();
    t->Advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(box.value, before);
    EXPECT_FALSE(t->Active());
    t->Stop(true);  // completing a dead one runs nothing either
    EXPECT_EQ(calls, 1);
}

TEST(TweenCoreTest, StopWithOrWithoutCompletion) {
    Box box;
    auto a = box.To(4, 1);
    int done = 0;
    a->WhenDone([&] { ++done; });
    a->Advance(0.5);
    a->Stop();
    EXPECT_EQ(done, 0);
    // A plain stop leaves the value where the last step put it and calls no completion.
    EXPECT_LT(box.value, 4);

    auto b = box.To(9, 1);
    b->WhenDone([&] { ++done; });
    b->Stop(true);  // never stepped: it still jumps to its end
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(box.value, 9);
    EXPECT_FALSE(b->Active());
}

TEST(TweenCoreTest, KeptAfterDoneStaysActive) {
    Box box;
    auto t = box.To(1, 0.1f);
    t->KeepAfterDone();
    FramesUntilDone(*t);
    // Keeping separates two states that otherwise end together: the tween has finished playing,
    // but it is not stopped.
    EXPECT_TRUE(t->Finished());
    EXPECT_TRUE(t->Active());
    EXPECT_FALSE(t->Playing());
}

TEST(TweenCoreTest, IntsRoundAndRelativeEndsAddToTheStart) {
    int shown = 0;
    auto count = std::make_shared<TweenOf<int>>([&] { return shown; }, [&](const int& v) { shown = v; }, 10, 1);
    count->Eased(eng::Ease::Linear);
    count->Advance(0.26);
    // A share of 0.26 of 10 is 2.6, which is rounded to 3; cutting off the fraction would show 2.
    EXPECT_EQ(shown, 3);
    count->Advance(1);
    EXPECT_EQ(shown, 10);

    Box box;
    box.value = 2;
    auto by = box.To(3, 1);
    by->Relative();
    by->Advance(1);
    // A relative end is an offset from the start value: 2 + 3 = 5.
    EXPECT_FLOAT_EQ(box.value, 5);
}

// --- sequences ------------------------------------------------------------------

TEST(SequenceTest, AppendJoinInsertIntervalAndCallbacksFollowTheTimeline) {
    Box a, b;
    std::string log;
    auto seq = std::make_shared<Sequence>();
    auto ta = a.To(1, 0.5f);
    auto tb = b.To(1, 0.25f);
    ta->Eased(eng::Ease::Linear);
    ta->WhenDone([&] { log += "a"; });
    tb->WhenDone([&] { log += "b"; });
    // The interval fills 0 to 0.5. The appended tween runs from 0.5 to 1.0, and the joined one
    // starts with it and ends at 0.75. The appended callback lands at 1.0, while the inserted one
    // has its own time and moves nothing.
    seq->AppendInterval(0.5f).Append(ta).Join(tb).AppendCallback([&] { log += "c"; }).InsertCallback(0.1f, [&] {
        log += "i";
    });
    seq->WhenDone([&] { log += "!"; });
    EXPECT_NEAR(seq->Duration(), 1.0, 1e-9);

    seq->Advance(0.3);
    EXPECT_EQ(log, "i");
    EXPECT_EQ(a.value, 0);
    seq->Advance(0.5);  // 0.8: a at 0.6, b done at 0.75
    EXPECT_EQ(log, "ib");
    EXPECT_NEAR(a.value, 0.6, 1e-5);
    seq->Advance(0.2);
    // Several events fall on 1.0 in this step: the tween completes first, then the callback placed
    // after it runs, and the sequence's own completion comes last.
    EXPECT_EQ(log, "ibac!");
    EXPECT_FALSE(seq->Active());
}

TEST(SequenceTest, DelayRepeatsEveryLoopSoADelayAndACallbackTicks) {
    auto seq = std::make_shared<Sequence>();
    int calls = 0;
    seq->AppendCallback([&] { ++calls; });
    // This delay belongs to each loop, so the five calls come at 0.15, 0.30, 0.45, 0.60 and 0.75 s
    // instead of all at once.
    seq->Delayed(0.15f);
    seq->Looped(5);
    double t = 0;
    std::vector<double> at;
    while (seq->Playing() && t < 5) {
        int before = calls;
        seq->Advance(0.01);
        t += 0.01;
        if (calls != before) at.push_back(t);
    }
    ASSERT_EQ(at.size(), 5u);
    // A call is noticed at the end of its 0.01 s step, so it may be recorded up to one step late.
    for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], 0.15 * double(i + 1), 0.011);
}

TEST(SequenceTest, DelayedOnceThenZeroLengthLoopsAllInOneStep) {
    auto seq = std::make_shared<Sequence>();
    std::vector<int> order;
    seq->AppendCallback([&] { order.push_back(int(order.size())); });
    // Only the first loop waits. After that each loop has zero length, so the step that ends the
    // delay runs all four.
    seq->DelayedOnce(0.15f).Looped(4);
    for (int i = 0; i < 8; ++i) seq->Advance(kFrame);  // 0.133 s
    EXPECT_TRUE(order.empty());
    seq->Advance(kFrame);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST(SequenceTest, ZeroLengthForEverCallsBackOncePerStep) {
    auto seq = std::make_shared<Sequence>();
    int calls = 0;
    seq->AppendCallback([&] { ++calls; });
    // An endless loop of zero length would never leave a single step if it ran until done, so it
    // is held to one pass per step.
    seq->Looped(-1);
    for (int i = 0; i < 10; ++i) seq->Advance(kFrame);
    EXPECT_EQ(calls, 10);
}

TEST(SequenceTest, EachLoopPlaysItsStepsFromTheirStartValuesAgain) {
    // The star blink: wait 0.6, fade to 0.1 over 0.3, back to 1 over 0.3.
    Box alpha;
    alpha.value = 1;
    auto seq = std::make_shared<Sequence>();
    auto down = alpha.To(0.1f, 0.3f);
    // The second fade must start from the 0.1 that the first one leaves behind, not from the 1
    // that the box holds while the sequence is being built.
    auto up = alpha.To(1, 0.3f);
    down->Eased(eng::Ease::Linear);
    up->Eased(eng::Ease::Linear);
    seq->AppendInterval(0.6f).Append(down).Append(up).Looped(-1);
    seq->Advance(0.75);
    // At 0.75 the first fade is 0.15 s into its 0.3 s, halfway from 1 to 0.1, which is 0.55.
    EXPECT_NEAR(alpha.value, 0.55, 1e-4);
    seq->Advance(0.3);  // 1.05: on the way up
    EXPECT_NEAR(alpha.value, 0.55, 1e-4);
    seq->Advance(0.3);  // 1.35 = second loop at 0.15: back at 1 while it waits
    EXPECT_NEAR(alpha.value, 1, 1e-4);
    seq->Advance(0.6);  // 1.95 = second loop at 0.75
    EXPECT_NEAR(alpha.value, 0.55, 1e-4);
}

TEST(SequenceTest, ChainedScalesEndExactlyAndRefuseBadSteps) {
    Box s;
    auto seq = std::make_shared<Sequence>();
    seq->Append(s.To(1.1f, 0.3f)).Append(s.To(0.9f, 0.1f)).Append(s.To(1, 0.1f));
    bool reached = false;
    // The callback sits where the second step ends, so it must see that step's end value before
    // the third step changes it.
    seq->InsertCallback(0.4f, [&] { reached = std::abs(s.value - 0.9f) < 1e-5f; });
    int frames = FramesUntilDone(*seq);
    // The steps add up to 0.5 s, which is 30 frames, so no frame is lost where one step hands over
    // to the next.
    EXPECT_EQ(frames, 30);
    EXPECT_TRUE(reached);
    EXPECT_FLOAT_EQ(s.value, 1);

    auto played = s.To(2, 1);
    played->Advance(0.1);
    auto forever = s.To(2, 1);
    forever->Looped(-1);
    auto other = std::make_shared<Sequence>();
    // Three steps are refused: one that has already been played, one that loops without end, and
    // null. The sequence stays empty, and the refused tween is not marked as nested.
    other->Append(played).Append(forever).Append(nullptr);
    EXPECT_EQ(other->Duration(), 0);
    EXPECT_FALSE(played->Nested());
}

TEST(SequenceTest, StepOfADestroyedTargetIsSkippedAndTheSequenceGoesOn) {
    Box a;
    auto owner = std::make_unique<eng::Object>();
    auto seq = std::make_shared<Sequence>();
    auto ta = a.To(1, 0.5f);
    int aDone = 0, seqDone = 0;
    ta->LiveWith(*owner).WhenDone([&] { ++aDone; });
    seq->Append(ta).AppendInterval(0.5f).WhenDone([&] { ++seqDone; });
    seq->Advance(0.25);
    owner.reset();
    // The time now stands at 1.25 s, past both steps. The step whose owner is gone must neither
    // complete nor keep the sequence from reaching its end.
    seq->Advance(1);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(seqDone, 1);
}

}  // namespace
