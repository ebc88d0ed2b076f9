// OpenOneOfFivePanel: the tutorial's free hero pick. After a short opening
// show (cut short by any input once it has run 0.75 s) the player taps one of
// the hero cards (it grows and shows its play button) and confirms; the pick
// is the tutorial's reward, shown in the reward pop-up, and the first pick
// chains the next tutorial and unlock tips.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace eng {
class SceneObject;
class Button;
class Image;
class ParticleSystem;
class Routine;
}  // namespace eng

class OpenOneOfFivePanel : public eng::Component {
public:
    static constexpr float kShowAfter = 0.75f;
    static constexpr float kShowFor = 3;
    static constexpr float kCardWidth = 299;
    static constexpr float kSelectedHeight = 520;
    static constexpr float kCardHeight = 420;

    // One hero card: its picture "bg" (the tap), the selection frame "outline"
    // and the play button "Button_play".
    class ThisRewardItem {
    public:
        ThisRewardItem(eng::SceneObject& go, int index, OpenOneOfFivePanel& panel);

        eng::Ref<eng::SceneObject> Trans;
        eng::Ref<eng::Image> ImageBg;
        eng::Ref<eng::SceneObject> TransOutLine;
        eng::Ref<eng::Button> Btn_Player;
        eng::Ref<eng::Button> Btn_Select;
        int index = 0;
        std::string rewardId;

        void BtnSelectEvent();
        // The card's selection look on or off.
        void Look(bool selected) const;

    private:
        eng::Ref<OpenOneOfFivePanel> panel_;
    };

    static OpenOneOfFivePanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::SceneObject> root1;
    eng::Ref<eng::SceneObject> root2;
    eng::Ref<eng::SceneObject> show;
    eng::Ref<eng::ParticleSystem> particleSystem;
    std::vector<eng::Ref<eng::SceneObject>> shows;
    std::vector<eng::Ref<eng::SceneObject>> rewards;
    eng::Ref<eng::Button> Btn_Confirm;
    std::vector<ThisRewardItem> allRewardItems;
    int NowSelect = 0;
    std::string NowSelectId = "C005";
    std::vector<std::string> rewardIds{"C005", "C002", "C003"};
    int getTime = 1;
    bool isCanShip = false;

    // 1: the first pick; any other value: the second.
    void OpenPanel(int time);
    void BtnConfirmEvent();
    void ClosePanel();
    void Show();
    void ShowRoot2();
    void CloseNowSelect();
    eng::Routine OpenUnLockTip();

    // The tutorial of a pick: "guide_1st5pick1" for the first, else "guide_2nd5pick1".
    static std::string GuideId(int time) { return time == 1 ? "guide_1st5pick1" : "guide_2nd5pick1"; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnPicked(const std::string& heroId, int time);
    static void TutorialChain();
};
