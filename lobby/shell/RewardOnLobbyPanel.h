// RewardOnLobbyPanel: the lobby's one pop-up for what the player has just
// received (claims, sign-in, purchases, patrol, merges, chapter boxes). It
// builds a reward cell per part, reveals them one by one with a sound and a
// bounce, lets the first tap skip the reveal and the next one close it, and
// on closing sends swarms of coins, gems and experience to the top bar,
// which recounts when each swarm's callback fires. The opener's callback runs
// once per opening, after the close.
//
// Two layouts: the normal one (a grid under `Root` whose window follows the
// rows) and the merge one (a scrolling grid under `Content` that grows a row
// after every fifth cell).
#pragma once

#include "core/records/ReplyCommon.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
class Image;
class Button;
class ScrollView;
}  // namespace eng

class RewardOnLobbyPanel : public eng::Component {
public:
    static constexpr int kPerRow = 5;
    static constexpr float kCellHeight = 150;
    static constexpr float kBgMargin = 110;       // the window is this much taller than the grid
    static constexpr float kContentHeight = 350;  // the merge grid's height when closed

    // The guided opening's flag (1: opened for a tutorial step); a type of its
    // own, as the purchase opening takes a number in the same place.
    struct Guide {
        int isGuide = 0;
    };

    // Lays the pop-up out under its (hidden) object and adds the component.
    static RewardOnLobbyPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::Button> Btn_close;
    eng::Ref<eng::Image> BG;
    eng::Ref<eng::SceneObject> Root;
    eng::Ref<eng::SceneObject> Root1;
    eng::Ref<eng::SceneObject> Root2;
    eng::Ref<eng::SceneObject> Content;
    eng::Ref<eng::ScrollView> scrollRect;
    bool haveCoin = false;
    bool haveGem = false;
    bool haveXp = false;
    bool isSkip = false;
    bool Finish = false;
    std::function<void()> CloseCall;
    int IsGuide = 0;

    // Normal layout; `buy` is not used.
    void OpenPanel(const Reward& reward, int buy, std::function<void()> closeCall);
    // Normal layout for a tutorial step: also closes the patrol panel.
    void OpenPanel(const Reward& reward, Guide guide, std::function<void()> act);
    // Merge layout; `tip` is not used.
    void OpenPanel(const std::vector<eng::Shared<Backpack>>& backpack, int gold, const std::string& tip,
                   std::function<void()> closeCall);
    // Normal layout for a list of entries and coins.
    void OpenPanel(const std::vector<eng::Shared<Backpack>>& backpack, int gold, std::function<void()> closeCall);
    // The tap: skips a running reveal, or closes a finished one.
    void ClosePanel();
    void OpenEventSystem();
    void reSet();
    void setType(const Reward* reward, int gold);
    void fit();
    void fitForSyn(int count);

protected:
    void OnCreate() override;

private:
    void OnTapClose();
    // The common first steps of every opening: layout, callback, flags, the window's pop-up.
    void BeginOpen(bool merge, std::function<void()> closeCall);
    eng::Routine RewardAnimation();
    eng::Routine RewardAnimationForSyn();
    eng::Routine Reveal(eng::SceneObject* parent, bool merge);
    void Swarm(int type, eng::Vec2 end);
};
