/*
 * Draws recorded instanced draws, one GL call each, with a matrix, a uv vector and a colour per
 * instance. Render() packs those values into staging_, uploads them to the one instance buffer,
 * and draws with cached mesh buffers and sheet textures. BuffersFor() and TextureFor() fill these
 * caches by id on first use. Every mesh's vertex array points at the same instance buffer, so its
 * contents are replaced before each draw. A GL context must be current from construction to
 * destruction.
 */
#include "engine/render/InstancedGL.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <epoxy/gl.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/Log.h"

namespace eng {

namespace {

// Locations 2 to 7 advance once per instance and must match the loop in BuffersFor(). iUv holds
// scale in xy and offset in zw: uv (0.5, 1) with (0.25, 0.25, 0.5, 0) samples (0.625, 0.25).
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 iColumn0;
layout(location = 3) in vec4 iColumn1;
layout(location = 4) in vec4 iColumn2;
layout(location = 5) in vec4 iColumn3;
layout(location = 6) in vec4 iUv;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    mat4 model = mat4(iColumn0, iColumn1, iColumn2, iColumn3);
    gl_Position = uViewProjection * model * vec4(aPosition, 0.0, 1.0);
    vUv = aUv * iUv.xy + iUv.zw;
    vColor = iColor;
}
)";

const char* const kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uSheet;
out vec4 fragColor;
void main() {
    vec4 c = texture(uSheet, vUv) * vColor;
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

// Per instance: the matrix's four columns, the uv vector, the colour.
constexpr int kFloatsPerInstance = 16 + 4 + 4;
// 24 floats, or 96 bytes. The packing in Render() and the attribute offsets in BuffersFor() both
// depend on this layout.
constexpr GLsizei kInstanceStride = kFloatsPerInstance * sizeof(float);

// Used for instances without a uv entry: scale one and offset zero leave the mesh's uv unchanged.
const glm::vec4 kWholeSheet{1.0f, 1.0f, 0.0f, 0.0f};
const glm::vec4 kWhiteTint{1.0f, 1.0f, 1.0f, 1.0f};

GLuint CompileShader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(fmt::format("instanced shader does not compile: {}", log));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Returns 0 when either shader or the link fails. If only one shader compiled, it is still
// deleted.
GLuint LinkProgram() {
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error(fmt::format("instanced shader does not link: {}", log));
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace

InstancedGL::InstancedGL() {
    program_ = LinkProgram();
    if (!program_) return;
    viewProjectionLocation_ = glGetUniformLocation(program_, "uViewProjection");
    sheetLocation_ = glGetUniformLocation(program_, "uSheet");
    // Must exist before the first BuffersFor() call, because each mesh's vertex array records this
    // buffer's name.
    glGenBuffers(1, &instanceBuffer_);
}

InstancedGL::~InstancedGL() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertexBuffer);
        glDeleteBuffers(1, &m.indexBuffer);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.name);
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (program_) glDeleteProgram(program_);
}

glm::mat4 InstancedGL::OrthoViewProjection(glm::vec2 centre, float orthoSize, float aspect) {
    // `orthoSize` is half the height: size 5 with aspect 2 around (0, 0) spans x -10 to 10 and y
    // -5 to 5.
    const float halfWidth = orthoSize * aspect;
    return glm::ortho(centre.x - halfWidth, centre.x + halfWidth, centre.y - orthoSize, centre.y + orthoSize, -1000.0f,
                      1000.0f);
}

// Geometry is uploaded once per mesh id, so vertices changed later under the same id do not reach
// the GPU.
InstancedGL::MeshBuffers& InstancedGL::BuffersFor(const InstancedMesh& mesh) {
    auto it = meshes_.find(mesh.Id());
    if (it != meshes_.end()) return it->second;

    MeshBuffers m;
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);

    glGenBuffers(1, &m.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(InstancedMesh::Vertex)),
                 mesh.Vertices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(InstancedMesh::Vertex),
                          reinterpret_cast<void*>(offsetof(InstancedMesh::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(InstancedMesh::Vertex),
                          reinterpret_cast<void*>(offsetof(InstancedMesh::Vertex, uv)));

    glGenBuffers(1, &m.indexBuffer);
    // The vertex array records the index buffer binding, so this has to happen while m.vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint16_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);

    // An attribute pointer takes the buffer bound at the time of the call. Switching here makes
    // the six attributes below read instance data instead of mesh vertices.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (int i = 0; i < 6; ++i) {
        const GLuint location = 2 + i;
        glEnableVertexAttribArray(location);
        // Six vec4s lie back to back, at byte offsets 0, 16, 32, 48, 64 and 80: four matrix
        // columns, the uv vector and the colour.
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                              reinterpret_cast<void*>(static_cast<std::uintptr_t>(i * 4 * sizeof(float))));
        // A divisor of 1 moves the attribute on once per instance; with the default 0 it would
        // move on per vertex.
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    return meshes_.emplace(mesh.Id(), m).first->second;
}

std::uint32_t InstancedGL::TextureFor(const std::shared_ptr<const InstancedMaterial>& material) {
    auto it = textures_.find(material->Id());
    if (it != textures_.end()) return it->second.name;

    // Sheets are stored top row first; GL's texture origin is the bottom row.
    const int w = material->Width();
    const int h = material->Height();
    // The copy below reads height times width times four bytes, so Pixels() must hold a full RGBA
    // image of that size.
    std::vector<std::uint8_t> flipped(material->Pixels().size());
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // With a height of 4, target row 0 takes source row 3 and target row 3 takes source row 0.
        std::copy_n(material->Pixels().data() + static_cast<size_t>(h - 1 - y) * rowBytes, rowBytes,
                    flipped.data() + static_cast<size_t>(y) * rowBytes);
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // Nearest sampling keeps neighbouring cells from bleeding into each other.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Coordinates outside 0 to 1 wrap round, so a uv offset may run past the sheet's edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // The entry does not keep the material alive; DropStaleTextures() uses its expiry to decide
    // when the GL texture can go.
    textures_.emplace(material->Id(), Texture{material, name});
    return name;
}

void InstancedGL::DropStaleTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // erase() returns the following entry, so the iterator advances by hand only when nothing
        // is removed.
        if (it->second.material.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void InstancedGL::Render(std::span<const InstancedDraw> draws, const glm::mat4& viewProjection) {
    if (!Ready()) return;
    // Comes before the empty check, so a call with no draws still frees the textures of expired
    // materials.
    DropStaleTextures();
    if (draws.empty()) return;

    const int uvId = InstancedProperties::PropertyId("_MainTex_UV");
    const int colorId = InstancedProperties::PropertyId("_Color");

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniformMatrix4fv(viewProjectionLocation_, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1i(sheetLocation_, 0);
    glActiveTexture(GL_TEXTURE0);

    for (const InstancedDraw& draw : draws) {
        if (!draw.mesh || !draw.material || draw.matrices.empty()) continue;
        const auto uvs = draw.properties.VectorArray(uvId);
        const auto colors = draw.properties.VectorArray(colorId);
        const size_t count = draw.matrices.size();

        // The vector is kept between draws, so its memory is reused once it has grown to the
        // largest count.
        staging_.resize(count * kFloatsPerInstance);
        float* out = staging_.data();
        for (size_t i = 0; i < count; ++i) {
            // glm stores a matrix as 16 floats in a row, column after column, which is the order
            // of iColumn0 to iColumn3.
            const float* m = &draw.matrices[i][0][0];
            std::copy_n(m, 16, out);
            // Property arrays may be shorter than the matrix list: with 3 matrices and 2 uv
            // vectors, the third instance shows the whole sheet.
            const glm::vec4 uv = i < uvs.size() ? uvs[i] : kWholeSheet;
            const glm::vec4 color = i < colors.size() ? colors[i] : kWhiteTint;
            std::copy_n(&uv[0], 4, out + 16);
            std::copy_n(&color[0], 4, out + 20);
            out += kFloatsPerInstance;
        }

        MeshBuffers& mesh = BuffersFor(*draw.mesh);
        // Needed even after BuffersFor(), which leaves the binding alone when the mesh is already
        // cached. Refilling keeps the buffer's name, so the vertex arrays stay valid.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(float)), staging_.data(),
                     GL_STREAM_DRAW);
        glBindTexture(GL_TEXTURE_2D, TextureFor(draw.material));
        // Has to follow BuffersFor(), which ends with no vertex array bound when it builds a new
        // mesh.
        glBindVertexArray(mesh.vao);
        // `submesh` is used directly as an index, so whoever records the draw must keep it within
        // the mesh's list.
        const InstancedMesh::Submesh& sub = draw.mesh->Submeshes()[draw.submesh];
        // The start is passed as a byte offset into the bound index buffer: firstIndex 6 with
        // 16-bit indices gives 12.
        glDrawElementsInstanced(
            GL_TRIANGLES, sub.indexCount, GL_UNSIGNED_SHORT,
            reinterpret_cast<void*>(static_cast<std::uintptr_t>(sub.firstIndex * sizeof(std::uint16_t))),
            static_cast<GLsizei>(count));
    }
    // Unbinding stops later index buffer binds from altering the last mesh's vertex array.
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace eng
