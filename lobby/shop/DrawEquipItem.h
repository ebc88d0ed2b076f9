// DrawEquipItem: the equipment-draw cell the shop keeps a template of but
// never shows; it holds its parts and does nothing.
#pragma once

#include "engine/scene/Object.h"

namespace eng {
class SceneObject;
class Button;
class Image;
class Label;
}  // namespace eng

class DrawEquipItem {
public:
    explicit DrawEquipItem(eng::SceneObject& trans);

    eng::Ref<eng::SceneObject> trans;
    eng::Ref<eng::Button> button_select1, button_select2;
    eng::Ref<eng::Label> text_name, text_info1, text_info2, text_value1, text_value2;
    eng::Ref<eng::Image> image_role;
};
