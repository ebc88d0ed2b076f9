// DrawingsFit: the strip below the equipment grid. It stands under the grid's
// last row and follows the grid's end as the grid scrolls.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class GridView;
namespace eng {
class RectNode;
class ScrollTrack;
}  // namespace eng

class DrawingsFit : public eng::Component {
public:
    static constexpr float kUnderGrid = 120;  // room between the grid's end and the strip
    static constexpr float kNotchRoom = 80;

    eng::Ref<GridView> gridView;
    eng::Ref<eng::ScrollTrack> scrollbar;
    float curY = 0;      // reference height
    int Hang = 0;        // rows
    float offsetY = 0;   // the grid's content height
    float scale = 0;     // canvas height left outside the grid
    float reslutsY = 0;  // the strip's y with the grid at its top
    eng::Ref<eng::RectNode> rectTra;
    bool isFrist = true;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    // Rows and content height from the stored gear; false when a part is missing.
    bool Measure();
    float Following() const;
    void PlaceAt(float y);

    bool warned_ = false;
};
