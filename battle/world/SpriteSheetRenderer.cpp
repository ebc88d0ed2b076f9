#include "battle/world/SpriteSheetRenderer.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include <xmmintrin.h>

#include <fmt/format.h>

#include "battle/world/SpriteSheetAnimation_Animate.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace {

// The band (0 = band 1) of a sprite inside the bounds at height y: band k is
// the lowest whose top lies above y. The tops fall band by band, so that is
// the last of them above y; twenty comparisons four at a time, no loop that
// guesses where y lies.
inline int BandInside(const SpriteSheetRenderer::Bounds& b, float y) {
    static_assert(SpriteSheetRenderer::POSITION_SLICES % 4 == 0);
    const __m128 v = _mm_set1_ps(y);
    unsigned above = 0;
    for (int j = 0; j < SpriteSheetRenderer::POSITION_SLICES; j += 4)
        above |= unsigned(_mm_movemask_ps(_mm_cmplt_ps(v, _mm_loadu_ps(&b.yTop[std::size_t(j)])))) << j;
    return std::bit_width(above) - 1;
}

}  // namespace

SpriteSheetRenderer::SpriteSheetRenderer() : eng::System("SpriteSheetRenderer") {
    RunAfter<SpriteSheetAnimation_Animate>();
}

void SpriteSheetRenderer::RegisterInDefaultWorld() {
    eng::World::RegisterDefaultSystem("SpriteSheetRenderer", [](eng::World& w) { w.AddSystem<SpriteSheetRenderer>(); });
}

void SpriteSheetRenderer::SetDrawSources(const eng::InstancedMesh* mesh,
                                         const std::vector<std::shared_ptr<const eng::InstancedMaterial>>* materials) {
    mesh_ = mesh;
    materials_ = materials;
}

std::string SpriteSheetRenderer::SheetPath(int matIndex) { return fmt::format("Sheets/Mat{}", matIndex); }

std::vector<std::shared_ptr<const eng::InstancedMaterial>> SpriteSheetRenderer::LoadSheetMaterials() {
    std::vector<std::shared_ptr<const eng::InstancedMaterial>> materials;
    materials.reserve(kMaterialSlots);
    for (int i = 0; i < kMaterialSlots; ++i) materials.push_back(eng::InstancedMaterial::FromSheet(SheetPath(i)));
    return materials;
}

std::optional<SpriteSheetRenderer::View> SpriteSheetRenderer::MainCameraView() {
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) return std::nullopt;
    const eng::Vec3 at = camera->GetTransform().Position();
    return View{at.x, at.y, camera->OrthoSize(), camera->Aspect()};
}

SpriteSheetRenderer::View SpriteSheetRenderer::CurrentView() const { return MainCameraView().value_or(fallbackView_); }

void SpriteSheetRenderer::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<SpriteSheetAnimation_Data, eng::Translation>());
    RequireMatches(query_);
}

void SpriteSheetRenderer::OnUpdate() {
    // The game's only source of instanced draws; outside the frame loop
    // (benchmarks, tests) nothing else empties the queue.
    eng::InstancedQueue& queue = eng::InstancedQueue::Main();
    queue.Clear();
    if (!mesh_) {
        if (!reportedNoMesh_) eng::Log::Warn("sprite renderer has no quad mesh yet; no sprite is drawn");
        reportedNoMesh_ = true;
        return;
    }

    eng::EntityManager& m = Manager();
    const Bounds bounds = ComputeBounds(CurrentView());
    BeginTake();
    auto* records = m.PoolIfAny<SpriteSheetAnimation_Data>();
    auto* places = m.PoolIfAny<eng::Translation>();
    if (records && places) TakeInView(bounds, *records, *places, m.PoolIfAny<eng::Prototype>());
    static const std::vector<std::shared_ptr<const eng::InstancedMaterial>> kNoMaterials;
    Emit(*mesh_, materials_ ? *materials_ : kNoMaterials, queue);
}

void SpriteSheetRenderer::TakeInView(const Bounds& bounds, eng::ValuePool<SpriteSheetAnimation_Data>& records,
                                     eng::ValuePool<eng::Translation>& places,
                                     const eng::ValuePool<eng::Prototype>* templates) {
    // The records' own order is the query's: walked straight through, each
    // looks its translation up (the two pools mostly keep the same order, so
    // that read goes forward too). Most sprites lie outside the view and
    // which do is a coin toss along the pool: each is written down and kept
    // only when inside, without a branch that would guess wrong.
    // The pool is culled in blocks of its own order, on the job pool when
    // there are enough; each block keeps its sprites in its own part of the
    // list, read back block by block, so the order stays the pool's.
    const std::int32_t n = records.Size();
    const eng::Entity* dense = records.Entities().data();
    const std::span<const std::int32_t> sparse = places.Sparse();
    const eng::Translation* spots = places.Data();
    near_.resize(std::size_t(n));
    // With one thread to run on, the whole pool is one block.
    const std::int32_t block = eng::QueryWalk::OneThread() ? std::max(n, 1) : kCullBlock;
    const std::int32_t blocks = (n + block - 1) / block;
    keptIn_.resize(std::size_t(blocks));
    auto cull = [&](std::int32_t fromBlock, std::int32_t toBlock) {
        for (std::int32_t b = fromBlock; b < toBlock; ++b) {
            const std::int32_t from = b * block, to = std::min(n, from + block);
            Near* out = near_.data() + from;
            std::int32_t kept = 0;
            for (std::int32_t p = from; p < to; ++p) {
                const auto index = std::size_t(dense[p].index);
                const std::int32_t a = index < sparse.size() ? sparse[index] : -1;
                if (a < 0) continue;
                const eng::Vec3& t = spots[a].value;
                out[kept] = {p, t.y};
                kept += Inside(bounds, t);
            }
            keptIn_[std::size_t(b)] = kept;
        }
    };
    cullGrain_.Split(blocks, cull);
    // The query leaves templates out: looked up only for the sprites in view.
    const SpriteSheetAnimation_Data* data = records.Data();
    for (std::int32_t b = 0; b < blocks; ++b) {
        const Near* in = near_.data() + std::size_t(b) * std::size_t(block);
        for (std::int32_t k = 0; k < keptIn_[std::size_t(b)]; ++k) {
            const Near s = in[k];
            if (templates && templates->Has(dense[s.at].index)) continue;
            visible_.push_back({data + s.at, static_cast<std::uint32_t>(BandInside(bounds, s.y))});
        }
    }
}

std::uint32_t SpriteSheetRenderer::NewCell(int band, std::int32_t matIndex) {
    const auto c = static_cast<std::uint32_t>(cells_.size());
    cells_.push_back({matIndex, 0});
    bandCells_[static_cast<std::size_t>(band)].push_back(c);
    return c;
}

void SpriteSheetRenderer::SortIntoCells() {
    // The records of the visible sprites lie scattered in memory: read ahead.
    const std::size_t total = visible_.size();
    constexpr std::size_t kAhead = 16;
    for (std::size_t i = 0; i < total; ++i) {
        if (i + kAhead < total) __builtin_prefetch(&visible_[i + kAhead].record->matIndex);
        Visible& v = visible_[i];
        const std::uint32_t cell = CellOf(static_cast<int>(v.cell), v.record->matIndex);
        ++cells_[cell].count;
        v.cell = cell;
    }
}

void SpriteSheetRenderer::Emit(const eng::InstancedMesh& mesh,
                               std::span<const std::shared_ptr<const eng::InstancedMaterial>> materials,
                               eng::InstancedQueue& queue) {
    static const int uvId = eng::InstancedProperties::PropertyId("_MainTex_UV");
    static const int colorId = eng::InstancedProperties::PropertyId("_Color");
    visibleCount_ = static_cast<int>(visible_.size());
    SortIntoCells();

    // Groups in the order of their first sprite in band order: band by band,
    // each band's materials in the order they were first seen in it.
    groupMaterials_.clear();
    for (const auto& band : bandCells_) {
        for (const std::uint32_t c : band) {
            Cell& cell = cells_[c];
            const auto it = std::find(groupMaterials_.begin(), groupMaterials_.end(), cell.material);
            cell.group = static_cast<std::uint32_t>(it - groupMaterials_.begin());
            if (it == groupMaterials_.end()) groupMaterials_.push_back(cell.material);
        }
    }
    const std::size_t groups = groupMaterials_.size();

    // The cells group by group, band order within; each cell's sprites take
    // the next places, so a group keeps band order and, within a band, entity order.
    groupFill_.assign(groups + 1, 0);
    for (const Cell& cell : cells_) ++groupFill_[cell.group + 1];
    for (std::size_t g = 0; g < groups; ++g) groupFill_[g + 1] += groupFill_[g];
    groupCells_.resize(cells_.size());
    for (const auto& band : bandCells_)
        for (const std::uint32_t c : band) groupCells_[groupFill_[cells_[c].group]++] = c;
    groupStarts_.assign(groups + 1, 0);
    std::size_t run = 0;
    for (const std::uint32_t c : groupCells_) {
        Cell& cell = cells_[c];
        cell.at = run;
        run += cell.count;
        groupStarts_[cell.group + 1] = run;
    }

    // The draws, group by group in chunks of at most 1023, opened before any is filled.
    places_.clear();
    targetOf_.assign(groups, -1);
    const std::size_t drawn = std::min(groups, static_cast<std::size_t>(kMaxGroups));
    for (std::size_t g = 0; g < drawn; ++g) {
        const std::int32_t m = groupMaterials_[g];
        if (!HasMaterial(m, materials)) continue;
        targetOf_[g] = static_cast<int>(places_.size());
        const std::size_t n = groupStarts_[g + 1] - groupStarts_[g];
        for (std::size_t first = 0; first < n; first += DRAW_MESH_INSTANCED_SLICE_COUNT) {
            const std::size_t k = std::min(n - first, static_cast<std::size_t>(DRAW_MESH_INSTANCED_SLICE_COUNT));
            places_.push_back(queue.Open(mesh, 0, materials[static_cast<std::size_t>(m)], static_cast<int>(k)));
        }
    }
    targets_.clear();
    for (const int place : places_) {
        if (place < 0) {
            targets_.push_back({nullptr, nullptr, nullptr});
            continue;
        }
        eng::InstancedDraw& draw = queue.DrawAt(place);
        const std::size_t k = draw.matrices.size();
        targets_.push_back({draw.matrices.data(), draw.properties.ArrayToFill(uvId, k).data(),
                            draw.properties.ArrayToFill(colorId, k).data()});
    }

    // Each sprite once, in entity order, which is the order of the records
    // in memory: read ahead of the copy.
    const std::size_t total = visible_.size();
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < total; ++i) {
        if (i + kAhead < total) {
            // What is drawn of a record fills its first two lines.
            static_assert(alignof(SpriteSheetAnimation_Data) == 64 &&
                          offsetof(SpriteSheetAnimation_Data, color) + sizeof(eng::Color) <= 128);
            const char* ahead = reinterpret_cast<const char*>(visible_[i + kAhead].record);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        const Visible& v = visible_[i];
        Cell& cell = cells_[v.cell];
        const std::size_t at = cell.at++;
        const int first = targetOf_[cell.group];
        if (first < 0) continue;
        const std::size_t local = at - groupStarts_[cell.group];
        const Target& t = targets_[static_cast<std::size_t>(first) + local / DRAW_MESH_INSTANCED_SLICE_COUNT];
        if (!t.matrices) continue;
        const std::size_t k = local % DRAW_MESH_INSTANCED_SLICE_COUNT;
        const SpriteSheetAnimation_Data& r = *v.record;
        t.matrices[k] = r.matrix;
        t.uvs[k] = r.uv;
        t.colors[k] = r.color;
    }
}

bool SpriteSheetRenderer::HasMaterial(std::int32_t m,
                                      std::span<const std::shared_ptr<const eng::InstancedMaterial>> materials) {
    if (m >= 0 && static_cast<std::size_t>(m) < materials.size() && materials[static_cast<std::size_t>(m)]) return true;
    if (std::find(reportedMissing_.begin(), reportedMissing_.end(), m) == reportedMissing_.end()) {
        reportedMissing_.push_back(m);
        eng::Log::Error(
            fmt::format("sprite material {} does not exist ({} materials); its sprites are not drawn", m, materials.size()));
    }
    return false;
}

void SpriteSheetRenderer::SubmitGroup(std::size_t g, std::span<const glm::mat4> matrices,
                                      std::span<const eng::Vec4> uvs, std::span<const eng::Vec4> colors,
                                      const eng::InstancedMesh& mesh,
                                      std::span<const std::shared_ptr<const eng::InstancedMaterial>> materials,
                                      eng::InstancedQueue& queue) {
    const std::int32_t m = groupMaterials_[g];
    if (!HasMaterial(m, materials)) return;
    const std::size_t first = groupStarts_[g];
    const std::size_t n = groupStarts_[g + 1] - first;
    SubmitChunks(queue, mesh, materials[static_cast<std::size_t>(m)], matrices.subspan(first, n),
                 uvs.subspan(first, n), colors.subspan(first, n), properties_);
}

SpriteSheetRenderer::Bounds SpriteSheetRenderer::ComputeBounds(const View& view) {
    const float halfW = view.aspect * view.orthographicSize;
    const float h = view.orthographicSize / 10.0f;
    const float top = view.y + view.orthographicSize;
    const float bottom = view.y - view.orthographicSize;
    Bounds b;
    b.xMin = view.x - halfW - halfW / 10.0f;
    b.xMax = view.x + halfW + halfW / 10.0f;
    b.yBottom = bottom - h;
    b.yTop[0] = top + h;
    for (int k = 2; k <= POSITION_SLICES; ++k) b.yTop[k - 1] = top - static_cast<float>(k - 1) * h;
    return b;
}

int SpriteSheetRenderer::BandOf(const Bounds& b, const eng::Vec3& p) {
    return Inside(b, p) ? BandInside(b, p.y) : -1;
}

void SpriteSheetRenderer::ClearBands() {
    tbb::parallel_for(0, POSITION_SLICES, [this](int k) { bands_[k].clear(); });
}

void SpriteSheetRenderer::CullOne(const Bounds& bounds, const SpriteRef& sprite, BandLists& out) {
    if (!sprite.translation || !sprite.record) return;
    const eng::Vec3& p = *sprite.translation;
    const int band = BandOf(bounds, p);
    if (band < 0) return;
    const SpriteSheetAnimation_Data& r = *sprite.record;
    out[band].push_back({sprite.entity, p, r.matrix, r.uv, r.matIndex, r.color});
}

void SpriteSheetRenderer::JoinRuns(std::size_t runs) {
    tbb::parallel_for(0, POSITION_SLICES, [&](int k) {
        for (std::size_t r = 0; r < runs; ++r) {
            const auto& part = runBands_[r][k];
            bands_[k].insert(bands_[k].end(), part.begin(), part.end());
        }
    });
}

void SpriteSheetRenderer::FillArrays() {
    std::array<size_t, POSITION_SLICES + 1> start{};
    for (int k = 0; k < POSITION_SLICES; ++k) start[k + 1] = start[k] + bands_[k].size();
    const size_t total = start[POSITION_SLICES];
    visibleCount_ = static_cast<int>(total);
    matrices_.resize(total);
    uvs_.resize(total);
    matIndices_.resize(total);
    colors_.resize(total);
    tbb::parallel_for(0, POSITION_SLICES, [&](int k) {
        size_t at = start[k];
        for (const RenderData& r : bands_[k]) {
            matrices_[at] = r.matrix;
            uvs_[at] = r.uv;
            matIndices_[at] = r.matIndex;
            colors_[at] = r.color;
            ++at;
        }
    });
}

void SpriteSheetRenderer::GroupByMaterial(std::span<const std::int32_t> mats) {
    // Groups in the order of their first sprite; each sprite keeps its place
    // in band order within its group. groupStarts_ ends up as each group's
    // first place, then the total.
    const std::size_t total = mats.size();
    groupMaterials_.clear();
    groupStarts_.clear();
    groupOf_.resize(total);
    std::size_t last = 0;
    for (std::size_t i = 0; i < total; ++i) {
        const std::int32_t m = mats[i];
        if (groupMaterials_.empty() || groupMaterials_[last] != m) {
            last = std::find(groupMaterials_.begin(), groupMaterials_.end(), m) - groupMaterials_.begin();
            if (last == groupMaterials_.size()) {
                groupMaterials_.push_back(m);
                groupStarts_.push_back(0);
            }
        }
        groupOf_[i] = static_cast<std::int32_t>(last);
        ++groupStarts_[last];
    }
    std::size_t start = 0;
    for (std::size_t& g : groupStarts_) {
        const std::size_t count = g;
        g = start;
        start += count;
    }
    groupStarts_.push_back(total);
}

void SpriteSheetRenderer::Draw(const eng::InstancedMesh& mesh,
                               std::span<const std::shared_ptr<const eng::InstancedMaterial>> materials,
                               eng::InstancedQueue& queue) {
    const size_t total = matrices_.size();
    GroupByMaterial(matIndices_);
    const size_t groupCount = groupMaterials_.size();

    // One group draws straight from the arrays; several are gathered group by group.
    std::span<const glm::mat4> matrices = matrices_;
    std::span<const eng::Vec4> uvs = uvs_;
    std::span<const eng::Vec4> colors = colors_;
    if (groupCount > 1) {
        sortedMatrices_.resize(total);
        sortedUvs_.resize(total);
        sortedColors_.resize(total);
        groupFill_.assign(groupStarts_.begin(), groupStarts_.end() - 1);
        for (size_t i = 0; i < total; ++i) {
            const size_t at = groupFill_[groupOf_[i]]++;
            sortedMatrices_[at] = matrices_[i];
            sortedUvs_[at] = uvs_[i];
            sortedColors_[at] = colors_[i];
        }
        matrices = sortedMatrices_;
        uvs = sortedUvs_;
        colors = sortedColors_;
    }

    const size_t drawn = std::min(groupCount, static_cast<size_t>(kMaxGroups));
    for (size_t g = 0; g < drawn; ++g) SubmitGroup(g, matrices, uvs, colors, mesh, materials, queue);
}

void SpriteSheetRenderer::SubmitChunks(eng::InstancedQueue& queue, const eng::InstancedMesh& mesh,
                                       const std::shared_ptr<const eng::InstancedMaterial>& material,
                                       std::span<const glm::mat4> matrices, std::span<const eng::Vec4> uvs,
                                       std::span<const eng::Vec4> colors, eng::InstancedProperties& scratch) {
    static const int uvId = eng::InstancedProperties::PropertyId("_MainTex_UV");
    static const int colorId = eng::InstancedProperties::PropertyId("_Color");
    // The part of a property array that belongs to one draw (shorter arrays give less).
    const auto part = [](std::span<const eng::Vec4> values, size_t first, size_t n) {
        return first >= values.size() ? std::span<const eng::Vec4>()
                                      : values.subspan(first, std::min(n, values.size() - first));
    };
    const size_t count = matrices.size();
    for (size_t first = 0; first < count; first += DRAW_MESH_INSTANCED_SLICE_COUNT) {
        const size_t n = std::min(count - first, static_cast<size_t>(DRAW_MESH_INSTANCED_SLICE_COUNT));
        scratch.Clear();
        scratch.SetVectorArray(uvId, part(uvs, first, n));
        if (!colors.empty()) scratch.SetVectorArray(colorId, part(colors, first, n));
        queue.Submit(mesh, 0, material, matrices.subspan(first, n), scratch);
    }
}
