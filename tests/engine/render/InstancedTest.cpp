/*
 * Tests instanced drawing from the submitted batch to the pixels on screen. A queue takes a mesh,
 * a material, matrices and per-instance properties, checks them and keeps them as one draw; the GL
 * renderer then turns the stored draws into a picture. The queue and material tests need no
 * window, while the pixel test opens a hidden one and skips when that fails. The same four-cell
 * batch serves the pixel test and the test of the shared main queue.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <epoxy/gl.h>
#include <stb_image_write.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/Log.h"
#include "engine/render/InstancedGL.h"
#include "engine/render/InstancedMaterial.h"
#include "engine/render/InstancedMesh.h"
#include "engine/render/InstancedQueue.h"
#include "engine/render/Window.h"
#include "engine/res/Res.h"
#include "engine/scene/Loop.h"

namespace {

std::vector<glm::mat4> Identities(int n) { return std::vector<glm::mat4>(n, glm::mat4(1.0f)); }

TEST(InstancedQueueTest, AcceptsUpToTheLimitAndRefusesMore) {
    const auto quad = eng::InstancedMesh::Quad();
    const auto material = eng::InstancedMaterial::Placeholder("m");
    eng::InstancedQueue queue;
    eng::InstancedProperties props;
    eng::LogCapture log;

    struct Case {
        int instances;
        int submesh;
        bool withMaterial;
        bool queued;
    };
    // The accepted range is 1 to 1023 instances. The other rows each break one rule: too many,
    // none, a submesh the quad does not have, and no material.
    const Case cases[] = {
        {1023, 0, true, true}, {1, 0, true, true},  {1024, 0, true, false},
        {0, 0, true, false},   {5, 1, true, false}, {5, 0, false, false},
    };
    for (const Case& c : cases) {
        const auto m = Identities(c.instances);
        EXPECT_EQ(queue.Submit(quad, c.submesh, c.withMaterial ? material : nullptr, m, props), c.queued)
            << c.instances << " instances, submesh " << c.submesh;
    }
    // Only the first two cases were stored, giving 1023 + 1 = 1024 instances. The refused batch of
    // 1024 left nothing behind and is known only from the log.
    EXPECT_EQ(queue.DrawCount(), 2);
    EXPECT_EQ(queue.InstanceCount(), 1024);
    EXPECT_TRUE(log.Contains("1024 instances refused"));
    queue.Clear();
    EXPECT_EQ(queue.DrawCount(), 0);
}

TEST(InstancedQueueTest, KeepsEachDrawsOwnProperties) {
    const auto quad = eng::InstancedMesh::Quad();
    const auto material = eng::InstancedMaterial::Placeholder("m");
    eng::InstancedQueue queue;
    eng::InstancedProperties props;
    const std::vector<glm::vec4> first{{1, 1, 0, 0}, {2, 2, 0, 0}};
    const std::vector<glm::vec4> second{{3, 3, 0, 0}};
    props.SetVectorArray("_MainTex_UV", first);
    ASSERT_TRUE(queue.Submit(quad, 0, material, Identities(2), props));
    // The same properties object is cleared and refilled between the submits. If the queue kept a
    // reference instead of its own values, the first draw would now show the second array.
    props.Clear();
    props.SetVectorArray("_MainTex_UV", second);
    ASSERT_TRUE(queue.Submit(quad, 0, material, Identities(1), props));

    ASSERT_EQ(queue.DrawCount(), 2);
    const auto a = queue.Draws()[0].properties.VectorArray("_MainTex_UV");
    const auto b = queue.Draws()[1].properties.VectorArray("_MainTex_UV");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1], glm::vec4(2, 2, 0, 0));
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0], glm::vec4(3, 3, 0, 0));
    // A property that was never set reads as an empty array, not as an error.
    EXPECT_TRUE(queue.Draws()[1].properties.VectorArray("_Color").empty());
    EXPECT_EQ(eng::InstancedProperties::PropertyId("_Color"), eng::InstancedProperties::PropertyId("_Color"));
    EXPECT_NE(eng::InstancedProperties::PropertyId("_Color"), eng::InstancedProperties::PropertyId("_MainTex_UV"));
}

// Writes a small sheet and a broken file to a temporary folder and makes that folder the only
// resource root for the test.
class InstancedMaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        root_ = std::filesystem::temp_directory_path() / ("qm_sheet_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Sprite");
        const std::vector<std::uint8_t> px{255, 0, 0, 255, 0, 255, 0, 255};  // 2 x 1: red, green
        // The last argument is the row stride: 2 pixels of 4 bytes make 8.
        stbi_write_png((root_ / "Sprite" / "Sheet.png").string().c_str(), 2, 1, 4, px.data(), 8);
        std::ofstream(root_ / "Sprite" / "Broken.png") << "not a png";
        eng::Res::SetRoots({root_});
    }
    void TearDown() override {
        // The roots are global, so they are put back before the folder they point to is deleted.
        eng::Res::ResetRoots();
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;
};

TEST_F(InstancedMaterialTest, LoadsSheetsAndFallsBackToThePlaceholder) {
    eng::LogCapture log;
    const auto sheet = eng::InstancedMaterial::FromSheet("Sprite/Sheet");
    EXPECT_FALSE(sheet->IsPlaceholder());
    EXPECT_EQ(sheet->Width(), 2);
    EXPECT_EQ(sheet->Height(), 1);
    // Pixels are 4 bytes each, so 4 + 1 is the green channel of pixel 1.
    EXPECT_EQ(sheet->Pixels()[4 + 1], 255);  // second pixel green

    // A missing file and an undecodable one end the same way: a usable placeholder whose pixel
    // buffer matches its size, never a null material.
    for (const char* path : {"Sprite/Missing", "Sprite/Broken"}) {
        const auto m = eng::InstancedMaterial::FromSheet(path);
        EXPECT_TRUE(m->IsPlaceholder()) << path;
        EXPECT_GT(m->Width(), 0);
        EXPECT_EQ(m->Pixels().size(), static_cast<size_t>(m->Width()) * m->Height() * 4);
    }
    EXPECT_TRUE(log.Contains("Sprite/Missing"));
    // A 2 x 2 picture needs 16 bytes and only 3 are given.
    EXPECT_TRUE(eng::InstancedMaterial::FromPixels("short", 2, 2, {1, 2, 3})->IsPlaceholder());
}

// Pixel (x, y) counted from the top left of an RGBA8 picture.
const std::uint8_t* PixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    // With width 64, pixel (48, 16) starts at byte (16 * 64 + 48) * 4 = 4288.
    return &rgba[(static_cast<size_t>(y) * width + x) * 4];
}

// A hidden 64 x 64 window, or a skip when this machine can make none.
#define OPEN_TEST_WINDOW(window)                                        \
    eng::Window window;                                                 \
    {                                                                   \
        eng::Window::Options options;                                   \
        options.width = options.height = 64;                            \
        options.offscreen = true;                                       \
        if (!window.Open(options)) GTEST_SKIP() << "no GL window here"; \
    }

// A 2 x 2 sheet (top row red, green; bottom row blue, white) drawn as four
// quads that pick their cells by offset, with the negative row offsets of the
// sprite records, one of them mirrored and one tinted.
void QueueFourCells(eng::InstancedQueue& queue, const eng::InstancedMesh& quad) {
    const std::vector<std::uint8_t> px{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const auto sheet = eng::InstancedMaterial::FromPixels("cells", 2, 2, px);
    // On a 2 x 2 world view: top left, top right, bottom left, bottom right.
    std::vector<glm::mat4> m;
    // The order of these centres ties the arrays together: matrix, cell and tint at the same index
    // belong to one quad.
    for (glm::vec2 p : {glm::vec2(-0.5f, 0.5f), glm::vec2(0.5f, 0.5f), glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f)})
        m.push_back(glm::translate(glm::mat4(1.0f), glm::vec3(p, 0.0f)));
    // The first two numbers scale the quad's 0 to 1 coordinates and the last two shift them. For
    // the mirrored cell, u runs from 1.0 down to 0.5. For row 0, v runs from -0.5 to 0, which is
    // 0.5 to 1 one whole texture further down, so the lookup has to wrap.
    const std::vector<glm::vec4> uv{
        {0.5f, 0.5f, 0.0f, -0.5f},   // column 0, row 0 (from the top): red
        {-0.5f, 0.5f, 1.0f, -0.5f},  // column 1 mirrored: green
        {0.5f, 0.5f, 0.0f, -1.0f},   // column 0, row 1: blue
        {0.5f, 0.5f, 0.5f, -1.0f},   // column 1, row 1: white, tinted below
    };
    // The yellow tint removes blue from the white cell, which is why the last probe expects 255,
    // 255, 0.
    const std::vector<glm::vec4> color{{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 0, 1}};
    eng::InstancedProperties props;
    props.SetVectorArray("_MainTex_UV", uv);
    props.SetVectorArray("_Color", color);
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(queue.Submit(quad, 0, sheet, m, props));
}

void ExpectFourCells(const std::vector<std::uint8_t>& pixels, int width) {
    struct Probe {
        int x, y;
        std::uint8_t r, g, b;
    };
    // In a 64 x 64 picture each quad covers 32 x 32 pixels, so 16 and 48 are the cell centres,
    // well away from edges where neighbouring cells could blend.
    const Probe probes[] = {{16, 16, 255, 0, 0}, {48, 16, 0, 255, 0}, {16, 48, 0, 0, 255}, {48, 48, 255, 255, 0}};
    for (const Probe& p : probes) {
        const std::uint8_t* got = PixelAt(pixels, width, p.x, p.y);
        EXPECT_EQ(got[0], p.r) << p.x << "," << p.y;
        EXPECT_EQ(got[1], p.g) << p.x << "," << p.y;
        EXPECT_EQ(got[2], p.b) << p.x << "," << p.y;
    }
}

TEST(InstancedGLTest, DrawsSheetCellsTintedAndMirrored) {
    // The skip inside the macro is a return, so it has to stand in the test body itself and not in
    // a helper.
    OPEN_TEST_WINDOW(window);
    // Declared after the window, so it is destroyed first, while the window still exists.
    eng::InstancedGL gl;
    ASSERT_TRUE(gl.Ready());
    const auto quad = eng::InstancedMesh::Quad();
    eng::InstancedQueue queue;
    QueueFourCells(queue, quad);

    window.BeginFrame();
    gl.Render(queue.Draws(), eng::InstancedGL::OrthoViewProjection({0, 0}, 1.0f, 1.0f));
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Pixels are read before Present, because the back buffer's contents are undefined after a
    // swap.
    ExpectFourCells(window.ReadPixels(), window.Width());
    window.Present();
}

TEST(InstancedQueueTest, TheMainQueueEmptiesAtTheEndOfTheFrame) {
    const auto quad = eng::InstancedMesh::Quad();
    eng::InstancedQueue& queue = eng::InstancedQueue::Main();
    QueueFourCells(queue, quad);
    // Four quads went in with one Submit, so they count as one draw. The main queue is shared by
    // the whole program and must be empty when this test starts.
    EXPECT_EQ(queue.DrawCount(), 1);
    eng::Loop::Step(1.0f / 60);
    EXPECT_EQ(queue.DrawCount(), 0);
}

}  // namespace
