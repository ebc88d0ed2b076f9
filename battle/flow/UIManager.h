// UIManager: the battle screen. For now the least a battle needs from start
// to end: the clock (with the 600 s stop), the kill counter, the exp bar with
// its flash and the level-up opening (a stand-in panel that closes at once),
// the skill gauge, the modal rule, the camera that follows the hero, the
// battle-start event, and the defeat and victory reports that end in the lobby.
//
// The developer setting "dev.battle_end_after" (battle seconds, 0 = off) ends
// the battle as a defeat at that second, for headless runs.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
class Image;
class Label;
class RectNode;
}  // namespace eng

class UIManager : public eng::Component {
public:
    static eng::Ref<UIManager> Instance;

    UIManager();

    // --- scene references (the scene builder sets them) --------------------------
    eng::Ref<eng::Label> deadText;
    eng::Ref<eng::Image> expBar;
    eng::Ref<eng::Image> manaBar;
    eng::Ref<eng::Label> lvText;
    eng::Ref<eng::Label> timeText;
    eng::Ref<eng::SceneObject> chancePanelGO;
    eng::Ref<eng::SceneObject> lvupGO;  // the level-up stand-in
    eng::Ref<eng::SceneObject> pausePanelGO;
    eng::Ref<eng::SceneObject> gameoverGO;
    eng::Ref<eng::SceneObject> gamewinGO;
    eng::Ref<eng::SceneObject> barGO;
    eng::Ref<eng::SceneObject> Exp_Fx;
    eng::Ref<eng::SceneObject> joystickScriptTrans;
    eng::Ref<eng::SceneObject> bossGO;
    eng::Ref<eng::SceneObject> altarGO;
    eng::Ref<eng::SceneObject> rewardPanel;
    // How the altar and the wheel open (set by the scene with the panels).
    std::function<void(int)> openRewardPanel;
    std::function<void()> openAltarPanel;

    // --- state ----------------------------------------------------------------------
    int passTime = 0;
    eng::Vec2 Limit1{0, 0}, Limit2{0, 0};
    int bonusTime = -1;
    int altarTimes = 0;
    eng::Vec3 bossFightMidPoint{0, 0, 0};
    bool bossFight = false;
    int killBossTimes = 0;
    int expAddTimes = 0;
    bool canBeReconnnect = true;
    float BossStrength = 0;
    bool timeLock = false;
    bool isFinish = true;  // the exp-bar flash is idle
    float expFlash = 0;    // the flash's "_Opacity"

    // --- the clock ------------------------------------------------------------------
    void LaunchUILogic();
    void BeginCountDown();
    void openCount();
    void stopCount();
    void countDownOneSec();
    static std::string MappingTimeString(int passTime);
    int DeadNum() const;

    // --- the HUD ----------------------------------------------------------------------
    void EnemyDead(int num);
    void RefreshMana(int curMana);
    void ManaDownToZero(std::function<void()> onDownFinish);
    void FrishBar();
    void ControlJoystickShow(bool show);
    void AddExp(int curExp, int lvupExp, int curLv, int lastLvNeedExp, bool lvup,
                std::function<void()> act = nullptr);

    // --- panels and the end ----------------------------------------------------------
    bool HasPanelActive() const;
    // A modal panel closed: time runs again unless another one is shown.
    void AfterPanelClosed();
    void CallChanceWindow();
    void CallGameOverWindow();
    void CallGameWinWindow();
    void GameEnd(const std::string& resultString);
    void OnBossDead();
    void OnBossDeadForRush();
    void ClearBoss();
    // A treasure pick-up with `value` wheel results.
    void OpenTreasure(int value);
    // Pauses and opens the altar panel once no modal panel is shown.
    void OpenAltarPanel();
    // The pause button: time stops and the pause panel pops in.
    void CallPauseWindow();
    // The zoom-out warning sign.
    void ControlWaring(bool show);
    eng::Ref<eng::SceneObject> waringGO;

    // --- the off-screen arrows (TargetIconController places them) ------------------------
    eng::Ref<eng::RectNode> CanvasRect;
    eng::Ref<eng::RectNode> TargetMagnetRect;
    eng::Ref<eng::RectNode> TargetTreasureRect;
    eng::Ref<eng::RectNode> TargetAltarRect;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnQuit() override;

private:
    struct HeroStats {
        int curHp = -1;
        int reviveTimes = 0;
        int curLv = 0;
    };
    static HeroStats CurrentHeroStats();
    static int HeroSkillCost();
    static void HeroLevelUp();
    static void RaiseUnlockedLevel();
    static void BackToLobby();
    eng::Routine LevelUpWhenFree();
    eng::Routine TreasureWhenFree(int value);
    eng::Routine AltarWhenFree();
    void ControlTopUI(bool show);
    void ReportResult(int result);
    std::string CardsText() const;
    int endAfter_ = 0;  // dev.battle_end_after
    std::string cardsAtEnd_;
};
