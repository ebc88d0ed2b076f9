/*
 * Fills a fresh sprite record from the caller's values; its cell and matrix stay zero until the
 * animation step computes them.
 */
#include "battle/world/SpriteRecords.h"

SpriteSheetAnimation_Data SpriteRecords::Make(int currentFrame, int frameCount, float frameTimerCD, int gridX,
                                              int gridY, int flip, int beginX, int beginY, bool oneTime, float scale,
                                              int matIndex, int layer, bool readAll) {
    SpriteSheetAnimation_Data d;
    d.currentFrame = currentFrame;
    d.frameCount = frameCount;
    d.frameTimerCD = frameTimerCD;
    d.UvGrid_X = gridX;
    d.UvGrid_Y = gridY;
    d.flip = flip;
    d.beginXIndex = beginX;
    d.beginYIndex = beginY;
    d.isOneTime = oneTime;
    // Both timers start at zero, so an animation's first step is due at once and shows frame 0,
    // whatever currentFrame was passed.
    d.firstKey = true;
    d.scaleX = d.scaleY = scale;
    d.matIndex = matIndex;
    d.layer = layer;
    d.readAll = readAll;
    d.color = eng::kWhite;
    // The constructor takes w first.
    d.mQuaternion = glm::quat(1, 0, 0, 0);
    return d;
}
