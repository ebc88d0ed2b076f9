// The main camera: the first usable one tagged "MainCamera", else the first
// usable one; the choice follows cameras made, destroyed, hidden or disabled.
#include "engine/render/Camera.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {

// Scenes are global state, so they are reset on both sides of a test: a camera left by another
// test could otherwise win the choice.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Scenes::ResetAll(); }
    void TearDown() override { eng::Scenes::ResetAll(); }
    // Creates a root object carrying a camera. The pointer is borrowed: the test never deletes it,
    // and it must not be used after the object is destroyed.
    static eng::Camera* Make(const char* name, const char* tag = "") {
        eng::SceneObject* o = eng::SceneObject::Create(name);
        o->SetTag(tag);
        return o->AddComp<eng::Camera>();
    }
};

TEST_F(CameraTest, TheTaggedCameraWinsAndTheChoiceFollowsTheCameras) {
    EXPECT_EQ(eng::Camera::Main(), nullptr);
    eng::Camera* plain = Make("Plain");
    EXPECT_EQ(eng::Camera::Main(), plain);
    eng::Camera* tagged = Make("Main", "MainCamera");
    EXPECT_EQ(eng::Camera::Main(), tagged) << "a camera made later is seen";

    // Hiding the object and switching off the component are tested one after the other. Each is
    // undone first, so that only one cause is at work.
    tagged->Owner().SetActive(false);
    EXPECT_EQ(eng::Camera::Main(), plain);
    tagged->Owner().SetActive(true);
    EXPECT_EQ(eng::Camera::Main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(eng::Camera::Main(), plain);
    tagged->SetEnabled(true);

    // Destruction is deferred, so a frame has to run before the camera is gone.
    eng::SceneObject::Destroy(&tagged->Owner());
    eng::Loop::RunFrames(1);
    EXPECT_EQ(eng::Camera::Main(), plain) << "a destroyed camera is never handed out";
    eng::Scenes::ResetAll();
    EXPECT_EQ(eng::Camera::Main(), nullptr);
}

TEST_F(CameraTest, ACameraUnderAHiddenParentIsNotUsable) {
    eng::SceneObject* rig = eng::SceneObject::Create("Rig");
    eng::SceneObject* child = eng::SceneObject::Create("Main", rig);
    child->SetTag("MainCamera");
    eng::Camera* inRig = child->AddComp<eng::Camera>();
    eng::Camera* spare = Make("Spare");
    EXPECT_EQ(eng::Camera::Main(), inRig);
    // Only the parent is hidden here. The child's own active flag is untouched, so the choice must
    // look up the hierarchy.
    rig->SetActive(false);
    EXPECT_EQ(eng::Camera::Main(), spare);
}

}  // namespace
