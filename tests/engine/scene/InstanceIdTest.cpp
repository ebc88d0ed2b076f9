/*
 * Checks that object ids are positive, rise in order of creation for root, child and hidden
 * objects alike, and are not handed out again after a destruction.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneObjectIdTest, EveryObjectGetsItsOwnId) {
    eng::Scenes::ResetAll();
    eng::SceneObject* a = eng::SceneObject::Create("a");
    eng::SceneObject* b = eng::SceneObject::Create("b", a);
    eng::SceneObject* h = eng::SceneObject::CreateHidden("h");
    EXPECT_GT(a->InstanceId(), 0);
    EXPECT_LT(a->InstanceId(), b->InstanceId());
    EXPECT_LT(b->InstanceId(), h->InstanceId());
    const int old = b->InstanceId();
    eng::SceneObject::DestroyNow(b);
    EXPECT_GT(eng::SceneObject::Create("c")->InstanceId(), old);  // never reused
    // The hidden object is destroyed by hand before the scenes are reset.
    eng::SceneObject::DestroyNow(h);
    eng::Scenes::ResetAll();
}

}  // namespace
