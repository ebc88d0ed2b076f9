// The battle scene "Game" (build index 3). Its objects are made in the order
// the battle start relies on: "Root", the main camera, the HUD canvas (the
// hero's HP and charge bars at "Canvas/MainPanel/BAR/Hp" and ".../Mp", the
// clock, kill count, level, exp bar and skill gauge, the joystick), then the
// singletons Spawner, HeroManager, LevelManager, UIManager and SoundManager,
// and GameManager last, whose creation step runs the whole battle start.
#pragma once

namespace eng {
class Scene;
}

class GameScene {
public:
    static constexpr const char* kName = "Game";
    static constexpr int kBuildIndex = 3;

    // Registers the scene, the battle's templates and every battle system.
    // Runs once at start-up, before anything makes the default entity world.
    static void Register();
    static void Build(eng::Scene& scene);
};
