// Boss 16 in a real GL window, a quarter second into a volley: the picture
// shows the boss, its curved shots in flight and the marker where they are
// going to land, which the hero has just left; once the volley is over the
// marker is gone. Sampled where the objects say they are, in the colour
// their pictures mostly show, at points where those pictures are solid.
// Skipped where no GL window opens.
#include "BossFightWindowFixture.h"

#include "battle/bosses/Boss16.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <glm/geometric.hpp>

#include <vector>

namespace {

class Boss16WindowTest : public bossfight::BossFightWindowFixture {
protected:
    // Whether `tint` shows within 3 pixels of a world point.
    static bool TintNear(const battletest::WindowPicture& picture, eng::Vec3 world, eng::Color tint) {
        const auto [x, y] = picture.Pixel(eng::Vec2(eng::Camera::Main()->WorldToScreen(world)));
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (battletest::Near(picture.At(x + dx, y + dy), tint, 12)) return true;
        return false;
    }
    // Whether the colour the object's sprite mostly shows, times its tint, shows near a world point.
    static bool TintNear(const battletest::WindowPicture& picture, eng::Vec3 world, const eng::SceneObject& o) {
        const auto* sprite = o.GetComp<eng::SpriteRenderer>();
        if (!sprite || !sprite->GetSprite()) return false;
        return TintNear(picture, world, sprite->GetColor() * battletest::MostlyShown(*sprite->GetSprite()));
    }
};

TEST_F(Boss16WindowTest, TheShotsInFlightAndTheirMarkerAreDrawnAndTheMarkerGoesWithTheVolley) {
    testwindow::OffscreenWindow offscreen(kWidth, kHeight);
    if (!UseWindow(offscreen)) GTEST_SKIP() << "no GL window here";
    SetUpLevel(16);
    StartBattle();
    auto* boss = dynamic_cast<Boss16*>(SpawnBoss(16));
    ASSERT_NE(boss, nullptr);
    const eng::Vec3 stands = boss->Tra().Position();
    PlaceHero(stands.x + 5, stands.y - 5);  // far: the boss drifts and dashes without reaching it
    ASSERT_TRUE(RunUntil([&] { return boss->IsUseSkill1; }, 10));
    // The hero steps 2.5 left of the standing boss, then up out of the point its shots mark:
    // the shots fly across the middle of the picture, clear of the joystick and the bars.
    const eng::Vec3 at = boss->Tra().Position();
    const eng::Vec3 aimed{at.x - 2.5f, at.y, 0};
    PlaceHero(aimed.x, aimed.y);
    RunSeconds(0.25);  // shots out, none landed yet
    PlaceHero(aimed.x + 0.8f, aimed.y + 1.6f);
    const battletest::WindowPicture during = Grab();
    ASSERT_EQ(during.rgba.size(), std::size_t(kWidth) * kHeight * 4);
    EXPECT_TRUE(Save("boss16_volley.png"));

    std::vector<const eng::SceneObject*> shots, markers;
    for (const auto& o : boss->desObjs)
        if (o) (o->Name() == "FX_B016_Shot(Clone)" ? shots : markers).push_back(o.Get());
    ASSERT_GE(shots.size(), 2u);
    ASSERT_EQ(markers.size(), shots.size());
    // The boss's body: its skeleton's figure, solid at its brow. (The body's own
    // sprite is a faint glow around it.)
    const auto* skeleton = boss->Owner().GetComp<eng::Skeleton>();
    ASSERT_TRUE(skeleton && skeleton->State().Data());
    const auto figure = eng::Sprite::LoadOrPlaceholder("Figures/" + skeleton->State().Data()->Name());
    ASSERT_FALSE(figure->IsPlaceholder());
    EXPECT_TRUE(TintNear(during, boss->Tra().Position() + eng::Vec3(0, 0.8f, 0), battletest::MostlyShown(*figure)));
    // Each shot in its own tint where it flies.
    for (const eng::SceneObject* shot : shots) {
        const eng::Vec3 p = shot->GetTransform().Position();
        ASSERT_TRUE(InView(p));
        EXPECT_TRUE(TintNear(during, p, *shot)) << "a shot at " << p.x << "," << p.y;
    }
    // The marker's disc towards its lower left, away from the boss: clear of the
    // shots coming in to its middle.
    const eng::SceneObject* marker = nullptr;
    for (const eng::SceneObject* m : markers)
        if (glm::length(m->GetTransform().Position() - aimed) < 1e-4f) marker = m;  // not the first: it left before
    ASSERT_NE(marker, nullptr);
    const eng::Vec3 corner = aimed + eng::Vec3(-0.25f, -0.25f, 0);
    ASSERT_TRUE(InView(corner));
    EXPECT_TRUE(TintNear(during, corner, *marker));
    // Beyond the marker: the background.
    EXPECT_FALSE(DrawnAt(during, aimed + eng::Vec3(-0.9f, -0.9f, 0)));

    RunSeconds(2.2);  // the volley and its blasts are over
    ASSERT_FALSE(boss->IsUseSkill1);
    const battletest::WindowPicture after = Grab();
    ASSERT_TRUE(InView(corner));
    EXPECT_FALSE(DrawnAt(after, corner));
    eng::World::DisposeDefault();
}

}  // namespace
