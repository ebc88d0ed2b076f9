#include "battle/flow/GameScene.h"

#include "battle/bosses/BossTemplates.h"
#include "battle/bosses/TargetIconController.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/AltarPanel.h"
#include "battle/flow/LvupController.h"
#include "battle/flow/OccupationPanel.h"
#include "battle/flow/PausePanel.h"
#include "battle/flow/RewardPanel.h"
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
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

namespace {

constexpr eng::Color kHpColor{0.85f, 0.15f, 0.2f, 1};
constexpr eng::Color kMpColor{0.3f, 0.75f, 1.0f, 1};
constexpr eng::Color kExpColor{0.45f, 0.9f, 0.35f, 1};
constexpr eng::Color kSkillColor{1.0f, 0.8f, 0.2f, 1};
constexpr eng::Color kTrack{0.1f, 0.1f, 0.12f, 0.8f};

eng::RectNode* Box(const char* name, eng::SceneObject* parent, eng::Vec2 centre, eng::Vec2 size) {
    eng::RectNode* rt = eng::RectNode::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return rt;
}

// A bar: a dark track with a horizontally filled child named `fillName`.
eng::Image* Bar(const char* name, const char* fillName, eng::SceneObject* parent, eng::Vec2 centre, eng::Vec2 size,
                eng::Color color) {
    eng::RectNode* track = Box(name, parent, centre, size);
    track->Owner().AddComp<eng::Image>()->SetColor(kTrack);
    eng::RectNode* fill = eng::RectNode::Create(fillName, track);
    fill->Stretch();
    auto* image = fill->Owner().AddComp<eng::Image>();
    image->SetColor(color);
    image->SetType(eng::ImageType::Filled);
    image->SetFillAmount(1);
    image->SetRaycastTarget(false);
    return image;
}

eng::Label* Text(const char* name, eng::SceneObject* parent, eng::Vec2 centre, eng::Vec2 size, int fontSize) {
    auto* label = Box(name, parent, centre, size)->Owner().AddComp<eng::Label>();
    label->SetFontSize(fontSize);
    label->SetAlignment(eng::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// A panel stand-in: a full-screen shade with its name on it, hidden.
eng::SceneObject* Panel(const char* name, eng::SceneObject* parent, const char* title) {
    eng::RectNode* panel = eng::RectNode::Create(name, parent);
    panel->Stretch();
    panel->Owner().AddComp<eng::Image>()->SetColor({0, 0, 0, 0.6f});
    Text("Title", &panel->Owner(), {0, 0}, {600, 100}, 48)->SetText(title);
    panel->Owner().SetActive(false);
    return &panel->Owner();
}

struct Hud {
    eng::SceneObject* canvas = nullptr;
    eng::SceneObject* bar = nullptr;
    eng::SceneObject* joystick = nullptr;
    eng::Joystick* stick = nullptr;
    eng::Label* time = nullptr;
    eng::Label* kills = nullptr;
    eng::Label* level = nullptr;
    eng::Image* exp = nullptr;
    eng::Image* skill = nullptr;
    eng::SceneObject* lvup = nullptr;
    eng::SceneObject* pause = nullptr;
    eng::SceneObject* chance = nullptr;
    eng::SceneObject* gameover = nullptr;
    eng::SceneObject* gamewin = nullptr;
    eng::RectNode* arrows[3] = {};  // magnet, chest, altar
    AltarPanel* altar = nullptr;
    RewardPanel* wheel = nullptr;
};

Hud BuildHud() {
    Hud hud;
    hud.canvas = eng::SceneObject::Create("Canvas");
    hud.canvas->AddComp<eng::Canvas>();
    eng::SceneObject::Create("EventSystem")->AddComp<eng::InputHub>();

    eng::RectNode* main = eng::RectNode::Create("MainPanel", hud.canvas);
    main->Stretch();
    // The hero's bars, drawn just under the hero at the screen's centre.
    eng::RectNode* bar = Box("BAR", &main->Owner(), {0, -70}, {120, 30});
    hud.bar = &bar->Owner();
    Bar("Hp", "HP", hud.bar, {0, 7}, {110, 12}, kHpColor);
    Bar("Mp", "MP", hud.bar, {0, -8}, {110, 8}, kMpColor)->SetFillAmount(0);

    eng::RectNode* top = eng::RectNode::Create("Top", &main->Owner());
    top->SetAnchors({0, 1}, {1, 1});
    top->SetPivot({0.5f, 1});
    top->SetSizeDelta({0, 120});
    top->SetAnchoredPosition({0, 0});
    hud.exp = Bar("ExpBar", "Fill", &top->Owner(), {0, -20}, {680, 18}, kExpColor);
    hud.exp->SetFillAmount(0);
    hud.level = Text("LvText", &top->Owner(), {-300, -55}, {120, 40}, 28);
    hud.level->SetText("0");
    hud.time = Text("TimeText", &top->Owner(), {0, -55}, {200, 40}, 32);
    hud.time->SetText("00:00");
    hud.kills = Text("DeadText", &top->Owner(), {280, -55}, {160, 40}, 28);
    hud.kills->SetText("0");
    hud.skill = Bar("ManaBar", "Fill", &top->Owner(), {0, -95}, {300, 14}, kSkillColor);
    hud.skill->SetFillAmount(0);

    eng::Joystick* stick = eng::Joystick::Create(&main->Owner(), "Joystick");
    if (auto* rect = stick->GetComp<eng::RectNode>()) {
        rect->SetAnchors({0.5f, 0}, {0.5f, 0});
        rect->SetAnchoredPosition({0, 260});
    }
    stick->Owner().GetTransform().SetLocalScale({3, 3, 1});
    hud.joystick = &stick->Owner();
    hud.stick = stick;

    hud.lvup = Panel("LvupPanel", hud.canvas, "Level up");
    LvupController::Build(*hud.lvup);
    // Occupation cards; nothing in the battle opens this panel yet.
    OccupationPanel::Build(*hud.canvas, {"O001", "O002", "O003"});
    hud.pause = Panel("pausePanelGO", hud.canvas, "Pause");
    PausePanel::Build(*hud.pause);
    hud.altar = AltarPanel::Build(*Panel("altarGO", hud.canvas, ""));
    hud.wheel = RewardPanel::Build(*Panel("rewardPanel", hud.canvas, ""));
    hud.chance = Panel("ChancePanel", hud.canvas, "Revive?");
    hud.gameover = Panel("GameOverPanel", hud.canvas, "Defeat");
    hud.gamewin = Panel("GameWinPanel", hud.canvas, "Victory");
    // The off-screen arrows, parked outside the canvas until they point at something.
    const char* arrowNames[3] = {"TargetMagnet", "TargetTreasure", "TargetAltar"};
    const eng::Color arrowColors[3] = {{0.4f, 0.7f, 1, 1}, {1, 0.85f, 0.2f, 1}, {0.8f, 0.4f, 1, 1}};
    for (int i = 0; i < 3; ++i) {
        hud.arrows[i] = Box(arrowNames[i], hud.canvas, {TargetIconController::kParkedAt, TargetIconController::kParkedAt},
                            {48, 64});
        hud.arrows[i]->Owner().AddComp<eng::Image>()->SetColor(arrowColors[i]);
    }
    return hud;
}

}  // namespace

void GameScene::Register() {
    Spawner::RegisterBattleSystems();
    HeroTemplates::Register();
    BattleTemplates::Register();
    BossTemplates::Register();
    eng::Scenes::Register(kName, kBuildIndex, Build);
}

void GameScene::Build(eng::Scene&) {
    eng::SceneObject::Create("Root");

    eng::SceneObject* camera = eng::SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -20});
    camera->AddComp<eng::Camera>()->SetBackground({0.16f, 0.22f, 0.18f, 1});
    auto* driver = camera->AddComp<JoystickDriver>();
    driver->Speed = JoystickDriver::kSceneSpeed;

    const Hud hud = BuildHud();
    driver->JoystickScript = hud.stick;

    eng::SceneObject::Create("Spawner")->AddComp<Spawner>();
    eng::SceneObject::Create("HeroManager")->AddComp<HeroManager>();
    eng::SceneObject::Create("LevelManager")->AddComp<LevelManager>();
    UIManager* ui = eng::SceneObject::Create("UIManager")->AddComp<UIManager>();
    ui->timeText = hud.time;
    ui->deadText = hud.kills;
    ui->lvText = hud.level;
    ui->expBar = hud.exp;
    ui->manaBar = hud.skill;
    ui->barGO = hud.bar;
    ui->joystickScriptTrans = hud.joystick;
    ui->lvupGO = hud.lvup;
    ui->pausePanelGO = hud.pause;
    ui->altarGO = &hud.altar->Owner();
    ui->rewardPanel = &hud.wheel->Owner();
    const eng::Ref<AltarPanel> altar(hud.altar);
    const eng::Ref<RewardPanel> wheel(hud.wheel);
    ui->openAltarPanel = [altar] {
        if (altar) altar->OpenAltarPanel();
    };
    ui->openRewardPanel = [wheel](int result) {
        if (wheel) wheel->OpenRewardPanel(result);
    };
    ui->chancePanelGO = hud.chance;
    ui->gameoverGO = hud.gameover;
    ui->gamewinGO = hud.gamewin;
    if (auto* canvas = hud.canvas->GetComp<eng::Canvas>()) ui->CanvasRect = &canvas->Rect();
    ui->TargetMagnetRect = hud.arrows[0];
    ui->TargetTreasureRect = hud.arrows[1];
    ui->TargetAltarRect = hud.arrows[2];
    eng::SceneObject::Create("TargetIconController")->AddComp<TargetIconController>();
    eng::SceneObject::Create("SoundManager")->AddComp<SoundManager>();
    eng::SceneObject::Create("GameManager")->AddComp<GameManager>();
}
