// NoviceTaskPanel: the new player's seven-day tasks: seven day pages that open
// one a day, the tasks' claims and a track of eight boxes filled by the
// tasks' points. The server keeps every state; the panel reloads it on opening.
#pragma once

#include "core/records/ReplyCommon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Curve.h"
#include "lobby/activities/TaskRow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng

class RoleItem;

// One task row of a day page; its only button goes, claims or just presses.
class NoviceTaskItem : public TaskRow {
public:
    int unLockDay = 0, showPriority = 0, targetType = 0, point = 0;
    eng::Ref<eng::Label> medalValue;
    eng::Ref<eng::SceneObject> rewardTrans;  // the task's reward icon
    bool isFirst = true;                     // the icon is made at the first InitData only

    static NoviceTaskItem* Build(eng::SceneObject& parent, int index);
    void InitData(int orderId);
    void RefreshView(int refreshType);
    void MoveToTrans();
    void OnClickBtnGo();

private:
    void ReadServerEntry();
    void MakeRewardIcon(int reward);
};

// One day's page: its sections and rows.
class NoviceTaskInfoItem : public eng::Component {
public:
    int UnLockDay = 0;
    std::vector<int> orderId;
    std::array<eng::Ref<eng::SceneObject>, 3> sections;  // by status
    eng::Ref<eng::SceneObject> Content;
    eng::Ref<eng::Image> mask;  // covers the page while it is revealed
    std::vector<eng::Ref<NoviceTaskItem>> NoviceTaskItems;

    void InitData(int day);
    void RefreshItem();
    bool HasTaskFinish() const;
};

class NoviceTaskPanel : public eng::Component {
public:
    static constexpr int kDays = 7, kBoxes = 8, kRowsPerDay = 3;
    static constexpr int64_t kPeriod = 691200;  // eight days, in seconds

    // Lays the panel out under its hidden object and adds the component.
    static NoviceTaskPanel* Build(eng::SceneObject& panel);
    static NoviceTaskPanel* Instance();

    void OpenPanel();
    // Refreshes the seven day pages from the cached reply, then runs `callback`.
    static void InitItem(const std::function<void()>& callback);
    // Whether a page up to `day` (from 0) of the cached task reply has a
    // claimable task, or a reward box is claimable.
    static bool HasTaskFinish(float day);
    void RefreshView();
    // A claim's points, added at once: boxes they reach become claimable.
    void RefreshPoint(int value);
    static Reward GetReward(int index);

    // Today's page (from 0) after `elapsed` seconds of the period.
    static int DayIndex(int64_t elapsed);
    // The track's fill for `points` with the boxes' thresholds.
    static float TrackFill(int points, const std::vector<int>& thresholds);
    static std::vector<int> Thresholds();

    // The day tab's width tween: 1 selects, 2 deselects, any other the
    // selected tab's bounce; then `act`.
    void BtnAnimation(int index, int type, std::function<void()> act);
    // Shows page `index` alone under its mask, which then fades out.
    void ScrollViewAnimation(int index);

    void OnClickBtnDownBtns(int index);
    void OnClickBtnRewardBtns(int index);
    void OnClickBtnClose();
    void OnClickBtnCloseShow();

    std::array<eng::Ref<eng::Button>, kDays> DownBtns;
    std::array<eng::Ref<NoviceTaskInfoItem>, kDays> NoviceTaskInfoItems;
    std::array<eng::Ref<eng::Button>, kBoxes> RewardBtns;
    std::array<eng::Ref<eng::SceneObject>, kBoxes> fx_Get;
    eng::Ref<eng::Image> img_Bar;
    eng::Ref<eng::Label> tex_MedalValue, tex_CountDown;
    eng::Ref<eng::SceneObject> showRewardTrans, rewardTrans;
    eng::Ref<eng::Button> btn_closeRewardShow, btn_Close;
    eng::Ref<eng::SceneObject> finallyRewardTrans, closeTip;
    eng::Ref<RoleItem> finallyReward;  // the eighth box's hero card
    eng::Curve btnAnimationCurve, btnAnimationCurve2;

    int totalPoint = 0;
    eng::List<int32_t> rewardGet;
    float nowUnlockDay = 0;
    int lastSelectIndex = 100;

    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    static int TodayIndex();
    void MakeFinallyReward();
    bool started_ = false;
};
