// The first battle in a real GL window reads at a glance: at frames 900 and
// 3600 nothing in view is a labelled placeholder, and the hero, the enemies,
// the stones and the hits each show their own colour. Skipped where no
// GL window opens.
#include "BattleSceneFixture.h"
#include "WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "battle/flow/HeroManager.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/ExpTag.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/anim2d/SkeletonData.h"
#include "engine/ecs/Components.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

using battletest::BattleSceneTest;
using Rgb = std::array<int, 3>;

constexpr int kWidth = 360;
constexpr int kHeight = 640;

bool InView(eng::Vec3 s, int margin = 6) {
    return s.x >= margin && s.y >= margin && s.x < kWidth - margin && s.y < kHeight - margin;
}

// The middle colour, channel by channel, of what lies under `points`.
Rgb Median(const battletest::WindowPicture& picture, const std::vector<std::pair<int, int>>& points) {
    Rgb out{};
    for (std::size_t c = 0; c < 3; ++c) {
        std::vector<int> v;
        for (const auto& [x, y] : points) v.push_back(picture.At(x, y)[c]);
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        out[c] = v[v.size() / 2];
    }
    return out;
}

int Distance(const Rgb& a, const Rgb& b) {
    int d = 0;
    for (std::size_t i = 0; i < 3; ++i) d = std::max(d, std::abs(a[i] - b[i]));
    return d;
}

// Names of the sprites and skeletons in view that have no picture.
std::set<std::string> PlaceholdersInView(const eng::Camera& camera) {
    std::set<std::string> found;
    eng::SceneObject::ForEachLoaded([&](eng::SceneObject& o) {
        if (!o.ActiveInHierarchy()) return;
        if (!InView(camera.WorldToScreen(o.GetTransform().Position()), -40)) return;
        if (const auto* r = o.GetComp<eng::SpriteRenderer>();
            r && r->Enabled() && r->GetColor().a > 0 && r->GetSprite() && r->GetSprite()->IsPlaceholder())
            found.insert(r->GetSprite()->Path());
        if (const auto* s = o.GetComp<eng::Skeleton>(); s && s->Enabled() && s->State().Data())
            if (!eng::Sprite::Resolve("Figures/" + s->State().Data()->Name()))
                found.insert("skeleton " + s->State().Data()->Name());
    });
    return found;
}

TEST_F(BattleSceneTest, TheFirstBattleReadsAtAGlance) {
    testwindow::OffscreenWindow offscreen(kWidth, kHeight);
    if (!offscreen.IsOpen()) GTEST_SKIP() << "no GL window here";
    eng::Window& window = offscreen.Get();
    eng::App::SetScreenSize(window.Width(), window.Height());
    eng::Renderer::Install();
    StartBattle(0);
    HeroManager* heroes = HeroManager::Instance.Get();
    ASSERT_TRUE(heroes && heroes->heroGO);
    heroes->InvincibleSwitch = true;
    eng::EntityManager& m = eng::World::Default().Manager();

    int played = 0;
    for (const int frame : {900, 3600}) {
        battletest::RunAndRead(window, frame - played);
        played = frame;
        const eng::Camera* camera = eng::Camera::Main();
        ASSERT_NE(camera, nullptr);
        // On from the checkpoint to the first frame with a hit in view (a
        // spark of the sheets, or a strike of the hero's) and none over the
        // hero, whose strikes set out from under its figure.
        std::vector<std::pair<int, int>> sparks;
        battletest::WindowPicture picture;
        bool covered = true;
        for (int extra = 0; extra < 600 && (sparks.empty() || covered); ++extra) {
            picture = battletest::RunAndRead(window, 1);
            ++played;
            sparks.clear();
            covered = false;
            const eng::Vec3 hero = camera->WorldToScreen(heroes->heroGO->GetTransform().Position());
            auto seen = [&](eng::Vec3 s) {
                if (!InView(s)) return;
                if (std::abs(s.x - hero.x) < 40 && std::abs(s.y - hero.y) < 40)
                    covered = true;
                else
                    sparks.push_back(picture.Pixel(eng::Vec2(s)));
            };
            eng::SceneObject::ForEachLoaded([&](eng::SceneObject& o) {
                const std::string& name = o.Name();
                if (o.ActiveInHierarchy() && o.GetComp<eng::SpriteRenderer>() &&
                    (name.find("hit") != std::string::npos || name.rfind("FX_Character", 0) == 0))
                    seen(camera->WorldToScreen(o.GetTransform().Position()));
            });
            for (const eng::Entity e : m.AllEntities()) {
                if (!m.Has<SpriteSheetAnimation_Data>(e) || m.Has<eng::Prototype>(e) || !m.Has<eng::Translation>(e))
                    continue;
                const int mat = m.Get<SpriteSheetAnimation_Data>(e).matIndex;
                if (mat == 22 || mat == 23) seen(camera->WorldToScreen(m.Get<eng::Translation>(e).value));
            }
        }
        const std::string png = "art_battle_" + std::to_string(frame) + ".png";
        EXPECT_TRUE(battletest::SaveFrame(window, std::filesystem::current_path() / png));

        const std::set<std::string> placeholders = PlaceholdersInView(*camera);
        std::string names;
        for (const auto& n : placeholders) names += " " + n;
        EXPECT_TRUE(placeholders.empty()) << "frame " << frame << ", placeholders in view:" << names;

        std::vector<std::pair<int, int>> hero, enemies, stones;
        const auto [hx, hy] =
            picture.Pixel(eng::Vec2(camera->WorldToScreen(heroes->heroGO->GetTransform().Position())));
        for (int dy = -6; dy <= 6; dy += 3)
            for (int dx = -6; dx <= 6; dx += 3) hero.push_back({hx + dx, hy + dy});
        m.ForEach<EnemyComponent, eng::Translation>([&](EnemyComponent& ec, eng::Translation& t) {
            const eng::Vec3 s = camera->WorldToScreen(t.value);
            if (!ec.isElite && !ec.IsFence && ec.Hp >= 1 && InView(s)) enemies.push_back(picture.Pixel(eng::Vec2(s)));
        });
        for (const eng::Entity e : m.AllEntities()) {
            if (!m.Has<ExpTag>(e) || m.Has<eng::Prototype>(e)) continue;
            const eng::Vec3 s = camera->WorldToScreen(m.Get<eng::Translation>(e).value);
            if (InView(s)) stones.push_back(picture.Pixel(eng::Vec2(s)));
        }
        ASSERT_FALSE(enemies.empty()) << "frame " << frame << ": no enemy in view";
        ASSERT_FALSE(stones.empty()) << "frame " << frame << ": no stone in view";
        ASSERT_FALSE(sparks.empty()) << "frame " << frame << ": no hit in ten seconds";

        const std::pair<const char*, Rgb> looks[] = {{"hero", Median(picture, hero)},
                                                     {"enemy", Median(picture, enemies)},
                                                     {"stone", Median(picture, stones)},
                                                     {"hit", Median(picture, sparks)}};
        const eng::Color ground = camera->Background();
        const Rgb background{int(ground.r * 255), int(ground.g * 255), int(ground.b * 255)};
        for (std::size_t i = 0; i < std::size(looks); ++i) {
            EXPECT_GT(Distance(looks[i].second, background), 40)
                << "frame " << frame << ": the " << looks[i].first << " is the ground's colour";
            for (std::size_t j = i + 1; j < std::size(looks); ++j)
                EXPECT_GT(Distance(looks[i].second, looks[j].second), 40)
                    << "frame " << frame << ": the " << looks[i].first << " and the " << looks[j].first
                    << " look alike (" << looks[i].second[0] << "," << looks[i].second[1] << "," << looks[i].second[2]
                    << " and " << looks[j].second[0] << "," << looks[j].second[1] << "," << looks[j].second[2] << ")";
        }
    }
    eng::World::DisposeDefault();
}

}  // namespace
