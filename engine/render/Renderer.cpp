/*
 * Turns the loaded scene and the UI into one draw list each frame and hands it to a backend.
 * RenderFrame lays out the UI, collects world items in sorted order, adds the UI, then draws the
 * world layer, the instanced draws and the UI layer. Backend picks GL when there is a window and
 * its GL backend is ready, and the null backend otherwise. The list, both backends and the
 * counters live in one shared State, which the static accessors read.
 */
#include "engine/render/Renderer.h"

#include "engine/anim2d/Skeleton.h"
#include "engine/anim2d/SkeletonData.h"
#include "engine/anim2d/UiSkeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/GlBackend.h"
#include "engine/render/NullBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/WorldQuad.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTree.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <map>
#include <cmath>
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
    int lightingRefreshes = 0;
    // Skeleton figures by skeleton name, held so they are read once.
    std::map<std::string, SpriteRef, std::less<>> figures;
};

// Built on first use and shared by the functions below.
State& S() {
    static State s;
    return s;
}

// A sort entry that borrows its component; it is used only within one CollectWorld call.
struct WorldItem {
    int order;
    float z;
    const Component* comp;
};

// A skeleton draws its stand-in figure, "Figures/<skeleton>", moved by the
// playing animation's motion, so a change of state shows; with no figure, a
// labelled tinted quad (a missing figure is logged once).
void DrawSkeleton(DrawList& list, const Skeleton& skeleton) {
    const Transform& t = skeleton.GetTransform();
    const SkeletonData* data = skeleton.State().Data();
    SpriteRef figure;
    if (data) {
        auto& figures = S().figures;
        auto found = figures.find(data->Name());
        // A placeholder is stored as well, so a missing figure is not looked up again every frame.
        if (found == figures.end())
            found = figures.emplace(data->Name(), Sprite::LoadOrPlaceholder("Figures/" + data->Name())).first;
        figure = found->second;
    }
    if (figure && !figure->IsPlaceholder()) {
        MotionPose pose;
        if (auto item = skeleton.State().Current(0); item && !item->IsEmpty()) {
            const AnimationInfo* info = data ? data->Find(item->Name()) : nullptr;
            const float d = item->Duration();
            // A zero duration gives phase 0 instead of a division by zero. At 2.5 s of a 2 s
            // animation the phase is 1.25: a looping one wraps to 0.25, a single play holds at 1.
            float phase = d > 0 ? item->Time() / d : 0;
            phase = item->Loop() ? phase - std::floor(phase) : std::min(phase, 1.0f);
            // An animation unknown to the data keeps the default pose.
            if (info) pose = PoseOf(info->motion, phase);
        }
        const Vec2 base = figure->Size() / Sprite::kPixelsPerUnit;
        // The figure stands on its feet: it grows from the bottom, and a lean
        // slides its top sideways.
        auto quad = [&](float scale, Color c) {
            const Vec2 size = base * scale;
            // Half the growth is added to the offset to keep the feet in place: a height of 2
            // scaled by 1.5 becomes 3, so the centre rises by 0.5 and the bottom edge stays put.
            // `pose.dy` counts in unscaled figure heights.
            DrawCommand& cmd = AddWorldQuad(list, t, size, {0, base.y * pose.dy + (size.y - base.y) * 0.5f}, c, figure);
            // Shifting only vertices 1 and 2 shears the quad; this relies on AddWorldQuad placing
            // the top edge there.
            const float slide = std::sin(pose.lean) * size.y;
            cmd.vertices[1].position.x += slide;
            cmd.vertices[2].position.x += slide;
        };
        // A strike or a skill lights the figure up: a larger, fainter copy behind it.
        if (pose.bright > 1)
            quad(pose.scale * 1.18f, Color(1, 1, 1, std::min(1.0f, (pose.bright - 1) * 0.6f) * pose.alpha));
        // Added after the glow so that it lands over it. With `pose.bright` at 1.5 and full alpha,
        // the glow behind has alpha 0.3.
        quad(pose.scale, Color(1, 1, 1, pose.alpha));
        return;
    }
    SpriteRef tint = Sprite::Placeholder(skeleton.Owner().Name());
    AddWorldQuad(list, t, {1, 1}, {0, 0}, tint->PlaceholderColor() * Color(1, 1, 1, 0.85f), nullptr);
    std::string anim = skeleton.State().CurrentName(0);
    AddWorldLabel(list, t, anim.empty() ? skeleton.Owner().Name() : anim, 0.22f, {0.1f, 0.1f, 0.1f, 1});
}

// Gathers the drawable components of active objects, sorts them, and only then emits their
// commands, because the backend draws a layer's commands in list order.
void CollectWorld(DrawList& list) {
    std::vector<WorldItem> items;
    SceneObject::ForEachLoaded([&](SceneObject& o) {
        if (!o.ActiveInHierarchy()) return;
        float z = o.GetTransform().Position().z;
        for (const auto& c : o.Components()) {
            if (!c->Alive() || !c->Enabled()) continue;
            // The chain gives a component at most one item. Skeletons have no sorting order here
            // and use 0; a UiSkeleton is also a Skeleton, so it has to be ruled out by name.
            if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()))
                items.push_back({s->SortingOrder(), z, s});
            else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get()))
                items.push_back({p->SortingOrder(), z, p});
            else if (auto* t = dynamic_cast<const WorldText*>(c.get()))
                items.push_back({t->SortingOrder(), z, t});
            else if (dynamic_cast<const Skeleton*>(c.get()) && !dynamic_cast<const UiSkeleton*>(c.get()))
                items.push_back({0, z, c.get()});
        }
    });
    // Lower orders come first, and within one order the larger z, so z 1 is drawn over z 5. The
    // stable sort keeps full ties in the order they were collected, which stops them swapping
    // between frames.
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.order != b.order ? a.order < b.order : a.z > b.z;
    });
    // These casts must match the ones that filled the list: the final branch casts without a
    // check, so a new kind of item needs its own branch here too.
    for (const WorldItem& it : items) {
        if (auto* s = dynamic_cast<const SpriteRenderer*>(it.comp))
            s->EmitDraw(list);
        else if (auto* p = dynamic_cast<const ParticleSystem*>(it.comp))
            p->EmitDraw(list);
        else if (auto* t = dynamic_cast<const WorldText*>(it.comp))
            t->EmitDraw(list);
        else
            DrawSkeleton(list, *static_cast<const Skeleton*>(it.comp));
    }
}

// Chooses the backend for this frame, building the GL one on the first frame with a window and
// again when the window changes.
RenderBackend& Backend(State& s) {
    Window* w = Window::Current();
    if (!w) return s.null;
    if (!s.gl || s.glWindow != w) {
        // Released, not reset, so the old backend's destructor does not run under the new window's
        // context.
        if (s.gl && s.glWindow != w) (void)s.gl.release();  // its context is gone
        s.gl = std::make_unique<GlBackend>();
        s.glWindow = w;
    }
    // A backend that failed to get ready is kept, so it is not rebuilt every frame; the frame goes
    // to the null backend.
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
    // Cleared at the start and not after drawing, so LastFrame can still be read between frames.
    s.list.Clear();
    Layout::LayoutAll();
    Camera* cam = Camera::Main();
    // Without a camera the world and the instanced draws are skipped, but the UI is still drawn,
    // over black.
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
    // The UI projection has (0, 0) at the bottom left with y upwards, independent of the world
    // camera.
    backend.DrawLayer(s.list, DrawCommand::Layer::Ui, glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1000.0f, 1000.0f));
    if (&backend == &s.null)
        ++s.nullFrames;
    else
        ++s.glFrames;
}

// Refers to the live list, so the next RenderFrame replaces what the caller sees.
const DrawList& Renderer::LastFrame() { return S().list; }
int Renderer::GlFrames() { return S().glFrames; }
int Renderer::NullFrames() { return S().nullFrames; }
void Renderer::RefreshEnvironmentLighting() { ++S().lightingRefreshes; }
int Renderer::EnvironmentLightingRefreshes() { return S().lightingRefreshes; }

// Destroys the GL backend, unlike the release on a window change, and forgets its window; a later
// frame with a window builds a new one.
void Renderer::ReleaseGl() {
    State& s = S();
    s.gl.reset();
    s.glWindow = nullptr;
}

}  // namespace eng
