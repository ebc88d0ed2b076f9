// A clean scene on a 1080x1920 screen with the lobby's "Canvas" (1080x1920
// reference) and helpers for the display-helper tests: boxes on the canvas,
// and frames of a fixed length.
#pragma once

#include "engine/res/App.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"

#include <gtest/gtest.h>

namespace contenttest {

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::Time::SetScale(1);
        eng::App::SetScreenSize(1080, 1920);
        eng::App::SetSafeArea({});
        canvasObject = eng::SceneObject::Create("Canvas");
        canvas = canvasObject->AddComp<eng::Canvas>();
        canvas->SetReferenceResolution({1080, 1920});
    }
    void TearDown() override {
        eng::Time::SetScale(1);
        eng::App::SetScreenSize(720, 1280);
        eng::App::SetSafeArea({});
        eng::Scenes::ResetAll();
    }

    // A box of `size` under `parent` (the canvas when null).
    eng::RectNode* Box(const char* name, eng::Vec2 size, eng::SceneObject* parent = nullptr) const {
        eng::RectNode* rt = eng::RectNode::Create(name, parent ? parent : canvasObject);
        rt->SetSizeDelta(size);
        return rt;
    }
    // Frames of `dt` seconds until `seconds` have run.
    static void Run(float seconds, float dt) {
        for (int n = int(seconds / dt + 0.5f); n > 0; --n) eng::Loop::Step(dt);
    }

    eng::SceneObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;
};

}  // namespace contenttest
