/*
 * Turns window events and scripted calls into per-frame pointer and key state. Feed translates SDL
 * events into press, move and release calls, which only append to a queue; ApplyQueued, hooked
 * into the loop's Input phase, replays the queue in order and sets the flags that the readers
 * return. Reading and feeding both go through Hooked, so the hook is in place from the first use
 * on. Apart from Reset, the state changes only in that phase, so code running later in a frame
 * sees one fixed picture.
 */
#include "engine/input/Input.h"

#include "engine/res/App.h"
#include "engine/scene/Loop.h"

#include <SDL2/SDL.h>

#include <array>
#include <vector>

namespace eng {
namespace {

struct Event {
    enum class Kind { PointerPress, PointerMove, PointerRelease, KeyPress, KeyRelease } kind;
    Vec2 position{};
    Key key = Key::Unknown;
};

constexpr std::size_t kKeys = std::size_t(Key::Count);

struct State {
    bool hooked = false;
    std::vector<Event> queue;
    bool pointerDown = false, pointerHeld = false, pointerUp = false;
    Vec2 pointer{};
    std::array<bool, kKeys> keyDown{}, keyHeld{}, keyUp{};
};

State& S() {
    static State s;
    return s;
}

void ApplyQueued() {
    State& s = S();
    // The Down and Up flags are cleared even when the queue is empty, which limits them to one
    // frame. The Held flags and the position carry over.
    s.pointerDown = s.pointerUp = false;
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    for (const Event& e : s.queue) {
        const std::size_t k = std::size_t(e.key);
        switch (e.kind) {
            case Event::Kind::PointerPress:
                s.pointer = e.position;
                // Down needs a change from not held, so a second press without a release in
                // between is no new press. A release and a new press queued together while held
                // give Up and Down, and end held.
                if (!s.pointerHeld) s.pointerDown = true;
                s.pointerHeld = true;
                break;
            case Event::Kind::PointerMove:
                s.pointer = e.position;
                break;
            case Event::Kind::PointerRelease:
                s.pointer = e.position;
                if (s.pointerHeld) s.pointerUp = true;
                s.pointerHeld = false;
                break;
            case Event::Kind::KeyPress:
                if (!s.keyHeld[k]) s.keyDown[k] = true;
                s.keyHeld[k] = true;
                break;
            case Event::Kind::KeyRelease:
                if (s.keyHeld[k]) s.keyUp[k] = true;
                s.keyHeld[k] = false;
                break;
        }
    }
    s.queue.clear();
}

State& Hooked() {
    State& s = S();
    if (!s.hooked) {
        s.hooked = true;
        Loop::AddHook(Phase::Input, ApplyQueued);
    }
    return s;
}

void Queue(Event e) {
    // ApplyQueued indexes its arrays by key without a check, so values from Count up are dropped
    // here. Pointer events carry the default Unknown and pass.
    if (e.key >= Key::Count) return;
    Hooked().queue.push_back(e);
}

// An out-of-range key reads slot 0, the one of Key::Unknown, instead of memory past the arrays.
std::size_t Index(Key key) { return key < Key::Count ? std::size_t(key) : 0; }

}  // namespace

bool Input::PointerDown() { return Hooked().pointerDown; }
bool Input::PointerHeld() { return Hooked().pointerHeld; }
bool Input::PointerUp() { return Hooked().pointerUp; }
Vec2 Input::PointerPosition() { return Hooked().pointer; }
Vec2 Input::PointerReference() { return ToReference(PointerPosition()); }

Vec2 Input::ToReference(Vec2 screen) {
    const float w = float(App::ScreenWidth()), h = float(App::ScreenHeight());
    // Without a screen size the position goes back unscaled, which avoids a division by zero. On a
    // 1080x1920 screen (540, 480) becomes (360, 320).
    if (w <= 0 || h <= 0) return screen;
    return {screen.x * kReferenceWidth / w, screen.y * kReferenceHeight / h};
}

bool Input::KeyDown(Key key) { return Hooked().keyDown[Index(key)]; }
bool Input::KeyHeld(Key key) { return Hooked().keyHeld[Index(key)]; }
bool Input::KeyUp(Key key) { return Hooked().keyUp[Index(key)]; }

void Input::PressPointer(Vec2 screen) { Queue({Event::Kind::PointerPress, screen}); }
void Input::MovePointer(Vec2 screen) { Queue({Event::Kind::PointerMove, screen}); }
void Input::ReleasePointer(Vec2 screen) { Queue({Event::Kind::PointerRelease, screen}); }
void Input::PressKey(Key key) { Queue({Event::Kind::KeyPress, {}, key}); }
void Input::ReleaseKey(Key key) { Queue({Event::Kind::KeyRelease, {}, key}); }

namespace {
// The inverse of ToReference: on a 1080x1920 screen (360, 320) becomes (540, 480).
Vec2 FromReference(Vec2 reference) {
    return {reference.x * float(App::ScreenWidth()) / Input::kReferenceWidth,
            reference.y * float(App::ScreenHeight()) / Input::kReferenceHeight};
}
}  // namespace

void Input::PressPointerAtReference(Vec2 reference) { PressPointer(FromReference(reference)); }
void Input::ReleasePointerAtReference(Vec2 reference) { ReleasePointer(FromReference(reference)); }

namespace {

Key FromSdl(SDL_Keycode code) {
    // SDL's codes for letters and digits are consecutive, and so are A to Z and Num0 to Num9 in
    // Key, so an offset is enough: SDLK_c is two past SDLK_a and gives Key::C. Nothing may be
    // inserted inside those runs of the enum.
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Num0) + (code - SDLK_0));
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return Key::Unknown;
    }
}

// Window coordinates (top left, points) to screen pixels (bottom left).
Vec2 FromWindow(Uint32 windowId, int x, int y) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
        SDL_GetWindowSize(w, &ww, &wh);
        SDL_GL_GetDrawableSize(w, &dw, &dh);
    }
    // On high-density displays the drawable has more pixels than the window has points. For a
    // 360x640 window with a 720x1280 drawable both factors are 2, so at a screen height of 1280 a
    // click at (90, 160) becomes (180, 960). An unknown window leaves the sizes at 0 and the
    // factors at 1.
    const float sx = ww > 0 ? float(dw) / float(ww) : 1, sy = wh > 0 ? float(dh) / float(wh) : 1;
    return {float(x) * sx, float(App::ScreenHeight()) - float(y) * sy};
}

// SDL gives finger positions as fractions from the top left, so y = 0.25 on a 1280 pixel high
// screen becomes 960.
Vec2 FromFinger(float x, float y) { return {x * float(App::ScreenWidth()), (1 - y) * float(App::ScreenHeight())}; }

}  // namespace

void Input::Feed(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also send mouse events made from touches, marked SDL_TOUCH_MOUSEID. They are
            // skipped because the finger cases below already handle the touch.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                PressPointer(FromWindow(e.button.windowID, e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                ReleasePointer(FromWindow(e.button.windowID, e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) MovePointer(FromWindow(e.motion.windowID, e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            if (e.tfinger.fingerId == 0) PressPointer(FromFinger(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.fingerId == 0) MovePointer(FromFinger(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (e.tfinger.fingerId == 0) ReleasePointer(FromFinger(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) PressKey(FromSdl(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            ReleaseKey(FromSdl(e.key.keysym.sym));
            break;
        default:
            break;
    }
}

// The hooked flag is kept, so ApplyQueued is not registered a second time.
void Input::Reset() {
    State& s = Hooked();
    s.queue.clear();
    s.pointerDown = s.pointerHeld = s.pointerUp = false;
    s.pointer = {};
    s.keyDown.fill(false);
    s.keyHeld.fill(false);
    s.keyUp.fill(false);
}

}  // namespace eng
