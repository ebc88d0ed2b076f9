// The UI's input switch and touch router. While no event system object is
// active (the scene object usually named "EventSystem" is hidden), the UI
// takes no input at all. Touches arrive as pointer down, move and up in
// screen pixels (y up); with multi-touch off only the first finger down
// counts until it lifts. Keyboard text goes to the focused input field.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerTarget.h"

#include <string_view>

namespace eng {

class Visual;
class TextField;

class InputHub : public Component {
public:
    // The active and enabled event system, or null.
    static InputHub* Current();

    static bool MultiTouch();
    static void SetMultiTouch(bool on);
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // Returns whether a UI graphic took the press.
    static bool PointerDown(int id, Vec2 screen);
    static void PointerMove(int id, Vec2 screen);
    static void PointerUp(int id, Vec2 screen);
    // A mouse wheel of `notches` at a screen point.
    static void Scroll(Vec2 screen, float notches);
    // Forgets every touch in progress without sending events.
    static void CancelAll();
    static bool AnyPointerDown();

    // The topmost graphic that takes a touch at the point (masks, canvas
    // groups and hit filters applied), or null; works without an event system.
    static Visual* Raycast(Vec2 screen);

    // Keyboard input for the focused input field.
    static void SetFocus(TextField* field);
    static TextField* Focused();
    static void TypeText(std::string_view utf8);
    static void Backspace();
    static void Submit();

protected:
    void OnCreate() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    float dragThreshold_ = 10;
};

}  // namespace eng
