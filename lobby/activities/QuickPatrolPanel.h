// QuickPatrolPanel: an instant slice of patrol income (config "8" minutes at
// the patrol's rates), free once, after a rewarded ad, or for energy (config
// "10"), each as many times as the server's counts allow. The counts come
// from the patrol data the patrol panel asked for; a use lowers them here.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "lobby/activities/PatrolPanel.h"

#include <cstdint>
#include <vector>

struct QuickPatrol;
namespace eng {
class Button;
class Label;
class SceneObject;
}  // namespace eng

class QuickPatrolPanel : public eng::Component {
public:
    static constexpr int kAdPlacement = 7;
    static constexpr int kNoAdText = 367;
    static constexpr int kShortText = 1019;
    enum QuickType : int { kFree = 1, kAd = 2, kEnergy = 3 };

    // Lays the panel out under its (hidden) object and adds the component:
    // child 0 "Body", the frame that pops up, over the panel's own shade.
    static QuickPatrolPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::Button> Btn_close;
    eng::Ref<eng::Button> btn_get;
    eng::Ref<eng::Button> btn_getOfEnengy;
    eng::Ref<eng::SceneObject> trans_content;
    eng::Ref<eng::SceneObject> trans_viewFree;
    eng::Ref<eng::SceneObject> trans_Free;
    eng::Ref<eng::Label> text_getOfEnengyTime;
    int needEnergy = 0;

    void OpenPanel();
    void ClosePanel();
    void btnGetEvent();
    void btnGetOfEnengyEvent();

    // The preview of `minutes` of patrol at `row`'s rates: coins, exp, then
    // one drop per whole interval (an interval of 0 drops nothing); only
    // non-zero amounts.
    static std::vector<PatrolPanel::Cell> Preview(int32_t minutes, const Template::static_award_level& row);
    // The cached counts, or null (logged) before any patrol data came.
    static QuickPatrol* Counts();

private:
    void Refresh();
    void Send(int quickType);
    void Done(int quickType);
    void SetEnabled(eng::Button* button, bool on);
};
