// PatrolPanel: the idle patrol. It shows the highest playable level, the
// income a minute of its tier, the time patrolled (up to 16 hours) and what
// the server has gathered, and claims it. The first claim is the patrol
// tutorial's: the server pays it when told the tutorial is done. Its reward
// icon template is the one the lobby's reward rows and tooltips copy.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Curve.h"
#include "lobby/shell/RwardItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Patrol;
namespace Template {
struct static_award_level;
}
namespace eng {
class Button;
class Label;
class SceneObject;
class Tween;
}  // namespace eng

class PatrolPanel : public eng::Component {
public:
    static constexpr int32_t kMaxSeconds = 57600;  // the shown time stops at 16 hours
    static constexpr int kLevelText = 772;
    static constexpr int kPerMinuteText = 791;
    static constexpr int kQuickUnlockRow = 12;
    static constexpr int kGuideGold = 2500, kGuideExp = 1000;  // what the tutorial's claim shows before it
    static constexpr const char* kGuide = "guide_patrol";

    // One reward cell: an item id (3 coins, 14 exp, 17 equipment, 16
    // blueprints, 5 exp bottles) and its amount.
    struct Cell {
        int32_t itemId = 0;
        int32_t amount = 0;
        bool operator==(const Cell&) const = default;
    };

    // Lays the panel out under its (hidden) object and adds the component:
    // child 0 the shade, child 1 "Body", the frame that pops up.
    static PatrolPanel* Build(eng::SceneObject& panel);

    // The reward icon cell template (a scene object carrying RwardItem).
    std::string rewardIremPre = RwardItem::kTemplate;
    eng::Ref<eng::SceneObject> Button_close;
    eng::Ref<eng::Label> text_level;
    eng::Ref<eng::Label> text_levelName;
    eng::Ref<eng::Label> text_patrolTime;
    eng::Ref<eng::Label> text_maxTime;
    eng::Ref<eng::Label> text_coinTimeSpeed;
    eng::Ref<eng::Label> text_xpTimeSpeed;
    eng::Ref<eng::SceneObject> trans_content;
    eng::Ref<eng::Button> btn_quickPatrol;
    eng::Ref<eng::Button> btn_get;
    eng::Ref<eng::SceneObject> obj_lu;
    eng::Curve Animation = eng::Curve::Linear();

    void OpenPanel();
    // Sound 33, hidden, the walk stopped and the reward cells gone.
    void ClosePanel();
    void btnQuickPatrolEvent();
    void btnGetEvent();

    // Time and reward cells from the cached patrol data.
    void FillPatrol();

    // The time shown for a patrol begun at `patrolTime` (ms) when it is `now`.
    static std::string PatrolTimeText(int64_t patrolTime, int64_t now);
    // The cells waiting, in order; before the tutorial is done it shows its
    // own coins and exp whatever the server gathered.
    static std::vector<Cell> WaitingCells(const Patrol& patrol, bool guideDone);
    static bool GuideDone();
    // Makes a tappable reward cell from the template per entry under `parent`;
    // DestroyCells takes every cell there away.
    void MakeCells(const std::vector<Cell>& cells, eng::SceneObject& parent) const;
    static void DestroyCells(eng::SceneObject& parent);

private:
    void Claimed();
    void GuideClaimed();
    void SetGetEnabled(bool on);
    void StartWalk();
    std::shared_ptr<eng::Tween> walk_;
};
