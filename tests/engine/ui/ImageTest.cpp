/*
 * Checks what an Image produces for drawing: the mesh for its fill settings, its size and
 * placeholder art for a missing sprite, and the draw commands made with a material. The fill cases
 * go through MeshBox, which reduces a built mesh to its bounding box so that it can be compared
 * with four numbers.
 */
#include "UiFixture.h"

#include "engine/render/Material.h"

namespace {

using eng::Vec2;
using uitest::UiTest;

// The box the image's mesh covers, in its local space.
eng::UiRect MeshBox(const eng::Image& image) {
    eng::UiMesh mesh;
    image.BuildMesh(mesh);
    // An image that shows nothing has no first vertex to start from. The bounds start at that
    // vertex and not at zero, since a box such as x from 50 to 100 does not contain the origin.
    if (mesh.vertices.empty()) return {};
    Vec2 lo(mesh.vertices[0].position), hi = lo;
    for (const auto& v : mesh.vertices) {
        lo = glm::min(lo, Vec2(v.position));
        hi = glm::max(hi, Vec2(v.position));
    }
    return eng::UiRect::FromMinMax(lo, hi);
}

TEST_F(UiTest, FilledImagesShowTheirShare) {
    auto* image = Box("Bar", canvasObject, {0, 0}, {200, 40})->GetComp<eng::Image>();
    image->SetFillAmount(0.25f);
    EXPECT_EQ(MeshBox(*image).width, 200);  // a simple image ignores the fill

    image->SetType(eng::ImageType::Filled);
    struct Case {
        eng::FillMethod method;
        int origin;
        float amount;
        eng::UiRect box;
    };
    // The bar spans x from -100 to 100 and y from -20 to 20. A quarter of its width is 50, so
    // origin 0 covers -100 to -50 and origin 1 covers 50 to 100.
    const Case cases[] = {
        {eng::FillMethod::Horizontal, 0, 0.25f, {-100, -20, 50, 40}},
        {eng::FillMethod::Horizontal, 1, 0.25f, {50, -20, 50, 40}},
        {eng::FillMethod::Vertical, 0, 0.5f, {-100, -20, 200, 20}},
        {eng::FillMethod::Horizontal, 0, 1.7f, {-100, -20, 200, 40}},  // clamped to 1
        {eng::FillMethod::Radial360, 0, 0.5f, {0, -20, 100, 40}},      // the right half, clockwise from the top
    };
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        eng::UiRect b = MeshBox(*image);
        EXPECT_NEAR(b.x, c.box.x, 1e-3) << int(c.method) << " " << c.amount;
        EXPECT_NEAR(b.y, c.box.y, 1e-3) << int(c.method) << " " << c.amount;
        EXPECT_NEAR(b.width, c.box.width, 1e-3) << int(c.method) << " " << c.amount;
        EXPECT_NEAR(b.height, c.box.height, 1e-3) << int(c.method) << " " << c.amount;
    }
    image->SetFillAmount(1.7f);
    EXPECT_EQ(image->FillAmount(), 1);
    image->SetFillAmount(-1);
    eng::UiMesh empty;
    image->BuildMesh(empty);
    // A fill below 0 leaves no triangles at all, rather than a box of no width.
    EXPECT_TRUE(empty.indices.empty());
}

TEST_F(UiTest, NativeSizeMaterialAndPlaceholderArt) {
    auto* image = Box("Icon", canvasObject, {0, 0}, {10, 10})->GetComp<eng::Image>();
    image->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/NoSuchIcon", {96, 64}));
    ASSERT_TRUE(image->GetSprite());
    EXPECT_TRUE(image->GetSprite()->IsPlaceholder());
    // Asking for a placeholder must not make the missing sprite loadable under its path.
    EXPECT_EQ(eng::Sprite::Load("Icons/NoSuchIcon"), nullptr);
    image->SetNativeSize();
    EXPECT_EQ(image->Rect().Size(), Vec2(96, 64));

    auto lock = std::make_shared<eng::Material>("LOCK");
    lock->SetGreyscale(true);
    lock->SetFloat("_Opacity", 0.5f);
    image->SetMaterial(lock);
    eng::DrawList list;
    image->EmitDraw(list, 1, nullptr);
    // The commands are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(list.Count(), 2);  // the tinted quad and its label
    EXPECT_EQ(list.Commands()[0].material, lock);
    EXPECT_EQ(list.Commands()[1].text, "NoSuchIcon");
    EXPECT_FLOAT_EQ(lock->GetFloat("_Opacity"), 0.5f);
    // A property that was never set gives back the caller's default.
    EXPECT_FLOAT_EQ(lock->GetFloat("_Missing", 7), 7);
    image->SetMaterial(nullptr);
    EXPECT_EQ(image->GetMaterial(), nullptr);
}

}  // namespace
