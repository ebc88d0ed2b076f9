// A text label in the world (a boss's shield points over its head): the
// text in the UI font, `Height` world units high, centred on its object and
// carried by its transform, drawn with the world's sprites in sorting order.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <string>
#include <string_view>

namespace eng {

class DrawList;

class WorldText : public Component {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text) { text_ = std::string(text); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Height() const { return height_; }
    void SetHeight(float h) { height_ = h; }
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }

    void EmitDraw(DrawList& list) const;

private:
    std::string text_;
    Color color_ = kWhite;
    float height_ = 0.4f;
    int order_ = 10;
};

}  // namespace eng
