// The small transform helpers and the tutorial board.
#include "FieldFixture.h"

#include "battle/bosses/DestroySelf.h"
#include "battle/bosses/FollowEntity.h"
#include "battle/bosses/FollowPlayer.h"
#include "battle/bosses/KeepAngle.h"
#include "battle/bosses/ScaleSync.h"
#include "battle/bosses/TutoBoard.h"
#include "engine/log/Log.h"
#include "engine/render/WorldText.h"

namespace {

using fieldtest::FieldFixture;

// Runs each helper component for real frames in the small battle and reads the transform it leaves
// behind. The steps are the same throughout: build a few scene objects, move what the helper
// watches, run frames, compare. Where a helper ends its own object, an eng::Ref taken beforehand
// tells whether it still exists, as the raw pointer can't be asked after that. Timed checks stand
// on both sides of the limit they test.
TEST_F(FieldFixture, FollowEntityFollowsUntilTheEntityGoesAndIsGoneNineSecondsAfterInit) {
    const eng::Entity e = Entities().CreateWith(eng::Translation{{1, 2, 3}});
    eng::SceneObject* o = eng::SceneObject::Create("Follower");
    auto* follow = o->AddComp<FollowEntity>();
    const eng::Ref<eng::SceneObject> go(o);
    eng::Loop::RunFrames(2);
    EXPECT_EQ(o->GetTransform().Position(), eng::Vec3(0, 0, 0));  // not started: stays
    follow->Init(e);
    eng::Loop::RunFrames(1);
    EXPECT_EQ(o->GetTransform().Position(), eng::Vec3(1, 2, 3));
    Entities().Set(e, eng::Translation{{4, 5, 6}});
    eng::Loop::RunFrames(1);
    EXPECT_EQ(o->GetTransform().Position(), eng::Vec3(4, 5, 6));
    Entities().Destroy(e);
    // The entity goes early, yet the follower stays at its last place. The clock runs from Init:
    // 8.5 s is short of nine, and 0.6 s more makes 9.1.
    RunSeconds(8.5);
    ASSERT_TRUE(go);
    EXPECT_EQ(o->GetTransform().Position(), eng::Vec3(4, 5, 6));
    RunSeconds(0.6);
    EXPECT_FALSE(go);
}

TEST_F(FieldFixture, FollowPlayerAndTheBoardKeepToTheHero) {
    eng::SceneObject* marker = eng::SceneObject::Create("Marker");
    marker->AddComp<FollowPlayer>();
    eng::SceneObject* board = eng::Templates::Instantiate(FieldTemplates::kBoard);
    ASSERT_TRUE(board && board->GetComp<TutoBoard>());
    PlaceHero({2, -3, 0});
    eng::Loop::RunFrames(1);
    // Both take the hero's x and y but keep a z of their own. The board also stands 0.6 higher: -3
    // + 0.6 = -2.4.
    EXPECT_EQ(marker->GetTransform().Position(), eng::Vec3(2, -3, -1));
    EXPECT_EQ(board->GetTransform().Position(), eng::Vec3(2, -2.4f, -5));
    // The words stand still and keep their size while the hand pulses (a
    // frame behind the pulse, as the tweens step after the board).
    eng::SceneObject* words = board->FindChild(TutoBoard::kTextName);
    ASSERT_TRUE(words && words->GetComp<eng::WorldText>());
    // Samples at about 0.3, 0.6 and 1.0 s. With the board near 0.25 at the last one, the words
    // need a local scale near 4 to keep a world scale of 1.
    for (const float seconds : {0.3f, 0.3f, 0.4f}) {
        RunSeconds(seconds);
        EXPECT_NEAR(words->GetTransform().LossyScale().x, 1, 0.06f);
        EXPECT_NEAR(words->GetTransform().Position().y, -2.4f + TutoBoard::kTextLift, 0.05f);
    }
    EXPECT_NEAR(board->GetTransform().LocalScale().x, 0.25f, 0.02f);  // pulsed down
    RunSeconds(1);
    EXPECT_NEAR(board->GetTransform().LocalScale().x, 1, 0.05f);  // and back
}

TEST_F(FieldFixture, DestroySelfCountsFromItsFirstFrame) {
    eng::SceneObject* o = eng::SceneObject::Create("Fx");
    o->AddComp<DestroySelf>(0.5f);
    const eng::Ref<eng::SceneObject> go(o);
    // 0.45 s is short of the 0.5 s lifetime, and 0.1 s more passes it.
    RunSeconds(0.45);
    EXPECT_TRUE(go);
    RunSeconds(0.1);
    EXPECT_FALSE(go);
}

TEST_F(FieldFixture, KeepAngleHoldsAChildUprightUnderATurningParent) {
    eng::SceneObject* parent = eng::SceneObject::Create("Spinner");
    eng::SceneObject* child = eng::SceneObject::Create("Label", parent);
    child->AddComp<KeepAngle>();
    parent->GetTransform().SetLocalEulerZ(30);
    eng::Loop::RunFrames(1);
    EXPECT_NEAR(child->GetTransform().EulerZ(), 0, 1e-4f);
    // The child's local angle cancels the parent's turn: 360 - 30 = 330.
    EXPECT_NEAR(child->GetTransform().LocalEulerZ(), 330, 1e-3f);
}

TEST_F(FieldFixture, ScaleSyncCopiesTheGreatGrandparentsScaleWhenItsXChanges) {
    eng::SceneObject* top = eng::SceneObject::Create("Top");
    eng::SceneObject* mid = eng::SceneObject::Create("Mid", top);
    eng::SceneObject* low = eng::SceneObject::Create("Low", mid);
    eng::SceneObject* leaf = eng::SceneObject::Create("Leaf", low);
    auto* sync = leaf->AddComp<ScaleSync>();
    eng::Loop::RunFrames(1);
    // Low, Mid, Top: the target is three parents up from the leaf, and one frame is enough to find
    // it.
    EXPECT_EQ(sync->targetTransform.Get(), top);
    top->GetTransform().SetLocalScale({-1, 2, 1});
    eng::Loop::RunFrames(1);
    EXPECT_EQ(leaf->GetTransform().LocalScale(), eng::Vec3(-1, 2, 1));
    top->GetTransform().SetLocalScale({-1, 3, 1});  // y alone is not followed
    eng::Loop::RunFrames(1);
    EXPECT_EQ(leaf->GetTransform().LocalScale(), eng::Vec3(-1, 2, 1));
}

TEST_F(FieldFixture, ScaleSyncWithoutThreeAncestorsSaysSoOnceAndDoesNothing) {
    eng::SceneObject* top = eng::SceneObject::Create("Top");
    eng::SceneObject* leaf = eng::SceneObject::Create("Leaf", eng::SceneObject::Create("Mid", top));
    eng::LogCapture log;
    // The capture is already open here, so a message logged while the component is added counts
    // too.
    leaf->AddComp<ScaleSync>();
    top->GetTransform().SetLocalScale({3, 3, 3});
    eng::Loop::RunFrames(5);
    EXPECT_EQ(leaf->GetTransform().LocalScale(), eng::Vec3(1, 1, 1));
    int said = 0;
    // Each matching line adds 1. Over five frames, a message repeated every frame would give more
    // than one.
    for (const std::string& line : log.Lines()) said += line.find("ScaleSync") != std::string::npos;
    EXPECT_EQ(said, 1);
}

}  // namespace
