// DailyRewardPanel: the daily sign-in pop-up: seven day cells (DayRewardItem)
// that pay one day of the seven-day row each, and the cumulative boxes
// (DailyBoxItem) that pay at sign-in counts, with the count and a bar of
// the count within its ten. The server keeps the state; the panel shows the
// cached sign-in reply and claims with the sign-in requests.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DailyRewardPanel;
namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng
namespace Template {
struct static_reward_data;
}

// One day of the seven-day row. Built once per lobby scene, on its first Init.
class DayRewardItem : public eng::Component {
public:
    // The amount a reward row shows: its ItemMaxNum, or for the patrol income
    // items 23 and 24 the income of that many units of patrol time.
    static int32_t ShownAmount(const Template::static_reward_data& row);
    // A claim tap: the button off, the press animation on `animated`, then `then`.
    static void PressThen(eng::Button& button, eng::SceneObject& animated, std::function<void()> then);
    // The reward icon template the sign-in cells copy: the patrol panel's.
    static std::string RewardCellTemplate();
    // The reward group of day `day` while the count of sign-ins is `cumulativeNum`.
    static int32_t RewardOfDay(int32_t day, int32_t cumulativeNum);

    eng::Ref<eng::Button> btn_click;
    eng::Ref<eng::SceneObject> trans_rewardRoot;
    eng::Ref<eng::SceneObject> trans_tipGet;
    eng::Ref<eng::SceneObject> trans_GetMask;
    int32_t DayIndex = 0;
    bool IsCanGet = false;
    bool IsFirst = true;
    eng::Ref<DailyRewardPanel> panel;

    void Init();
    void refreshShown();
    void btnClickEvent();

private:
    void OnTap();
};

// One cumulative box.
class DailyBoxItem : public eng::Component {
public:
    eng::Ref<eng::Button> btn_click;
    eng::Ref<eng::Label> text_day;
    eng::Ref<eng::SceneObject> trans_tipGet;
    eng::SpriteRef get, got;
    int32_t day = 0;
    int32_t status = 0;
    bool IsCanGet = false;

    void Init(int32_t day, int32_t status);
    void refreshShown();
    void btnClickEvent();
    // The box of a sign-in reply without an entry for it: out of sight.
    void Vacant();
    // A tap: the button off, the press animation, then btnClickEvent.
    void OnTap();
};

class DailyRewardPanel : public eng::Component {
public:
    static constexpr int kDays = 7;
    static constexpr int kBoxes = 5;
    static constexpr int kAnalyticsReason = 11;
    static constexpr int kSignInUnlock = 16;

    // Lays the panel out under its hidden object, the hub's "DailyRewardPanel":
    // child 0 the full-screen close button, child 1 the frame that pops up.
    static DailyRewardPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::SceneObject> closeTip;
    eng::Ref<eng::Button> Btn_close;
    eng::Ref<eng::Label> text_dayValue;
    eng::Ref<eng::Image> img_bar;
    std::vector<eng::Ref<DailyBoxItem>> dailyBoxItems;
    std::vector<eng::Ref<DayRewardItem>> DayRewardItems;

    void OpenPanel();
    void ClosePanel();
    // Whether a day cell or a box of the lobby's panel can be claimed now.
    static bool RedDot();
    // Refills boxes, day cells, count and bar from the cached sign-in reply.
    static void RefreshTopSignInDay();
    // The bar's fill for a sign-in count: the count within its ten.
    static float BarFill(int32_t cumulativeNum);

    void OnFirstFrame() override;

private:
    void Refresh();
};
