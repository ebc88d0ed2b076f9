// LobbyView: the home view: the player card, the two columns of entry buttons,
// the level map with its start button, and what happens on entering the lobby.
// Its code lies in three sources: LobbyView.cpp (the card, buttons, red dots),
// LobbyViewMap.cpp (the level map and the battle start) and LobbyViewEntry.cpp
// (entering the lobby, after a battle or at start-up).
#pragma once

#include "core/records/ReplyCommon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {
class SceneObject;
class Button;
class Image;
class Label;
class Tween;
class UiSkeleton;
}  // namespace eng

class MoveBar;
class ScrollView;

class LobbyView : public eng::Component {
public:
    // Lays the view out under `view` and adds the behaviour.
    static LobbyView* Build(eng::SceneObject& view);

    // ---- card, buttons and red dots ----
    using Callback = std::function<void()>;

    // The two button columns (each with a vertical layout) and the drawer.
    eng::Ref<eng::SceneObject> BtnLiftBG;
    eng::Ref<eng::SceneObject> BtnRightBG;
    eng::Ref<eng::SceneObject> moreBtnsPanel;
    eng::Ref<eng::Button> Btn_CloseTopInfoShow;
    eng::Ref<eng::Button> Btn_MoreBtn;
    eng::Ref<eng::SceneObject> Btn_MoreBtnRedDot;
    eng::Ref<eng::Button> Btn_MoreBtnMask;
    eng::Ref<eng::Button> Btn_StartGame;
    eng::Ref<eng::Button> Btn_ChallengeGame;
    eng::Ref<eng::Button> Btn_EliteGame;
    eng::Ref<eng::Button> Btn_Patrol;
    eng::Ref<eng::SceneObject> Btn_PatrolRedDot;
    eng::Ref<eng::UiSkeleton> Btn_PatrolSkeleton;
    eng::Ref<eng::Button> Btn_Daily;
    eng::Ref<eng::SceneObject> Btn_DailyRedDot;
    eng::Ref<eng::Button> Btn_GrowthFund;
    eng::Ref<eng::Button> Btn_Mission;
    eng::Ref<eng::SceneObject> Btn_MissionRedDot;
    eng::Ref<eng::Button> Btn_NoviceTask;
    eng::Ref<eng::SceneObject> Btn_NoviceTaskRedDot;
    eng::Ref<eng::Button> Btn_Setting;
    eng::Ref<eng::Button> Btn_GoRole;
    eng::Ref<eng::Button> Btn_Email;
    eng::Ref<eng::SceneObject> Btn_EmailRedDot;
    eng::Ref<eng::Button> Btn_exChange;
    // Its first child is its red dot.
    eng::Ref<eng::Button> Btn_Rookie;
    eng::Ref<eng::Button> Btn_Active;
    eng::Ref<eng::SceneObject> Btn_ActiveRedDot;
    eng::Ref<eng::Button> Btn_ActiveMask;
    eng::Ref<eng::Button> Btn_DailyDeal;
    eng::Ref<eng::SceneObject> Btn_DailyDealRedDot;
    eng::Ref<eng::Button> Btn_FirstPurchase;
    eng::Ref<eng::SceneObject> Btn_FirstPurchaseRedDot;
    eng::Ref<eng::Button> Btn_MonthCard;
    eng::Ref<eng::SceneObject> Btn_MonthCardRedDot;
    eng::Ref<eng::Button> Btn_PlayerInfo;
    eng::Ref<eng::SceneObject> Btn_PlayerInfoRedDot;
    eng::Ref<eng::Button> Btn_PopUpGiftBag;
    eng::Ref<eng::Button> Btn_PopUpMask;
    eng::Ref<eng::Button> Btn_EnergyGift;
    eng::Ref<eng::Button> Btn_RoleGift;
    eng::Ref<eng::Button> Btn_EquipGift;
    // One hero model per character id, each child named by its id.
    eng::Ref<eng::SceneObject> rolesShownTra;
    // The growth fund's copy of the level bar, and the growth-fund button's dot.
    eng::Ref<eng::Image> image_xpBar1;
    eng::Ref<eng::Image> image_xpBar2;
    eng::Ref<eng::Label> text_level;
    eng::Ref<eng::Label> text_GrowthFundExpValue;
    eng::Ref<eng::Image> image_tip;
    // The player card.
    eng::Ref<eng::Image> image_PlayerxpBar1;
    eng::Ref<eng::Image> image_PlayerxpBar2;
    eng::Ref<eng::Image> image_PLayerIcon;
    eng::Ref<eng::Label> text_Playerlevel;
    eng::Ref<eng::Label> text_PlayerName;
    eng::Ref<eng::Label> text_PlayerID;
    eng::Ref<eng::Label> text_ExpValue;
    // Children of the activity group to show: 0 novice sign-in, 1 seven-day tasks.
    std::vector<int> activeBtnIndex;
    // Children of the pop-up pack group to show: 0 energy, 1 hero, 2 gear.
    std::vector<int> PopUpGiftBagBtnIndex;
    // Set when this lobby was entered right after a new map was unlocked.
    bool isUnLockNewLevel = false;

    // The width the activity group opens to for `count` listed buttons.
    static float ActiveGroupWidth(int count);
    // The width the pop-up pack group opens to for `count` listed packs.
    static float PopUpGroupWidth(int count);
    // The seven-day task page whose dot shows after `elapsed` seconds.
    static int NoviceTaskDay(long long elapsed);

    // The lobby's home view; null outside the lobby.
    static LobbyView* Home();

    void RefreshBtns();
    void RefreshPlayerInfo();
    void RefreshPatrolBtn();
    void RefreshDailyBtn();
    void RefreshGrowthFundBtn();
    void RefreshMissionBtn();
    void RefreshDailyDealBtn();
    void RefreshMonthlyCardBtn();
    void RefreshActiveBtn();
    void RefreshRookieBtn();
    void RefreshNoviceTaskBtn();
    void RefreshPopUpGiftBtn();
    void RefreshPopUpGiftBtnInfo();
    void RefreshChallengeBtn();
    void RefreshEliteBtn();
    void RefreshFirstPurchaseBtn(Callback callback);
    void RefreShBtnBG(eng::SceneObject* column);
    void RefreshGrowthFundBtnShown();
    void refreLevelXPBar();
    void RefreshGrowthFundLevelXpBar();
    void ClosePatrolSkeleton();
    void btnActiveMaskEvent(Callback callback);
    void btnPopUpMaskEvent(Callback callback);
    void MorBtnAin(eng::SceneObject* trans, Callback callback);
    // The red dots and what they switch, as at every showing of the view.
    void RefreshRedDots();
    // `AccountExp` of the account level row of `level`; 0 when there is none.
    static int NextLevelExp(int level);
    // Local level-ups the bar has run in this scene.
    int LevelUps() const { return levelUps_; }

    // The button handlers.
    void startChallengeGameEvent();
    void startEliteGameEvent();
    void btnPatrolEvent();
    void btnDailyEvent();
    void btnGrowthFundEvent();
    void btnMissionEvent();
    void btnNoviceTaskEvent();
    void btnSettingEvent();
    void btnGoRoleEvent();
    void btnEmailEvent();
    void btnExChangeEvent();
    void btnRookieEvent();
    void btnActiveEvent();
    void OnClickBtnDailyDeal();
    void btnMoreEvent();
    void btnMoreMaskEvent();
    void btnFirstPurchaseEvent();
    void btnMonthCardEvent();
    void btnCloseTopInfoShowEvent();
    void btnPlayerInfoEvent();
    void btnPopUpGiftBagEvent();
    void btnEnergyGiftBagEvent();
    void btnRoleGiftBagEvent();
    void btnEquipGiftBagEvent();

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    // A group (activity or pop-up packs) opening to `width` or collapsing.
    void OpenGroup(eng::Button* owner, eng::Button* mask, const std::vector<int>& shown, float width);
    void CollapseGroup(eng::Button* owner, eng::Button* mask, const std::vector<int>& shown, Callback callback);
    void ToggleGroup(eng::Button* owner, eng::Button* mask, const std::vector<int>& shown, float width);
    void WireButtons();
    void PopDrawerFrom(int index);
    void OpenPopUpPack(int type);
    // When the bar's move ends: a full bar levels up while the next level has a need.
    void OnBarFilled();
    // What the store reply offers for free or by ad.
    static bool ShopHasFree();
    bool built_ = false;
    int levelUps_ = 0;

public:
    // ---- end of card, buttons and red dots ----

    // ---- level map and battle start ----
    eng::Ref<::ScrollView> scrollView;
    // The record bar shown; while a selection changes, the one sliding in
    // takes its place when the old one has slid out.
    eng::Ref<::MoveBar> MoveBar;
    eng::Ref<eng::SceneObject> BarTra;
    eng::Ref<eng::Image> image_left;
    eng::Ref<eng::Image> image_right;
    eng::Ref<eng::Label> text_NowMap;
    eng::Ref<eng::Label> text_BestTime;
    int NowShownMapIndex = 0;

    // Lays the level map out under the view (called by Build).
    void BuildLevelMap(eng::SceneObject& view);
    // Builds the entries, fills the carousel, selects the highest playable level.
    void InitLevelMap();
    // The carousel's selection: the record bar, the texts and the arrows.
    void OnSelectionChanged(int index);
    void RefreshMapLanguageInfo();
    // The start button: energy, trial hero, then StartGame.
    void startGameEvent();
    // Asks the server to start `trueLevel` and leaves for the battle; a
    // refused start leaves the button usable and runs `failed`.
    void StartGame(int trueLevel, std::function<void()> failed = nullptr);

private:
    void SlideBars(int levelId, bool fromRight);
    void RefreshArrows();
    void TrialStart(int trueLevel);
    void LeaveForBattle(int trueLevel);
    void EnableStart();
    std::shared_ptr<eng::Tween> barOut_;
    std::shared_ptr<eng::Tween> barIn_;
    eng::Ref<::MoveBar> barComing_;

public:
    // ---- end of level map and battle start ----

    // ---- lobby entry ----
    // Runs once when the lobby scene starts: the overlay, 0.1 s, then
    // DelayInitMapLevel. Settles the last battle, builds the level map, then
    // the unlock tips, the patrol button, the auto-opened panels and the
    // resume prompt, in that order.
    void InitMapLevel();
    void DelayInitMapLevel();
    // After a battle that reached a new level: the map, its unlock tips and
    // the one-time artifact reveal, with the overlay still up.
    eng::Routine GoToUnlockMap();
    // Started by the level bar on each level-up; every wait is tested once a
    // frame. A refused or abandoned request ends it with no level-up panel.
    eng::Routine IEReceiveLvReward();
    // Starts IEReceiveLvReward on the hub (the level bar calls it on each level-up).
    void StartLevelUpReward();
    // The first-purchase button once the first level's record reaches 180 s.
    void OfferFirstPurchase();
    // Claims the record boxes of the last cleared level in order, then shows
    // what they gave in the chest panel. Nothing in the lobby starts it.
    eng::Routine AtoGetReward();
    void GetReward(int indexBox);

    // How the patrol button looks after `elapsed` seconds of patrol.
    struct PatrolLook {
        bool redDot = false;
        float imageAlpha = 1;
        bool skeleton = false;
        const char* animation = nullptr;  // null: none started
        int track = 0;
    };
    static PatrolLook PatrolLookAt(int elapsed);
    void RefreshPatrolButton(int elapsed);
    // The artifact a new-map unlock reveals: the first completed, unlevelled
    // one not revealed before; null when none.
    static const Artifact* ArtifactToReveal();

    std::vector<eng::Shared<Reward>> _allRewards;
    bool getFinish = false;
    bool IsAtoGetRewards = false;

    // ---- end of lobby entry ----
};
