// The scenes of the build: the first scene (0, the start-up), "Lobby" (1),
// "Loading" (2, the way into every battle) and "Game" (3, the battle). The
// lobby and the battle register their own scenes before this runs; until they
// do, plain placeholders stand in that show their name and lead back to the lobby.
#pragma once

#include <string>

namespace eng {
class Scene;
}

class StartupScenes {
public:
    static constexpr const char* kFirstScene = "Start";
    static constexpr const char* kLobby = "Lobby";
    static constexpr const char* kLoading = "Loading";
    static constexpr const char* kGame = "Game";
    static constexpr int kGameBuildIndex = 3;

    static void Register();

    static void BuildFirstScene(eng::Scene& scene);
    static void BuildLoading(eng::Scene& scene);
    static void BuildPlaceholder(const std::string& name);
};
