// Shared fixture for the scene tests: a clean scene system per test and a
// component that records the hooks it receives.
#pragma once

#include "engine/log/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenetest {

// A static local of an inline function is one object for the whole program, so all test sources
// that include this header share the same list.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Hooks are written as label and hook name, for example "r:frame". Distinct labels let one shared
// list show the order of hooks across several components.
class Recorder : public eng::Component {
public:
    explicit Recorder(std::string label = "r") : label_(std::move(label)) {}
    int frames = 0;
    int lates = 0;

protected:
    void OnCreate() override { Add("create"); }
    void OnEnabled() override { Add("enable"); }
    void OnDisabled() override { Add("disable"); }
    void OnFirstFrame() override { Add("first"); }
    void OnFrame() override {
        ++frames;
        Add("frame");
    }
    void OnLateFrame() override {
        ++lates;
        Add("late");
    }
    void OnDestroyed() override { Add("destroyed"); }
    void OnQuit() override { Add("quit"); }

private:
    void Add(const char* what) { Events().push_back(label_ + ":" + what); }
    std::string label_;
};

class SceneTest : public ::testing::Test {
protected:
    // The event list is cleared last, so hooks that fire while the old scenes are reset do not
    // show up in the new test.
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::Templates::Clear();
        Events().clear();
    }
    // Scenes, registered builders and templates are global state and would otherwise reach the
    // next test.
    void TearDown() override {
        eng::Scenes::ResetAll();
        eng::Scenes::ClearRegistry();
        eng::Templates::Clear();
    }
};

}  // namespace scenetest
