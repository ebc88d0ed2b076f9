// Player input: one pointer (mouse or first touch) and the keyboard. Escape is
// the back key. Events come from the window (SDL) or from scripted calls in
// tests; either way they are queued and applied in the frame's Input phase, so
// Down/Up hold for exactly the frame after the event. A press and release
// queued for the same frame give both Down and Up in that frame.
//
// Positions are screen pixels with the origin at the bottom left, y up; the
// reference space is the game's 720x1280 portrait layout, scaled from the
// screen size (App::ScreenWidth/Height).
#pragma once

#include "engine/scene/Math.h"

#include <cstdint>

union SDL_Event;

namespace eng {

enum class Key : std::uint8_t {
    Unknown,
    Escape,  // the back key
    Return,
    Space,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Count
};

class Input {
public:
    static constexpr Key kBack = Key::Escape;
    static constexpr float kReferenceWidth = 720;
    static constexpr float kReferenceHeight = 1280;

    // --- reading ---------------------------------------------------------------
    static bool PointerDown();  // pressed this frame
    static bool PointerHeld();  // down now
    static bool PointerUp();    // released this frame
    static Vec2 PointerPosition();
    static Vec2 PointerReference();  // PointerPosition in the 720x1280 space
    static Vec2 ToReference(Vec2 screen);
    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    static bool KeyUp(Key key);

    // --- feeding (window events, or scripted in tests) ---------------------------
    static void PressPointer(Vec2 screen);
    static void MovePointer(Vec2 screen);
    static void ReleasePointer(Vec2 screen);
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    // One window event (mouse, first finger, keys); others are ignored.
    static void Feed(const SDL_Event& event);
    // Screen-pixel variants from reference coordinates, for scripted taps.
    static void PressPointerAtReference(Vec2 reference);
    static void ReleasePointerAtReference(Vec2 reference);

    // Forgets all state and queued events (tests).
    static void Reset();
};

}  // namespace eng
