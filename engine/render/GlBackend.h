// The OpenGL 3.3 backend: draws world and UI commands into the current
// context with one small shader (texture times vertex colour, with the
// material's tint and grey look), batching neighbours that share a texture
// and clip. Sprites come from their PNGs, texts from the UI font; both are
// kept as textures while they are in use. Needs a current context.
#pragma once

#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class InstancedGL;

class GlBackend : public RenderBackend {
public:
    GlBackend();
    ~GlBackend() override;
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    bool Ready() const { return program_ != 0; }

    void Clear(Color background) override;
    void DrawLayer(const DrawList& list, DrawCommand::Layer layer, const glm::mat4& projection) override;
    void DrawInstanced(const glm::mat4& viewProjection) override;

private:
    struct Texture {
        std::uint32_t name = 0;
        int width = 0, height = 0;
        std::int64_t usedFrame = 0;
    };
    struct Batch {
        std::uint32_t texture = 0;
        bool clipped = false;
        UiClip clip;
        Color tint = kWhite;
        bool grey = false;
    };

    const Texture& SpriteTexture(const Sprite& sprite);
    const Texture* TextTexture(const std::string& text, int size);
    void Flush();
    void Append(const Batch& key, const DrawCommand& cmd);
    void AppendText(const DrawCommand& cmd);
    void DropUnused();

    std::uint32_t program_ = 0, vao_ = 0, vbo_ = 0, ebo_ = 0, white_ = 0;
    int projLoc_ = -1, tintLoc_ = -1, greyLoc_ = -1, texLoc_ = -1;
    Batch current_;
    std::vector<float> vertices_;
    std::vector<std::uint32_t> indices_;
    std::unordered_map<std::string, Texture> sprites_;
    std::unordered_map<std::string, Texture> texts_;
    std::int64_t frame_ = 0;
    std::unique_ptr<InstancedGL> instanced_;
};

}  // namespace eng
