// A clean scene with a 720x1280 screen, a canvas named "Canvas" and an
// active "EventSystem", plus a helper that makes boxes on it.
#pragma once

#include "engine/res/App.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"

#include <gtest/gtest.h>

namespace uitest {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scenes::ResetAll();
        eng::App::SetScreenSize(720, 1280);
        eng::InputHub::SetMultiTouch(true);
        canvasObject = eng::SceneObject::Create("Canvas");
        canvas = canvasObject->AddComp<eng::Canvas>();
        eventSystem = eng::SceneObject::Create("EventSystem");
        eventSystem->AddComp<eng::InputHub>();
    }
    void TearDown() override {
        eng::InputHub::CancelAll();
        eng::Scenes::ResetAll();
    }

    // A box of `size` whose centre sits `centre` from its parent's centre.
    static eng::RectNode* Box(const char* name, eng::SceneObject* parent, eng::Vec2 centre, eng::Vec2 size,
                                   bool image = true) {
        eng::RectNode* rt = eng::RectNode::Create(name, parent);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centre);
        if (image) rt->Owner().AddComp<eng::Image>();
        return rt;
    }
    // A button box whose clicks count into `clicks`.
    static eng::Button* CountingButton(const char* name, eng::SceneObject* parent, eng::Vec2 centre, eng::Vec2 size,
                                       int& clicks) {
        eng::Button* b = Box(name, parent, centre, size)->Owner().AddComp<eng::Button>();
        b->OnClickEvent().AddListener([&clicks] { ++clicks; });
        return b;
    }

    eng::SceneObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;
    eng::SceneObject* eventSystem = nullptr;
};

}  // namespace uitest
