/*
 * Registers the battle's content and builds its scene in code. Register hands Build to the scene
 * registry, and Build then creates the objects one after another. The order carries the
 * dependencies: an object that looks up another while being created must come after it.
 */
#include "battle/flow/GameScene.h"

#include "battle/bosses/BossTemplates.h"
#include "battle/bosses/TargetIconController.h"
#include "battle/flow/BattleCanvas.h"
#include "battle/flow/FollowBossBar.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/UIManager.h"
#include "battle/heroes/HeroTemplates.h"
#include "battle/heroes/JoystickDriver.h"
#include "battle/world/BattleTemplates.h"
#include "battle/world/Spawner.h"
#include "core/services/SoundManager.h"
#include "engine/input/Joystick.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

void GameScene::Register() {
    Spawner::RegisterBattleSystems();
    HeroTemplates::Register();
    BattleTemplates::Register();
    BossTemplates::Register();
    FollowBossBar::RegisterTemplate();
    // Comes last, so the templates are in place before the scene can be loaded by name.
    eng::Scenes::Register(kName, kBuildIndex, Build);
}

void GameScene::Build(eng::Scene&) {
    // GameManager::OnCreate finds this object by its name, so the name must not change.
    eng::SceneObject::Create("Root");

    eng::SceneObject* camera = eng::SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -20});
    camera->AddComp<eng::Camera>()->SetBackground({0.16f, 0.22f, 0.18f, 1});
    auto* driver = camera->AddComp<JoystickDriver>();
    driver->Speed = JoystickDriver::kSceneSpeed;
    // Builds the HUD as well as returning the joystick, so it has to run before Bind connects that
    // HUD to the UIManager below.
    driver->JoystickScript = BattleCanvas::Build();

    eng::SceneObject::Create("Spawner")->AddComp<Spawner>();
    eng::SceneObject::Create("HeroManager")->AddComp<HeroManager>();
    eng::SceneObject::Create("LevelManager")->AddComp<LevelManager>();
    BattleCanvas::Bind(*eng::SceneObject::Create("UIManager")->AddComp<UIManager>());
    eng::SceneObject::Create("TargetIconController")->AddComp<TargetIconController>();
    eng::SceneObject::Create("SoundManager")->AddComp<SoundManager>();
    eng::SceneObject::Create("GameManager")->AddComp<GameManager>();
}
