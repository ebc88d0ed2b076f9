// LobbyCanvas: the lobby scene "Lobby" (build index 1). Lays out "Canvas"
// (1080x1920 reference) with one object for each of the hub's references,
// named as the reference: the 18 views, the two bars, the 35 panels (hidden),
// the tip bubble, the flying icons and "GuideMask"; then "EventSystem", the
// sound manager (music 2) and the hub, which it wires and starts. The panels
// that other screens lay out start as plain hidden objects of the right name.
#pragma once

namespace eng {
class Scene;
class SceneObject;
}  // namespace eng
class LobbyUIController;

class LobbyCanvas {
public:
    static constexpr const char* kName = "Lobby";
    static constexpr int kBuildIndex = 1;
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;
    static constexpr float kTopBarHeight = 140;

    // Registers the scene; before the start-up's scenes, which then keep it.
    static void Register();
    static void Build(eng::Scene& scene);
};
