/*
 * Takes over a mesh's vertex, index and submesh lists, gives each newly built mesh the next id,
 * and supplies the sprite quad.
 */
#include "engine/render/InstancedMesh.h"

#include <atomic>

namespace eng {

namespace {
std::atomic<std::uint64_t> nextMeshId{1};
}

InstancedMesh::InstancedMesh(std::vector<Vertex> vertices, std::vector<std::uint16_t> indices,
                             std::vector<Submesh> submeshes)
    : vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      submeshes_(std::move(submeshes)),
      id_(nextMeshId.fetch_add(1)) {}

InstancedMesh InstancedMesh::Quad() {
    std::vector<Vertex> vertices{
        {{-0.5f, -0.5f}, {0.0f, 0.0f}},
        {{0.5f, -0.5f}, {1.0f, 0.0f}},
        {{-0.5f, 0.5f}, {0.0f, 1.0f}},
        {{0.5f, 0.5f}, {1.0f, 1.0f}},
    };
    // Both triangles run counter-clockwise and share the edge between vertices 1 and 2; the single
    // submesh covers all six indices.
    std::vector<std::uint16_t> indices{0, 1, 2, 2, 1, 3};
    return InstancedMesh(std::move(vertices), std::move(indices), {{0, 6}});
}

}  // namespace eng
