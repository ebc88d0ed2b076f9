// SpriteRecords: the sprite record the battle's spawns give their entities:
// the named values, with colour white, the identity rotation and the first
// frame's key set; everything else zero.
#pragma once

#include "battle/world/SpriteSheetAnimation_Data.h"

class SpriteRecords {
public:
    static SpriteSheetAnimation_Data Make(int currentFrame, int frameCount, float frameTimerCD, int gridX, int gridY,
                                          int flip, int beginX, int beginY, bool oneTime, float scale, int matIndex,
                                          int layer, bool readAll);
};
