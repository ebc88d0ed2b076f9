// RwardItem: a reward icon cell (picture, quality frame, amount), used by the
// lobby's reward pop-ups and the battle's result panels. Made from the
// template "UI/RwardItem".
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string_view>

namespace eng {
class SceneObject;
class Image;
class Label;
class Button;
}  // namespace eng

class RwardItem : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/RwardItem";
    // Registers the cell's template (once is enough; again is harmless).
    static void Register();
    // A new cell from the template at `path` under `parent`, or null.
    static RwardItem* Make(std::string_view path, eng::SceneObject& parent);

    eng::Ref<eng::Image> bg;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Label> numText;
    eng::Ref<eng::Button> btn;
    int32_t itemId = 0;
    int32_t number = 0;

    // Fills the cell from the item table; ids 23 and 24 (hours of patrol
    // income) show the gold or exp those hours bring.
    void initData(int32_t itemId, int32_t number, bool isClickBtn);
};
