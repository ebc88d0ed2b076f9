#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/GlBackend.h"
#include "engine/render/NullBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTree.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <memory>

namespace eng {
namespace {

struct State {
    bool installed = false;
    DrawList list;
    NullBackend null;
    std::unique_ptr<GlBackend> gl;
    Window* glWindow = nullptr;
    int glFrames = 0;
    int nullFrames = 0;
};

State& S() {
    static State s;
    return s;
}

struct WorldItem {
    int order;
    float z;
    const Component* comp;
};

void CollectWorld(DrawList& list) {
    std::vector<WorldItem> items;
    SceneObject::ForEachLoaded([&](SceneObject& o) {
        if (!o.ActiveInHierarchy()) return;
        float z = o.GetTransform().Position().z;
        for (const auto& c : o.Components()) {
            if (!c->Alive() || !c->Enabled()) continue;
            if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()))
                items.push_back({s->SortingOrder(), z, s});
            else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get()))
                items.push_back({p->SortingOrder(), z, p});
        }
    });
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.order != b.order ? a.order < b.order : a.z > b.z;
    });
    for (const WorldItem& it : items) {
        if (auto* s = dynamic_cast<const SpriteRenderer*>(it.comp))
            s->EmitDraw(list);
        else
            static_cast<const ParticleSystem*>(it.comp)->EmitDraw(list);
    }
}

RenderBackend& Backend(State& s) {
    Window* w = Window::Current();
    if (!w) return s.null;
    if (!s.gl || s.glWindow != w) {
        if (s.gl && s.glWindow != w) (void)s.gl.release();  // its context is gone
        s.gl = std::make_unique<GlBackend>();
        s.glWindow = w;
    }
    if (!s.gl->Ready()) return s.null;
    return *s.gl;
}

}  // namespace

void Renderer::Install() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    Loop::AddHook(Phase::Draw, [] { RenderFrame(); });
}

void Renderer::RenderFrame() {
    State& s = S();
    s.list.Clear();
    Layout::LayoutAll();
    Camera* cam = Camera::Main();
    if (cam) CollectWorld(s.list);
    UiTree::Collect(s.list);

    RenderBackend& backend = Backend(s);
    Vec2 screen = Camera::ScreenSize();
    glm::mat4 world = cam ? cam->ViewProjection() : glm::mat4(1.0f);
    backend.Clear(cam ? cam->Background() : kBlack);
    if (cam) {
        backend.DrawLayer(s.list, DrawCommand::Layer::World, world);
        backend.DrawInstanced(world);
    }
    backend.DrawLayer(s.list, DrawCommand::Layer::Ui, glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1000.0f, 1000.0f));
    if (&backend == &s.null)
        ++s.nullFrames;
    else
        ++s.glFrames;
}

const DrawList& Renderer::LastFrame() { return S().list; }
int Renderer::GlFrames() { return S().glFrames; }
int Renderer::NullFrames() { return S().nullFrames; }

void Renderer::ReleaseGl() {
    State& s = S();
    s.gl.reset();
    s.glWindow = nullptr;
}

}  // namespace eng
