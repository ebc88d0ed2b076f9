// The counting label: its three curves in their precisions, counts down,
// truncation toward zero, the start taken from the label or the stored value,
// and the end on exactly the target.
#include "ContentFixture.h"

#include "engine/ui/Label.h"
#include "lobby/shell/CountingNumber.h"

#include <climits>
#include <string>
#include <vector>

namespace {

class CountingNumberTest : public contenttest::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        eng::RectNode* box = Box("Number", {200, 60});
        label = box->Owner().AddComp<eng::Label>();
        counter = box->Owner().AddComp<CountingNumber>();
    }
    eng::Label* label = nullptr;
    CountingNumber* counter = nullptr;
};

TEST_F(CountingNumberTest, EachCurveShowsItsValueAlongTheWay) {
    struct Case {
        ChangeType type;
        const char* shown;
        int32_t target;
        const char* atHalf;  // after 0.5 s of a 1 s count
    };
    const Case cases[] = {
        {ChangeType::Linear, "0", 100, "50"},
        {ChangeType::Easein, "0", 100, "25"},
        {ChangeType::Easeout, "0", 100, "70"},  // sin(pi/4) x 100 = 70.7
        {ChangeType::Linear, "100", 0, "50"},
        {ChangeType::Easein, "100", 0, "75"},
        {ChangeType::Easeout, "100", 0, "30"},  // -70.7 truncated toward zero is -70
        {ChangeType::Linear, "0", -7, "-3"},    // -3.5: toward zero, not down
        {ChangeType::Easeout, "0", -3, "-2"},   // -2.12
        // The span of the whole 32-bit range does not overflow.
        {ChangeType::Linear, "-2147483648", INT32_MAX, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " -> " + std::to_string(c.target) + " curve " +
                     std::to_string(int(c.type)));
        counter->changeType = c.type;
        label->SetText(c.shown);
        counter->ChangeTo(label, c.target, 1);
        eng::Loop::Step(0.5f);
        EXPECT_EQ(label->Text(), c.atHalf);
        EXPECT_TRUE(counter->isStartChange);
        eng::Loop::Step(0.5f);
        EXPECT_EQ(label->Text(), std::to_string(c.target));
        EXPECT_FALSE(counter->isStartChange);
        EXPECT_EQ(counter->startNum, c.target);
        EXPECT_EQ(counter->changeText, nullptr);
    }
}

TEST_F(CountingNumberTest, ALabelThatIsNotAnIntegerStartsFromTheStoredValue) {
    struct Case {
        const char* shown;
        bool isInt;
        int32_t start;  // 100 before any count
    };
    const Case cases[] = {
        {"", false, 100},           {"+", false, 100},         {"-", false, 100},
        {"abc", false, 100},        {"12a", false, 100},       {" 12", false, 100},
        {"+-5", false, 100},        {"2147483648", true, 100},  // digits, but beyond 32 bits
        {"-2147483649", true, 100}, {"+40", true, 40},         {"-40", true, -40},
        {"007", true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.shown + "'");
        EXPECT_EQ(CountingNumber::IsInt(c.shown), c.isInt);
        counter->startNum = 100;
        label->SetText(c.shown);
        counter->ChangeTo(label, c.start + 100, 1);
        EXPECT_EQ(counter->startNum, c.start);
        EXPECT_EQ(counter->currTime, c.start);
        eng::Loop::Step(0.5f);
        EXPECT_EQ(label->Text(), std::to_string(c.start + 50));
        counter->isStartChange = false;
    }
}

TEST_F(CountingNumberTest, ShortDurationsAndLongFramesEndOnTheTarget) {
    struct Case {
        float duration;
        std::vector<float> frames;
    };
    const Case cases[] = {
        {0, {0.01f}},
        {-1, {0.01f}},
        {1, {0.6f, 0.6f}},
        {0.25f, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("duration " + std::to_string(c.duration));
        label->SetText("10");
        counter->ChangeTo(label, 37, c.duration);
        for (float dt : c.frames) eng::Loop::Step(dt);
        EXPECT_EQ(label->Text(), "37");
        EXPECT_FALSE(counter->isStartChange);
        EXPECT_EQ(counter->time, 0);
    }
}

TEST_F(CountingNumberTest, TheLabelIsWrittenOnlyWhenTheNumberChangesAndARestartCountsOnFromIt) {
    label->SetText("0");
    counter->ChangeTo(label, 10, 10);
    eng::Loop::Step(0.5f);
    EXPECT_EQ(label->Text(), "0");  // 0.5: not written
    label->SetText("marker");
    eng::Loop::Step(0.25f);
    EXPECT_EQ(label->Text(), "marker");  // still 0: not written again
    eng::Loop::Step(0.5f);
    EXPECT_EQ(label->Text(), "1");

    // A new count midway starts from what the label shows.
    counter->ChangeTo(label, 21, 1);
    EXPECT_EQ(counter->startNum, 1);
    eng::Loop::Step(0.5f);
    EXPECT_EQ(label->Text(), "11");

    // The count runs on scaled time, and only while the object is active.
    eng::Time::SetScale(0);
    eng::Loop::Step(0.1f);
    eng::Loop::Step(0.4f);
    EXPECT_EQ(label->Text(), "11");
    eng::Time::SetScale(1);
    counter->Owner().SetActive(false);
    eng::Loop::Step(0.1f);
    eng::Loop::Step(0.5f);
    EXPECT_TRUE(counter->isStartChange);
    counter->Owner().SetActive(true);
    eng::Loop::Step(0.5f);
    EXPECT_EQ(label->Text(), "21");
}

}  // namespace
