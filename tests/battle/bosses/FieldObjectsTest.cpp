// The altar, the treasure chest and the healing flower: armed after 0.5 s,
// strictly inside their radius, the chest's hop and flight, the flower's heal
// and cool-down, the level-1 map's flowers.
#include "FieldFixture.h"

#include "battle/bosses/AltarLogic.h"
#include "battle/bosses/FlowerLogic.h"
#include "core/services/SoundManager.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"

#include <functional>

namespace {

using fieldtest::FieldFixture;

// Places chests, altars and flowers near the hero and watches what they do to him, to the HUD
// callbacks and to the arrow lists of TargetIconController. A chest or altar has to be started
// with InitTreasure, which the tests call themselves unless the spawner placed the chest; a flower
// works from its first frame. An opened chest lives on for its hop and flight, so its glow going
// dark is the sign that it was taken, while an altar is simply gone. The hero is moved between
// frames to choose the moment of each pick-up.
eng::SceneObject* Place(const char* path, eng::Vec3 at) {
    return eng::Templates::Instantiate(path, eng::InstantiateAt{at, 0});
}
bool Listed(const TargetIconController::Items& list, const eng::SceneObject* o) {
    for (const auto& item : list)
        if (item.Get() == o) return true;
    return false;
}

TEST_F(FieldFixture, ChestUnderTheHeroOpensOnTheFirstFrameAfterArming) {
    // The spawner puts the chest 0.5 above the point it is given: -0.5 + 0.5 = 0.
    spawner->SpawnTreasure({0, -0.5f, 0}, 3);  // placed at (0, 0): on the hero
    ASSERT_EQ(Chests().size(), 1u);
    TreasureLogic* chest = Chests()[0];
    EXPECT_EQ(chest->result, 3);
    eng::SceneObject* glow = chest->Owner().ChildByName("guang");
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(Listed(TargetIconController::Instance()->ItemTreasureDatas, &chest->Owner()));
    RunSeconds(0.45);
    EXPECT_TRUE(glow->ActiveSelf());
    // The limit ends the wait for a chest that never opens, and the check below then fails.
    eng::Loop::RunUntil([&] { return !glow->ActiveSelf(); }, 10);
    EXPECT_FALSE(glow->ActiveSelf());
    EXPECT_FALSE(chest->beginCheck);
    EXPECT_EQ(Plays(SoundManager::ClipOf(53)), 1);
}

// Both arm half a second after they are placed: a hero standing on one takes
// it on the first frame after that, not before.
TEST_F(FieldFixture, ChestAndAltarUnderTheHeroAreTakenHalfASecondAfterTheyArePlaced) {
    struct Case {
        const char* path;
        double armed;
    };
    for (const Case& c : {Case{FieldTemplates::kChest, 0.5}, Case{FieldTemplates::kAltar, 0.5}}) {
        PlaceHero({0.1f, 0, 0});
        eng::SceneObject* o = Place(c.path, {0, 0, 0});
        ASSERT_NE(o, nullptr) << c.path;
        const eng::Ref<eng::SceneObject> go(o);
        std::function<bool()> taken = [&] { return !go; };
        if (auto* chest = o->GetComp<TreasureLogic>()) {
            chest->InitTreasure(1);
            eng::SceneObject* glow = o->ChildByName("guang");
            // The raw pointer holds here because the chest outlives its opening, and the loop
            // stops at the first frame with the glow off.
            taken = [glow] { return !glow->ActiveSelf(); };
        } else {
            o->GetComp<AltarLogic>()->InitTreasure();
        }
        double t = 0;
        while (t < 2 && !taken()) {
            eng::Loop::RunFrames(1, 1.0f / 60);
            // Adds up the scene's own frame times, so t is compared with the arming delay on the
            // same clock.
            t += eng::Time::Delta();
        }
        EXPECT_GE(t, c.armed) << c.path;
        // One frame of slack and half a frame for rounding: 31 frames (0.517 s) pass, 32 (0.533 s)
        // do not.
        EXPECT_LT(t, c.armed + 1.5 / 60) << c.path;
        // An opened chest would still be on its way to the hero when the next case starts.
        if (go) eng::SceneObject::DestroyNow(go.Get());
        eng::Loop::RunFrames(1);
    }
}

TEST_F(FieldFixture, PickupRadiiAreStrict) {
    struct Case {
        const char* path;
        float distance;
        bool taken;
    };
    // Each pair has one distance exactly on the radius, which must not count, and one 0.01 inside
    // it.
    for (const Case& c : {Case{FieldTemplates::kChest, 0.4f, false}, Case{FieldTemplates::kChest, 0.39f, true},
                          Case{FieldTemplates::kAltar, 0.4f, false}, Case{FieldTemplates::kAltar, 0.39f, true},
                          Case{FieldTemplates::kFlower, 0.35f, false}, Case{FieldTemplates::kFlower, 0.34f, true}}) {
        PlaceHero({c.distance, 0, 0});
        eng::SceneObject* o = Place(c.path, {0, 0, 0});
        ASSERT_NE(o, nullptr) << c.path;
        const eng::Ref<eng::SceneObject> go(o);
        bool taken = false;
        if (auto* chest = o->GetComp<TreasureLogic>()) {
            chest->InitTreasure(1);
            RunSeconds(0.6);
            taken = !chest->Owner().ChildByName("guang")->ActiveSelf();
        } else if (auto* altar = o->GetComp<AltarLogic>()) {
            altar->InitTreasure();
            RunSeconds(0.6);
            taken = !go;
        } else {
            // From 1 HP any heal shows. It takes a hero with enough max HP, as a small one such as
            // 49 is healed by 0.
            hero->curHp = 1;
            eng::Loop::RunFrames(1);
            taken = hero->curHp > 1;
        }
        EXPECT_EQ(taken, c.taken) << c.path << " at " << c.distance;
        if (go) eng::SceneObject::DestroyNow(go.Get());
        eng::Loop::RunFrames(1);
    }
}

TEST_F(FieldFixture, ChestHopsAsideThenFliesToWhereTheHeroStoodOpensTheWheelAndIsGone) {
    UIManager* ui = MakeHud();
    int wheel = 0;
    ui->openRewardPanel = [&](int result) { wheel = result; };
    spawner->SpawnTreasure({1, 1.5f, 0}, 2);  // at (1, 2)
    TreasureLogic* chest = Chests()[0];
    const eng::Ref<eng::SceneObject> go(&chest->Owner());
    RunSeconds(0.6);
    // 0.2 from the chest, so inside its radius. The hero comes only after the 0.6 s, when the
    // chest is armed, so it opens on the very next frame.
    PlaceHero({1, 2.2f, 0});
    eng::Loop::RunFrames(1);
    ASSERT_FALSE(chest->beginCheck);
    RunSeconds(0.34);
    const eng::Vec3 hop = chest->GetTransform().Position();
    // The hop may go to either side: from (1, 2) the chest lands near (0, 3) or (2, 3).
    EXPECT_NEAR(std::abs(hop.x - 1), 1, 0.05f);  // one to one side
    EXPECT_NEAR(hop.y, 3, 0.05f);
    EXPECT_FLOAT_EQ(hop.z, -2);
    PlaceHero({-3, -1, 0});  // where the hero is as the hop ends
    RunSeconds(0.05);
    PlaceHero({6, 6, 0});  // the flight does not follow
    RunSeconds(0.15);
    ASSERT_TRUE(go);
    const eng::Vec3 mid = chest->GetTransform().Position();
    // The target is fixed at (-3, -1) when the hop ends. A flight that followed the hero to (6, 6)
    // would raise x and y instead of lowering them.
    EXPECT_LT(mid.x, hop.x - 0.5f);
    EXPECT_LT(mid.y, hop.y - 0.5f);
    EXPECT_TRUE(Listed(TargetIconController::Instance()->ItemTreasureDatas, go.Get()));  // listed during the flight
    EXPECT_EQ(wheel, 0);
    RunSeconds(0.15);
    EXPECT_FALSE(go);
    EXPECT_TRUE(TargetIconController::Instance()->ItemTreasureDatas.empty());
    // The wheel is given one more frame after the chest is gone; its number is the result passed
    // to SpawnTreasure.
    eng::Loop::RunFrames(1);
    EXPECT_EQ(wheel, 2);
}

TEST_F(FieldFixture, AltarListsItselfOpensThePanelAndLeavesTheListWhenTaken) {
    UIManager* ui = MakeHud();
    int opened = 0;
    ui->openAltarPanel = [&] { ++opened; };
    // Out of reach, so the altar can arm and wait a full second without being taken.
    PlaceHero({5, 5, 0});
    eng::SceneObject* o = Place(FieldTemplates::kAltar, {0, 0, 0});
    o->GetComp<AltarLogic>()->InitTreasure();
    const eng::Ref<eng::SceneObject> altar(o);
    EXPECT_TRUE(Listed(TargetIconController::Instance()->ItemAltarDatas, o));
    RunSeconds(1);
    EXPECT_TRUE(altar);
    // About 0.14 from the altar, well inside its 0.4.
    PlaceHero({0.1f, 0.1f, 0});
    eng::Loop::RunFrames(2);
    EXPECT_FALSE(altar);
    EXPECT_TRUE(TargetIconController::Instance()->ItemAltarDatas.empty());
    EXPECT_EQ(opened, 1);
}

TEST_F(FieldFixture, FlowerHealsTwoPercentFourTimesASecondOnScaledTime) {
    EXPECT_EQ(FlowerLogic::HealFor(1000), 20);
    EXPECT_EQ(FlowerLogic::HealFor(149), 2);  // 2.98 truncated
    EXPECT_EQ(FlowerLogic::HealFor(49), 0);
    hero->SetMaxHp(1000);
    hero->curHp = 500;
    eng::SceneObject* o = Place(FieldTemplates::kFlower, {0, 0, 0});
    ASSERT_NE(o, nullptr);
    eng::Loop::RunFrames(1);
    EXPECT_EQ(hero->curHp, 520);
    // The cool-down is a quarter of a second: 0.2 s after the heal is too early, 0.3 s is past it.
    RunSeconds(0.2);
    EXPECT_EQ(hero->curHp, 520);  // cooling down
    RunSeconds(0.1);
    EXPECT_EQ(hero->curHp, 540);
    eng::Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(hero->curHp, 540);  // paused: nothing
    eng::Time::SetScale(1);
    // The hero leaves before time has run on, so the cool-down ends with nobody in reach.
    PlaceHero({3, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(hero->curHp, 540);
}

TEST_F(FieldFixture, FlowerOfAWeakHeroHealsNothingButStillSoundsAndCools) {
    // 2% of 49 is 0.98, truncated to 0. The sound and the cleared canRec show that the flower
    // acted all the same.
    hero->SetMaxHp(49);
    hero->curHp = 10;
    eng::SceneObject* o = Place(FieldTemplates::kFlower, {0, 0, 0});
    eng::Loop::RunFrames(1);
    EXPECT_EQ(hero->curHp, 10);
    EXPECT_EQ(Plays(SoundManager::ClipOf(15)), 1);
    EXPECT_FALSE(o->GetComp<FlowerLogic>()->canRec);
}

TEST_F(FieldFixture, LevelOneMapHasTwoFlowers) {
    eng::SceneObject* map = Place(FieldTemplates::kLevelOneMap, {0, 0, 0});
    ASSERT_NE(map, nullptr);
    // Found by component through the map's whole tree, whatever the flowers are called.
    EXPECT_EQ(map->GetCompsInChildren<FlowerLogic>().size(), 2u);
}

}  // namespace
