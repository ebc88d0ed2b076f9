// TaskRow: what a mission row and an achievement row share: the mission row
// shown, its server state and the parts that draw it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <array>
#include <string>

namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng

namespace Template {
struct static_mission_data;
}

class TaskRow : public eng::Component {
public:
    int OrderId = 0;  // the static_mission_data row
    int type = 0;     // 1 daily, 2 weekly, 3 achievement
    int status = 0, targetValue = 0, nowValue = 0;

    eng::Ref<eng::Button> buttonGo, buttonClaim;
    eng::Ref<eng::Label> info, value;
    eng::Ref<eng::Image> bar, BG;
    eng::Ref<eng::SceneObject> obj_Bar, obj_Finish;

    // The description: the localised text with the target where "%s" stands,
    // or after it when the text has none.
    static std::string Describe(const std::string& text, int target);
    // The bar's fill: nowValue / targetValue; a target of 0 gives 0 (1 once claimed).
    static float Fill(int now, int target, int status);

    const Template::static_mission_data* Row() const;

    // Stacks a page's sections (by status: in progress, claimable, claimed)
    // claimable first, each as tall as its shown rows with 7 between them;
    // returns their total height.
    static float StackSections(const std::array<eng::Ref<eng::SceneObject>, 3>& byStatus);

protected:
    // Lays out the parts of a row named `name` under `parent`.
    static eng::SceneObject& Lay(eng::SceneObject& parent, const std::string& name, float y);
    // Takes the laid parts of `row` (this row's object) and hides it.
    void Adopt(eng::SceneObject& row);
    // Buttons, bar, background and texts by status; `showValue` writes one number.
    void Draw(std::string (*showValue)(int));
    // A fresh go button bound to the row's go target.
    void BindGo();
};
