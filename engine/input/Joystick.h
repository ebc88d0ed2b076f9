// The on-screen touch joystick: a base image with a knob, on a screen-overlay
// canvas. Whoever steers with it registers a deflection listener; while the
// stick is held the listener hears the deflection once every frame (in the
// Frame phase, in the order the listeners were added), and once more with
// (0, 0) when the hold ends. The stick keeps its current deflection and its
// last non-zero one, which aiming code reads.
//
// Three sources hold the stick, first one that holds wins:
//   - a scripted deflection (Hold / ReleaseHold), for tests and scripted runs;
//   - a touch: a press on the base, or on no UI graphic at all (a graphic
//     that takes touches, such as a full-screen panel, keeps them), moves the
//     base to the finger; the deflection is the finger's offset from there over the
//     base's half width, at most length 1; the base goes back on release;
//   - the keyboard in the window: arrow keys and WASD, a unit deflection.
// A deflection is a 2D vector of length 0..1, x right, y up.
//
// Hidden means scaled to zero (the HUD hides the stick that way) or inactive:
// a hidden stick takes no touch and reports nothing; a touch in progress ends
// there with the (0, 0) report. Held keys and a scripted hold resume once it
// shows again.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/UiEvent.h"

#include <functional>
#include <string>

namespace eng {

class SceneObject;

class Joystick : public Component {
public:
    // The reporting stick and its deflection.
    using Listener = std::function<void(Joystick& source, Vec2 amount)>;

    // Side of the base in the canvas's reference units; the knob is 45% of it.
    static constexpr float kBaseSize = 80;
    // Squared lengths below this count as no deflection.
    static constexpr float kZeroSquared = 1e-10f;

    // A stick named `name` under `parent` (a canvas or an element on one):
    // the base ("Sprite/JoystickBase", a touch target) and its child "Knob"
    // ("Sprite/JoystickKnob", not one).
    static Joystick* Create(SceneObject* parent, std::string name = "Joystick");

    // Returns an id for RemoveListener.
    int AddListener(Listener fn) { return listeners_.AddListener(std::move(fn)); }
    void RemoveListener(int id) { listeners_.RemoveListener(id); }

    Vec2 Deflection() const { return current_; }
    // (0, 0) before the first deflection.
    Vec2 LastDeflection() const { return last_; }
    bool Held() const { return held_; }
    bool Hidden() const;

    // A scripted deflection (length clamped to 1) held until ReleaseHold.
    void Hold(Vec2 amount);
    void ReleaseHold();
    bool ScriptHeld() const { return scripted_; }

    // Screen pixels of a full deflection: half the base's width on screen.
    float Radius() const;

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    // The deflection of the source that holds the stick this frame; false when none does.
    bool Sample(Vec2& amount);
    bool SampleTouch(Vec2& amount);
    static bool SampleKeys(Vec2& amount);
    bool PressIsOurs(Vec2 screen) const;
    void BeginTouch(Vec2 screen);
    void EndTouch();
    void Report(Vec2 amount);
    void ShowKnob(Vec2 amount) const;

    UiEvent<Joystick&, Vec2> listeners_;
    Vec2 current_{0, 0};
    Vec2 last_{0, 0};
    bool held_ = false;
    bool scripted_ = false;
    Vec2 scriptAmount_{0, 0};
    bool touching_ = false;
    Vec3 touchOrigin_{0, 0, 0};
    Vec3 restLocal_{0, 0, 0};
};

}  // namespace eng
