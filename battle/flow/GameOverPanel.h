// GameOverPanel: the defeat page. It reveals its parts one after another (the
// title, the level, the time, the best time, the kills and gold counting, the
// reward cells one by one), and its OK sends the battle's artifact progress
// (after the first-defeat tutorial step, when the tutorial runs) and goes back
// to the lobby without waiting for that reply.
#pragma once

#include "battle/flow/ResultPanel.h"

namespace eng {
class Label;
}

class GameOverPanel : public ResultPanel {
public:
    static GameOverPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::SceneObject> BG;
    eng::Ref<eng::Label> finalTime;
    eng::Ref<eng::Label> bestTime;
    eng::Ref<eng::SceneObject> content;
    eng::Ref<eng::SceneObject> guide;

    // Fills the page from the report's reply (`replied` false: the report
    // was refused, so no reward and no best time) and starts the reveal.
    void Init(bool replied = true);
    void onClickOKBtn();
    void OnClickFailBtn();

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void AutoPress() override { onClickOKBtn(); }

private:
    void HideAll();
    bool hidden_ = false;
};
