/*
 * Routes pointer, wheel and typing input to the UI components that want it. A hook in the Input
 * phase feeds pointer 0; PointerDown raycasts and remembers the press and drag targets under the
 * pointer's id, PointerMove turns enough movement into a drag, and PointerUp sends the release, a
 * possible click and the end of the drag. Hubs, pointers and focus live in shared state, and input
 * is delivered only while Current finds an active hub. A move or release without a recorded press
 * does nothing.
 */
#include "engine/ui/InputHub.h"

#include "engine/input/Input.h"
#include "engine/scene/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Visual.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiTree.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <vector>

namespace eng {
namespace {

// What one pointer that is down carries between events. Targets are held as Ref because a handler
// may destroy them before the release.
struct PointerState {
    Ref<Component> press;  // takes down, up and click
    Ref<Component> drag;   // takes the drag once it starts
    Ref<Object> pressedObject;
    Vec2 pressPosition{0, 0};
    // Where the last recorded event stood; MakeEvent takes the delta from it.
    Vec2 lastPosition{0, 0};
    bool dragging = false;
    bool eligibleForClick = true;
};

std::vector<Ref<InputHub>>& Registry() {
    static std::vector<Ref<InputHub>> all;
    return all;
}
std::map<int, PointerState>& Pointers() {
    static std::map<int, PointerState> pointers;
    return pointers;
}
bool multiTouch = true;
Ref<TextField> focused;

// Answers null for a target that has been destroyed or disabled since the press, so callers skip
// the call.
PointerTarget* AsTarget(const Ref<Component>& c) {
    Component* comp = c.Get();
    if (!comp || !comp->ActiveAndEnabled()) return nullptr;
    return dynamic_cast<PointerTarget*>(comp);
}

enum class Want { Press, Drag, Scroll };

// The first component on `o` or above it that wants the kind of event.
Component* FindTarget(SceneObject* o, Want want) {
    // Starts at the hit object and climbs. A disabled component is passed over, but
    // Control::WantsPress is true whether or not the control is interactable, so a blocked control
    // can still take the press from its parents.
    for (; o; o = o->Parent())
        for (const auto& c : o->Components()) {
            if (!c->Alive() || !c->ActiveAndEnabled()) continue;
            auto* t = dynamic_cast<PointerTarget*>(c.get());
            if (!t) continue;
            bool wants = want == Want::Press ? t->WantsPress() : want == Want::Drag ? t->WantsDrag() : t->WantsScroll();
            if (wants) return c.get();
        }
    return nullptr;
}

float wheel = 0;

PointerEvent MakeEvent(int id, Vec2 p, const PointerState& s) {
    PointerEvent e;
    e.pointerId = id;
    e.position = p;
    e.pressPosition = s.pressPosition;
    e.delta = p - s.lastPosition;
    return e;
}

// Typing reaches the focused input field straight from the window's events.
int WatchTyping(void*, SDL_Event* e) {
    if (e->type == SDL_TEXTINPUT) InputHub::TypeText(e->text.text);
    if (e->type == SDL_KEYDOWN && e->key.keysym.sym == SDLK_BACKSPACE) InputHub::Backspace();
    if (e->type == SDL_KEYDOWN && (e->key.keysym.sym == SDLK_RETURN || e->key.keysym.sym == SDLK_KP_ENTER))
        InputHub::Submit();
    // Sums the wheel events until the next Input phase, which sends them as one Scroll: two events
    // of 1 arrive as 2. A flipped direction is turned back by the sign.
    if (e->type == SDL_MOUSEWHEEL)
        wheel += float(e->wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e->wheel.y : e->wheel.y);
    return 1;
}

// The player's pointer (mouse or first finger) reaches the UI as pointer 0,
// after the Input phase has applied the frame's window events.
void InstallInputBridge() {
    static bool installed = false;
    // Creating several hubs must not add the hook twice, or pointer and wheel input would be
    // handled twice.
    if (installed) return;
    installed = true;
    Input::PointerHeld();  // Input hooks itself in first
    Loop::AddHook(Phase::Input, [] {
        static bool typing = false;
        // The watch waits until SDL video has started; without video it is not added.
        if (!typing && SDL_WasInit(SDL_INIT_VIDEO)) {
            typing = true;
            SDL_AddEventWatch(WatchTyping, nullptr);
        }
        static Vec2 last{-1, -1};
        Vec2 p = Input::PointerPosition();
        // Down comes before move and up, so a press and release within one frame still form a
        // whole click.
        if (Input::PointerDown()) InputHub::PointerDown(0, p);
        if (Input::PointerHeld() && p != last) InputHub::PointerMove(0, p);
        if (Input::PointerUp()) InputHub::PointerUp(0, p);
        if (wheel != 0) InputHub::Scroll(p, wheel);
        wheel = 0;
        last = p;
    });
}

}  // namespace

void InputHub::OnCreate() {
    Registry().push_back(Ref<InputHub>(this));
    InstallInputBridge();
}

void InputHub::OnDisabled() {
    // While another hub can take over, the touches go on; they are dropped only when Current finds
    // none.
    if (!Current()) CancelAll();
}

void InputHub::OnDestroyed() {
    std::erase_if(Registry(), [this](const Ref<InputHub>& e) { return !e || e.Get() == this; });
}

InputHub* InputHub::Current() {
    auto& all = Registry();
    // Dead references go first, so the loop below may dereference each one. The earliest created
    // active hub wins.
    std::erase_if(all, [](const Ref<InputHub>& e) { return !e; });
    for (const auto& e : all)
        if (e->ActiveAndEnabled()) return e.Get();
    return nullptr;
}

bool InputHub::MultiTouch() { return multiTouch; }
void InputHub::SetMultiTouch(bool on) { multiTouch = on; }

Visual* InputHub::Raycast(Vec2 screen) { return UiTree::Raycast(screen); }

bool InputHub::AnyPointerDown() { return !Pointers().empty(); }

// Forgets the pointers without telling their targets: no release, click or end of drag is sent.
void InputHub::CancelAll() { Pointers().clear(); }

bool InputHub::PointerDown(int id, Vec2 screen) {
    if (!Current()) return false;
    auto& pointers = Pointers();
    // A second press with the same id first finishes the old one, so its target still gets the
    // release.
    if (pointers.count(id)) PointerUp(id, screen);
    // With multi-touch off, a new pointer is refused while another is down.
    if (!multiTouch && !pointers.empty()) return false;

    PointerState s;
    s.pressPosition = s.lastPosition = screen;
    Visual* hit = UiTree::Raycast(screen);
    SceneObject* o = hit ? &hit->Owner() : nullptr;
    s.pressedObject = Ref<Object>(o);
    // Press and drag are searched separately and may end at different components, such as a button
    // and a parent that can be dragged.
    s.press = Ref<Component>(FindTarget(o, Want::Press));
    s.drag = Ref<Component>(FindTarget(o, Want::Drag));
    // Stored before any handler runs, so a handler that calls CancelAll removes this press too.
    pointers[id] = s;

    // A press elsewhere ends typing in the focused field.
    if (TextField* f = focused.Get(); f && (!o || !o->GetComp<TextField>() || o->GetComp<TextField>() != f))
        SetFocus(nullptr);
    if (PointerTarget* t = AsTarget(s.press)) t->OnPointerDown(MakeEvent(id, screen, s));
    return hit != nullptr;
}

void InputHub::PointerMove(int id, Vec2 screen) {
    auto& pointers = Pointers();
    auto it = pointers.find(id);
    if (it == pointers.end()) return;
    if (!Current()) {
        pointers.erase(it);
        return;
    }
    // A copy: handlers may cancel every touch (or hide the event system).
    PointerState s = it->second;
    float threshold = Current()->dragThreshold_;
    // With a threshold of 10, a press at (100, 100) moved to (106, 108) has gone exactly 10 and
    // starts the drag. The same event then also sends OnDrag below.
    if (!s.dragging && s.drag && glm::length(screen - s.pressPosition) >= threshold) {
        s.dragging = true;
        s.eligibleForClick = false;
        if (PointerTarget* t = AsTarget(s.drag)) t->OnBeginDrag(MakeEvent(id, screen, s));
        if (!pointers.count(id)) return;  // the handler cancelled the touch
    }
    if (s.dragging)
        if (PointerTarget* t = AsTarget(s.drag)) t->OnDrag(MakeEvent(id, screen, s));
    // Reached past the threshold when nothing takes the drag: the movement still rules out a
    // click.
    if (!s.dragging && glm::length(screen - s.pressPosition) >= threshold) s.eligibleForClick = false;
    s.lastPosition = screen;
    // Looked up again because a handler may have erased the entry; a cancelled touch must not be
    // put back.
    it = pointers.find(id);
    if (it != pointers.end()) it->second = s;
}

void InputHub::PointerUp(int id, Vec2 screen) {
    auto& pointers = Pointers();
    auto it = pointers.find(id);
    if (it == pointers.end()) return;
    PointerState s = it->second;
    // Removed before the handlers run, so they already see this pointer as up.
    pointers.erase(it);
    if (!Current()) return;

    PointerEvent e = MakeEvent(id, screen, s);
    // Each step looks its target up again: the one before may have
    // destroyed or hidden it.
    if (PointerTarget* t = AsTarget(s.press)) t->OnPointerUp(e);
    if (s.eligibleForClick)
        if (PointerTarget* t = AsTarget(s.press)) {
            // A click needs the release over the same press target. The search climbs from the
            // object now hit, so press and release may fall on different children of one button.
            Visual* hit = UiTree::Raycast(screen);
            Component* under = FindTarget(hit ? &hit->Owner() : nullptr, Want::Press);
            if (under == s.press.Get()) t->OnClick(e);
        }
    if (s.dragging)
        if (PointerTarget* t = AsTarget(s.drag)) t->OnEndDrag(e);
}

void InputHub::Scroll(Vec2 screen, float notches) {
    if (!Current() || notches == 0) return;
    Visual* hit = UiTree::Raycast(screen);
    Component* c = FindTarget(hit ? &hit->Owner() : nullptr, Want::Scroll);
    // The wheel needs no press: the target is looked up afresh under the pointer for each call.
    if (auto* t = c ? dynamic_cast<PointerTarget*>(c) : nullptr) {
        PointerEvent e;
        e.position = e.pressPosition = screen;
        t->OnScroll(e, notches);
    }
}

void InputHub::SetFocus(TextField* field) {
    TextField* old = focused.Get();
    if (old == field) return;
    // The new focus is stored before the old field is told, so during its EndEdit, Focused already
    // gives the new one. The check above stops a repeated call with the same field.
    focused = Ref<TextField>(field);
    if (old) old->EndEdit();
}

TextField* InputHub::Focused() { return focused.Get(); }

void InputHub::TypeText(std::string_view utf8) {
    if (TextField* f = focused.Get(); f && Current()) f->Type(utf8);
}

void InputHub::Backspace() {
    if (TextField* f = focused.Get(); f && Current()) f->Erase();
}

void InputHub::Submit() {
    // Clearing the focus is what ends the edit: SetFocus calls EndEdit on the field.
    if (TextField* f = focused.Get(); f && Current()) SetFocus(nullptr);
}

}  // namespace eng
