// The sprite record of every crowd entity drawn from a sprite sheet (enemies,
// bodies, digits, stones, effects): which cell of the sheet's grid it shows,
// how its animation runs, and the quad's transform and tint. The animation
// step writes `uv` and `matrix`; the sprite renderer draws them.
// Value component.
//
// Three cache lines to a record, on a line's start: the renderer reads
// thousands of records a frame from all over the pool, only what it draws
// (the first two lines), and the animation step reads whole records.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Math.h"

struct alignas(64) SpriteSheetAnimation_Data {
    // What the renderer draws.
    std::int32_t matIndex = 0;  // which sheet material
    eng::Vec4 uv{0.0f};         // texture scale x, y, offset x, y of the cell
    glm::mat4 matrix{0.0f};     // the quad's transform
    eng::Color color{0.0f};     // tint; the hit flash drives it above 1

    std::int32_t currentFrame = 0;  // 0 .. frameCount - 1
    std::int32_t frameCount = 0;    // 1 = a still picture
    float frameTimer = 0.0f;        // hundredths of a second
    float frameTimer2 = 0.0f;       // frameTimer value at which the next frame is due
    float frameTimerCD = 0.0f;      // hundredths of a second per frame, positive
    std::int32_t UvGrid_X = 0;      // columns of the sheet
    std::int32_t UvGrid_Y = 0;      // rows of the sheet
    std::int32_t flip = 0;          // 1 normal, -1 mirrored left to right
    std::int32_t beginXIndex = 0;   // column of the first frame
    std::int32_t beginYIndex = 0;   // row of the first frame, counted from the top
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    glm::quat mQuaternion{0.0f, 0.0f, 0.0f, 0.0f};  // all zero turns nothing
    eng::Vec2 offset{0.0f};
    std::int32_t layer = 0;
    float delayTime = 0.0f;       // seconds
    float delayTotalTime = 0.0f;  // seconds
    bool isOneTime = false;       // play once and hold the last frame
    bool aniFinish = false;       // a one-time animation has shown its last frame
    bool firstKey = false;        // the next frame step shows frame 0
    bool ignoreFacePlayer = false;
    bool readAll = false;  // frames run on across rows
    bool isElite = false;  // the animation step leaves the record alone
    bool isDelay = false;  // frame changes wait until delayTime reaches delayTotalTime
};
static_assert(sizeof(SpriteSheetAnimation_Data) == 192);
