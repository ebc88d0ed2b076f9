// The battle screen: every HUD reference on its named object, the timed
// pick-ups and altars, the tip, the exp-bar flash, the bar group over the hero
// on a corridor, and the reward row of the result panels.
#include "BattleSceneFixture.h"

#include "battle/flow/BattleCanvas.h"
#include "battle/flow/GameBossBar.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/UIManager.h"
#include "core/player/PropsData.h"
#include "core/records/ReplyCommon.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiDriver.h"
#include "lobby/gear/EquipItem.h"
#include "lobby/shell/GameGuidePanel.h"
#include "lobby/shell/RwardItem.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using battletest::BattleSceneTest;

// Checks the battle screen without a server: a test loads the battle through StartBattle, writes
// state such as the passed time straight into the managers, steps a few frames and reads the UI
// objects back. Frame counts stand for game time at 60 a second, so they belong to what is being
// tested. CountNamed counts loaded objects by name for the altar check. The reward row is filled
// by a static call from a hand-made reply and needs no further frames.
int CountNamed(const std::string& name) {
    int n = 0;
    // An object marked for destruction is still loaded, so it is left out; otherwise an effect on
    // its way out would count as present.
    eng::SceneObject::ForEachLoaded([&](eng::SceneObject& o) { n += o.Name() == name && !o.DestroyPending(); });
    return n;
}

TEST_F(BattleSceneTest, EveryHudReferenceIsTheCanvasObjectOfItsName) {
    StartBattle();
    UIManager& ui = *UIManager::Instance;
    eng::SceneObject* canvas = eng::SceneObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    // References to components are turned into the object that owns them, and a missing one into
    // null, so the loop below reports it by name instead of crashing on it.
    const std::vector<std::pair<const char*, eng::SceneObject*>> objects = {
        {"pausePanelGO", ui.pausePanelGO.Get()}, {"chancePanelGO", ui.chancePanelGO.Get()},
        {"lvupGO", ui.lvupGO.Get()},             {"occupationGO", ui.occupationGO.Get()},
        {"altarGO", ui.altarGO.Get()},           {"gameoverGO", ui.gameoverGO.Get()},
        {"gamewinGO", ui.gamewinGO.Get()},       {"warningGO", ui.warningGO.Get()},
        {"bossHpGO", ui.bossHpGO.Get()},         {"bossHpPreviewGO", ui.bossHpPreviewGO.Get()},
        {"bossComingGO", ui.bossComingGO.Get()}, {"bossComingGO2", ui.bossComingGO2.Get()},
        {"rewardPanel", ui.rewardPanel.Get()},   {"bossAppearFx", ui.bossAppearFx.Get()},
        {"GameBossBar", ui.GameBossBar ? &ui.GameBossBar->Owner() : nullptr},   {"SystemLockTip", ui.SystemLockTip.Get()},
        {"Exp_Fx", ui.Exp_Fx.Get()},             {"joystickScriptTrans", ui.joystickScriptTrans.Get()},
        {"pauseBtn", ui.pauseBtn ? &ui.pauseBtn->Owner() : nullptr},
        {"deadText", ui.deadText ? &ui.deadText->Owner() : nullptr},
        {"lvText", ui.lvText ? &ui.lvText->Owner() : nullptr},
        {"timeText", ui.timeText ? &ui.timeText->Owner() : nullptr},
        {"nameText", ui.nameText ? &ui.nameText->Owner() : nullptr},
        {"hpImage", ui.hpImage ? &ui.hpImage->Owner() : nullptr},
        {"hpPreviewImage", ui.hpPreviewImage ? &ui.hpPreviewImage->Owner() : nullptr},
        {"GameGuidePanel", ui.GameGuidePanel ? &ui.GameGuidePanel->Owner() : nullptr},
        {"TargetMagnetRect", ui.TargetMagnetRect ? &ui.TargetMagnetRect->Owner() : nullptr},
        {"TargetTreasureRect", ui.TargetTreasureRect ? &ui.TargetTreasureRect->Owner() : nullptr},
        {"TargetAltarRect", ui.TargetAltarRect ? &ui.TargetAltarRect->Owner() : nullptr}};
    for (const auto& [name, object] : objects) {
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->Name(), name);
        // The name alone could belong to a second object; comparing the pointers shows that the
        // lookup finds the very object the reference holds.
        EXPECT_EQ(BattleCanvas::Named(canvas, name), object) << name;
    }
    // The bars are the fills of their tracks, and the bar group keeps its path.
    EXPECT_EQ(ui.expBar->Owner().Parent()->Name(), "expBar");
    EXPECT_EQ(ui.manaBar->Owner().Parent()->Name(), "manaBar");
    EXPECT_EQ(ui.barGO.Get(), eng::SceneObject::Find("Canvas/MainPanel/BAR"));
    // CanvasRect refers to a component, not to an object, so it is compared with the canvas's own
    // RectNode.
    EXPECT_EQ(ui.CanvasRect.Get(), canvas->GetComp<eng::RectNode>());
    // These parts are reached by path, so renaming or moving a node on an end page shows up here.
    for (const char* path : {"Canvas/gameoverGO/BG/Title", "Canvas/gameoverGO/BG/Text_Level", "Canvas/gameoverGO/BG/Text_Time",
                             "Canvas/gameoverGO/BG/BestTimeBG", "Canvas/gameoverGO/BG/ScoreBG", "Canvas/gameoverGO/BG/Reward",
                             "Canvas/gamewinGO/winPanel/Title", "Canvas/gamewinGO/winPanel/Text_Level",
                             "Canvas/gamewinGO/winPanel/Role", "Canvas/gamewinGO/winPanel/ScoreBG",
                             "Canvas/gamewinGO/winPanel/Reward", "Canvas/gamewinGO/winPanel/baoxiang1"})
        EXPECT_NE(eng::UiDriver::Find(path), nullptr) << path;
}

TEST_F(BattleSceneTest, PickUpsComeAtFullMinutesAndAltarsAtTheirThreeSeconds) {
    StartBattle();
    UIManager& ui = *UIManager::Instance;
    // Stops the screen's own clock, so that passTime stays at the values written below.
    ui.stopCount();
    // A resumed battle at 120 s gets its minute's pick-up at once.
    ui.passTime = 120;
    eng::Loop::RunFrames(1);
    EXPECT_EQ(ui.bonusTime, 120);
    ui.passTime = 150;
    eng::Loop::RunFrames(1);
    // bonusTime keeps the full minute last served: 150 s is two and a half minutes, so it stays at
    // 120.
    EXPECT_EQ(ui.bonusTime, 120);

    // Taken beforehand, so that only effects made by the steps below are counted.
    const int before = CountNamed("FX_jitan(Clone)");
    struct Step {
        int second;
        int altars;
    };
    // Altars come at 60, 240 and 450 s, once each. 59 gives none, 60 the first, and 61 or a second
    // 60 add nothing; 240 and 450 bring the count to 3. Going back to 60 and 240 afterwards leaves
    // it at 3, so a moment already served is not served again.
    for (const Step& s : {Step{59, 0}, Step{60, 1}, Step{61, 1}, Step{60, 1}, Step{240, 2}, Step{450, 3},
                          Step{60, 3}, Step{240, 3}}) {
        ui.passTime = s.second;
        eng::Loop::RunFrames(1);
        EXPECT_EQ(ui.altarTimes, s.altars) << s.second;
    }
    // The counter and the objects must agree: three altars, three effects in the scene.
    EXPECT_EQ(CountNamed("FX_jitan(Clone)") - before, 3);
}

TEST_F(BattleSceneTest, TheTipShowsItsTextAndStaysWhileThePauseLasts) {
    StartBattle();
    UIManager& ui = *UIManager::Instance;
    bool ran = false;
    eng::Time::SetScale(0);
    ui.OpenTip("No ad today", [&] { ran = true; });
    // The callback has run before OpenTip returns, although time stands still.
    EXPECT_TRUE(ran);
    // Three seconds of frames at scale 0 do not use up the tip's time, since it runs on game time.
    eng::Loop::RunFrames(60 * 3);
    EXPECT_TRUE(ui.SystemLockTip->ActiveSelf());
    EXPECT_EQ(eng::UiDriver::TextOf("Canvas/SystemLockTip/Text"), "No ad today");
    // The tip is at its full size even though it was opened during the pause.
    EXPECT_FLOAT_EQ(ui.SystemLockTip->GetTransform().LocalScale().x, 1.0f);
    eng::Time::SetScale(1);
    // Once time runs, the tip is gone within 122 frames: two seconds and two frames to spare.
    eng::Loop::RunFrames(60 * 2 + 2);
    EXPECT_FALSE(ui.SystemLockTip->ActiveSelf());
}

TEST_F(BattleSceneTest, TheExpFlashRisesAndFallsOnItsMaterial) {
    StartBattle();
    UIManager& ui = *UIManager::Instance;
    // Fetched before the flash starts; the values read later from this same material show that the
    // flash writes to it and not to a copy.
    const eng::MaterialRef flash = ui.expBar->GetMaterial();
    ASSERT_NE(flash, nullptr);
    ui.FrishBar();
    EXPECT_FALSE(ui.isFinish);
    ui.FrishBar();  // a flash already running is left alone
    eng::Loop::RunFrames(6);
    // The flash is past half after 6 frames, 0.1 s, and back at 0 after 12. The -1 is the fallback
    // for a missing property and would fail both checks.
    EXPECT_GT(flash->GetFloat("_Opacity", -1), 0.5f);
    eng::Loop::RunFrames(6);
    EXPECT_TRUE(ui.isFinish);
    EXPECT_FLOAT_EQ(flash->GetFloat("_Opacity", -1), 0.0f);
}

TEST_F(BattleSceneTest, OnACorridorTheBarGroupIsDrawnOverTheHero) {
    StartBattle();
    UIManager& ui = *UIManager::Instance;
    // Set after the start, so the battle is built as a main level and only the placing of the bars
    // follows the corridor rule.
    LevelManager::Instance->mapKind = 2;
    HeroManager::Instance->SyncPos2({2.5f, 0, -1});
    eng::Loop::RunFrames(1);
    eng::Camera* camera = eng::Camera::Main();
    auto* parent = ui.barGO->Parent()->GetComp<eng::RectNode>();
    // An anchored position is relative to the parent, so the expected point is worked out in the
    // parent's rectangle. It is computed after the frame, with the camera where that frame left
    // it.
    const eng::Vec2 want = UIManager::WorldToUGUIPosition(*parent, *camera, {2.5f, 0, -1});
    const eng::Vec2 at = ui.barGO->GetComp<eng::RectNode>()->AnchoredPosition();
    EXPECT_NEAR(at.x, want.x, 0.01f);
    EXPECT_NEAR(at.y, want.y, 0.01f);
    EXPECT_GT(at.x, 1.0f);  // right of the centre, where the hero stands
}

TEST_F(BattleSceneTest, TheRewardRowShowsCountersThenBlueprintsAndEquipment) {
    StartBattle();
    PlayerData::PropsData = std::make_shared<PropsData>();
    // The player already has 2 glove blueprints. The reply carries the new total of 5, so the cell
    // must show the gain, 5 - 2 = 3, and the stored count must become 5.
    PlayerData::PropsData->GlovesDrawings = 2;
    Reward reward;
    reward.exp = 30;
    reward.gold = 90;
    reward.blackSheepKey = 1;
    reward.backpack = std::make_shared<std::vector<eng::Shared<Backpack>>>();
    Backpack blueprints;
    blueprints.type = 3;
    blueprints.subtype = 3;  // gloves
    blueprints.amount = 5;   // the new total
    Backpack gear;
    gear.type = 2;
    gear.id = 77;
    gear.itemId = "E201";
    gear.subtype = 2;
    gear.quality = 30;
    gear.lv = 1;
    gear.amount = 1;
    // A hero entry gets no cell in this row: three counters, one blueprint and one piece of
    // equipment make the five children expected below.
    Backpack hero;
    hero.type = 1;
    reward.backpack->push_back(std::make_shared<Backpack>(blueprints));
    reward.backpack->push_back(std::make_shared<Backpack>(gear));
    reward.backpack->push_back(std::make_shared<Backpack>(hero));
    eng::SceneObject* parent = eng::SceneObject::Create("Row");
    bool done = false;
    UIManager::ShowRewardItem(reward, RwardItem::kTemplate, EquipItem::kTemplate, *parent, [&] { done = true; });
    EXPECT_TRUE(done);
    ASSERT_EQ(parent->ChildCount(), 5);
    std::vector<std::pair<int, int>> icons;
    for (int i = 0; i < 4; ++i) {
        const RwardItem* cell = parent->Child(i)->GetComp<RwardItem>();
        ASSERT_NE(cell, nullptr) << i;
        icons.emplace_back(cell->ItemId, cell->Number);
    }
    // Pairs of item id and number: exp 30, gold 90, one key, then the three glove blueprints
    // gained.
    EXPECT_EQ(icons, (std::vector<std::pair<int, int>>{{14, 30}, {3, 90}, {13, 1}, {7, 3}}));
    EXPECT_EQ(PlayerData::PropsData->GlovesDrawings, 5);
    const EquipItem* cell = parent->Child(4)->GetComp<EquipItem>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->ItemId, 77);
    EXPECT_EQ(cell->WeaponId, "E201");
    EXPECT_FALSE(cell->IsUse);
    EXPECT_TRUE(cell->InGameScene);
    // The player's props are process-wide and the fixture's TearDown does not clear them, so the
    // test drops its own.
    PlayerData::PropsData.reset();
}

}  // namespace
