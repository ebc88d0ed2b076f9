// BattleCanvas: lays out the battle screen, the scene object "Canvas": one
// object for each of UIManager's scene references, named as the reference
// (the hero's bar group keeps its path "Canvas/MainPanel/BAR"), with the
// parts the panels look up by name. The canvas comes early in the scene (the
// hero manager finds its bars at creation); Bind then hands the references to
// UIManager by those names. The panels that others fill (altar, wheel, pause,
// occupation, the boss bars) start as plain hidden objects of the right name.
#pragma once

namespace eng {
class Joystick;
class SceneObject;
}  // namespace eng
class UIManager;

class BattleCanvas {
public:
    // Builds "Canvas" and its event system; returns the on-screen joystick.
    static eng::Joystick* Build();
    // Points `ui`'s references at the canvas's objects of the same names.
    static void Bind(UIManager& ui);
    // The first object named `name` under `root`, depth first; null when none.
    static eng::SceneObject* Named(eng::SceneObject* root, const char* name);
};
