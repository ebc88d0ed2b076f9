#include "engine/render/WorldText.h"

#include "engine/render/WorldQuad.h"
#include "engine/ui/Font.h"

namespace eng {

void WorldText::EmitDraw(DrawList& list) const {
    if (text_.empty() || height_ <= 0) return;
    // Measured at a pixel size that renders crisply, then scaled to the height.
    constexpr int kPixels = 32;
    float width = Font::Measure(text_, kPixels) / Font::LineHeight(kPixels) * height_;
    DrawCommand& cmd = AddWorldQuad(list, GetTransform(), {width, height_}, {0, 0}, color_, nullptr);
    cmd.kind = DrawCommand::Kind::Text;
    cmd.text = text_;
    cmd.fontSize = kPixels;
}

}  // namespace eng
