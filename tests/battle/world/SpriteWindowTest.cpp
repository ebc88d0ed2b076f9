// Draws a battle-sized crowd of animated sprites into a real GL window and
// checks the saved picture by sampling pixels.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include <epoxy/gl.h>

#include "tests/fixtures/OffscreenWindow.h"
#include "battle/world/SpriteSheetAnimation_Animate.h"
#include "battle/world/SpriteSheetRenderer.h"
#include "engine/ecs/World.h"
#include "engine/render/Camera.h"
#include "engine/render/InstancedQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/res/App.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

// The window is 360 x 640, a ratio of 0.5625, which is the 9/16 aspect of kView. If one changes
// without the other, the pixel positions worked out at the end of the test no longer fall on the
// sprites.
constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr int kColumns = 30;
constexpr int kRows = 50;
// The camera, GridPoint and the pixel sampling all take their numbers from this view. Half the
// height is 6.4 and half the width 6.4 * 9/16 = 3.6, so one world unit covers 50 pixels both ways.
const SpriteSheetRenderer::View kView{0, 0, 6.4f, 9.0f / 16.0f};

// A 4 x 2 sheet of solid cells, one colour per animation frame.
const std::array<std::array<std::uint8_t, 3>, 8> kFrameColors{{
    {255, 0, 0},
    {0, 255, 0},
    {0, 0, 255},
    {255, 255, 0},
    {0, 255, 255},
    {255, 0, 255},
    {255, 255, 255},
    {255, 128, 0},
}};

// Builds a 32 x 16 RGBA sheet whose 8 x 8 cells are numbered row by row from the first pixel row.
// Pixel (9, 8), for example, falls in cell 1 * 4 + 1 = 5. Solid cells keep the sampled colour the
// same when a sprite is mirrored.
std::shared_ptr<const eng::InstancedMaterial> FrameSheet() {
    constexpr int cell = 8;
    std::vector<std::uint8_t> px(4 * cell * 2 * cell * 4);
    for (int y = 0; y < 2 * cell; ++y) {
        for (int x = 0; x < 4 * cell; ++x) {
            const auto& c = kFrameColors[(y / cell) * 4 + x / cell];
            std::uint8_t* p = &px[(static_cast<size_t>(y) * 4 * cell + x) * 4];
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
            p[3] = 255;
        }
    }
    return eng::InstancedMaterial::FromPixels("frames", 4 * cell, 2 * cell, px);
}

// Centre of a grid cell, with row 0 at the top of the view. Cells are 7.2 / 30 = 0.24 wide and
// 12.8 / 50 = 0.256 high, so a scale of 0.18 leaves room for dark gaps between neighbours.
eng::Vec3 GridPoint(int col, int row) {
    const float halfW = kView.orthographicSize * kView.aspect;
    const float dx = 2 * halfW / kColumns;
    const float dy = 2 * kView.orthographicSize / kRows;
    return {-halfW + dx * (col + 0.5f), kView.orthographicSize - dy * (row + 0.5f), 1};
}

const std::uint8_t* PixelAt(const std::vector<std::uint8_t>& rgba, int x, int y) {
    return &rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
}

// The whole road: the default world's animation and renderer systems queue the
// crowd, the frame's Draw phase (Renderer) puts it in the window, the window saves it.
TEST(SpriteWindowTest, DrawsFifteenHundredAnimatedSpritesIntoAWindow) {
    testwindow::OffscreenWindow offscreen(kWidth, kHeight);
    if (!offscreen.IsOpen()) GTEST_SKIP() << "no GL window here";
    eng::Window& window = offscreen.Get();
    ASSERT_EQ(window.Width(), kWidth);
    ASSERT_EQ(window.Height(), kHeight);

    // The scenes and the default world outlive a single test, so both are emptied here before use
    // and again at the end.
    eng::Scenes::ResetAll();
    eng::World::DisposeDefault();
    eng::World& world = eng::World::Default();
    world.AddSystem<SpriteSheetAnimation_Animate>();
    auto* renderer = world.AddSystem<SpriteSheetRenderer>();
    const eng::InstancedMesh quad = eng::InstancedMesh::Quad();
    const std::vector<std::shared_ptr<const eng::InstancedMaterial>> materials{FrameSheet()};
    // The renderer is handed the addresses of two locals. Both stay in scope until the default
    // world is disposed at the end of the test.
    renderer->SetDrawSources(&quad, &materials);
    // The main camera decides both what is culled and what the window shows.
    eng::App::SetScreenSize(kWidth, kHeight);
    eng::SceneObject* cameraObject = eng::SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({kView.x, kView.y, -10});
    auto* camera = cameraObject->AddComp<eng::Camera>();
    camera->SetOrthoSize(kView.orthographicSize);
    camera->SetBackground(eng::kBlack);
    eng::Renderer::Install();

    std::vector<eng::Entity> sprites;
    for (int i = 0; i < kColumns * kRows; ++i) {
        SpriteSheetAnimation_Data d;
        d.frameCount = 8;
        d.frameTimerCD = 6;
        d.UvGrid_X = 4;
        d.UvGrid_Y = 2;
        d.readAll = true;
        // Starting frames are spread over all eight cells, so one picture shows every colour at
        // once.
        d.currentFrame = i % 8;
        d.flip = i % 2 ? -1 : 1;
        d.scaleX = d.scaleY = 0.18f;
        d.color = eng::kWhite;
        d.mQuaternion = glm::quat(1, 0, 0, 0);
        sprites.push_back(world.Manager().CreateWith(eng::Translation{GridPoint(i % kColumns, i / kColumns)}, d));
    }
    std::vector<std::uint8_t> pixels;
    for (int frame = 0; frame < 20; ++frame) {
        window.BeginFrame();
        eng::Loop::Step(1.0f / 60);
        // The last of the 20 frames is read before Present, because the contents of the back
        // buffer are not defined after a swap.
        if (frame == 19) pixels = window.ReadPixels();
        window.Present();
    }
    const auto png = std::filesystem::current_path() / "sprite_window_1500.png";
    // An old picture is removed first, so that the exists check proves this run wrote the file.
    std::filesystem::remove(png);
    window.BeginFrame();
    eng::Loop::Step(0);  // paused: the same picture again, for the file
    EXPECT_TRUE(window.SaveScreenshot(png)) << png;
    window.Present();
    EXPECT_TRUE(std::filesystem::exists(png));
    ASSERT_EQ(pixels.size(), static_cast<size_t>(kWidth) * kHeight * 4);

    // Every sampled sprite's centre shows the colour of the frame it is on; the gaps stay dark.
    int checked = 0;
    // A step of 7 samples 215 of the 1500 sprites. As 7 shares no factor with 8, the samples also
    // run through all eight starting frames.
    for (size_t i = 0; i < sprites.size(); i += 7) {
        // The frame is read after the extra Step(0), while the pixels come from the step before
        // it. The comparison holds because a step of zero time leaves currentFrame alone.
        const int frame = world.Manager().Get<SpriteSheetAnimation_Data>(sprites[i]).currentFrame;
        const eng::Vec3 p = GridPoint(static_cast<int>(i) % kColumns, static_cast<int>(i) / kColumns);
        // Reverses GridPoint into pixels. Sprite 0 sits at x = -3.48, y = 6.272, which gives (6,
        // 6); y is turned round because row 0 of the picture is the top.
        const int px = static_cast<int>((p.x / (kView.orthographicSize * kView.aspect) + 1) * 0.5f * kWidth);
        const int py = static_cast<int>((1 - p.y / kView.orthographicSize) * 0.5f * kHeight);
        const std::uint8_t* got = PixelAt(pixels, px, py);
        const auto& want = kFrameColors[frame];
        EXPECT_EQ((std::array<std::uint8_t, 3>{got[0], got[1], got[2]}), want) << "sprite " << i << " frame " << frame;
        ++checked;
    }
    EXPECT_GT(checked, 200);
    const std::uint8_t* corner = PixelAt(pixels, 0, 0);
    EXPECT_EQ(corner[0] + corner[1] + corner[2], 0);

    eng::World::DisposeDefault();
    eng::Scenes::ResetAll();
}

}  // namespace
