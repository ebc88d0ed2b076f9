// GameWinPanel: the victory pages. The summary (the victory effect, then the
// title, level, hero, kills and gold, the chest) leads by collect to the
// reward page, which reveals the cells in rows of four (at most two rows and
// the new cell show) and can be skipped. OK sends the battle's artifact
// progress and goes to the lobby only when that reply has come; it stays off
// until then, and a failed reply goes on to the lobby all the same.
#pragma once

#include "battle/flow/ResultPanel.h"

#include <cstdint>

namespace eng {
class Label;
}

class GameWinPanel : public ResultPanel {
public:
    static GameWinPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::SceneObject> closeTip;
    eng::Ref<eng::SceneObject> fx_Victory;
    eng::Ref<eng::SceneObject> rewardItems;
    eng::Ref<eng::SceneObject> winPanel;
    eng::Ref<eng::SceneObject> getRewardPanel;
    eng::Ref<eng::SceneObject> rewardPanelBG;
    eng::Ref<eng::SceneObject> role;
    eng::Ref<eng::Label> tipInfo;
    eng::Ref<eng::Button> getBtn, getDoubleBtn, skipBtn;
    int32_t index = 0;
    bool isSkip = false;

    void Init(bool replied = true);
    void onClickGetBtn();
    void onClickDoubleGetBtn();
    void onClickOKBtn();
    void onClickSkipBtn();
    void OnClickWinBtn();

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void AutoPress() override;

private:
    void HideAll();
    void RewardPage();
    void RevealStep(float& rowCounter);
    void SetGetButtons(bool enabled);
    bool hidden_ = false;
    bool leaving_ = false;
};
