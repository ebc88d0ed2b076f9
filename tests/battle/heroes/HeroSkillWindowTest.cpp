// Every hero but 18 in a real GL window, mid-skill: the picture shows the skill's
// effect where it stands, in its own tint, sampled at points of its quad.
// Each picture is saved as hero<N>_skill.png. Skipped where no GL window opens.
#include "tests/battle/heroes/HeroSceneFixture.h"
#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "lobby/shell/LoadingInterludePanel.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/res/App.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using battletest::HeroSceneTest;

constexpr int kWidth = 360;
constexpr int kHeight = 640;

struct SkillLook {
    int hero;
    const char* effect;  // name (or name prefix) of the effect object
    float after;         // seconds into the skill before it is sampled
};

std::ostream& operator<<(std::ostream& os, const SkillLook& s) { return os << "hero " << s.hero; }

// The colour a placeholder quad is drawn in: its tint times the label's colour.
eng::Color Drawn(const eng::SpriteRenderer& r) {
    eng::Color c = r.GetColor();
    if (r.GetSprite()) c *= battletest::MostlyShown(*r.GetSprite());
    return c;
}

bool Near(const std::vector<std::uint8_t>& rgba, int x, int y, eng::Color c) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return false;
    const std::uint8_t* p = &rgba[(std::size_t(y) * kWidth + std::size_t(x)) * 4];
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(p[i]) - int(c[i] * 255 + 0.5f)) > 24) return false;
    return true;
}

// The largest shown, drawn effect object of that name whose centre is on screen.
const eng::SpriteRenderer* FindEffect(const std::string& name, const eng::Camera& camera) {
    const eng::SpriteRenderer* found = nullptr;
    float largest = 0;
    eng::SceneObject::ForEachLoaded([&](eng::SceneObject& o) {
        if (o.DestroyPending() || !o.ActiveInHierarchy() || o.Name().rfind(name, 0) != 0) return;
        const auto* r = o.GetComp<eng::SpriteRenderer>();
        if (!r || !r->GetSprite() || !r->ActiveAndEnabled()) return;
        const eng::Vec3 s = camera.WorldToScreen(o.GetTransform().Position());
        if (s.x < 10 || s.y < 10 || s.x > kWidth - 10 || s.y > kHeight - 10) return;
        const eng::Vec3 k = o.GetTransform().LossyScale();
        const float area = std::abs(k.x * k.y) * r->GetSprite()->Size().x * r->GetSprite()->Size().y;
        if (area > largest) {
            largest = area;
            found = r;
        }
    });
    return found;
}

class HeroSkillWindowTest : public HeroSceneTest, public ::testing::WithParamInterface<SkillLook> {};

TEST_P(HeroSkillWindowTest, MidSkillThePictureShowsTheSkillsEffectInItsTint) {
    const SkillLook look = GetParam();
    testwindow::OffscreenWindow offscreen(kWidth, kHeight);
    if (!offscreen.IsOpen()) GTEST_SKIP() << "no GL window here";
    eng::Window& window = offscreen.Get();
    eng::App::SetScreenSize(window.Width(), window.Height());
    eng::Renderer::Install();
    ASSERT_NE(StartHero(look.hero), nullptr);
    Manager().InvincibleSwitch = true;
    // The battle opens behind the scene-change curtain: the skill is looked at without it.
    if (eng::SceneObject* icon = LoadingInterludePanel::Icon.Get()) {
        icon->Parent()->SetActive(false);
        LoadingInterludePanel::Icon = nullptr;
    }
    Still(0, -3);  // something to shoot at, off the aim (hero 7's beam then reaches its full length)
    Cast();
    const eng::Camera* camera = eng::Camera::Main();
    ASSERT_NE(camera, nullptr);

    std::vector<std::uint8_t> picture;
    const eng::SpriteRenderer* effect = nullptr;
    for (int frame = 0; frame < 60 * 8 && !effect; ++frame) {
        window.BeginFrame();
        eng::Loop::Step(1.0f / 60);
        if (frame >= int(look.after * 60)) {
            effect = FindEffect(look.effect, *camera);
            if (effect) picture = window.ReadPixels();
        }
        window.Present();
    }
    ASSERT_NE(effect, nullptr) << "no " << look.effect << " on screen";
    ASSERT_EQ(picture.size(), std::size_t(kWidth) * kHeight * 4);
    const auto png = std::filesystem::current_path() / ("hero" + std::to_string(look.hero) + "_skill.png");
    window.BeginFrame();
    eng::Loop::Step(0);
    EXPECT_TRUE(window.SaveScreenshot(png)) << png;
    window.Present();

    // Eight points of the quad off its label, in its local frame. The hero's
    // own "fire", its bars or a trail may lie over some of them.
    const eng::Color want = Drawn(*effect);
    const eng::Vec2 half = effect->GetSprite()->Size() / (2 * eng::Sprite::kPixelsPerUnit);
    const eng::Transform& t = effect->GetTransform();
    int points = 0, tinted = 0;
    for (const float fy : {-0.6f, 0.6f})
        for (const float fx : {-0.8f, -0.45f, 0.45f, 0.8f}) {
            const eng::Vec3 s = camera->WorldToScreen(t.TransformPoint({fx * half.x, fy * half.y, 0}));
            ++points;
            tinted += Near(picture, int(s.x), kHeight - 1 - int(s.y), want);
        }
    EXPECT_GE(tinted * 8, points * 3) << tinted << " of " << points << " points show " << look.effect << "'s tint";
}

std::string HeroName(const ::testing::TestParamInfo<SkillLook>& info) { return "Hero" + std::to_string(info.param.hero); }

INSTANTIATE_TEST_SUITE_P(HeroesOneToEight, HeroSkillWindowTest,
                         ::testing::Values(SkillLook{1, "fire", 1.2f}, SkillLook{2, "FX_Hero2_1", 1.0f},
                                           SkillLook{3, "plane", 1.5f}, SkillLook{4, "ring", 1.0f},
                                           SkillLook{5, "huoxing", 1.0f},
                                           SkillLook{6, "FX_S006_atkend_2", 0.5f}, SkillLook{7, "part3", 1.0f},
                                           SkillLook{8, "FX_J008_atkend_J", 1.0f}),
                         HeroName);
INSTANTIATE_TEST_SUITE_P(HeroesNineToNineteen, HeroSkillWindowTest,
                         ::testing::Values(SkillLook{9, "FX_S_Boss_Bai1", 0.3f}, SkillLook{10, "FxJ_state", 2.0f},
                                           SkillLook{11, "SkillFx", 2.0f}, SkillLook{12, "FX_Character12_J1", 0.5f},
                                           SkillLook{14, "FX_Character14_Trail", 0.3f},
                                           SkillLook{15, "FX_Character15_J1", 1.5f},
                                           SkillLook{16, "FX_Character16_J1", 0.5f},
                                           SkillLook{17, "FX_Character17_J1", 0.5f},
                                           SkillLook{19, "FX_Character19_J1", 0.5f}),
                         HeroName);

}  // namespace
