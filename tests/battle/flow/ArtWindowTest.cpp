// The first battle in a real GL window reads at a glance: at frames 900 and
// 3600 nothing in view is a labelled placeholder, and the hero, the enemies,
// the stones and the hits each show their own colour; the off-screen arrows
// are pictures, not flat squares; the pause panel's damage-share bars show
// their colours; a newcomer's tutorial board shows its words. Skipped where
// no GL window opens.
#include "BattleSceneFixture.h"
#include "WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "battle/bosses/TutoBoard.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/PausePanel.h"
#include "battle/flow/UIManager.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/ExpTag.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "core/player/PlayerData.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/anim2d/SkeletonData.h"
#include "engine/ecs/Components.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/GameGuidePanel.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using battletest::BattleSceneTest;
using Rgb = std::array<int, 3>;

// The window, the screen size given to the engine and the bounds in InView all use these two
// numbers, so a screen position and a picture pixel share one scale.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

// A positive margin shrinks the view and a negative one widens it: x = 3 is out with the default
// 6, while x = -30 is in with -40. Depth is ignored.
bool InView(eng::Vec3 s, int margin = 6) {
    return s.x >= margin && s.y >= margin && s.x < kWidth - margin && s.y < kHeight - margin;
}

// The middle colour, channel by channel, of what lies under `points`.
Rgb Median(const battletest::WindowPicture& picture, const std::vector<std::pair<int, int>>& points) {
    // `points` must not be empty, since the middle element is read without a check; callers assert
    // that first. Channels are sorted apart, so the result can be a mix that no single point has.
    Rgb out{};
    for (std::size_t c = 0; c < 3; ++c) {
        std::vector<int> v;
        for (const auto& [x, y] : points) v.push_back(picture.At(x, y)[c]);
        // Only the middle element needs its sorted place. With an even count it is the upper of
        // the two: of four values, the third smallest.
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        out[c] = v[v.size() / 2];
    }
    return out;
}

// The largest difference in any one channel, not a sum: (10, 200, 30) and (50, 190, 30) are 40
// apart, which does not pass a check for more than 40.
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
        // The test is on the object's position, not its extent, so the view is widened by 40 to
        // catch pictures that reach in from just outside.
        if (!InView(camera.WorldToScreen(o.GetTransform().Position()), -40)) return;
        // A disabled renderer or a fully transparent colour draws nothing, so its placeholder
        // would not be seen and is not counted.
        if (const auto* r = o.GetComp<eng::SpriteRenderer>();
            r && r->Enabled() && r->GetColor().a > 0 && r->GetSprite() && r->GetSprite()->IsPlaceholder())
            found.insert(r->GetSprite()->Path());
        // A skeleton has no sprite to ask, so its figure is looked up by the name of its data.
        if (const auto* s = o.GetComp<eng::Skeleton>(); s && s->Enabled() && s->State().Data())
            if (!eng::Sprite::Resolve("Figures/" + s->State().Data()->Name()))
                found.insert("skeleton " + s->State().Data()->Name());
    });
    return found;
}

// Rounds to the nearest step, so 0.5 becomes 128. Alpha is dropped.
Rgb RgbOf(eng::Color c) { return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)}; }

// Points of a screen box (screen points, y up) as pixels, `inset` in from its corners.
std::vector<std::pair<int, int>> Corners(const battletest::WindowPicture& picture, const eng::UiRect& box,
                                         float inset) {
    std::vector<std::pair<int, int>> out;
    for (const float x : {box.x + inset, box.x + box.width - inset})
        for (const float y : {box.y + inset, box.y + box.height - inset}) out.push_back(picture.Pixel({x, y}));
    return out;
}

// Pixels of the box (screen points, y up) whose colour is within 40 of `c`.
int PixelsLike(const battletest::WindowPicture& picture, const eng::UiRect& box, const Rgb& c) {
    // Takes one sample per screen point, with the box's top and right edges left out, so the count
    // can be set against width times height.
    int n = 0;
    for (int y = int(box.y); y < int(box.y + box.height); ++y)
        for (int x = int(box.x); x < int(box.x + box.width); ++x) {
            const auto [px, py] = picture.Pixel({float(x), float(y)});
            n += Distance(picture.At(px, py), c) <= 40 ? 1 : 0;
        }
    return n;
}

// Children of the Canvas, looked up by these exact names.
constexpr const char* kArrows[] = {"TargetMagnetRect", "TargetTreasureRect", "TargetAltarRect"};

// The off-screen arrows in view: each a picture of its own colour with the
// ground at the corners of its box, not a flat square. Returns how many were in view.
int CheckArrows(const battletest::WindowPicture& picture, int frame) {
    int inView = 0;
    for (const char* name : kArrows) {
        const eng::SceneObject* arrow = eng::UiDriver::Find(std::string("Canvas/") + name);
        const auto* image = arrow ? arrow->GetComp<eng::Image>() : nullptr;
        // A missing arrow fails the test but the loop goes on, so the other arrows are still
        // checked in the same run.
        EXPECT_NE(image, nullptr) << name;
        if (!image) continue;
        EXPECT_TRUE(image->GetSprite() && !image->GetSprite()->IsPlaceholder()) << name << " has no picture";
        if (!image->GetSprite()) continue;
        const eng::UiRect box = arrow->GetComp<eng::RectNode>()->WorldBox();
        // An arrow hidden or too close to the edge is passed over without failing; the caller asks
        // for at least one over the whole run.
        if (!InView(eng::Vec3(box.Center().x, box.Center().y, 0), 20)) continue;
        ++inView;
        const eng::Color shown = battletest::MostlyShown(*image->GetSprite()), tint = image->GetColor();
        // The colour on screen is the sprite's main colour multiplied by the image's tint, so a
        // tinted arrow is not held to its untinted file.
        const Rgb own = RgbOf({shown.r * tint.r, shown.g * tint.g, shown.b * tint.b, 1});
        // A real picture leaves its corners clear and the ground shows there. A flat square would
        // have its own colour in the corners, at a distance near 0.
        const Rgb corners = Median(picture, Corners(picture, box, 2));
        EXPECT_GT(Distance(corners, own), 40) << "frame " << frame << ": " << name << " draws as a flat square";
        // One twentieth of the box is enough, as an arrow fills only part of it: a box of 40 by 40
        // needs more than 80 matching pixels.
        EXPECT_GT(PixelsLike(picture, box, own), int(box.width * box.height / 20))
            << "frame " << frame << ": " << name << " does not show its colour";
    }
    return inView;
}

// The battle drawn in an offscreen window of the phone's shape.
class ArtWindow : public BattleSceneTest {
protected:
    // A skip here leaves out the test body, but TearDown still runs. The renderer is installed
    // only once a window is open, as it needs that window's GL context.
    void SetUp() override {
        BattleSceneTest::SetUp();
        offscreen_ = std::make_unique<testwindow::OffscreenWindow>(kWidth, kHeight);
        if (!offscreen_->IsOpen()) GTEST_SKIP() << "no GL window here";
        eng::App::SetScreenSize(kWidth, kHeight);
        eng::Renderer::Install();
    }
    // The reverse of SetUp: the world goes while the window and its context still exist, then the
    // window, then the base fixture.
    void TearDown() override {
        eng::World::DisposeDefault();
        offscreen_.reset();
        BattleSceneTest::TearDown();
    }
    std::unique_ptr<testwindow::OffscreenWindow> offscreen_;
};

TEST_F(ArtWindow, TheFirstBattleReadsAtAGlance) {
    eng::Window& window = offscreen_->Get();
    StartBattle(0);
    HeroManager* heroes = HeroManager::Instance.Get();
    ASSERT_TRUE(heroes && heroes->heroGO);
    heroes->InvincibleSwitch = true;
    eng::EntityManager& m = eng::World::Default().Manager();

    // `played` counts every frame run, the extra ones in the search for a hit included, so the
    // second checkpoint stays at 3600. If the first search took 25 frames, the next run is 3600 -
    // 925 = 2675.
    int played = 0, arrowsSeen = 0;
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
        // Runs at least once, since `sparks` starts empty, and so `picture` is always filled. At
        // most 600 extra frames keep the first checkpoint's end at 1500, well before the second.
        for (int extra = 0; extra < 600 && (sparks.empty() || covered); ++extra) {
            picture = battletest::RunAndRead(window, 1);
            ++played;
            // Cleared every frame so that the points belong to the picture just read; a spark from
            // an earlier frame would point at pixels that have since changed.
            sparks.clear();
            covered = false;
            const eng::Vec3 hero = camera->WorldToScreen(heroes->heroGO->GetTransform().Position());
            auto seen = [&](eng::Vec3 s) {
                if (!InView(s)) return;
                // A hit within 40 pixels of the hero in both directions would colour the pixels
                // sampled for the hero, so such a frame is not used.
                if (std::abs(s.x - hero.x) < 40 && std::abs(s.y - hero.y) < 40)
                    covered = true;
                else
                    sparks.push_back(picture.Pixel(eng::Vec2(s)));
            };
            // Hits come from two places: scene objects found by name here, and entities found by
            // their sheet's index in the loop below.
            eng::SceneObject::ForEachLoaded([&](eng::SceneObject& o) {
                const std::string& name = o.Name();
                if (o.ActiveInHierarchy() && o.GetComp<eng::SpriteRenderer>() &&
                    (name.find("hit") != std::string::npos || name.rfind("FX_Character", 0) == 0))
                    seen(camera->WorldToScreen(o.GetTransform().Position()));
            });
            for (const eng::Entity e : m.AllEntities()) {
                // Prototype entities are only patterns to copy from and are not part of the
                // battle, so they are left out.
                if (!m.Has<SpriteSheetAnimation_Data>(e) || m.Has<eng::Prototype>(e) || !m.Has<eng::Translation>(e))
                    continue;
                const int mat = m.Get<SpriteSheetAnimation_Data>(e).matIndex;
                if (mat == 22 || mat == 23) seen(camera->WorldToScreen(m.Get<eng::Translation>(e).value));
            }
        }
        // Written before the checks, so a run that fails still leaves the frame it failed on in
        // the working directory.
        const std::string png = "art_battle_" + std::to_string(frame) + ".png";
        EXPECT_TRUE(battletest::SaveFrame(window, std::filesystem::current_path() / png));

        const std::set<std::string> placeholders = PlaceholdersInView(*camera);
        std::string names;
        for (const auto& n : placeholders) names += " " + n;
        EXPECT_TRUE(placeholders.empty()) << "frame " << frame << ", placeholders in view:" << names;
        names.clear();
        for (const auto& n : battletest::UiPlaceholdersInView(kWidth, kHeight)) names += ", " + n;
        EXPECT_TRUE(names.empty()) << "frame " << frame << ", HUD placeholders in view" << names;
        arrowsSeen += CheckArrows(picture, frame);

        std::vector<std::pair<int, int>> hero, enemies, stones;
        const auto [hx, hy] =
            picture.Pixel(eng::Vec2(camera->WorldToScreen(heroes->heroGO->GetTransform().Position())));
        // A grid of 5 by 5 pixels, 3 apart, around the hero's position. The median of 25 points
        // holds even when a few of them fall on gaps or on something in front.
        for (int dy = -6; dy <= 6; dy += 3)
            for (int dx = -6; dx <= 6; dx += 3) hero.push_back({hx + dx, hy + dy});
        // Elites and fences are left out so the median speaks for the common enemies, and those
        // below 1 Hp are left out as already beaten.
        m.ForEach<EnemyComponent, eng::Translation>([&](EnemyComponent& ec, eng::Translation& t) {
            const eng::Vec3 s = camera->WorldToScreen(t.value);
            if (!ec.isElite && !ec.IsFence && ec.Hp >= 1 && InView(s)) enemies.push_back(picture.Pixel(eng::Vec2(s)));
        });
        for (const eng::Entity e : m.AllEntities()) {
            if (!m.Has<ExpTag>(e) || m.Has<eng::Prototype>(e)) continue;
            const eng::Vec3 s = camera->WorldToScreen(m.Get<eng::Translation>(e).value);
            if (InView(s)) stones.push_back(picture.Pixel(eng::Vec2(s)));
        }
        // These three must hold before the medians are taken, because Median reads the middle
        // element of its list.
        ASSERT_FALSE(enemies.empty()) << "frame " << frame << ": no enemy in view";
        ASSERT_FALSE(stones.empty()) << "frame " << frame << ": no stone in view";
        ASSERT_FALSE(sparks.empty()) << "frame " << frame << ": no hit in ten seconds";

        // The four colours are held against the ground and then against each other, each pair
        // once, which makes six pairs. More than 40 in a single channel counts as different.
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
    // Arrows are counted over both checkpoints, so one of the two may have none in view.
    EXPECT_GT(arrowsSeen, 0) << "no off-screen arrow in view at either checkpoint";

    // The damage shares so far: the highest bar yellow, the others green,
    // each the bar's own picture. In a minute only the hero's weapon hits,
    // so the skill is given a third of the damage for a green bar to show.
    long long weaponDamage = 0;
    for (const auto& w : heroes->HeroWeapons) weaponDamage += w->TotalDmg;
    // With no damage dealt there would be no shares, and the bars below would have nothing to
    // show.
    ASSERT_GT(weaponDamage, 0);
    // Half of the weapons' sum is a third of the new total: 900 and 450 make 1350, so the weapon
    // stays the highest and its bar the yellow one.
    heroes->SkillTotalDmg = int(weaponDamage / 2);
    UIManager::Instance->CallPauseWindow();
    battletest::RunAndRead(window, 20);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/pausePanelGO/Root/StatBtn"));
    // Read after the tap and 30 more frames, and used for all the bars below.
    const battletest::WindowPicture stats = battletest::RunAndRead(window, 30);
    EXPECT_TRUE(battletest::SaveFrame(window, std::filesystem::current_path() / "art_battle_pause_statistics.png"));
    const PausePanel* pause = PausePanel::Instance.Get();
    ASSERT_NE(pause, nullptr);
    int bars = 0, highest = 0;
    std::vector<const eng::Image*> rows{pause->statRoleWeaponBar.Get(), pause->statRoleSkillBar.Get()};
    for (const auto& bar : pause->statWeaponBar) rows.push_back(bar.Get());
    for (const eng::Image* bar : rows) {
        // Rows without a bar, hidden rows and fills under a tenth are passed over; a fill that
        // thin leaves too little to sample.
        if (!bar || !bar->Owner().ActiveInHierarchy() || bar->FillAmount() < 0.1f || !bar->GetSprite()) continue;
        ++bars;
        // The sprite tells which colour the bar should have; the pixel read below tells whether
        // that colour reached the screen.
        const bool top = bar->GetSprite() == pause->yellowBar;
        highest += top ? 1 : 0;
        EXPECT_FALSE(bar->GetSprite()->IsPlaceholder()) << bar->GetSprite()->Path();
        const eng::UiRect box = bar->GetComp<eng::RectNode>()->WorldBox();
        // Samples the middle of the filled part and not of the whole bar: at x = 100, width 80 and
        // fill 0.5 that is x = 120. The middle of the whole bar could fall on its empty part.
        const auto [x, y] = stats.Pixel({box.x + box.width * bar->FillAmount() / 2, box.Center().y});
        const Rgb seen = stats.At(x, y);
        const Rgb yellow = RgbOf(battletest::MostlyShown(*pause->yellowBar));
        const Rgb green = RgbOf(battletest::MostlyShown(*pause->greenBar));
        EXPECT_LE(Distance(seen, top ? yellow : green), 40)
            << bar->Owner().Parent()->Name() << " is not " << (top ? "yellow" : "green");
        // Being near the right colour is not enough if the two sprites look alike, so the pixel
        // must also be far from the other one.
        EXPECT_GT(Distance(seen, top ? green : yellow), 40) << bar->Owner().Parent()->Name();
    }
    EXPECT_EQ(bars, 2) << "the weapon and the skill each show a bar";
    EXPECT_EQ(highest, 1);
}

// A newcomer's first battle: the board over the hero shows its hand and the
// first tutorial's words in the player's language.
TEST_F(ArtWindow, TheTutorialBoardShowsItsWords) {
    eng::Window& window = offscreen_->Get();
    // Set before the battle starts, so that the start already finds the control guide not yet
    // done.
    PlayerData::NoviceGuide["guide_control"] = 0;
    StartBattle(2);
    // The newcomer reads the opening tip and taps it away.
    ASSERT_TRUE(UIManager::Instance && UIManager::Instance->GameGuidePanel);
    UIManager::Instance->GameGuidePanel->ClosePanel();
    const battletest::WindowPicture picture = battletest::RunAndRead(window, 90);
    EXPECT_TRUE(battletest::SaveFrame(window, std::filesystem::current_path() / "art_battle_board.png"));
    const eng::Camera* camera = eng::Camera::Main();
    ASSERT_NE(camera, nullptr);

    // The board is found by its component and not by a path. If several were loaded, the last one
    // visited would be taken.
    eng::SceneObject* board = nullptr;
    eng::SceneObject::ForEachLoaded([&](eng::SceneObject& o) {
        if (o.GetComp<TutoBoard>()) board = &o;
    });
    ASSERT_NE(board, nullptr);
    const auto* hand = board->GetComp<eng::SpriteRenderer>();
    ASSERT_TRUE(hand && hand->GetSprite());
    EXPECT_FALSE(hand->GetSprite()->IsPlaceholder());

    const std::string words = MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID("guide_control"));
    // Pins the text itself, so an empty or missing translation cannot pass by matching another
    // empty text in the frame.
    EXPECT_EQ(words, "Move with the joystick");
    const auto texts = eng::Renderer::LastFrame().Texts();
    // Looks for the whole string among the texts of the last frame. This shows that the text was
    // submitted; the pixel count below shows that it can be seen.
    EXPECT_NE(std::find(texts.begin(), texts.end(), words), texts.end()) << "the board's words are not drawn";
    // Light letters over the dark ground just above the board.
    const eng::Vec3 at = camera->WorldToScreen(board->FindChild(TutoBoard::kTextName)->GetTransform().Position());
    int light = 0;
    // Covers 81 by 9 points around the text's position, 729 in all.
    for (int dx = -40; dx <= 40; ++dx)
        for (int dy = -4; dy <= 4; ++dy) {
            const auto [x, y] = picture.Pixel({at.x + float(dx), at.y + float(dy)});
            const Rgb c = picture.At(x, y);
            // The darkest channel must pass 200, so only near-white counts: (255, 255, 80) is
            // bright but yellow, and is not taken for a letter.
            light += std::min({c[0], c[1], c[2]}) > 200 ? 1 : 0;
        }
    // Letters are thin, so a little over 20 of the 729 points is enough.
    EXPECT_GT(light, 20) << "no letters over the board";
}

}  // namespace
