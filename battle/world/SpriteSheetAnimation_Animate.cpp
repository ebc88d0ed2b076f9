#include "battle/world/SpriteSheetAnimation_Animate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/ecs/World.h"

namespace {

// Row offsets are negative because rows count from the top of the sheet and
// the texture wraps; a mirrored cell starts at its right edge.
eng::Vec4 CellUv(const SpriteSheetAnimation_Data& d, int col, int rowsDown) {
    const float columns = static_cast<float>(d.UvGrid_X);
    const float rows = static_cast<float>(d.UvGrid_Y);
    const float mirrorShift = d.flip == -1 ? 1.0f / columns : 0.0f;
    return {static_cast<float>(d.flip) / columns, 1.0f / rows, static_cast<float>(col) / columns + mirrorShift,
            -static_cast<float>(rowsDown) / rows};
}

bool HasGrid(const SpriteSheetAnimation_Data& d) { return d.UvGrid_X > 0 && d.UvGrid_Y > 0 && d.frameCount > 0; }

}  // namespace

eng::Vec4 SpriteSheetAnimation_Animate::StillUv(const SpriteSheetAnimation_Data& d) {
    const int col = d.beginXIndex % d.UvGrid_X;
    const int rows = d.beginXIndex < d.UvGrid_X ? 1 : (d.isOneTime ? d.UvGrid_Y + 1 : 2);
    return CellUv(d, col, rows + d.beginYIndex);
}

eng::Vec4 SpriteSheetAnimation_Animate::FrameUv(const SpriteSheetAnimation_Data& d, int frame) {
    const int x = d.beginXIndex + frame;
    const int col = x % d.UvGrid_X;
    const int rowStep = d.readAll ? frame / d.UvGrid_X : (x >= d.UvGrid_X ? 1 : 0);
    return CellUv(d, col, rowStep + d.beginYIndex + 1);
}

glm::mat4 SpriteSheetAnimation_Animate::QuadMatrix(const SpriteSheetAnimation_Data& d, const eng::Vec3& translation) {
    // translate(x, y, 0) * rotation * scale(sx, sy, 1), written out: the
    // product leaves the rotation's columns as they are (the translation's
    // last row is 0 0 0 1), so building the columns gives the same numbers
    // without two 4x4 products per sprite each frame.
    const glm::mat3 r = glm::mat3_cast(d.mQuaternion);
    return glm::mat4(glm::vec4(r[0] * d.scaleX, 0.0f), glm::vec4(r[1] * d.scaleY, 0.0f), glm::vec4(r[2], 0.0f),
                     glm::vec4(translation.x, translation.y, 0.0f, 1.0f));
}

void SpriteSheetAnimation_Animate::Step(SpriteSheetAnimation_Data& d, const eng::Vec3& translation, float dt) {
    if (d.isElite) return;

    // A record without a grid or frames would divide by zero: it keeps its
    // cell and only follows its translation.
    if (!HasGrid(d)) {
        d.matrix = QuadMatrix(d, translation);
        return;
    }

    if (d.frameCount == 1) {
        d.uv = StillUv(d);
    } else {
        d.frameTimer += dt * 100.0f;
        while (d.frameTimer >= d.frameTimer2) {
            if (d.isOneTime && d.aniFinish) break;
            d.frameTimer2 = d.frameTimer + d.frameTimerCD;

            int f;
            if (d.firstKey) {
                f = 0;
                d.firstKey = false;
            } else if (d.isDelay) {
                d.delayTime += dt;
                if (d.delayTime >= d.delayTotalTime) d.isDelay = false;
                return;  // a held frame leaves the matrix as it was
            } else {
                f = d.currentFrame + 1;
            }
            f %= d.frameCount;
            d.currentFrame = f;
            if (f + 1 == d.frameCount) {
                if (d.isOneTime) d.aniFinish = true;
                d.frameTimer = 0.0f;
                d.frameTimer2 = d.frameTimerCD;
            }
            d.uv = FrameUv(d, f);
            // A non-positive frame time would never let the clock catch up: one frame per update at most.
            if (d.frameTimerCD <= 0.0f) break;
        }
    }
    d.matrix = QuadMatrix(d, translation);
}

void SpriteSheetAnimation_Animate::RegisterInDefaultWorld() {
    eng::World::RegisterDefaultSystem("SpriteSheetAnimation_Animate",
                                      [](eng::World& w) { w.AddSystem<SpriteSheetAnimation_Animate>(); });
}

void SpriteSheetAnimation_Animate::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<SpriteSheetAnimation_Data, eng::Translation>());
    RequireMatches(query_);
}

void SpriteSheetAnimation_Animate::OnUpdate() {
    const float dt = DeltaTime();
    query_.ForEachParallel<SpriteSheetAnimation_Data, const eng::Translation>(
        [dt](SpriteSheetAnimation_Data& data, const eng::Translation& t) { Step(data, t.value, dt); }, 128);
}
