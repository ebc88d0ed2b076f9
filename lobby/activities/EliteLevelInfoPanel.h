// EliteLevelInfoPanel: the pop-up of one elite level: its completion reward
// (gems, gene and black keys only) and the start of its battle (map kind 3).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>

struct Reward;
namespace eng {
class Button;
class Label;
class SceneObject;
}  // namespace eng

class EliteLevelInfoPanel : public eng::Component {
public:
    static constexpr int kEliteKind = 3;
    static constexpr int kCaptionText = 772;

    // Lays the panel out under its hidden object, the hub's "EliteLevelInfoPanel":
    // child 0 the closing background, child 1 the frame that pops up.
    static EliteLevelInfoPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::SceneObject> trans_Reward;
    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::Button> btn_CloseBG;
    eng::Ref<eng::Button> btn_Start;
    eng::Ref<eng::Label> tex_LevelName;
    int32_t OrderId = 0;
    int32_t MapIndex = 0;

    // The completion reward the panel shows for a reward id: the diamond,
    // gene and black-key rows; a later row of an item overwrites.
    static Reward CompletionReward(int32_t rewardId);

    void OpenPanel(int32_t orderId, int32_t unLockLevelId, int32_t mapIndex);
    void ShowReward();
    void OnClickBtnClose();
    void OnClickBtnStart();
};
