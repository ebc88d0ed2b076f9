/*
 * Sorts a list of indices by height, then copies matrices and cells in that order into parallel
 * arrays for SubmitChunks. Nothing is culled, so sprites outside the view are sorted and queued
 * too. Each Render refills the member arrays, which keep their storage between calls.
 */
#include "battle/world/SpriteSheetRenderer_Old.h"

#include <algorithm>
#include <numeric>

#include "battle/world/GameHandler.h"
#include "battle/world/SpriteSheetRenderer.h"
#include "engine/ecs/World.h"

void SpriteSheetRenderer_Old::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<SpriteSheetAnimation_Data, eng::Translation>());
    RequireMatches(query_);
}

void SpriteSheetRenderer_Old::OnUpdate() {
    const auto sprites = query_.TakeSnapshot<eng::Translation, SpriteSheetAnimation_Data>();
    Render(sprites);
}

void SpriteSheetRenderer_Old::Render(const Sprites& sprites) {
    const GameHandler* handler = GameHandler::instance;
    if (!handler || !handler->walkingSpriteSheetMaterial) return;
    const auto& positions = sprites.Column<eng::Translation>();
    const auto& data = sprites.Column<SpriteSheetAnimation_Data>();

    // Sized to the shorter column, so each index is valid in both.
    order_.resize(std::min(positions.size(), data.size()));
    std::iota(order_.begin(), order_.end(), size_t{0});
    // Heights 1, 4, 2 give the order 1, 2, 0; equal heights keep their index order.
    std::stable_sort(order_.begin(), order_.end(),
                     [&](size_t a, size_t b) { return positions[a].value.y > positions[b].value.y; });
    matrices_.clear();
    uvs_.clear();
    for (size_t i : order_) {
        matrices_.push_back(data[i].matrix);
        uvs_.push_back(data[i].uv);
    }
    SpriteSheetRenderer::SubmitChunks(eng::InstancedQueue::Main(), handler->quadMesh,
                                      handler->walkingSpriteSheetMaterial, matrices_, uvs_, {}, properties_);
}
