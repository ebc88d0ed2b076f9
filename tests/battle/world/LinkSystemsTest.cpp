/*
 * Checks the systems that tie entities to scene objects, to other entities and to the hero, one
 * group of tests per system. The pattern is mostly the same: link two partners, run a frame, see
 * one take the other's position, then remove a partner and see what becomes of the one left.
 * Timing is a large part of what is tested, because entity destruction goes through command
 * buffers and an object's destroy lands at the end of a frame. The last tests cover fence posts,
 * which are removed by flag or by HP.
 */
#include <gtest/gtest.h>

#include "battle/flow/HeroManager.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/EntitySceneObjectSystem.h"
#include "battle/world/FenceCheckSystem.h"
#include "battle/world/FenceTag.h"
#include "battle/world/FollowEntitySystem.h"
#include "battle/world/FollowEntityTag.h"
#include "battle/world/FollowPlayerSystem.h"
#include "battle/world/FollowSceneObjectSystem.h"
#include "battle/world/FollowSceneObjectTag.h"
#include "battle/world/FollowTag.h"
#include "battle/world/FollowTargetSystem.h"
#include "battle/world/FollowTargetTag.h"
#include "battle/world/HeroSystem.h"
#include "battle/world/HeroTag.h"
#include "engine/scene/Loop.h"
#include "engine/scene/SceneObject.h"
#include "tests/battle/world/SystemFixture.h"

namespace {

using systemtest::SystemTest;

// --- EntitySceneObjectSystem ------------------------------------------------------

class TimedLinkTest : public SystemTest {
protected:
    TimedLinkTest() { world.AddSystem<EntitySceneObjectSystem>(); }
    // Creates an entity and a scene object tied together by a managed component. The object comes
    // back through the reference parameter, so the caller can watch both sides.
    eng::Entity Linked(bool desSelf, float destroyTime, eng::SceneObject*& object) {
        object = eng::SceneObject::Create("fx");
        const eng::Entity e = m().CreateWith(eng::Translation{});
        auto link = m().AddManaged<EntitySceneObjectComponent>(e);
        link->sceneObject = object;
        link->desSelf = desSelf;
        link->destroyTime = destroyTime;
        return e;
    }
};

// A time of zero or less ends the link in the first frame. With 0.04 s it survives two frames and
// goes in the third, so two frames must add up to less than 0.04 s and three to at least that.
TEST_F(TimedLinkTest, BothPartnersGoWhenTheTimeRunsOut) {
    struct Case {
        float destroyTime;
        int framesAlive;
    };
    for (const Case c : {Case{0.0f, 0}, Case{-2.0f, 0}, Case{0.04f, 2}}) {
        eng::SceneObject* o = nullptr;
        const eng::Entity e = Linked(true, c.destroyTime, o);
        // The raw pointer o dangles once the object is destroyed. The Ref turns false instead, so
        // it alone is used after the last frame.
        const eng::Ref<eng::SceneObject> ref(o);
        Frames(c.framesAlive);
        EXPECT_TRUE(m().Exists(e));
        EXPECT_FALSE(o->DestroyPending());
        Frames(1);
        EXPECT_FALSE(m().Exists(e)) << c.destroyTime;
        eng::Loop::Step(0);  // the object's destroy lands at the end of the frame
        EXPECT_FALSE(ref) << c.destroyTime;
    }
}

// With desSelf off, a destroyTime of 0 means no limit, though the same 0 ends a link at once when
// desSelf is on. The second entity never gets an object, so the system has to cope with an empty
// sceneObject when its time runs out.
TEST_F(TimedLinkTest, UntimedLinksAndLinksWithoutObjectsAreHandled) {
    eng::SceneObject* kept = nullptr;
    const eng::Entity untimed = Linked(false, 0.0f, kept);
    const eng::Entity bare = m().CreateWith(eng::Translation{});
    auto link = m().AddManaged<EntitySceneObjectComponent>(bare);
    link->desSelf = true;
    link->destroyTime = 0.01f;
    Frames(3);
    EXPECT_TRUE(m().Exists(untimed));
    EXPECT_FALSE(kept->DestroyPending());
    EXPECT_FALSE(m().Exists(bare)) << "a timed entity without an object still goes";
}

// --- FollowEntitySystem and FollowSceneObjectSystem ----------------------------------

TEST_F(SystemTest, AFollowingObjectSitsOnItsEntityUntilItIsGone) {
    world.AddSystem<FollowEntitySystem>();
    eng::SceneObject* package = eng::SceneObject::Create("package");
    const eng::Entity e = m().CreateWith(eng::Translation{{1, 2, 3}});
    m().AddManaged<FollowEntityTag>(e)->TargetSceneObject = package;
    Frames(1);
    EXPECT_EQ(package->GetTransform().Position(), eng::Vec3(1, 2, 3));

    // Destroyed at once, while the tag on the entity still names it. The following frames show
    // that the system notices this instead of writing to a dead object.
    eng::SceneObject::DestroyNow(package);
    // Moves the entity so that there is a new position to pass on, which is when a missing check
    // would do harm.
    m().Set(e, eng::Translation{{5, 5, 5}});
    Frames(2);
    EXPECT_TRUE(m().Exists(e)) << "the entity only stops moving the object";
}

// The reverse of the link above, with a different end: here the object leads, and losing it
// removes the entity too.
TEST_F(SystemTest, AnEntityFollowsItsObjectAndGoesWithIt) {
    world.AddSystem<FollowSceneObjectSystem>();
    eng::SceneObject* visual = eng::SceneObject::Create("visual");
    visual->GetTransform().SetPosition({-2, 4, 1.5f});
    const eng::Entity e = m().CreateWith(eng::Translation{});
    m().AddManaged<FollowSceneObjectTag>(e)->TargetSceneObject = visual;
    Frames(1);
    EXPECT_EQ(m().Get<eng::Translation>(e).value, eng::Vec3(-2, 4, 1.5f));

    eng::SceneObject::DestroyNow(visual);
    Frames(1);
    EXPECT_FALSE(m().Exists(e)) << "removed in the same frame's playback";
}

// --- FollowTargetSystem ---------------------------------------------------------------

// Destroys the enemy through a command buffer in the frame it is told to.
class Killer : public eng::System {
public:
    Killer() : eng::System("Killer") {}
    eng::Entity victim;
    bool now = false;

protected:
    void OnUpdate() override {
        if (!now) return;
        // Only records the destruction. The enemy is still there for systems that run later in the
        // same frame.
        NewCommandBuffer().Destroy(victim);
        // Fires once per request, so the next frame does not destroy an entity that is already
        // gone.
        now = false;
    }
};

// Killer is added before FollowTargetSystem, yet the rider outlives its enemy by a frame. The
// rider's system runs while the destruction is still waiting in the command buffer and finds the
// enemy alive. Only in the next frame does it find the target missing and remove the rider.
TEST_F(SystemTest, ARiderGoesTheFrameAfterItsEnemy) {
    world.AddSystem<Killer>();
    world.AddSystem<FollowTargetSystem>();
    const eng::Entity enemy = m().CreateWith(eng::Translation{{3, 1, 1}}, EnemyComponent{});
    const eng::Entity rider = m().CreateWith(eng::Translation{}, FollowTargetTag{enemy});
    Frames(1);
    EXPECT_EQ(m().Get<eng::Translation>(rider).value, eng::Vec3(3, 1, 1));

    Killer* killer = world.GetSystem<Killer>();
    killer->victim = enemy;
    killer->now = true;
    Frames(1);
    EXPECT_FALSE(m().Exists(enemy));
    EXPECT_TRUE(m().Exists(rider));
    Frames(1);
    EXPECT_FALSE(m().Exists(rider));
}

// A default tag has no target, so there is no enemy to lose first and the rider goes in its first
// frame.
TEST_F(SystemTest, ARiderOfANullTargetGoesAtOnce) {
    world.AddSystem<FollowTargetSystem>();
    const eng::Entity rider = m().CreateWith(eng::Translation{{1, 1, 1}}, FollowTargetTag{});
    Frames(1);
    EXPECT_FALSE(m().Exists(rider));
}

// --- HeroSystem and FollowPlayerSystem -------------------------------------------------

class HeroLinkTest : public SystemTest {
protected:
    HeroLinkTest() {
        hero = eng::SceneObject::Create("HeroManager")->AddComp<HeroManager>();
        hero->heroGO = eng::SceneObject::Create("Hero18");
        heroEntity = m().CreateWith(eng::Translation{{0, 0, -1}}, HeroTag{});
    }
    // Instance is static and would otherwise still point at this test's manager when the next test
    // begins.
    ~HeroLinkTest() override { HeroManager::Instance = nullptr; }
    eng::Vec3 HeroObjectAt() { return hero->heroGO->GetTransform().Position(); }

    HeroManager* hero = nullptr;
    eng::Entity heroEntity;
};

// Switching movement off freezes the object but not the entity, which goes on to (4, 4). Switching
// it on again brings the object there in a single frame, without travelling the distance. Depth is
// copied as well, here -1.
TEST_F(HeroLinkTest, TheHeroObjectFollowsItsEntityOnlyWhileItMayMove) {
    world.AddSystem<HeroSystem>();
    m().Set(heroEntity, eng::Translation{{1.5f, -2, -1}});
    Frames(1);
    EXPECT_EQ(HeroObjectAt(), eng::Vec3(1.5f, -2, -1));

    hero->MoveSwitch = false;
    m().Set(heroEntity, eng::Translation{{4, 4, -1}});
    Frames(3);
    EXPECT_EQ(HeroObjectAt(), eng::Vec3(1.5f, -2, -1));

    hero->MoveSwitch = true;
    Frames(1);
    EXPECT_EQ(HeroObjectAt(), eng::Vec3(4, 4, -1));
}

TEST_F(HeroLinkTest, FollowersSitOnTheHeroAtDepthFive) {
    world.AddSystem<FollowPlayerSystem>();
    // A depth of 7 on the hero shows that followers take only x and y from it, while their own z
    // becomes 5.
    hero->heroGO->GetTransform().SetPosition({2, 3, 7});
    std::vector<eng::Entity> followers;
    for (int i = 0; i < 600; ++i) followers.push_back(m().CreateWith(eng::Translation{{9, 9, 9}}, FollowTag{}));
    // Has no FollowTag and must stay where it is, which shows that the system picks its entities
    // by the tag.
    const eng::Entity other = m().CreateWith(eng::Translation{{9, 9, 9}});
    Frames(1);
    for (eng::Entity f : followers) ASSERT_EQ(m().Get<eng::Translation>(f).value, eng::Vec3(2, 3, 5));
    EXPECT_EQ(m().Get<eng::Translation>(other).value, eng::Vec3(9, 9, 9));

    hero->heroGO.Reset();  // no hero object: the manager reports the origin
    Frames(1);
    EXPECT_EQ(m().Get<eng::Translation>(followers[0]).value, eng::Vec3(0, 0, 5));
}

// --- FenceCheckSystem ---------------------------------------------------------------

TEST_F(SystemTest, FencePostsGoWhenClearedOrBroken) {
    world.AddSystem<FenceCheckSystem>();
    struct Case {
        int hp;
        bool deadBySystem;
        bool goes;
    };
    // A post goes when it is flagged, however much HP it has, or when its HP is 0 or less. The
    // case with 1 HP marks the edge: it is the lowest value that still stands.
    const Case cases[] = {
        {9999999, true, true}, {0, false, true}, {-5, false, true}, {9999999, false, false}, {1, false, false}};
    std::vector<eng::Entity> posts;
    for (const Case& c : cases) {
        EnemyComponent enemy;
        enemy.Hp = enemy.MaxHp = c.hp;
        enemy.DeadBySystem = c.deadBySystem;
        posts.push_back(m().CreateWith(FenceTag{}, enemy));
    }
    // A normal enemy at 0 HP is the death system's, not this one's.
    const eng::Entity enemy = m().CreateWith(EnemyComponent{});
    Frames(1);
    // posts was filled in the order of cases, so one index serves both, and i in the message names
    // the failing case.
    for (std::size_t i = 0; i < posts.size(); ++i) EXPECT_EQ(m().Exists(posts[i]), !cases[i].goes) << i;
    EXPECT_TRUE(m().Exists(enemy));
}

// Check() can be called without a world. It changes the component it is given: the flagged post
// drops from 9999999 to 0 HP, besides being reported as due to go.
TEST(FenceCheck, AClearedPostIsSetToZeroHp) {
    EnemyComponent fence;
    fence.Hp = 9999999;
    fence.DeadBySystem = true;
    EXPECT_TRUE(FenceCheckSystem::Check(fence));
    EXPECT_EQ(fence.Hp, 0);
}

}  // namespace
