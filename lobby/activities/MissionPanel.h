// MissionPanel: the daily and weekly missions with their active-point box
// tracks, and the achievements tab. The server keeps every state; the panel
// shows the cached task reply and sends the claims.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/records/ReplyCommon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Math.h"

namespace eng {
class ScrollView;
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng

class MissionItem;
class AchievementItem;

class MissionPanel : public eng::Component {
public:
    static constexpr int kDailyRows = 11, kWeeklyRows = 6, kBoxes = 5;

    // Lays the panel out under its hidden object and adds the component.
    static MissionPanel* Build(eng::SceneObject& panel);
    // The lobby's panel, or none.
    static MissionPanel* Instance();

    void OpenPanel();
    // Refreshes the rows from the cached task reply, then runs `callback`.
    static void Refresh(const std::function<void()>& callback);
    void RefreshView();
    void RefreshRedPoint(int tab);
    // Whether a mission, active box or achievement can be claimed.
    static bool HasRedPoint();
    bool DailyActiveBox() const;
    bool WeeklyActiveBox() const;
    // Takes the claim reply's points and box states of a track.
    void RefreshPoint(int type);
    void RefreshItem();
    // The three pages scrolled to the top.
    void SetBarValue();
    eng::SceneObject* GetTrans(int status, int type) const;
    // Binds go target `id` to `temp`; `obj` is hidden when it is taken (none: this panel).
    static void GoTo(const std::string& id, eng::Button& temp, eng::SceneObject* obj);
    // The content of box `index` of track `type` (1 daily, else weekly).
    static Reward GetReward(int index, int type);
    // Box `index` of static_mission_reward row `rewardRow`; `withCoins` also
    // shows coin rows (the seven-day track).
    static Reward BoxPreview(int rewardRow, int index, bool withCoins);
    // The box thresholds of static_mission_reward row `rewardRow`.
    static std::vector<int> Thresholds(int rewardRow);
    // The preview bubble popped at `at` with the icons under `icons` sized, then `action`.
    static void PopBubble(eng::SceneObject& bubble, eng::SceneObject& icons, eng::Vec3 at,
                          std::function<void()> action);
    // Lays the preview bubble, its icon row and its full-screen catcher on `panel`, hidden.
    static void LayBubble(eng::SceneObject& panel, eng::Ref<eng::Button>& catcher, eng::Ref<eng::SceneObject>& bubble,
                          eng::Ref<eng::SceneObject>& icons);
    static void CloseBubble(eng::SceneObject* bubble, eng::SceneObject* catcher, eng::SceneObject* icons);
    // The count-downs to the next daily and weekly reset from local time `now` (seconds).
    static int64_t DailyCountDown(int64_t now);
    static int64_t WeeklyCountDown(int64_t now);

    void OnClickBtnDaily() { OnClickTab(1); }
    void OnClickBtnWeekly() { OnClickTab(2); }
    void OnClickBtnAch() { OnClickTab(3); }
    void OnClickBtnClose();
    void OnClickBtnCloseShow();
    void OnClickBtnGetReward(int index, int type);
    // Scales the preview icons: 0.55 for exactly three, else 0.8.
    static float PreviewScale(int icons) { return icons == 3 ? 0.55f : 0.8f; }

    std::array<eng::Ref<eng::Button>, 3> tabs;  // btn_daily, btn_weekly, button_Ach
    std::array<eng::Ref<eng::SceneObject>, 3> img_BtnSelect, infoTrans, pageRedPoint, content;
    std::array<std::array<eng::Ref<eng::SceneObject>, 3>, 3> sections;  // [tab][status]
    eng::Ref<eng::SceneObject> achPool;
    std::array<eng::Ref<eng::ScrollView>, 3> scrolls;  // dailyBar, weeklyBar, achBar: the pages' scrolling
    std::vector<eng::Ref<MissionItem>> dailyItems, weeklyItems;
    std::vector<eng::Ref<AchievementItem>> achItems;
    std::array<std::array<eng::Ref<eng::Button>, kBoxes>, 2> btn_Reward;  // [daily, weekly]
    std::array<std::array<eng::Ref<eng::SceneObject>, kBoxes>, 2> fx_Get;
    std::array<eng::Ref<eng::Image>, 2> img_Bar;
    std::array<eng::Ref<eng::Label>, 2> tex_MedalValue, tex_CountDown;
    eng::Ref<eng::SceneObject> showRewardTrans, rewardTrans, showDailyRewardTrans, showWeeklyRewardTrans;
    eng::Ref<eng::Button> btn_closeRewardShow, btn_close, btn_BGClose;
    eng::Ref<eng::SceneObject> closeTip;

    int totalDailyPoint = 0, totalWeeklyPoint = 0;
    eng::List<int32_t> dailyRewardGet, weeklyRewardGet;
    int lastClick = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    void OnClickTab(int tab);
    void BtnAnimation(eng::Button& button, std::function<void()> act);
    void ShowRewardAnimation(int index, std::function<void()> action);
    bool TrackHasClaim(int type) const;
    bool AchHasClaim() const;
    void ClaimBox(int index, int type);

    bool started_ = false;
};
