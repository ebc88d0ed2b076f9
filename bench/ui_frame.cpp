// One UI frame of a busy screen: 500 widgets (a scroll list of 100 rows,
// each a button with a background image, an icon, a badge, a name and a
// rich-text count, laid out by a vertical group and sized by a fitter). "layout" times
// the layout pass alone, "layout_and_collect" adds building the draw list
// (what a headless frame costs), "gl" draws it through the GL backend into
// a hidden offscreen window (skipped when none opens).
#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/res/App.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/VerticalLayout.h"

#include <string>

namespace {

eng::RectNode* Make(const std::string& name, eng::RectNode* parent, eng::Vec2 size) {
    eng::RectNode* rt = eng::RectNode::Create(name, parent);
    rt->SetSizeDelta(size);
    return rt;
}

// Returns the canvas's rectangle; 5 widgets a row.
eng::RectNode* BuildScreen(int rows) {
    eng::Scenes::ResetAll();
    eng::App::SetScreenSize(720, 1280);
    auto* canvasObject = eng::SceneObject::Create("Canvas");
    auto* canvas = canvasObject->AddComp<eng::Canvas>();
    auto* view = Make("Scroll", &canvas->Rect(), {680, 1200});
    view->Owner().AddComp<eng::Image>();
    view->Owner().AddComp<eng::RectMask>();
    auto* content = Make("Content", view, {680, 0});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* list = content->Owner().AddComp<eng::VerticalLayout>();
    list->SetSpacing(8);
    list->SetPadding({10, 10, 10, 10});
    content->Owner().AddComp<eng::ContentFitter>()->SetFit(eng::FitMode::Unconstrained,
                                                               eng::FitMode::PreferredSize);
    view->Owner().AddComp<eng::ScrollView>()->SetContent(content);
    for (int i = 0; i < rows; ++i) {
        auto* row = Make("Row" + std::to_string(i), content, {660, 110});
        row->Owner().AddComp<eng::Image>();
        row->Owner().AddComp<eng::Button>();
        auto* icon = Make("Icon", row, {90, 90});
        icon->SetAnchoredPosition({-270, 0});
        icon->Owner().AddComp<eng::Image>()->SetColor({1, 0.8f, 0.3f, 1});
        auto* name = Make("Name", row, {300, 50});
        name->SetAnchoredPosition({0, 20});
        name->Owner().AddComp<eng::Label>()->SetText("Item " + std::to_string(i) + " 装备");
        auto* badge = Make("Badge", row, {40, 40});
        badge->SetAnchoredPosition({290, 30});
        badge->Owner().AddComp<eng::Image>()->SetColor({1, 0, 0, 1});
        auto* count = Make("Count", row, {300, 40});
        count->SetAnchoredPosition({0, -25});
        count->Owner().AddComp<eng::Label>()->SetText("<color=#65DEFF>x" + std::to_string(i * 7) + "</color>");
    }
    return &canvas->Rect();
}

void BM_UiLayout(benchmark::State& state) {
    eng::Log::SetConsole(false);
    eng::RectNode* root = BuildScreen(100);
    for (auto _ : state) eng::Layout::RebuildNow(*root);
    state.counters["widgets"] = 500;
    eng::Scenes::ResetAll();
}
BENCHMARK(BM_UiLayout)->Unit(benchmark::kMicrosecond);

void BM_UiLayoutAndCollect(benchmark::State& state) {
    eng::Log::SetConsole(false);
    eng::RectNode* root = BuildScreen(100);
    eng::DrawList list;
    for (auto _ : state) {
        list.Clear();
        eng::Layout::RebuildNow(*root);
        eng::UiTree::Collect(list);
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["commands"] = list.Count();
    eng::Scenes::ResetAll();
}
BENCHMARK(BM_UiLayoutAndCollect)->Unit(benchmark::kMicrosecond);

void BM_UiFrameGl(benchmark::State& state) {
    eng::Log::SetConsole(false);
    eng::Window window;
    eng::Window::Options o;
    o.offscreen = true;
    if (!window.Open(o)) {
        state.SkipWithError("no GL window");
        return;
    }
    BuildScreen(100);
    for (auto _ : state) {
        window.BeginFrame();
        eng::Layout::LayoutAll(true);
        eng::Renderer::RenderFrame();
        window.Present();
    }
    state.counters["commands"] = eng::Renderer::LastFrame().Count();
    eng::Renderer::ReleaseGl();
    eng::Scenes::ResetAll();
    window.Close();
}
BENCHMARK(BM_UiFrameGl)->Unit(benchmark::kMillisecond);

}  // namespace
