#include "core/services/FPSDisplay.h"

#include "engine/res/App.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

#include <fmt/format.h>

void FPSDisplay::OnCreate() {
    eng::Time::SetTargetFrameRate(60);
    // Its own overlay canvas, on top of everything else.
    eng::SceneObject* root = eng::SceneObject::Create("FPSDisplayCanvas", &Owner());
    root->AddComp<eng::Canvas>()->SetSortingOrder(32767);
    eng::RectNode* rt = eng::RectNode::Create("FPSDisplayText", root);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0, 1});
    eng::Label* label = rt->Owner().AddComp<eng::Label>();
    label->SetColor({1, 0, 0, 1});
    label->SetAlignment(eng::TextAnchor::UpperLeft);
    label_ = label;
}

void FPSDisplay::OnFrame() { deltaTime += (eng::Time::UnscaledDelta() - deltaTime) * 0.1f; }

std::string FPSDisplay::Text() const {
    const int fps = deltaTime > 0 ? static_cast<int>(1.0f / deltaTime) : 0;
    return fmt::format("FPS:{}", fps);
}

void FPSDisplay::OnLateFrame() {
    eng::Label* label = label_.Get();
    if (!label) return;
    // Font size and line height: 2 % of the screen height, in screen pixels.
    const int h = eng::App::ScreenHeight() * 2 / 100;
    const float scale = label->Owner().GetCompInParent<eng::Canvas>()->ScaleFactor();
    label->SetFontSize(static_cast<int>(h / scale));
    label->Owner().GetComp<eng::RectNode>()->SetSizeDelta({0, h / scale});
    label->SetText(Text());
}
