// The mesh an instanced draw repeats: vertices of position and texture
// coordinate, with index ranges as submeshes. Sprites use the unit quad.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

class InstancedMesh {
public:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
    };
    struct Submesh {
        int firstIndex = 0;
        int indexCount = 0;
    };

    InstancedMesh(std::vector<Vertex> vertices, std::vector<std::uint16_t> indices, std::vector<Submesh> submeshes);

    // A 1 x 1 square centred on the origin, texture (0, 0) at its bottom left.
    static InstancedMesh Quad();

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint16_t>& Indices() const { return indices_; }
    const std::vector<Submesh>& Submeshes() const { return submeshes_; }
    int SubmeshCount() const { return static_cast<int>(submeshes_.size()); }
    // Unique for the program's run; backends key their uploads on it.
    std::uint64_t Id() const { return id_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<Submesh> submeshes_;
    std::uint64_t id_;
};

}  // namespace eng
