// UIManager: the battle screen. The HUD (clock, kill counter, exp bar and its
// flash, skill gauge, the camera that follows the hero, the short tip, the
// timed pick-ups and altars), the coordinator of the modal panels (a panel
// opens only while no other is shown; time runs again only when the last one
// closes) and the end of the battle (the revive offer, the defeat and victory
// reports, the result panels, the end-of-battle event).
//
// Modal panels: level-up, occupation, altar, reward wheel, pause, and the
// revive window while it is shown. Every opening that has to wait polls once a
// frame, also at time scale 0, and gives up once the battle is over.
//
// The developer setting "dev.battle_end_after" (battle seconds, 0 = off) ends
// the battle as a defeat at that second, for headless runs.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

#include "battle/flow/BossRushUIData.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class SceneObject;
class Image;
class Label;
class RectNode;
class Button;
class Camera;
class Transform;
}  // namespace eng
class GameBossBar;
class GameGuidePanel;
class TapToGuidePanel;
struct Reward;
namespace Template {
class static_boss_attribute;
}

class UIManager : public eng::Component {
public:
    static eng::Ref<UIManager> Instance;

    UIManager();

    // --- scene references, in the order the battle screen declares them --------
    eng::Ref<eng::Button> pauseBtn;
    eng::Ref<eng::Label> deadText;
    eng::Ref<eng::Image> expBar;
    eng::Ref<eng::Image> manaBar;
    eng::Ref<eng::Label> lvText;
    eng::Ref<eng::Label> timeText;
    eng::Ref<eng::Label> nameText;
    eng::Ref<eng::SceneObject> pausePanelGO;
    eng::Ref<eng::SceneObject> chancePanelGO;  // carries ChangeUI
    eng::Ref<eng::SceneObject> lvupGO;         // carries LvupController
    eng::Ref<eng::SceneObject> occupationGO;
    eng::Ref<eng::SceneObject> altarGO;
    eng::Ref<eng::SceneObject> gameoverGO;  // carries GameOverPanel
    eng::Ref<eng::SceneObject> gamewinGO;   // carries GameWinPanel
    eng::Ref<eng::SceneObject> warningGO;
    eng::Ref<eng::SceneObject> bossHpGO;
    eng::Ref<eng::SceneObject> bossHpPreviewGO;
    eng::Ref<eng::Image> hpImage;
    eng::Ref<eng::Image> hpPreviewImage;
    eng::Ref<eng::SceneObject> bossComingGO;
    eng::Ref<eng::SceneObject> bossComingGO2;
    eng::Ref<eng::SceneObject> rewardPanel;
    eng::Ref<eng::SceneObject> barGO;
    eng::Ref<eng::SceneObject> bossAppearFx;
    std::vector<eng::SpriteRef> spriteQualityBg, spriteEquipTypeIconBg;
    std::vector<eng::SpriteRef> spriteEquipTypeIcon, spriteEquipTestIcon;
    eng::Ref<::GameGuidePanel> GameGuidePanel;
    eng::Ref<::TapToGuidePanel> TapToGuidePanel;
    eng::Ref<::GameBossBar> GameBossBar;
    eng::Ref<eng::SceneObject> SystemLockTip;
    eng::Ref<eng::RectNode> CanvasRect, TargetMagnetRect, TargetTreasureRect, TargetAltarRect;
    eng::Ref<eng::SceneObject> Exp_Fx;
    eng::MaterialRef Mana_material;
    eng::Curve ClickTipAni = eng::Curve::Linear();

    // --- state ----------------------------------------------------------------------
    int passTime = 0;
    int warningTimerValue = 0;
    eng::Ref<eng::SceneObject> bossGO;
    float manaSpd = 5;
    int curBossID = 0;
    eng::Vec2 Limit1{0, 0}, Limit2{0, 0};
    int bonusTime = -1;
    int altarTimes = 0;
    eng::Ref<eng::SceneObject> joystickScriptTrans;
    eng::Vec3 bossFightMidPoint{0, 0, 0};
    bool bossFight = false;
    int killBossTimes = 0;
    int expAddTimes = 0;
    bool canBeReconnnect = true;
    float BossStrength = 0;
    eng::Vec3 bossPos{0, 0, 0};
    bool timeLock = false;
    eng::TweenPtr expTc;
    eng::TweenPtr followTc;
    int recFollowTimes = 0;
    bool isFollowing = false;
    eng::Ref<eng::SceneObject> bonus1, bonus2;
    bool isFinish = true;  // the exp-bar flash is idle

    // --- the clock ------------------------------------------------------------------
    void LaunchUILogic();
    void BeginCountDown();
    void openCount();
    void stopCount();
    void countDownOneSec();
    static std::string MappingTimeString(int passTime);
    std::string MappingTimeString() const { return MappingTimeString(passTime); }
    int PassTime() const { return passTime; }
    void PassTime(int value) { passTime = value; }
    std::string FinalTime() const;
    int KillBossTimes() const { return killBossTimes; }
    int DeadNum() const;

    // --- the HUD ----------------------------------------------------------------------
    void EnemyDead(int num);
    void RefreshMana(int curMana);
    void ManaDownToZero(std::function<void()> onDownFinish);
    void FrishBar();
    void ControlJoystickShow(bool show);
    void ControlTopUI(bool show);
    // The zoom-out warning banner.
    void ControlWaring(bool flag);
    void OpenTip(const std::string& info, std::function<void()> act = nullptr);
    void CloseUnLockTip();
    void AddExp(int curExp, int lvupExp, int curLv, int lastLvNeedExp, bool lvup,
                std::function<void()> act = nullptr);
    // The anchored position on `rect` of a world point seen by `camera`.
    static eng::Vec2 WorldToUGUIPosition(const eng::RectNode& rect, const eng::Camera& camera, eng::Vec3 world);
    // A result panel's reward row under `parent`: icons for the counters, a
    // blueprint icon per blueprint entry (its count becomes the entry's amount)
    // and an equipment cell per equipment entry.
    static void ShowRewardItem(const Reward& reward, std::string_view rewardItem, std::string_view equipItem,
                               eng::SceneObject& parent, const std::function<void()>& action);
    eng::SpriteRef GetQualityTypeSpriteBg(int type, int qualityType) const;

    // --- panels and the end ----------------------------------------------------------
    eng::SceneObject* ChancePanelGO() const { return chancePanelGO.Get(); }
    eng::SceneObject* LvupGo() const { return lvupGO.Get(); }
    eng::SceneObject* OccupationGO() const { return occupationGO.Get(); }
    eng::SceneObject* AltarGO() const { return altarGO.Get(); }
    eng::SceneObject* RewardPanel() const { return rewardPanel.Get(); }
    bool HasPanelActive() const;
    // A modal panel closed: time runs again and the joystick shows unless
    // another one is still shown.
    void AfterPanelClosed();
    void OpenTreasure(int result);
    void OpenAltarPanel();
    void CallPauseWindow();
    void CallChanceWindow();
    void CallGameOverWindow();
    void CallGameWinWindow();
    void ClosePanelWhenGameOver();
    void GameEnd(const std::string& resultString);
    void OnBossDead();
    void OnBossDeadForRush();
    void ClearBoss();
    void InsBonusItems(eng::Vec3 pos);
    void OpenAnimation(eng::SceneObject& temp, int index, std::function<void()> act = nullptr);
    void CloseAnimation(eng::SceneObject& temp, int index);
    static void BtnAnimation(eng::SceneObject& trans, std::function<void()> act);
    // The report's card text: "W001:2,F003:1," for the cards held at the end.
    const std::string& CardsAtEnd() const { return cardsAtEnd_; }

    // Hooks for the wheel and the altar panel, which open with these when set
    // (their panels set them at creation).
    std::function<void(int)> openRewardPanel;
    std::function<void()> openAltarPanel;

    // --- the boss fight (UIManagerBoss.cpp) ---------------------------------------------
    // The entrance of one boss: warning 3 s, 2 s, the HP bar, 0.5 s, 1.5 s, the boss.
    void BossAppearUI(int bossID, float strength);
    void BossUIFinish();
    void delayControl();
    void bossAppear();
    void playBossAppearFx();
    // The entrance of a boss-rush round, and the rush's fixed arena.
    void BossAppearUIForRush(std::vector<BossRushUIData> datas);
    eng::Routine BossUIFinishForRush(std::vector<BossRushUIData> datas);
    eng::Routine bossAppearForBossRush(std::vector<BossRushUIData> datas);
    void InsFenceBossRush();

    // Hit reports of the boss hit test.
    void BossHpChange(int curHp, int maxHp, int bossID);
    void BossHpChange2(int curHp, int maxHp, eng::SceneObject* bossTrans);
    void hpPreviewFollow();
    eng::Routine dropExpCube(int curHp, int maxHp, eng::Vec3 pos, int bossIndex);
    void BossDead(eng::SceneObject* bossTrans);
    void Boss4Dead(eng::SceneObject* bossTrans);

    // The fence posts of the open-map arena between the two corners: the top
    // and bottom walls, then the left and right ones, 0.35 apart, each wall
    // ending on the first post that reaches the far corner.
    static std::vector<eng::Vec3> ArenaFences(eng::Vec2 limit1, eng::Vec2 limit2);
    // The corridor's 19 pairs at y + 3 and y - 3, the upper post of each first.
    static std::vector<eng::Vec3> CorridorFences(float y);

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
    eng::Routine LevelUpWhenFree();
    eng::Routine TreasureWhenFree(int result);
    eng::Routine AltarWhenFree();
    eng::Routine HomeOnHero(eng::Ref<eng::SceneObject> bonus, eng::Vec3 to);
    void DebugKeys();
    void RegisterBossMethods();
    void SpawnFences(const std::vector<eng::Vec3>& posts);
    // The two-stage warning: the clock stops, 3 s of the first stage, then
    // the second stage shows and `next` runs.
    void StartWarning(std::function<void()> next);
    // Shows the appearance effect over the world point `at` for one play.
    void PlayAppearFx(eng::Vec3 at);
    // The boss HP bar in place of the top HUD, filling over 2 s.
    void ShowBossHpBar(int bossID);
    // The boss object at bossPos for its entity, set up; what failed, or null.
    const char* MakeBoss(int bossID, const Template::static_boss_attribute& row, int hp, int dmg, eng::Entity entity);
    // A boss that cannot be made ends its fight the way a boss death does, with no drops.
    void BossNotMade(int bossID, const char* why);
    // A rush boss that cannot be made counts as killed, with no drops.
    void RushBossNotMade(int bossID, const char* why);
    void ReportResult(int result);
    void ShowResult(int result, bool refused);
    std::string CardsText() const;
    int endAfter_ = 0;  // dev.battle_end_after
    bool debugKeys_ = false;
    std::string cardsAtEnd_;
};
