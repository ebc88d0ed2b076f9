// RookiePanel: the novice sign-in: seven day cells (RookieRewardItem) that
// the server marks claimable one a day, and the time left of the eight-day
// novice period. Each open asks the server for the state and rebuilds the
// cells; a claim pays the day's row.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string>
#include <vector>

class RookiePanel;
namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng

class RookieRewardItem : public eng::Component {
public:
    static constexpr int kWaitText = 699;

    // The waiting label of a day `diff` days after the last one due, at the
    // local time hour:minute: the time to local midnight for tomorrow's day.
    static std::string WaitText(int diff, int hour, int minute);

    int32_t DayIndex = 0;
    eng::Ref<eng::Button> Btn_Get;
    eng::Ref<eng::SceneObject> Img_Get;
    eng::Ref<eng::Image> BG;
    std::vector<eng::Ref<eng::Image>> RewardBgs;
    eng::Ref<eng::Label> Time;
    eng::SpriteRef Bg1, Bg2, ItemBg1, ItemBg2;
    int32_t State = 0;
    eng::Ref<RookiePanel> panel;

    void Init(int32_t state);
    void refreshItem();
    void btnClickEvent();

private:
    void OnTap();
};

class RookiePanel : public eng::Component {
public:
    static constexpr int kDays = 7;
    static constexpr int kTimeText = 801;
    static constexpr int64_t kPeriodMs = 691200000;  // eight days

    // Lays the panel out under its hidden object, the hub's "RookiePanel":
    // child 0 the full-screen close button, child 1 the frame that pops up.
    static RookiePanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::SceneObject> closeTip;
    eng::Ref<eng::Button> Btn_close;
    std::vector<eng::Ref<RookieRewardItem>> RookieRewardItems;
    eng::Ref<eng::Label> Time;
    int32_t NowCanGetDayIndex = 0;

    void OpenPanel();
    void ClosePanel();
    // Turns the lobby's novice sign-in dots on for a claimable day; never off.
    void RefreshRedDot();
    // The time-left text for `secondsLeft` of the novice period.
    static std::string TimeLeftText(int32_t secondsLeft);

    // Cells, due-day count and time left from the cached reply (each open, once it arrives).
    void Fill();

    void OnFirstFrame() override;
};
