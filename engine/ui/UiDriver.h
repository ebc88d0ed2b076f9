// Drives the UI the way a finger would, for headless tests and scripted
// runs: find an element by its name path ("Canvas/Panel/BtnOk", the first
// segment a root object's name, inactive objects included), tap or drag it
// through the event system (so the input switch, raycast targets, masks and
// hit filters all apply), and read back texts, images and active flags.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Math.h"

#include <string>
#include <string_view>

namespace eng {

class Visual;
class Image;
class Label;
class SceneObject;

class UiDriver {
public:
    static SceneObject* Find(std::string_view path);
    // The screen point at the centre of the element's rectangle.
    static Vec2 ScreenCentre(const SceneObject& object);

    // Press and release at the element's centre (or a screen point); false
    // when the element is missing or the event system took no input.
    static bool Tap(std::string_view path);
    static bool TapAt(Vec2 screen);
    // Press (and hold) at the element's centre, and release there; a press
    // with nothing under it is still held until released.
    static bool Press(std::string_view path);
    static bool Release(std::string_view path);
    // Press at the element's centre, move by `delta` in `steps` moves and
    // release; with `frames` one frame runs after each move (for inertia).
    static bool Drag(std::string_view path, Vec2 delta, int steps = 8, bool frames = false);
    static bool DragAt(Vec2 from, Vec2 to, int steps = 8, bool frames = false);

    // Taps an input field and types `utf8` into it; false when the tap did
    // not focus an input field.
    static bool Type(std::string_view path, std::string_view utf8);

    // What a finger would touch at the element's centre (or a point).
    static Visual* HitAt(Vec2 screen);
    static SceneObject* HitObject(std::string_view path);

    static bool IsActive(std::string_view path);       // active in the hierarchy
    static std::string TextOf(std::string_view path);  // the label's text, "" without one
    static Label* LabelOf(std::string_view path);
    static Image* ImageOf(std::string_view path);
    static SpriteRef SpriteOf(std::string_view path);
};

}  // namespace eng
