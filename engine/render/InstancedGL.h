// OpenGL 3.3 core backend of instanced drawing: renders queued draws into the
// current GL context. Each instance samples its sheet cell by the
// "_MainTex_UV" scale (xy) and offset (zw), with wrapping (offsets count rows
// from the top and may be negative), times its "_Color" tint; a missing
// "_MainTex_UV" shows the whole sheet and a missing "_Color" is white.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/InstancedDraw.h"

namespace eng {

class InstancedGL {
public:
    // Needs a current GL 3.3 core context; Ready() is false, with a log line,
    // when the shader does not build.
    InstancedGL();
    ~InstancedGL();
    InstancedGL(const InstancedGL&) = delete;
    InstancedGL& operator=(const InstancedGL&) = delete;

    bool Ready() const { return program_ != 0; }

    // Draws each draw in order, later ones over earlier ones, with alpha blending.
    void Render(std::span<const InstancedDraw> draws, const glm::mat4& viewProjection);

    // The orthographic camera's view-projection: `orthoSize` is half the
    // view's height in world units, `aspect` its width over height.
    static glm::mat4 OrthoViewProjection(glm::vec2 centre, float orthoSize, float aspect);

private:
    struct MeshBuffers {
        std::uint32_t vao = 0;
        std::uint32_t vertexBuffer = 0;
        std::uint32_t indexBuffer = 0;
    };
    struct Texture {
        std::weak_ptr<const InstancedMaterial> material;
        std::uint32_t name = 0;
    };

    MeshBuffers& BuffersFor(const InstancedMesh& mesh);
    std::uint32_t TextureFor(const std::shared_ptr<const InstancedMaterial>& material);
    void DropStaleTextures();

    std::uint32_t program_ = 0;
    int viewProjectionLocation_ = -1;
    int sheetLocation_ = -1;
    std::uint32_t instanceBuffer_ = 0;
    std::unordered_map<std::uint64_t, MeshBuffers> meshes_;
    std::unordered_map<std::uint64_t, Texture> textures_;
    std::vector<float> staging_;
};

}  // namespace eng
