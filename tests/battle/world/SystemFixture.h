// A small world for testing battle systems one or a few at a time, on a
// clean scene: frames of 1/60 s unless told otherwise.
#pragma once

#include <gtest/gtest.h>

#include "engine/ecs/World.h"
#include "engine/scene/Scene.h"

namespace systemtest {

class SystemTest : public ::testing::Test {
protected:
    SystemTest() : world("test") { eng::Scenes::ResetAll(); }
    ~SystemTest() override { eng::Scenes::ResetAll(); }

    eng::EntityManager& m() { return world.Manager(); }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world.Update(dt);
    }

    eng::World world;
};

}  // namespace systemtest
