/*
 * Turns a DrawList into OpenGL draw calls, merging neighbouring commands that share the same
 * state. Clear() starts a frame and trims the text cache; DrawLayer() then walks the commands of
 * one layer, finds a texture for each and hands the geometry to Append(). Append() gathers
 * vertices until the state key changes, and Flush() sends what has gathered. The texture caches
 * live across frames and are stamped with frame_, so Clear() has to run once per frame for the
 * trimming to work. Instanced draws bypass the batching and go to an InstancedGL made on first
 * need.
 */
#include "engine/render/GlBackend.h"

#include "engine/log/Log.h"
#include "engine/render/InstancedGL.h"
#include "engine/render/InstancedQueue.h"
#include "engine/res/Res.h"
#include "engine/ui/Font.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <stb/stb_image.h>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>

namespace eng {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uProj;
out vec4 vColor;
out vec2 vUv;
void main() {
    gl_Position = uProj * vec4(aPos, 1.0);
    vColor = aColor;
    vUv = aUv;
})";

// Textures are uploaded top row first, so v runs downwards in them.
constexpr const char* kFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uTint;
uniform int uGrey;
out vec4 oColor;
void main() {
    vec4 c = texture(uTex, vec2(vUv.x, 1.0 - vUv.y)) * vColor * uTint;
    if (uGrey == 1) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
    oColor = c;
})";

// The size at which DropUnused() starts to remove texts. It is no hard cap, since texts drawn in
// the last frame stay.
constexpr std::size_t kMaxTextTextures = 512;
// Three for position, four for colour, two for uv. The attribute offsets in the constructor and
// the order written in Append() must agree with this.
constexpr int kFloatsPerVertex = 9;

// Returns 0 on failure, with the error logged and the shader object already deleted, so the caller
// cleans up only non-zero names.
GLuint Compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("GlBackend: shader: ") + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// `rowPixels` is the length of a source row in pixels, which may exceed `w` when rows are padded:
// a 100-pixel row stored in 416 bytes has a row length of 104.
GLuint Upload(const void* rgba, int w, int h, int rowPixels) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // This setting belongs to the context, not the texture. InstancedGL uploads without setting
    // it, so a leftover value would make it read rows at the wrong stride.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // GL's default minifying filter expects mipmaps. None are uploaded, so without this the
    // texture would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

bool SameClip(const UiClip& a, const UiClip& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

GlBackend::GlBackend() {
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertex), fs = Compile(GL_FRAGMENT_SHADER, kFragment);
    if (vs && fs) {
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            Log::Error("GlBackend: the shader does not link");
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // A shader attached to a linked program survives until the program is deleted, so both can be
    // released here whether or not linking worked.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    // With program_ at 0, Ready() reports false and DrawLayer() returns at once, so the buffers
    // below are never needed.
    if (!program_) return;
    projLoc_ = glGetUniformLocation(program_, "uProj");
    tintLoc_ = glGetUniformLocation(program_, "uTint");
    greyLoc_ = glGetUniformLocation(program_, "uGrey");
    texLoc_ = glGetUniformLocation(program_, "uTex");

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array records this binding, so it must be made while vao_ is bound. The
    // GL_ARRAY_BUFFER binding is not recorded, only the buffer each attribute pointer was set
    // with.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(7 * sizeof(float)));
    glBindVertexArray(0);

    // Sampling white multiplies by one, so commands without a sprite show their plain vertex
    // colour through the same shader.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = Upload(white, 1, 1, 1);
}

GlBackend::~GlBackend() {
    // Without its context the objects went with it.
    if (!SDL_GL_GetCurrentContext()) {
        (void)instanced_.release();
        // release() gives up the InstancedGL without running its destructor, which would make GL
        // calls with no context.
        return;
    }
    for (auto& [key, t] : sprites_) glDeleteTextures(1, &t.name);
    for (auto& [key, t] : texts_) glDeleteTextures(1, &t.name);
    if (white_) glDeleteTextures(1, &white_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
}

void GlBackend::Clear(Color background) {
    ++frame_;
    // Runs after the frame count moves on and before anything is queued, so no pending batch
    // refers to a deleted texture.
    DropUnused();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

const GlBackend::Texture& GlBackend::SpriteTexture(const Sprite& sprite) {
    auto it = sprites_.find(sprite.File());
    if (it != sprites_.end()) {
        it->second.usedFrame = frame_;
        return it->second;
    }
    // A file that is missing or does not decode is cached with the white texture, so it is not
    // read again, or logged again, on each draw.
    Texture t{white_, 1, 1, frame_};
    if (auto bytes = Res::Bytes(sprite.File())) {
        int w = 0, h = 0, n = 0;
        // The final 4 asks for RGBA whatever the file holds, which is the layout Upload() expects;
        // `n` receives the file's own channel count.
        if (stbi_uc* px = stbi_load_from_memory(bytes->data(), int(bytes->size()), &w, &h, &n, 4)) {
            t = {Upload(px, w, h, w), w, h, frame_};
            stbi_image_free(px);
        } else {
            Log::Error("GlBackend: cannot decode " + sprite.File());
        }
    }
    return sprites_.emplace(sprite.File(), t).first->second;
}

const GlBackend::Texture* GlBackend::TextTexture(const std::string& text, int size) {
    // The separator keeps size and text apart. Without it size 12 with "3" and size 1 with "23"
    // would both give "123".
    std::string key = std::to_string(size) + '\x1f' + text;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.usedFrame = frame_;
        return &it->second;
    }
    Font* font = Font::Get(size);
    SDL_Surface* s = font ? font->Render(text) : nullptr;
    // Nothing is cached for a failed render, so the text is tried again the next time it is drawn.
    if (!s) return nullptr;
    Texture t{Upload(s->pixels, s->w, s->h, s->pitch / 4), s->w, s->h, frame_};
    SDL_FreeSurface(s);
    return &texts_.emplace(std::move(key), t).first->second;
}

void GlBackend::DropUnused() {
    if (texts_.size() < kMaxTextTextures) return;
    // Texts not drawn in the last frame go; the rest are likely on screen.
    for (auto it = texts_.begin(); it != texts_.end();) {
        // frame_ has already advanced: when it is 10, a text last used in frame 9 stays and one
        // from frame 8 goes.
        if (it->second.usedFrame < frame_ - 1) {
            glDeleteTextures(1, &it->second.name);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Draws the gathered geometry with the state in current_, then empties the arrays. It relies on
// DrawLayer() having bound the program, vao_ and vbo_.
void GlBackend::Flush() {
    if (indices_.empty()) return;
    if (current_.clipped) {
        glEnable(GL_SCISSOR_TEST);
        // The scissor box counts from the bottom left, as the clip does, so y needs no flip.
        // Negative sizes are a GL error, hence the clamp to zero.
        glScissor(GLint(std::floor(current_.clip.x)), GLint(std::floor(current_.clip.y)),
                  GLsizei(std::max(0.0f, std::ceil(current_.clip.width))),
                  GLsizei(std::max(0.0f, std::ceil(current_.clip.height))));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // Bound here rather than when a command is queued, because loading a texture for a later
    // command changes the binding in between.
    glBindTexture(GL_TEXTURE_2D, current_.texture);
    glUniform4f(tintLoc_, current_.tint.r, current_.tint.g, current_.tint.b, current_.tint.a);
    glUniform1i(greyLoc_, current_.grey ? 1 : 0);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(float)), vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);
    vertices_.clear();
    indices_.clear();
}

void GlBackend::Append(const Batch& key, const DrawCommand& cmd) {
    // The rectangles matter only when clipping is on, so unclipped commands with different
    // leftover clips still share a batch.
    bool same = key.texture == current_.texture && key.clipped == current_.clipped &&
                (!key.clipped || SameClip(key.clip, current_.clip)) && key.tint == current_.tint &&
                key.grey == current_.grey;
    if (!same) {
        // Flush() reads current_, so the old batch must go out before the key is replaced.
        Flush();
        current_ = key;
    }
    // Indices are relative to their own command. After one quad there are 36 floats, 36 / 9 = 4
    // vertices, so the next quad's 0, 1, 2 become 4, 5, 6.
    auto base = std::uint32_t(vertices_.size() / kFloatsPerVertex);
    for (const DrawVertex& v : cmd.vertices)
        vertices_.insert(vertices_.end(), {v.position.x, v.position.y, v.position.z, v.color.r, v.color.g, v.color.b,
                                           v.color.a, v.uv.x, v.uv.y});
    for (std::uint32_t i : cmd.indices) indices_.push_back(base + i);
}

// Expects the corners in the order bottom left, top left, top right, bottom right. Working from
// the edge vectors instead of the axes keeps rotated text rotated.
void GlBackend::AppendText(const DrawCommand& cmd) {
    if (cmd.vertices.size() < 4) return;
    const Texture* t = TextTexture(cmd.text, cmd.fontSize);
    if (!t || t->height <= 0) return;
    // Fit the rendered line into the quad's height, centred along it.
    Vec3 v0 = cmd.vertices[0].position, v1 = cmd.vertices[1].position, v3 = cmd.vertices[3].position;
    Vec3 up = v1 - v0, along = v3 - v0;
    float h = glm::length(up), quadW = glm::length(along);
    if (h <= 0 || quadW <= 0) return;
    up /= h;
    along /= quadW;
    // Keeps the texture's proportions: 200 by 40 in a quad 20 high comes out 100 wide. The quad's
    // own width only sets the centre, so long text can reach past both ends.
    float w = float(t->width) * h / float(t->height);
    Vec3 centre = v0 + along * (quadW * 0.5f) + up * (h * 0.5f);
    Vec3 lo = centre - along * (w * 0.5f) - up * (h * 0.5f);
    DrawCommand quad;
    Color c = cmd.vertices[0].color;
    quad.vertices = {
        {lo, c, {0, 0}}, {lo + up * h, c, {0, 1}}, {lo + up * h + along * w, c, {1, 1}}, {lo + along * w, c, {1, 0}}};
    quad.indices = {0, 1, 2, 2, 3, 0};
    Batch key{t->name, cmd.clipped, cmd.clip, cmd.material ? cmd.material->Tint() : kWhite,
              cmd.material && cmd.material->Greyscale()};
    Append(key, quad);
}

void GlBackend::DrawLayer(const DrawList& list, DrawCommand::Layer layer, const glm::mat4& projection) {
    if (!program_) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniformMatrix4fv(projLoc_, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(texLoc_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // The vertex array does not restore this binding, and Flush() uploads through it. An instanced
    // draw leaves another buffer bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    current_ = Batch{};
    for (const DrawCommand& cmd : list.Commands()) {
        if (cmd.layer != layer) continue;
        if (cmd.kind == DrawCommand::Kind::Text) {
            AppendText(cmd);
            continue;
        }
        Batch key;
        key.texture = cmd.sprite ? SpriteTexture(*cmd.sprite).name : white_;
        key.clipped = cmd.clipped;
        key.clip = cmd.clip;
        if (cmd.material) {
            key.tint = cmd.material->Tint();
            // Opacity is folded into the tint, so two commands that differ only in opacity land in
            // separate batches.
            key.tint.a *= cmd.material->GetFloat("_Opacity", 1);
            key.grey = cmd.material->Greyscale();
        }
        Append(key, cmd);
    }
    // The last batch has no following key change to send it, so it is sent here; this also leaves
    // the arrays empty for the next layer.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void GlBackend::DrawInstanced(const glm::mat4& viewProjection) {
    InstancedQueue& queue = InstancedQueue::Main();
    if (queue.DrawCount() == 0) return;
    // Kept even when its shaders fail to build, so the Ready() test skips drawing without
    // compiling again every frame.
    if (!instanced_) instanced_ = std::make_unique<InstancedGL>();
    if (instanced_->Ready()) instanced_->Render(queue.Draws(), viewProjection);
}

}  // namespace eng
