/*
 * Pins down how SpriteSheetAnimation_Animate turns a sprite record into what is drawn: the frame
 * shown, the uv rectangle and the quad matrix. Tests either drive Step, which advances a record in
 * place by a time step, or call FrameUv and QuadMatrix on a prepared record and check the value
 * returned. The clock, the delay and the finish flag live in the record itself, so a test that
 * loops over Step watches one record age. No world or renderer takes part.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "battle/world/SpriteSheetAnimation_Animate.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Gives an unturned, unmirrored quad of unit size. firstKey, isOneTime, readAll, the begin indices
// and the delay keep their defaults, so a test sets those it is about.
SpriteSheetAnimation_Data Animated(int frames, int columns, int rows) {
    SpriteSheetAnimation_Data d;
    d.frameCount = frames;
    d.frameTimerCD = 6;
    d.UvGrid_X = columns;
    d.UvGrid_Y = rows;
    d.flip = 1;
    d.scaleX = d.scaleY = 1;
    d.mQuaternion = glm::quat(1, 0, 0, 0);
    d.color = eng::kWhite;
    return d;
}

// The (column, row from the top) a uv vector shows, for an unmirrored cell.
std::pair<int, int> Cell(const eng::Vec4& uv, int columns, int rows) {
    // uv.z is the cell's left edge, and -uv.w counts down to its bottom edge, hence the - 1: w =
    // -2/4 on four rows is row 1. Rounding absorbs float error. A mirrored cell starts at its
    // right edge and would read one column too far.
    return {static_cast<int>(std::lround(uv.z * columns)), static_cast<int>(std::lround(-uv.w * rows)) - 1};
}

TEST(SpriteSheetAnimationTest, OneTimeAnimationPlaysOnceAndHoldsItsLastFrame) {
    auto d = Animated(9, 9, 1);
    d.isOneTime = true;
    d.firstKey = true;
    // The frames in the order shown, repeats dropped, so a skipped frame or a wrap back to 0 would
    // change the list.
    std::vector<int> shown;
    for (int i = 0; i < 200; ++i) {
        SpriteSheetAnimation_Animate::Step(d, {0, 0, 0}, kDt);
        if (shown.empty() || shown.back() != d.currentFrame) shown.push_back(d.currentFrame);
        // Frame 8 is left out: aniFinish may come up on any update that shows it, but not before.
        if (d.currentFrame < 8) {
            EXPECT_FALSE(d.aniFinish) << "frame " << d.currentFrame;
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(d.aniFinish);
    EXPECT_EQ(Cell(d.uv, 9, 1), std::make_pair(8, 0));
}

TEST(SpriteSheetAnimationTest, FirstKeyShowsFrameZeroWhateverTheCurrentFrame) {
    auto d = Animated(4, 4, 1);
    // Stands for a frame left from earlier play: the step must restart at 0 and use up firstKey.
    d.currentFrame = 3;
    d.firstKey = true;
    SpriteSheetAnimation_Animate::Step(d, {0, 0, 0}, kDt);
    EXPECT_EQ(d.currentFrame, 0);
    EXPECT_FALSE(d.firstKey);
    EXPECT_EQ(Cell(d.uv, 4, 1), std::make_pair(0, 0));
}

TEST(SpriteSheetAnimationTest, FramesMapToSheetCells) {
    // With readAll the frame number is split by the six columns: 7 gives column 7 % 6 = 1 and row
    // 7 / 6 = 1. Without it the start column is added first: 4 + 3 = 7 is column 1, one row down,
    // while 4 + 8 = 12 is column 0 but still row 1, not 2.
    struct Case {
        bool readAll;
        int beginX, beginY, frame;
        int col, row;
    };
    const Case cases[] = {
        {true, 0, 0, 7, 1, 1},                           // runs on across rows
        {true, 0, 0, 5, 5, 0},  {false, 4, 0, 3, 1, 1},  // steps down once past the last column
        {false, 4, 0, 8, 0, 1},                          // ... and stays on that row
        {false, 4, 2, 1, 5, 2},
    };
    for (const Case& c : cases) {
        auto d = Animated(12, 6, 4);
        d.readAll = c.readAll;
        d.beginXIndex = c.beginX;
        d.beginYIndex = c.beginY;
        const auto uv = SpriteSheetAnimation_Animate::FrameUv(d, c.frame);
        EXPECT_EQ(Cell(uv, 6, 4), std::make_pair(c.col, c.row))
            << "readAll " << c.readAll << " begin " << c.beginX << " frame " << c.frame;
        EXPECT_FLOAT_EQ(uv.x, 1.0f / 6);
        EXPECT_FLOAT_EQ(uv.y, 1.0f / 4);
    }
}

TEST(SpriteSheetAnimationTest, FlipMirrorsTheSameCell) {
    auto d = Animated(12, 6, 4);
    d.flip = -1;
    // Frame 2 is column 2 of six. Mirrored, the width is -1/6 and the offset 3/6, so sampling runs
    // from 3/6 back to 2/6 over the same cell. Cell() would call this column 3, hence the raw
    // numbers.
    const auto uv = SpriteSheetAnimation_Animate::FrameUv(d, 2);
    EXPECT_FLOAT_EQ(uv.x, -1.0f / 6);
    EXPECT_FLOAT_EQ(uv.z, 2.0f / 6 + 1.0f / 6);  // starts at the cell's right edge
    EXPECT_FLOAT_EQ(uv.w, -1.0f / 4);
}

TEST(SpriteSheetAnimationTest, StillPictureRows) {
    struct Case {
        int beginX;
        bool oneTime;
        int rowsDown;
    };
    // Index 2 is column 2 with w = -1/4; index 7 wraps to column 1, one row lower, w = -2/4. On a
    // one-time record index 7 keeps its column but gives w = -5/4.
    const Case cases[] = {{2, false, 1}, {7, false, 2}, {7, true, 4 + 1}};
    for (const Case& c : cases) {
        auto d = Animated(1, 6, 4);
        d.beginXIndex = c.beginX;
        d.isOneTime = c.oneTime;
        SpriteSheetAnimation_Animate::Step(d, {0, 0, 0}, kDt);
        EXPECT_FLOAT_EQ(d.uv.z, static_cast<float>(c.beginX % 6) / 6) << c.beginX;
        EXPECT_FLOAT_EQ(d.uv.w, -static_cast<float>(c.rowsDown) / 4) << c.beginX;
    }
}

TEST(SpriteSheetAnimationTest, PausedAnimationHoldsButFollowsTheTranslation) {
    auto d = Animated(4, 4, 1);
    d.firstKey = true;
    SpriteSheetAnimation_Animate::Step(d, {0, 0, 0}, kDt);
    const float timer = d.frameTimer;
    // The timer is compared exactly below, so a hundred steps of zero time may not add even a
    // rounding error, while the matrix must still take the new translation.
    for (int i = 0; i < 100; ++i) SpriteSheetAnimation_Animate::Step(d, {2, 3, 7}, 0.0f);
    EXPECT_EQ(d.currentFrame, 0);
    EXPECT_EQ(d.frameTimer, timer);
    EXPECT_FLOAT_EQ(d.matrix[3][0], 2);
    EXPECT_FLOAT_EQ(d.matrix[3][1], 3);
    EXPECT_FLOAT_EQ(d.matrix[3][2], 0);  // depth is not drawn
}

TEST(SpriteSheetAnimationTest, MatrixCarriesRotationAndScale) {
    auto d = Animated(1, 1, 1);
    d.scaleX = 2;
    d.scaleY = 3;
    d.mQuaternion = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    SpriteSheetAnimation_Animate::Step(d, {1, 1, 0}, kDt);
    // Scale comes first, then rotation, then translation: (0.5, 0) grows to (1, 0), turns to (0,
    // 1) and moves to (1, 2). Scaling after the turn would use scaleY and give y = 2.5.
    const glm::vec4 corner = d.matrix * glm::vec4(0.5f, 0, 0, 1);  // the quad's right edge
    EXPECT_NEAR(corner.x, 1, 1e-5);
    EXPECT_NEAR(corner.y, 2, 1e-5);
}

// The quad matrix skips the rotation's products when the quaternion turns
// nothing: its bits must still be those of the rotation's columns times the
// scale, signed zeros and all, and any other quaternion takes the products.
TEST(SpriteSheetAnimationTest, MatrixBitsAreTheRotationsColumnsTimesTheScale) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Zero x, y and z of either sign turn nothing while w is finite, even for w = 0 or -2. A NaN
    // or infinite w times zero is NaN, so those need the products, and so does z = 1e-30, whose
    // term 2 * w * z is tiny but not zero.
    const glm::quat cases[] = {
        {1, 0, 0, 0},  {0, 0, 0, 0},       {-2, 0, 0, 0},   {1, -0.0f, -0.0f, -0.0f},
        {nan, 0, 0, 0}, {inf, 0, 0, 0},    {1, 0, 0, 1e-30f}, glm::angleAxis(0.3f, glm::vec3(0, 0, 1)),
    };
    for (const glm::quat& q : cases) {
        // A negative scale turns the columns' zeros into negative zeros, which a shortcut writing
        // plain 0 would miss.
        for (const float scale : {0.5f, -0.5f}) {
            auto d = Animated(1, 1, 1);
            d.mQuaternion = q;
            d.scaleX = scale;
            d.scaleY = 2 * scale;
            const eng::Vec3 t{1.5f, -2, 7};
            const glm::mat3 r = glm::mat3_cast(q);
            const glm::mat4 expected(glm::vec4(r[0] * d.scaleX, 0), glm::vec4(r[1] * d.scaleY, 0), glm::vec4(r[2], 0),
                                     glm::vec4(t.x, t.y, 0, 1));
            const glm::mat4 got = SpriteSheetAnimation_Animate::QuadMatrix(d, t);
            // Bytes are compared because == takes 0 and -0 as equal and NaN as unequal to itself.
            EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << q.w << " " << q.x << " " << scale;
        }
    }
}

TEST(SpriteSheetAnimationTest, DelayHoldsTheFrameUntilItsTimeIsUp) {
    auto d = Animated(4, 4, 1);
    d.frameTimerCD = 1;  // a frame step is due every update
    d.isDelay = true;
    // Five updates make 0.083 s, short of 0.09, and six make 0.1 s, so the sixth ends the delay.
    // The frame moves only on the update after that.
    d.delayTotalTime = 0.09f;
    int updates = 0;
    // The limit of 100 turns a delay that never ends into a failure instead of a hang.
    while (d.isDelay && updates < 100) {
        SpriteSheetAnimation_Animate::Step(d, {0, 0, 0}, kDt);
        ++updates;
        EXPECT_EQ(d.currentFrame, 0);
    }
    EXPECT_EQ(updates, 6);
    SpriteSheetAnimation_Animate::Step(d, {0, 0, 0}, kDt);
    EXPECT_EQ(d.currentFrame, 1);
}

TEST(SpriteSheetAnimationTest, EliteAndGridlessRecordsAreSafe) {
    SpriteSheetAnimation_Data elite;
    elite.isElite = true;
    SpriteSheetAnimation_Animate::Step(elite, {1, 1, 0}, kDt);
    EXPECT_EQ(elite.matrix, glm::mat4(0.0f));  // drawn degenerate if ever in view

    SpriteSheetAnimation_Data empty;  // no grid, no frames: nothing to divide by
    empty.scaleX = empty.scaleY = 1;
    SpriteSheetAnimation_Animate::Step(empty, {1, 1, 0}, kDt);
    EXPECT_FLOAT_EQ(empty.matrix[3][0], 1);

    auto stuck = Animated(3, 3, 1);
    stuck.frameTimerCD = 0;  // would never let the clock catch up
    // The call must return, and move on by one frame only.
    SpriteSheetAnimation_Animate::Step(stuck, {0, 0, 0}, kDt);
    EXPECT_EQ(stuck.currentFrame, 1);
}

}  // namespace
