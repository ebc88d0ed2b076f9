// Draws every sprite record in the camera's view with instanced quads. The
// view is cut into twenty horizontal bands, drawn top band first so that a
// sprite lower on the screen covers one above it; sprites are grouped by
// material and each group goes out in draws of at most 1023 instances, with
// the per-instance cells ("_MainTex_UV") and tints ("_Color"). Runs on the
// main thread after the animation step and waits for its own jobs.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/world/RenderData.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/JobGrain.h"
#include "engine/ecs/System.h"
#include "engine/render/InstancedMaterial.h"
#include "engine/render/InstancedMesh.h"
#include "engine/render/InstancedProperties.h"
#include "engine/render/InstancedQueue.h"

#include <oneapi/tbb/parallel_for.h>

class SpriteSheetRenderer : public eng::System {
public:
    SpriteSheetRenderer();

    // Adds the system to every new default world.
    static void RegisterInDefaultWorld();

    static constexpr int POSITION_SLICES = 20;
    static constexpr int DRAW_MESH_INSTANCED_SLICE_COUNT = 1023;
    // Groups beyond this many materials are not drawn.
    static constexpr int kMaxGroups = 1024;

    // The orthographic camera: its centre, half the view's height, width over height.
    struct View {
        float x = 0.0f;
        float y = 0.0f;
        float orthographicSize = 5.0f;
        float aspect = 1.0f;
    };

    // The culling job's inputs: a sprite is visible strictly inside
    // xMin..xMax and yBottom..yTop_1; yTop[k - 1] is the bound `yTop_k`.
    struct Bounds {
        float xMin = 0.0f;
        float xMax = 0.0f;
        float yBottom = 0.0f;
        std::array<float, POSITION_SLICES> yTop{};
    };

    static Bounds ComputeBounds(const View& view);
    // Whether a sprite at `p` is visible. One test for the four sides
    // (a crowd has sprites outside on every side: a branch per side would
    // guess wrong all the time).
    static bool Inside(const Bounds& b, const eng::Vec3& p) {
        return (b.xMin < p.x) & (p.x < b.xMax) & (b.yBottom < p.y) & (p.y < b.yTop[0]);
    }
    // The band (0 = band 1, the top) of a visible sprite, or -1 when culled.
    static int BandOf(const Bounds& bounds, const eng::Vec3& position);

    // --- one frame, in order -------------------------------------------------
    // Step 1: empties the twenty band queues.
    void ClearBands();
    // One entity as the culling job sees it; a null pointer skips it.
    struct SpriteRef {
        eng::Entity entity;
        const eng::Vec3* translation = nullptr;
        const SpriteSheetAnimation_Data* record = nullptr;
    };
    // Step 3: culls `count` entities on the job pool in runs of `grain`;
    // `at(i)` gives entity i as a SpriteRef. Within a band the sprites keep
    // the order of i, however the jobs were scheduled.
    template <class At>
    void Cull(const Bounds& bounds, std::size_t count, At&& at, std::size_t grain = kCullGrain);
    // Steps 4 and 5: the frame's sprites in band order, band 1 first.
    void FillArrays();
    // Steps 6 to 8: groups by material and queues the draws. A material index
    // outside `materials` is logged and its group skipped.
    void Draw(const eng::InstancedMesh& mesh, std::span<const std::shared_ptr<const eng::InstancedMaterial>> materials,
              eng::InstancedQueue& queue);

    // Queues `matrices` in draws of at most 1023 instances with one material;
    // each draw carries exactly its own instances' cells and, when `colors` is
    // not empty, their tints. `scratch` is reused between draws.
    static void SubmitChunks(eng::InstancedQueue& queue, const eng::InstancedMesh& mesh,
                             const std::shared_ptr<const eng::InstancedMaterial>& material,
                             std::span<const glm::mat4> matrices, std::span<const eng::Vec4> uvs,
                             std::span<const eng::Vec4> colors, eng::InstancedProperties& scratch);

    // The whole frame step (steps 1 to 8) over `count` entities given by `at`,
    // in one pass that draws what the steps above would: each visible sprite
    // is copied once, straight to its place in the draw arrays.
    template <class At>
    void Render(const View& view, std::size_t count, At&& at, const eng::InstancedMesh& mesh,
                std::span<const std::shared_ptr<const eng::InstancedMaterial>> materials, eng::InstancedQueue& queue);

    // The quad mesh and the sheet materials indexed by `matIndex` (the
    // battle's entity factory owns both); without a mesh nothing is drawn.
    void SetDrawSources(const eng::InstancedMesh* mesh,
                        const std::vector<std::shared_ptr<const eng::InstancedMaterial>>* materials);
    const eng::InstancedMesh* DrawMesh() const { return mesh_; }
    // The sheet materials of slots 0 .. kMaterialSlots - 1, loaded from
    // "Sheets/Mat<N>" (the build writes stand-ins; a missing sheet loads as
    // the placeholder).
    static constexpr int kMaterialSlots = 25;
    static std::string SheetPath(int matIndex);
    static std::vector<std::shared_ptr<const eng::InstancedMaterial>> LoadSheetMaterials();
    // The view used while the scene has no main camera.
    void SetFallbackView(const View& view) { fallbackView_ = view; }
    // The main camera's view, or the fallback.
    View CurrentView() const;
    // The main camera's view; absent while there is none.
    static std::optional<View> MainCameraView();

    // The sprites inside the view in the last frame (or FillArrays), drawn or not.
    int VisibleCount() const { return visibleCount_; }
    // The band-order matrices of the last FillArrays (the frame itself writes
    // straight into the queue's draws).
    std::span<const glm::mat4> Matrices() const { return matrices_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    using BandLists = std::array<std::vector<RenderData>, POSITION_SLICES>;

    static constexpr std::size_t kCullGrain = 256;

    static void CullOne(const Bounds& bounds, const SpriteRef& sprite, BandLists& out);
    // The one-pass frame: Take each sprite in entity order, then Emit. Take
    // keeps each visible sprite with its band; Emit sorts them into cells (a
    // band and a material) and counts them there, puts the groups in order,
    // opens their draws and copies each sprite once, in entity order, to its
    // place in them.
    void BeginTake() {
        visible_.clear();
        cells_.clear();
        for (auto& band : bandCells_) band.clear();
    }
    void Take(const Bounds& bounds, const eng::Vec3* translation, const SpriteSheetAnimation_Data* record) {
        if (!translation || !record) return;
        const int band = BandOf(bounds, *translation);
        if (band < 0) return;
        visible_.push_back({record, static_cast<std::uint32_t>(band)});
    }
    // Turns each visible sprite's band into its cell.
    void SortIntoCells();
    std::uint32_t CellOf(int band, std::int32_t matIndex) {
        auto& list = bandCells_[static_cast<std::size_t>(band)];
        for (const std::uint32_t c : list)
            if (cells_[c].material == matIndex) return c;
        return NewCell(band, matIndex);
    }
    std::uint32_t NewCell(int band, std::int32_t matIndex);
    // Takes the sprites of the world's pools inside the view, in the query's
    // order (the records' packed order); the pools are only read.
    void TakeInView(const Bounds& bounds, eng::ValuePool<SpriteSheetAnimation_Data>& records,
                    eng::ValuePool<eng::Translation>& places, const eng::ValuePool<eng::Prototype>* templates);
    void Emit(const eng::InstancedMesh& mesh, std::span<const std::shared_ptr<const eng::InstancedMaterial>> materials,
              eng::InstancedQueue& queue);
    // Groups `mats` (band order) by material: groupMaterials_, groupOf_, groupStarts_.
    void GroupByMaterial(std::span<const std::int32_t> mats);
    // Whether material `m` exists; a missing one is logged once.
    bool HasMaterial(std::int32_t m, std::span<const std::shared_ptr<const eng::InstancedMaterial>> materials);
    // Queues group g of the grouped arrays; a missing material is logged once.
    void SubmitGroup(std::size_t g, std::span<const glm::mat4> matrices, std::span<const eng::Vec4> uvs,
                     std::span<const eng::Vec4> colors, const eng::InstancedMesh& mesh,
                     std::span<const std::shared_ptr<const eng::InstancedMaterial>> materials,
                     eng::InstancedQueue& queue);
    // Joins the runs' band lists into the bands, run by run.
    void JoinRuns(std::size_t runs);

    struct Visible {
        const SpriteSheetAnimation_Data* record;
        std::uint32_t cell;  // its band until SortIntoCells
    };
    // The visible sprites of one band and one material.
    struct Cell {
        std::int32_t material;
        std::uint32_t count;
        std::uint32_t group = 0;
        std::size_t at = 0;  // the next sprite's place among all (group by group)
    };
    // Where a group's sprites go: its draws, each of at most 1023.
    struct Target {
        glm::mat4* matrices;
        eng::Vec4* uvs;
        eng::Vec4* colors;
    };
    // A sprite inside the view's rectangle: its record's packed position and its height.
    struct Near {
        std::int32_t at;
        float y;
    };
    std::vector<Near> near_;
    // TakeInView culls the records in blocks of this many; keptIn_: how many
    // of each block are in view (at the front of its part of near_).
    static constexpr std::int32_t kCullBlock = 2048;
    std::vector<std::int32_t> keptIn_;
    eng::JobGrain cullGrain_;  // by blocks
    std::vector<Visible> visible_;
    std::vector<Cell> cells_;
    std::array<std::vector<std::uint32_t>, POSITION_SLICES> bandCells_;  // in order of first sight
    std::vector<std::uint32_t> groupCells_;  // the cells group by group, band order within
    std::vector<int> places_;                // per draw of this frame: its place in the queue, -1 refused
    std::vector<Target> targets_;            // per draw of this frame; null when refused
    std::vector<int> targetOf_;              // per group: its first draw of this frame, -1 undrawn
    int visibleCount_ = 0;
    BandLists bands_;  // lives as long as the system
    std::vector<BandLists> runBands_;
    std::vector<glm::mat4> matrices_;
    std::vector<eng::Vec4> uvs_;
    std::vector<std::int32_t> matIndices_;
    std::vector<eng::Vec4> colors_;
    // Grouping by material (steps 7 and 8).
    std::vector<std::int32_t> groupMaterials_;
    std::vector<size_t> groupStarts_;
    std::vector<size_t> groupFill_;
    std::vector<std::int32_t> groupOf_;
    std::vector<glm::mat4> sortedMatrices_;
    std::vector<eng::Vec4> sortedUvs_;
    std::vector<eng::Vec4> sortedColors_;
    eng::InstancedProperties properties_;
    std::vector<std::int32_t> reportedMissing_;  // each missing material is logged once
    bool reportedNoMesh_ = false;
    eng::Query query_;
    std::vector<eng::Entity> entities_;
    const eng::InstancedMesh* mesh_ = nullptr;
    const std::vector<std::shared_ptr<const eng::InstancedMaterial>>* materials_ = nullptr;
    View fallbackView_;
};

template <class At>
void SpriteSheetRenderer::Cull(const Bounds& bounds, std::size_t count, At&& at, std::size_t grain) {
    if (grain == 0) grain = 1;
    const std::size_t runs = (count + grain - 1) / grain;
    if (runs == 0) return;
    if (runs == 1) {
        for (std::size_t i = 0; i < count; ++i) CullOne(bounds, at(i), bands_);
        return;
    }
    if (runBands_.size() < runs) runBands_.resize(runs);
    tbb::parallel_for(std::size_t{0}, runs, [&](std::size_t r) {
        BandLists& out = runBands_[r];
        for (auto& band : out) band.clear();
        const std::size_t end = std::min(count, (r + 1) * grain);
        for (std::size_t i = r * grain; i < end; ++i) CullOne(bounds, at(i), out);
    });
    JoinRuns(runs);
}

template <class At>
void SpriteSheetRenderer::Render(const View& view, std::size_t count, At&& at, const eng::InstancedMesh& mesh,
                                 std::span<const std::shared_ptr<const eng::InstancedMaterial>> materials,
                                 eng::InstancedQueue& queue) {
    const Bounds bounds = ComputeBounds(view);
    BeginTake();
    for (std::size_t i = 0; i < count; ++i) {
        const SpriteRef s = at(i);
        Take(bounds, s.translation, s.record);
    }
    Emit(mesh, materials, queue);
}
