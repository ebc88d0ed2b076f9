/*
 * Each update snapshots the sprites, keeps those within the view's height in two lists split at
 * the camera's centre, sorts both and joins them into parallel arrays for SubmitChunks. The lists
 * and arrays are members that Render clears and refills. Without a handler or its material nothing
 * is queued.
 */
#include "battle/world/SpriteSheetRenderer_Basic.h"

#include <algorithm>

#include "battle/world/GameHandler.h"
#include "battle/world/SpriteSheetRenderer.h"
#include "engine/ecs/World.h"

void SpriteSheetRenderer_Basic::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<SpriteSheetAnimation_Data, eng::Translation>());
    RequireMatches(query_);
}

void SpriteSheetRenderer_Basic::OnUpdate() {
    const auto sprites = query_.TakeSnapshot<eng::Translation, SpriteSheetAnimation_Data>();
    const SpriteSheetRenderer::View view = SpriteSheetRenderer::MainCameraView().value_or(SpriteSheetRenderer::View{});
    Render(view.y, view.orthographicSize, sprites);
}

void SpriteSheetRenderer_Basic::Render(float cameraY, float orthographicSize, const Sprites& sprites) {
    const GameHandler* handler = GameHandler::instance;
    if (!handler || !handler->walkingSpriteSheetMaterial) return;
    const auto& positions = sprites.Column<eng::Translation>();
    const auto& data = sprites.Column<SpriteSheetAnimation_Data>();

    above_.clear();
    below_.clear();
    const float yBottom = cameraY - orthographicSize;
    const float yTop = cameraY + orthographicSize;
    for (size_t i = 0; i < positions.size() && i < data.size(); ++i) {
        const float y = positions[i].value.y;
        // Strict at both ends: with the camera at 0 and size 5, a sprite at 5 is dropped, as is a
        // NaN height.
        if (!(yBottom < y && y < yTop)) continue;
        (y > cameraY ? above_ : below_).push_back({y, data[i].matrix, data[i].uv});
    }
    const auto higherFirst = [](const Sprite& a, const Sprite& b) { return a.y > b.y; };
    // Stable, so sprites of equal height keep the snapshot's order.
    std::stable_sort(above_.begin(), above_.end(), higherFirst);
    std::stable_sort(below_.begin(), below_.end(), higherFirst);

    matrices_.clear();
    uvs_.clear();
    // Heights in above_ all exceed those in below_, so the joined list descends throughout: 3, 1,
    // then 0, -2 for a camera at 0.
    for (const auto* half : {&above_, &below_}) {
        for (const Sprite& s : *half) {
            matrices_.push_back(s.matrix);
            uvs_.push_back(s.uv);
        }
    }
    SpriteSheetRenderer::SubmitChunks(eng::InstancedQueue::Main(), handler->quadMesh,
                                      handler->walkingSpriteSheetMaterial, matrices_, uvs_, {}, properties_);
}
