// Advances every sprite record's animation by the world's scaled frame time
// and computes the cell (`uv`) and quad transform (`matrix`) the sprite
// renderer draws. Runs as a parallel job: each record is written only by its
// own iteration.
#pragma once

#include "battle/world/SpriteSheetAnimation_Data.h"
#include "engine/ecs/JobGrain.h"
#include "engine/ecs/System.h"
#include "engine/scene/Math.h"

#include <cstdint>
#include <vector>

class SpriteSheetAnimation_Animate : public eng::System {
public:
    SpriteSheetAnimation_Animate() : eng::System("SpriteSheetAnimation_Animate") {}

    // Adds the system to every new default world.
    static void RegisterInDefaultWorld();

    // One entity's frame step; `dt` is scaled seconds (0 while paused: no
    // frame advances, but the matrix still follows the translation).
    static void Step(SpriteSheetAnimation_Data& data, const eng::Vec3& translation, float dt);

    // The cell of frame `frame` (0 .. frameCount - 1) of an animated record.
    static eng::Vec4 FrameUv(const SpriteSheetAnimation_Data& data, int frame);
    // The cell of a still picture (frameCount 1).
    static eng::Vec4 StillUv(const SpriteSheetAnimation_Data& data);
    static glm::mat4 QuadMatrix(const SpriteSheetAnimation_Data& data, const eng::Vec3& translation);
    // Whether a step of the record depends on nothing but the record and the
    // translation (an elite, a record without a grid, a still picture).
    static bool Still(const SpriteSheetAnimation_Data& data);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
    eng::JobGrain unstillGrain_, stepGrain_;  // by words of 64 positions
    // Per packed record position, what its next step has to do unless its
    // record has changed since its last step: all of it (an animation, a
    // record never stepped), nothing (a still picture, an elite), or only
    // follow its translation (a still picture whose translation changed).
    enum : std::uint8_t { kStep, kStill, kElite, kMoved };
    std::vector<std::uint8_t> state_;
};
