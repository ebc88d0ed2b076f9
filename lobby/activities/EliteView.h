// EliteView: the elite levels' full-screen lobby view: one title row per
// group (a row of Difficulty 1 opens one) followed by a frame of the group's
// cells, built once per lobby scene from static_level_data and the cached
// elite data.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Button;
class ScrollTrack;
class SceneObject;
}  // namespace eng

class EliteView : public eng::Component {
public:
    static constexpr const char* kFrameTemplate = "UI/EliteLevelFrame";
    static constexpr float kFrameHeight = 300;
    static constexpr float kSpacing = 20;
    static constexpr float kBarDelay = 0.2f;

    // One line of the list: a group's title and frame (title), or a cell.
    struct Entry {
        bool title = false;
        int32_t orderId = 0;
        int32_t difficulty = 0;
        int32_t unlockLevel = 0;  // the group's
        int32_t mapIndex = 0;
        bool operator==(const Entry&) const = default;
    };
    // The list the rows of Type 3 give, in row id order.
    static std::vector<Entry> Plan();

    // Lays the view out under its hidden object, the hub's "EliteView".
    static EliteView* Build(eng::SceneObject& view);

    std::string eliteLevelItem, eliteLevelTitle, eliteLevelFrame;  // template paths
    eng::Ref<eng::SceneObject> content;
    eng::Ref<eng::ScrollTrack> bar;
    eng::Ref<eng::Button> btn_Exit;
    eng::Ref<eng::SceneObject> Frame;

    void Init();
    void RefreshItem();
    void RefreshView();
    void SetBarValue();
    void OnClickBtnExit();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnabled() override;

private:
    bool built_ = false;
};
