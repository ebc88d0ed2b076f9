// ShopTitle: the title row of one shop section and its label.
#pragma once

#include "engine/scene/Object.h"

#include <string>

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

class ShopTitle {
public:
    // Writes `title` into the row's child "Text".
    ShopTitle(eng::SceneObject& row, const std::string& title);

    eng::Ref<eng::SceneObject> trans;
    eng::Ref<eng::Label> text_title;
};
