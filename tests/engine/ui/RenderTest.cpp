/*
 * Covers drawing at two levels. The UiTest cases run without a window: RenderFrame records a draw
 * list, and the tests inspect its commands, texts, vertices and colours. The WindowRender cases
 * open an offscreen GL window, draw a frame and read its pixels back, which also takes in
 * textures, masks and font rasterising. For these the screen size is set to the window's, so
 * canvas positions can be used as pixel addresses. World objects go through the camera from
 * MakeCamera, where 100 pixels make one unit, while UI is placed in pixels.
 */
#include "UiFixture.h"

#include "engine/anim2d/Skeleton.h"
#include "engine/anim2d/UiSkeleton.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/WorldText.h"
#include "engine/res/Res.h"
#include "engine/res/Settings.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <filesystem>

namespace {

using eng::Vec2;
using uitest::UiTest;

// A cover with a rectangular hole: eight vertices, eight triangles.
class HoleGraphic : public eng::Visual {
public:
    Vec2 lo{-10, -10}, hi{10, 10};
    // Outer corners are taken as plus and minus half the size, so the pivot has to be at the
    // centre, and lo and hi must lie inside the rectangle for the ring to come out right.
    void BuildMesh(eng::UiMesh& mesh) const override {
        eng::UiRect r = Rect().Rect();
        auto c = eng::ToColor32(GetColor());
        float w = r.width / 2, h = r.height / 2;
        const Vec2 v[8] = {{-w, -h}, lo, {hi.x, lo.y}, {w, -h}, hi, {w, h}, {lo.x, hi.y}, {-w, h}};
        for (Vec2 p : v) mesh.AddVertex({p.x, p.y, 0}, c, {0, 0});
        // Two triangles for each side of the ring, in the order bottom, right, top, left. Vertices
        // 1, 2, 4 and 6 are the hole's corners, and no triangle spans the area between them.
        const std::uint32_t t[24] = {0, 1, 2, 2, 3, 0, 3, 2, 4, 4, 5, 3, 6, 7, 5, 5, 4, 6, 7, 6, 1, 1, 0, 7};
        for (int i = 0; i < 24; i += 3) mesh.AddTriangle(t[i], t[i + 1], t[i + 2]);
    }
};

// Needed by tests that draw world objects. The camera sits at z -20 so that objects at z 0 are in
// front of it, and the dark background lets coloured and white pixels stand out.
eng::Camera* MakeCamera() {
    auto* o = eng::SceneObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->GetTransform().SetPosition({0, 0, -20});
    auto* cam = o->AddComp<eng::Camera>();
    cam->SetBackground({0.1f, 0.1f, 0.12f, 1});
    return cam;
}

TEST_F(UiTest, HeadlessFrameRecordsWorldThenUi) {
    MakeCamera();
    auto* hero = eng::SceneObject::Create("Hero");
    // This art does not exist, so the sprite becomes a placeholder of the given size labelled with
    // the last part of the path. That label appears in the recorded texts below.
    hero->AddComp<eng::SpriteRenderer>()->SetSprite(eng::Sprite::LoadOrPlaceholder("Heroes/NoSuchArt", {128, 128}));
    auto* fx = eng::SceneObject::Create("Fx")->AddComp<eng::ParticleSystem>();
    auto* label = Box("Title", canvasObject, {0, 300}, {400, 80}, false)->Owner().AddComp<eng::Label>();
    label->SetText("<color=#FFEF73>Legend</color> 传奇");
    auto* hole = eng::RectNode::Create("Mask", canvasObject)->Owner().AddComp<HoleGraphic>();
    hole->SetColor({0, 0, 0, 0.5f});

    fx->Play();
    eng::Loop::RunFrames(10);
    EXPECT_GT(fx->ParticleCount(), 0);
    // The counter is compared with its earlier value because other tests in the same process may
    // have rendered frames too.
    int before = eng::Renderer::NullFrames();
    eng::Renderer::RenderFrame();
    EXPECT_EQ(eng::Renderer::NullFrames(), before + 1);

    const eng::DrawList& list = eng::Renderer::LastFrame();
    ASSERT_GT(list.Count(), 3);
    EXPECT_EQ(list.Commands().front().layer, eng::DrawCommand::Layer::World);
    EXPECT_EQ(list.Commands().front().source, "Hero");
    EXPECT_EQ(list.Commands().back().layer, eng::DrawCommand::Layer::Ui);
    // World text comes before UI text. The title is recorded as two runs since its colour changes
    // after the closing tag, and the second run keeps its leading space.
    EXPECT_EQ(list.Texts(), (std::vector<std::string>{"NoSuchArt", "Legend", " 传奇"}));
    auto holes = list.From("Mask");
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0]->vertices.size(), 8u);
    EXPECT_EQ(holes[0]->indices.size(), 24u);
    EXPECT_NEAR(holes[0]->vertices[0].color.a, 128 / 255.0f, 1e-6);  // 0.5 rounds half to even: 127.5 -> 128
    // The hole's corner sits at the canvas centre plus its local corner.
    EXPECT_NEAR(holes[0]->vertices[1].position.x, 350, 1e-3);

    // Stop ends emission but lets living particles run out their time, so the count reaches 0 only
    // after some frames.
    fx->Stop();
    eng::Loop::RunFrames(60);
    EXPECT_EQ(fx->ParticleCount(), 0);
    fx->Play();
    eng::Loop::RunFrames(5);
    // Clear removes the particles at once and, unlike Stop, leaves the system playing.
    fx->Clear();
    EXPECT_EQ(fx->ParticleCount(), 0);
    EXPECT_TRUE(fx->IsPlaying());
}

TEST_F(UiTest, SkeletonsAndWorldTextsDrawAsLabelledStandIns) {
    MakeCamera();
    auto* boss = eng::SceneObject::Create("Boss6");
    boss->AddComp<eng::Skeleton>();
    auto* shield = eng::SceneObject::Create("Shield", boss);
    shield->GetTransform().SetLocalPosition({0, 1, 0});
    shield->AddComp<eng::WorldText>()->SetText("1200");
    auto* god = Box("God", canvasObject, {0, 0}, {200, 300}, false);
    god->Owner().AddComp<eng::UiSkeleton>();

    eng::Renderer::RenderFrame();
    const eng::DrawList& list = eng::Renderer::LastFrame();
    // Neither skeleton has been given any data, so both draw a placeholder carrying their object's
    // name. The shield's text belongs to its own object and is found under that name, not under
    // its parent Boss6.
    EXPECT_EQ(list.Texts(), (std::vector<std::string>{"Boss6", "1200", "God"}));
    auto shieldCmds = list.From("Shield");
    ASSERT_EQ(shieldCmds.size(), 1u);
    EXPECT_EQ(shieldCmds[0]->layer, eng::DrawCommand::Layer::World);
    EXPECT_NEAR(shieldCmds[0]->vertices[0].position.y, 1 - 0.2f, 1e-4);  // 0.4 high, centred one unit up
    EXPECT_EQ(list.From("God").size(), 2u);
    EXPECT_EQ(list.From("God")[0]->layer, eng::DrawCommand::Layer::Ui);
}

// A drawn size replaces the sprite's and grows from the base, so a line of
// length L turned -90 degrees reaches L units to the right of its origin.
TEST_F(UiTest, DrawnSizeGrowsFromTheBaseAlongLocalY) {
    MakeCamera();
    auto* line = eng::SceneObject::Create("RedLine");
    line->GetTransform().SetPosition({1, 2, 0});
    auto* sr = line->AddComp<eng::SpriteRenderer>();
    // At 100 pixels to the unit, 64 x 100 pixels make 0.64 x 1 units.
    sr->SetSprite(eng::Sprite::Placeholder("RedLine", {64, 100}));
    EXPECT_FALSE(sr->HasDrawnSize());
    EXPECT_NEAR(sr->DrawnSize().x, 0.64f, 1e-6);

    // Renders a new frame on each call, so it reflects the size and rotation set just before. The
    // first four vertices of the first command are the quad's corners; their minimum and maximum
    // give the box even when the sprite is turned.
    auto extent = [&] {
        eng::Renderer::RenderFrame();
        auto cmds = eng::Renderer::LastFrame().From("RedLine");
        EXPECT_FALSE(cmds.empty());
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (int i = 0; i < 4; ++i) {
            auto p = cmds[0]->vertices[i].position;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return std::pair{lo, hi};
    };
    auto [lo0, hi0] = extent();  // the sprite's own size, centred
    EXPECT_NEAR(lo0.y, 1.5f, 1e-4);
    EXPECT_NEAR(hi0.y, 2.5f, 1e-4);

    // The origin is (1, 2). Width stays centred on it, 1 - 0.32 to 1 + 0.32, while height starts
    // at it, so a length of 4 covers y 2 to 6. Turned by -90 degrees, local up points right: x
    // runs from 1 to 5 and y from 1.68 to 2.32.
    const struct {
        Vec2 size;
        float eulerZ;
        Vec2 lo, hi;
    } cases[] = {
        {{0.64f, 0.001f}, 0, {0.68f, 2}, {1.32f, 2.001f}},
        {{0.64f, 4}, 0, {0.68f, 2}, {1.32f, 6}},
        {{0.64f, 4}, -90, {1, 1.68f}, {5, 2.32f}},
    };
    for (const auto& c : cases) {
        sr->SetDrawnSize(c.size);
        line->GetTransform().SetEulerZ(c.eulerZ);
        auto [lo, hi] = extent();
        EXPECT_NEAR(lo.x, c.lo.x, 1e-3) << c.size.y << " at " << c.eulerZ;
        EXPECT_NEAR(lo.y, c.lo.y, 1e-3) << c.size.y << " at " << c.eulerZ;
        EXPECT_NEAR(hi.x, c.hi.x, 1e-3) << c.size.y << " at " << c.eulerZ;
        EXPECT_NEAR(hi.y, c.hi.y, 1e-3) << c.size.y << " at " << c.eulerZ;
    }
    sr->ClearDrawnSize();
    line->GetTransform().SetEulerZ(0);
    auto [lo1, hi1] = extent();
    // Clearing the drawn size brings back the centred placement as well as the sprite's own
    // height.
    EXPECT_NEAR(lo1.y, 1.5f, 1e-4);
}

TEST_F(UiTest, HiddenBranchesAndTransparentGroupsDrawNothing) {
    auto* panel = Box("Panel", canvasObject, {0, 0}, {100, 100});
    Box("Child", &panel->Owner(), {0, 0}, {50, 50});
    eng::Renderer::RenderFrame();
    EXPECT_EQ(eng::Renderer::LastFrame().Count(), 2);
    auto* group = panel->Owner().AddComp<eng::FadeGroup>();
    group->SetAlpha(0.5f);
    eng::Renderer::RenderFrame();
    // Command 1 is the child, so the group on its parent reaches it. The result is 0.5 itself and
    // not 128 / 255, which shows that the group's alpha is multiplied in without rounding to 8
    // bits.
    EXPECT_NEAR(eng::Renderer::LastFrame().Commands()[1].vertices[0].color.a, 0.5f, 1e-6);
    group->SetAlpha(0);
    eng::Renderer::RenderFrame();
    // At alpha 0 the branch is left out of the draw list instead of being drawn invisibly.
    EXPECT_EQ(eng::Renderer::LastFrame().Count(), 0);
    // Alpha goes back to 1 first, so that the next empty frame can be put down to the inactive
    // object alone.
    group->SetAlpha(1);
    panel->Owner().SetActive(false);
    eng::Renderer::RenderFrame();
    EXPECT_EQ(eng::Renderer::LastFrame().Count(), 0);
}

// Reads back what the window drew. Pixels are addressed in screen points
// (y up), as the UI places them.
class WindowRender : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        eng::Window::Options o;
        o.offscreen = true;
        // The result is kept instead of asserted here, so that the test bodies can stop with a
        // message saying how to get a GL window.
        ok = window.Open(o);
        if (ok) eng::App::SetScreenSize(window.Width(), window.Height());
        // The process id keeps runs going on at the same time from sharing, and deleting, one
        // another's files.
        resDir = std::filesystem::temp_directory_path() / ("qm_ui_res_" + std::to_string(::getpid()));
        std::filesystem::create_directories(resDir / "Icons");
        const std::uint8_t green[4] = {0, 255, 0, 255};
        std::vector<std::uint8_t> px;
        for (int i = 0; i < 64; ++i) px.insert(px.end(), green, green + 4);
        // The last argument is the length of a row in bytes: 8 pixels of 4 channels.
        stbi_write_png((resDir / "Icons" / "green.png").string().c_str(), 8, 8, 4, px.data(), 32);
        eng::Res::SetRoots({resDir});
        // Sprites cached under the previous roots would otherwise be found instead of the files
        // written above.
        eng::Sprite::ClearCache();
    }
    void TearDown() override {
        // GL objects have to be released while their context still exists, hence before the window
        // closes. The roots and the sprite cache are reset before the directory goes, so later
        // tests do not look for images in it.
        eng::Renderer::ReleaseGl();
        window.Close();
        eng::Res::ResetRoots();
        eng::Sprite::ClearCache();
        std::filesystem::remove_all(resDir);
        UiTest::TearDown();
    }
    // The pixel data starts with the top row while y counts from the bottom, so the row is
    // flipped: y 40 in a 1280-high window is row 1239. Coordinates must lie inside the window. The
    // pointer refers to the caller's buffer and is valid as long as that is.
    const std::uint8_t* At(const std::vector<std::uint8_t>& rgba, float x, float y) const {
        int row = window.Height() - 1 - int(y), col = int(x);
        return &rgba[(std::size_t(row) * window.Width() + col) * 4];
    }
    // Pixels in a screen box brighter than `level` on every channel.
    int BrightIn(const std::vector<std::uint8_t>& rgba, eng::UiRect box, int level) const {
        int n = 0;
        for (int y = int(box.y); y < int(box.Max().y); ++y)
            for (int x = int(box.x); x < int(box.Max().x); ++x) {
                const std::uint8_t* p = At(rgba, float(x), float(y));
                if (p[0] > level && p[1] > level && p[2] > level) ++n;
            }
        return n;
    }

    eng::Window window;
    bool ok = false;
    std::filesystem::path resDir;
};

TEST_F(WindowRender, CanvasWithChineseAndEnglishLabelsToPng) {
    ASSERT_TRUE(ok) << "no GL window (run under xvfb-run or with SDL_VIDEODRIVER=offscreen)";
    ASSERT_EQ(window.Width(), 720);
    MakeCamera();
    auto* world = eng::SceneObject::Create("WorldBox");
    // That is 300 and 550 pixels from the screen's centre: (660, 1190).
    world->GetTransform().SetPosition({3, 5.5f, 0});  // top-right corner of the view
    world->AddComp<eng::SpriteRenderer>()->SetSprite(eng::Sprite::Placeholder("Box", {60, 60}));
    world->GetComp<eng::SpriteRenderer>()->SetColor({1, 0, 1, 1});
    auto* hp = eng::SceneObject::Create("Hp");
    hp->GetTransform().SetPosition({-2.5f, -5, 0});  // screen (110, 140)
    hp->AddComp<eng::WorldText>()->SetText("HP 1200");
    hp->GetComp<eng::WorldText>()->SetHeight(0.5f);

    Box("Red", canvasObject, {-200, 400}, {150, 150})->GetComp<eng::Image>()->SetColor({1, 0, 0, 1});
    auto* icon = Box("Icon", canvasObject, {200, 400}, {150, 150})->GetComp<eng::Image>();
    // The name is relative to the resource roots and has no extension; it resolves to the PNG that
    // SetUp wrote.
    icon->SetSprite(eng::Sprite::Load("Icons/green"));
    ASSERT_TRUE(icon->GetSprite());

    auto* btn = Box("Start", canvasObject, {0, 150}, {400, 120});
    btn->GetComp<eng::Image>()->SetColor({0, 0, 1, 1});
    btn->Owner().AddComp<eng::Button>();
    auto* en = eng::RectNode::Create("Text", btn);
    en->Stretch();
    auto* enLabel = en->Owner().AddComp<eng::Label>();
    enLabel->SetText("Start game");
    enLabel->SetFontSize(48);
    enLabel->SetAlignment(eng::TextAnchor::MiddleCenter);

    auto* zh = Box("Chinese", canvasObject, {0, -100}, {400, 100}, false);
    auto* zhLabel = zh->Owner().AddComp<eng::Label>();
    zhLabel->SetText("开始游戏");
    zhLabel->SetFontSize(64);
    zhLabel->SetAlignment(eng::TextAnchor::MiddleCenter);

    auto* view = Box("View", canvasObject, {0, -350}, {200, 100}, false);
    view->Owner().AddComp<eng::RectMask>();
    // The yellow box is 500 wide in a view of 200, so it covers x 110 to 610 but may show only
    // between 260 and 460. The two mask checks below sample one point inside that range and one
    // outside it.
    Box("Wide", &view->Owner(), {0, 0}, {500, 100})->GetComp<eng::Image>()->SetColor({1, 1, 0, 1});

    window.BeginFrame();
    eng::Renderer::RenderFrame();
    // Pixels and screenshot are taken before Present, since the contents of the back buffer are
    // undefined after a swap.
    std::vector<std::uint8_t> px = window.ReadPixels();
    // Written outside resDir, so the picture remains after TearDown and can be looked at.
    std::filesystem::path png = std::filesystem::temp_directory_path() / "qm_ui_canvas.png";
    ASSERT_TRUE(window.SaveScreenshot(png));
    window.Present();
    EXPECT_GE(eng::Renderer::GlFrames(), 1);

    // The tolerance of 8 out of 255 allows for rounding and filtering differences between GL
    // drivers.
    auto expectColour = [&](const char* what, float x, float y, int r, int g, int b) {
        const std::uint8_t* p = At(px, x, y);
        EXPECT_NEAR(p[0], r, 8) << what;
        EXPECT_NEAR(p[1], g, 8) << what;
        EXPECT_NEAR(p[2], b, 8) << what;
    };
    expectColour("red image", 160, 1040, 255, 0, 0);
    expectColour("sprite", 560, 1040, 0, 255, 0);
    expectColour("button", 180, 760, 0, 0, 255);  // left of the label
    // The camera's background in bytes: 0.1 x 255 is about 26 and 0.12 x 255 about 31.
    expectColour("background", 40, 40, 26, 26, 31);
    expectColour("inside the mask", 360, 290, 255, 255, 0);
    expectColour("clipped by the mask", 560, 290, 26, 26, 31);
    // The world sprite: a magenta tint over the placeholder's own, left of its label.
    const std::uint8_t* boxPx = At(px, 635, 1190);
    EXPECT_GT(boxPx[0], 100);
    EXPECT_LT(boxPx[1], 60);
    EXPECT_GT(boxPx[2], 100);
    // Text: white glyph pixels inside each label's box, none around it.
    EXPECT_GT(BrightIn(px, {260, 760, 200, 60}, 200), 80) << "English label";
    EXPECT_GT(BrightIn(px, {230, 500, 260, 80}, 200), 200) << "Chinese label";
    EXPECT_GT(BrightIn(px, {30, 115, 160, 50}, 200), 50) << "world text";
    EXPECT_EQ(BrightIn(px, {0, 0, 100, 100}, 200), 0);

    int w = 0, h = 0, n = 0;
    // Reading the file back checks that it is a valid PNG of the window's size. The buffer belongs
    // to stb and is released with stbi_image_free.
    stbi_uc* saved = stbi_load(png.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
    stbi_image_free(saved);
}

// A font setting that cannot be used still leaves the game with text: the
// shipped face draws instead, and the log says why.
TEST_F(WindowRender, FontSettingsThatDoNotOpenFallBackToTheShippedFace) {
    ASSERT_TRUE(ok) << "no GL window (run under xvfb-run or with SDL_VIDEODRIVER=offscreen)";
    const char* oneFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(std::filesystem::exists(oneFace));
    struct Case {
        const char* what;
        std::string font;
        int face;
        bool fallsBack;
    };
    // The first two cases cannot be opened: one path has no file, and the other file has one face,
    // number 0, while face 2 is asked for. The last case is the control: a usable setting must
    // draw without the fallback message.
    const Case cases[] = {
        {"missing file", (resDir / "no-such-font.ttf").string(), 0, true},
        {"one-face font, default face 2", oneFace, 2, true},
        {"one-face font, face 0", oneFace, 0, false},
    };
    auto* box = Box("Text", canvasObject, {0, 0}, {600, 120}, false);
    auto* label = box->Owner().AddComp<eng::Label>();
    label->SetFontSize(64);
    label->SetAlignment(eng::TextAnchor::MiddleCenter);
    int n = 0;
    for (const Case& c : cases) {
        eng::Settings::Set("ui.font", c.font);
        eng::Settings::Set("ui.font.face", std::to_string(c.face));
        // Fonts already open would go on being used, so they are closed to make the next draw read
        // the settings again.
        eng::Font::CloseAll();
        // Created anew in each round, so that a message from one case cannot satisfy the check of
        // the next.
        eng::LogCapture log;
        label->SetText("Retry " + std::to_string(++n));  // a text no earlier frame drew
        window.BeginFrame();
        eng::Renderer::RenderFrame();
        std::vector<std::uint8_t> px = window.ReadPixels();
        window.Present();
        // Text has to show in every case, whether it comes from the configured font or the
        // fallback.
        EXPECT_GT(BrightIn(px, {160, 590, 400, 100}, 200), 300) << c.what;
        EXPECT_EQ(log.Contains("using face 2 of the shipped"), c.fallsBack) << c.what;
        if (c.fallsBack) {
            // The message must name the font that failed, so that a reader of the log can find the
            // wrong setting.
            EXPECT_TRUE(log.Contains(c.font)) << c.what;
        }
    }
    // Settings and open fonts outlast the test, so both are cleared to give later tests the
    // default font.
    eng::Settings::Remove("ui.font");
    eng::Settings::Remove("ui.font.face");
    eng::Font::CloseAll();
}

}  // namespace
