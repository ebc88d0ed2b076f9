/*
 * Resolves a slash-separated name path to a scene object, turns that object into a screen point
 * and feeds the point to InputHub as pointer 0. Taps, presses and drags run the layout first,
 * because centres are read from rectangles that a pending layout may still move. Nothing is
 * remembered between calls, so a caller that presses has to release as well.
 */
#include "engine/ui/UiDriver.h"

#include "engine/log/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/Visual.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectNode.h"

namespace eng {

SceneObject* UiDriver::Find(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "Canvas/Panel/BtnOk" splits into the root "Canvas" and the rest "Panel/BtnOk"; without a
    // slash, npos makes the whole path the root name.
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    SceneObject* root = nullptr;
    SceneObject::ForEachLoaded([&](SceneObject& o) {
        // The first root with the name wins; later ones of the same name are ignored.
        if (!root && !o.Parent() && o.Name() == rootName) root = &o;
    });
    if (!root || slash == std::string_view::npos) return root;
    return root->FindChild(path.substr(slash + 1));
}

Vec2 UiDriver::ScreenCentre(const SceneObject& object) {
    if (const RectNode* rt = object.GetComp<RectNode>()) {
        UiRect r = rt->Rect();
        // The rectangle is local, so its centre goes through the transform: 100 by 40 from (0, 0)
        // gives the local point (50, 20).
        return Vec2(rt->GetTransform().TransformPoint({r.Center().x, r.Center().y, 0}));
    }
    return Vec2(object.GetTransform().Position());
}

bool UiDriver::TapAt(Vec2 screen) {
    if (!InputHub::Current()) return false;
    Layout::LayoutAll();
    InputHub::PointerDown(0, screen);
    InputHub::PointerUp(0, screen);
    return true;
}

bool UiDriver::Tap(std::string_view path) {
    Layout::LayoutAll();
    SceneObject* o = Find(path);
    if (!o) {
        Log::Warn("UiDriver: no element at " + std::string(path));
        return false;
    }
    return TapAt(ScreenCentre(*o));
}

bool UiDriver::Press(std::string_view path) {
    Layout::LayoutAll();
    SceneObject* o = Find(path);
    if (!o || !InputHub::Current()) return false;
    InputHub::PointerDown(0, ScreenCentre(*o));
    return true;
}

bool UiDriver::Release(std::string_view path) {
    // The centre is worked out afresh, so an element that moved since Press is released at its new
    // place.
    SceneObject* o = Find(path);
    if (!o || !InputHub::Current()) return false;
    InputHub::PointerUp(0, ScreenCentre(*o));
    return true;
}

bool UiDriver::DragAt(Vec2 from, Vec2 to, int steps, bool frames) {
    if (!InputHub::Current()) return false;
    Layout::LayoutAll();
    // Keeps the division below from dividing by zero; a single step jumps straight to the end
    // point.
    steps = steps < 1 ? 1 : steps;
    InputHub::PointerDown(0, from);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 makes the last move land on the end point: 4 steps reach 25, 50, 75 and
        // 100 percent.
        InputHub::PointerMove(0, from + (to - from) * (float(i) / float(steps)));
        if (frames) Loop::Step(1.0f / 60.0f);
    }
    InputHub::PointerUp(0, to);
    return true;
}

bool UiDriver::Drag(std::string_view path, Vec2 delta, int steps, bool frames) {
    Layout::LayoutAll();
    SceneObject* o = Find(path);
    if (!o) {
        Log::Warn("UiDriver: no element at " + std::string(path));
        return false;
    }
    Vec2 from = ScreenCentre(*o);
    return DragAt(from, from + delta, steps, frames);
}

bool UiDriver::Type(std::string_view path, std::string_view utf8) {
    // Tap only tells that input was sent, so the focus is checked separately before typing.
    if (!Tap(path) || !InputHub::Focused()) return false;
    InputHub::TypeText(utf8);
    return true;
}

Visual* UiDriver::HitAt(Vec2 screen) {
    Layout::LayoutAll();
    return InputHub::Raycast(screen);
}

SceneObject* UiDriver::HitObject(std::string_view path) {
    SceneObject* o = Find(path);
    if (!o) return nullptr;
    Visual* g = HitAt(ScreenCentre(*o));
    return g ? &g->Owner() : nullptr;
}

bool UiDriver::IsActive(std::string_view path) {
    SceneObject* o = Find(path);
    return o && o->ActiveInHierarchy();
}

Label* UiDriver::LabelOf(std::string_view path) {
    SceneObject* o = Find(path);
    return o ? o->GetComp<Label>() : nullptr;
}

std::string UiDriver::TextOf(std::string_view path) {
    Label* l = LabelOf(path);
    return l ? l->Text() : std::string();
}

Image* UiDriver::ImageOf(std::string_view path) {
    SceneObject* o = Find(path);
    return o ? o->GetComp<Image>() : nullptr;
}

SpriteRef UiDriver::SpriteOf(std::string_view path) {
    Image* i = ImageOf(path);
    return i ? i->GetSprite() : nullptr;
}

}  // namespace eng
