/*
 * Creates the battle screen's objects in code, then hands them to the UI manager by looking the
 * same names up again. Build makes the canvas, the event system, the HUD, the arrows, the joystick
 * and the panels; Bind runs later, finds the canvas in the scene and fills the manager's fields.
 * The names are the only link between the two halves, so one changed on one side alone leaves a
 * null field, with no message from here. Bind also makes the sprites and the material the manager
 * needs, and the two callbacks that open the altar and the wheel.
 */
#include "battle/flow/BattleCanvas.h"

#include "battle/bosses/TargetIconController.h"
#include "battle/flow/AltarPanel.h"
#include "battle/flow/ChangeUI.h"
#include "battle/flow/GameBossBar.h"
#include "battle/flow/GameOverPanel.h"
#include "battle/flow/GameWinPanel.h"
#include "battle/flow/HudWidgets.h"
#include "battle/flow/LvupController.h"
#include "battle/flow/OccupationPanel.h"
#include "battle/flow/PausePanel.h"
#include "battle/flow/RewardPanel.h"
#include "battle/flow/UIManager.h"
#include "engine/input/Joystick.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputHub.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/GameGuidePanel.h"
#include "lobby/shell/LoadingInterludePanel.h"
#include "lobby/shell/TapToGuidePanel.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>

namespace {

constexpr eng::Color kHpColor{0.85f, 0.15f, 0.2f, 1};
constexpr eng::Color kMpColor{0.3f, 0.75f, 1.0f, 1};
constexpr eng::Color kExpColor{0.45f, 0.9f, 0.35f, 1};
// Fills the mana bar at the top of the screen; kMpColor is for the small MP bar in the hero's
// group.
constexpr eng::Color kSkillColor{1.0f, 0.8f, 0.2f, 1};
constexpr eng::Color kBossColor{0.9f, 0.2f, 0.25f, 1};
constexpr eng::Color kBossTrail{1.0f, 0.85f, 0.85f, 1};
// Each arrow's picture points up unturned, as the arrows' placement expects.
constexpr std::pair<const char*, const char*> kArrows[] = {{"TargetMagnetRect", "Sprite/target_magnet"},
                                                           {"TargetTreasureRect", "Sprite/target_treasure"},
                                                           {"TargetAltarRect", "Sprite/target_altar"}};

using W = HudWidgets;

// Returns the object it was given, so a creation call can be wrapped in place and its result still
// kept. The object must not be null.
eng::SceneObject* Hidden(eng::SceneObject* o) {
    o->SetActive(false);
    return o;
}

// A hidden stand-in with its name on it, for panels filled elsewhere.
eng::SceneObject* NamedPanel(const char* name, eng::SceneObject* canvas, const char* title) {
    // The name is what Bind looks up later; the title is only the text shown.
    eng::SceneObject* panel = W::Panel(name, canvas);
    W::Text("Title", panel, {0, 0}, {600, 100}, 48, title);
    return panel;
}

eng::SceneObject* FullScreen(const char* name, eng::SceneObject* canvas) {
    eng::RectNode* rect = eng::RectNode::Create(name, canvas);
    rect->Stretch();
    return &rect->Owner();
}

// Lays out the strip along the top edge. Children are placed from the strip, with negative y going
// down the screen.
void BuildTop(eng::SceneObject* main) {
    eng::RectNode* top = eng::RectNode::Create("Top", main);
    // Both anchors lie on the parent's top edge, so a width delta of 0 means the parent's full
    // width, while the height is 120. The pivot at the top centre makes the strip hang down from
    // that edge.
    top->SetAnchors({0, 1}, {1, 1});
    top->SetPivot({0.5f, 1});
    top->SetSizeDelta({0, 120});
    top->SetAnchoredPosition({0, 0});
    eng::SceneObject* t = &top->Owner();
    eng::Image* exp = W::Bar("expBar", "Fill", t, {0, -20}, {680, 18}, kExpColor, 0);
    exp->SetMaterial(std::make_shared<eng::Material>("ExpBar"));
    // The fill's parent is the bar's track, so the effect becomes a sibling of the fill and goes
    // wherever the bar goes.
    Hidden(&W::Picture("Exp_Fx", exp->Owner().Parent(), {0, 0}, {700, 30}, {1, 1, 0.6f, 0.5f})->Owner());
    // Each counter in a group of its own, so the boss fight hides these and
    // nothing else of the top bar (the exp bar's group is its track).
    const auto grouped = [t](const char* group, const char* name, eng::Vec2 at, eng::Vec2 size, int font,
                             const char* text) {
        // The label sits at {0, 0} inside its group and the group carries the position, so a
        // counter is moved by changing the group's place.
        W::Text(name, &W::Node(group, t, at, size)->Owner(), {0, 0}, size, font, text);
    };
    grouped("lvGroup", "lvText", {-300, -55}, {120, 40}, 28, "0");
    grouped("timeGroup", "timeText", {0, -55}, {200, 40}, 32, "00:00");
    grouped("deadGroup", "deadText", {280, -55}, {160, 40}, 28, "0");
    W::Bar("manaBar", "Fill", t, {0, -95}, {300, 14}, kSkillColor, 0);
    W::Button("pauseBtn", t, {310, -100}, {70, 50}, "II", {0.3f, 0.3f, 0.35f, 0.9f});
    // Below the boss HP bar, which shows during a boss fight.
    GameBossBar::Build(W::Node("GameBossBar", t, {11, -230}, {640, 60})->Owner());
}

// The name label and both HP bars are children of bossHpGO, so switching that one object shows or
// hides them together. The two "coming" texts and the effect hang on the main panel and are
// switched one by one.
void BuildBossHud(eng::SceneObject* main) {
    eng::SceneObject* boss = Hidden(&W::Node("bossHpGO", main, {0, 500}, {620, 70})->Owner());
    W::Text("nameText", boss, {0, 22}, {400, 30}, 24);
    eng::SceneObject* bar = &W::Node("Bar", boss, {0, -12}, {600, 24})->Owner();
    // The two bars share one place and size and so overlap. Their fills have names of their own,
    // which lets Bind find them directly; the exp and mana fills are both called "Fill" and have
    // to be reached through their bars.
    W::Bar("bossHpPreviewGO", "hpPreviewImage", bar, {0, 0}, {600, 24}, kBossTrail);
    W::Bar("hpBar", "hpImage", bar, {0, 0}, {600, 24}, kBossColor);
    Hidden(&W::Text("bossComingGO", main, {0, 200}, {600, 80}, 48, "BOSS")->Owner());
    Hidden(&W::Text("bossComingGO2", main, {0, 120}, {600, 60}, 36, "is coming")->Owner());
    Hidden(&W::Picture("bossAppearFx", main, {0, 0}, {300, 300}, {1, 0.5f, 0.3f, 0.5f})->Owner());
}

// Each panel's object gets the name Bind searches for, and the panel's own Build then works on
// that object. OccupationPanel differs: it is given the canvas and returns its panel, which is
// renamed afterwards so that the lookup of "occupationGO" succeeds.
void BuildPanels(eng::SceneObject* canvas) {
    eng::SceneObject* tip = Hidden(&W::Node("SystemLockTip", canvas, {0, 150}, {520, 90})->Owner());
    tip->AddComp<eng::Image>()->SetColor({0.1f, 0.1f, 0.15f, 0.9f});
    W::Text("Text", tip, {0, 0}, {500, 80}, 28);

    LvupController::Build(*NamedPanel("lvupGO", canvas, "Level up"));
    // Occupation cards; nothing in the battle opens this panel yet.
    OccupationPanel::Build(*canvas, {"O001", "O002", "O003"})->Owner().SetName("occupationGO");
    AltarPanel::Build(*NamedPanel("altarGO", canvas, ""));
    RewardPanel::Build(*NamedPanel("rewardPanel", canvas, ""));
    PausePanel::Build(*NamedPanel("pausePanelGO", canvas, "Pause"));
    ChangeUI::Build(*W::Panel("chancePanelGO", canvas));
    GameOverPanel::Build(*W::Panel("gameoverGO", canvas, {0, 0, 0, 0.7f}));
    GameWinPanel::Build(*W::Panel("gamewinGO", canvas, {0, 0, 0, 0.7f}));
    GameGuidePanel::Build(*FullScreen("GameGuidePanel", canvas));
    TapToGuidePanel::Build(*FullScreen("TapToGuidePanel", canvas));
    LoadingInterludePanel::Build(*FullScreen("LoadingInterludePanel", canvas));
}

// Gives null both when no object has the name and when the object lacks the component. The
// component must sit on the named object itself; its children are not tried.
template <class T>
T* CompOf(eng::SceneObject* root, const char* name) {
    eng::SceneObject* o = BattleCanvas::Named(root, name);
    return o ? o->GetComp<T>() : nullptr;
}

// The filled image of a bar made by HudWidgets::Bar.
eng::Image* FillOf(eng::SceneObject* root, const char* name) {
    // Goes by the bar first because "Fill" is not unique: a search for that name from the canvas
    // would stop at the exp bar's fill, even when the mana bar's was wanted.
    eng::SceneObject* bar = BattleCanvas::Named(root, name);
    eng::SceneObject* fill = bar ? bar->ChildByName("Fill") : nullptr;
    return fill ? fill->GetComp<eng::Image>() : nullptr;
}

}  // namespace

// Compares a child, then everything below it, before going on to the next sibling; the root's own
// name is not compared. With duplicate names the first one met wins, so a name that Bind looks up
// must not also be used earlier in the tree.
eng::SceneObject* BattleCanvas::Named(eng::SceneObject* root, const char* name) {
    if (!root) return nullptr;
    for (eng::SceneObject* child : root->Children()) {
        if (child->Name() == name) return child;
        if (eng::SceneObject* found = Named(child, name)) return found;
    }
    return nullptr;
}

eng::Joystick* BattleCanvas::Build() {
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComp<eng::Canvas>();
    // Created outside the canvas, so lookups that start at the canvas do not pass through it.
    eng::SceneObject::Create("EventSystem")->AddComp<eng::InputHub>();

    eng::SceneObject* main = FullScreen("MainPanel", canvas);
    // The hero's bars, just under the point the group is placed at (the hero).
    eng::SceneObject* bar = &W::Node("BAR", main, {0, 0}, {120, 30})->Owner();
    W::Bar("Hp", "HP", bar, {0, -63}, {110, 12}, kHpColor);
    W::Bar("Mp", "MP", bar, {0, -78}, {110, 8}, kMpColor, 0);
    BuildTop(main);
    BuildBossHud(main);
    // The label is kept in a variable because its colour has to be set through it; Hidden deals
    // only with the object.
    eng::Label* warning = W::Text("warningGO", main, {0, 300}, {600, 80}, 48, "WARNING");
    warning->SetColor({1, 0.3f, 0.2f, 1});
    Hidden(&warning->Owner());
    // The off-screen arrows, parked outside the canvas until they point at something.
    for (const auto& [name, picture] : kArrows)
        W::Picture(name, canvas, {TargetIconController::kParkedAt, TargetIconController::kParkedAt}, {64, 64})
            ->SetSprite(eng::Sprite::LoadOrPlaceholder(picture, {64, 64}));
    // The name given here is the one Bind uses for joystickScriptTrans.
    eng::Joystick* stick = eng::Joystick::Create(main, "joystickScriptTrans");
    if (auto* rect = stick->GetComp<eng::RectNode>()) {
        // Anchored to the middle of the bottom edge, 260 units up, so the stick keeps its distance
        // from that edge on screens of other heights.
        rect->SetAnchors({0.5f, 0}, {0.5f, 0});
        rect->SetAnchoredPosition({0, 260});
    }
    stick->Owner().GetTransform().SetLocalScale({3, 3, 1});
    BuildPanels(canvas);
    return stick;
}

// Needs Build to have run. Without a canvas it returns before touching any field; otherwise each
// lookup is stored as it comes, so a missing object overwrites the old reference with null.
void BattleCanvas::Bind(UIManager& ui) {
    eng::SceneObject* canvas = eng::SceneObject::Find("Canvas");
    if (!canvas) return;
    const auto o = [canvas](const char* name) { return Named(canvas, name); };
    ui.pauseBtn = CompOf<eng::Button>(canvas, "pauseBtn");
    ui.deadText = CompOf<eng::Label>(canvas, "deadText");
    ui.expBar = FillOf(canvas, "expBar");
    ui.manaBar = FillOf(canvas, "manaBar");
    ui.lvText = CompOf<eng::Label>(canvas, "lvText");
    ui.timeText = CompOf<eng::Label>(canvas, "timeText");
    ui.nameText = CompOf<eng::Label>(canvas, "nameText");
    ui.pausePanelGO = o("pausePanelGO");
    ui.chancePanelGO = o("chancePanelGO");
    ui.lvupGO = o("lvupGO");
    ui.occupationGO = o("occupationGO");
    ui.altarGO = o("altarGO");
    ui.gameoverGO = o("gameoverGO");
    ui.gamewinGO = o("gamewinGO");
    ui.warningGO = o("warningGO");
    ui.bossHpGO = o("bossHpGO");
    ui.bossHpPreviewGO = o("bossHpPreviewGO");
    ui.hpImage = CompOf<eng::Image>(canvas, "hpImage");
    ui.hpPreviewImage = CompOf<eng::Image>(canvas, "hpPreviewImage");
    ui.bossComingGO = o("bossComingGO");
    ui.bossComingGO2 = o("bossComingGO2");
    ui.rewardPanel = o("rewardPanel");
    ui.barGO = o("BAR");
    ui.bossAppearFx = o("bossAppearFx");
    // Emptied first so that a second Bind leaves six sprites in each list and not twelve. The
    // index equals the number in the sprite's name: entry 3 is quality_bg_3.
    ui.spriteQualityBg.clear();
    ui.spriteEquipTypeIconBg.clear();
    for (int i = 0; i < 6; ++i) {
        ui.spriteQualityBg.push_back(eng::Sprite::LoadOrPlaceholder(fmt::format("Sprite/quality_bg_{}", i), {120, 120}));
        ui.spriteEquipTypeIconBg.push_back(
            eng::Sprite::LoadOrPlaceholder(fmt::format("Sprite/equip_type_bg_{}", i), {60, 60}));
    }
    // The leading :: picks the class, since UIManager has a field of the same name.
    ui.GameGuidePanel = CompOf<::GameGuidePanel>(canvas, "GameGuidePanel");
    ui.TapToGuidePanel = CompOf<::TapToGuidePanel>(canvas, "TapToGuidePanel");
    ui.GameBossBar = CompOf<::GameBossBar>(canvas, "GameBossBar");
    ui.SystemLockTip = o("SystemLockTip");
    // This is the address of the canvas component's own rect, so it is good only as long as that
    // canvas exists.
    if (auto* root = canvas->GetComp<eng::Canvas>()) ui.CanvasRect = &root->Rect();
    ui.TargetMagnetRect = CompOf<eng::RectNode>(canvas, "TargetMagnetRect");
    ui.TargetTreasureRect = CompOf<eng::RectNode>(canvas, "TargetTreasureRect");
    ui.TargetAltarRect = CompOf<eng::RectNode>(canvas, "TargetAltarRect");
    ui.Exp_Fx = o("Exp_Fx");
    ui.Mana_material = std::make_shared<eng::Material>("ManaDrain", eng::Color{1, 0.95f, 0.6f, 1});
    ui.joystickScriptTrans = o("joystickScriptTrans");
    // How the altar and the wheel open.
    const eng::Ref<AltarPanel> altar(CompOf<AltarPanel>(canvas, "altarGO"));
    const eng::Ref<RewardPanel> wheel(CompOf<RewardPanel>(canvas, "rewardPanel"));
    // Both callbacks keep their own copy of the panel reference and test it at each call, so
    // opening a panel that was not found does nothing.
    ui.openAltarPanel = [altar] {
        if (altar) altar->OpenAltarPanel();
    };
    ui.openRewardPanel = [wheel](int result) {
        if (wheel) wheel->OpenRewardPanel(result);
    };
}
