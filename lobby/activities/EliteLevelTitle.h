// EliteLevelTitle: the title row of one group of elite levels: the main
// level that opens the group and its name, or the unlock condition with a
// shade while that level is not cleared.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string>

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

class EliteLevelTitle : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/EliteLevelTitle";
    static constexpr float kHeight = 110;

    static void Register();

    eng::Ref<eng::SceneObject> obj_LockBG;
    eng::Ref<eng::Label> tex_Info;
    int32_t OrderId = 0;
    int32_t isLock = 0;  // 1 once the group's main level is cleared

    // The part of a condition text before its "%s" (the whole text without one).
    static std::string BeforeMark(const std::string& text);

    void InitData(int32_t orderId);
    void RefreshView();
};
