// HudWidgets: the few building blocks the battle screen and its panels are
// laid out with (a rectangle, a picture, a text, a filled bar, a button, a
// hidden full-screen panel). Pictures and texts never take a tap unless asked:
// the buttons do.
#pragma once

#include "engine/scene/Math.h"

#include <string_view>

namespace eng {
class SceneObject;
class RectNode;
class Image;
class Label;
class Button;
}  // namespace eng

class HudWidgets {
public:
    static eng::RectNode* Node(std::string_view name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size);
    static eng::Image* Picture(std::string_view name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size,
                               eng::Color color = eng::kWhite);
    static eng::Label* Text(std::string_view name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size,
                            int fontSize, std::string_view text = {});
    // A dark track named `name` with a horizontally filled child `fillName`.
    static eng::Image* Bar(std::string_view name, std::string_view fillName, eng::SceneObject* parent, eng::Vec2 at,
                           eng::Vec2 size, eng::Color color, float fill = 1);
    // A coloured button with its caption in a child "Text".
    static eng::Button* Button(std::string_view name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size,
                               std::string_view caption, eng::Color color = {0.25f, 0.55f, 0.95f, 1});
    // Stretches `panel` over its parent (giving it a rect if it has none) and
    // shades it: the backdrop of a full-screen panel.
    static eng::Image* Backdrop(eng::SceneObject& panel, eng::Color shade);
    // A full-screen shade, hidden; what a modal panel is laid on.
    static eng::SceneObject* Panel(std::string_view name, eng::SceneObject* parent, eng::Color shade = {0, 0, 0, 0.6f});
};
