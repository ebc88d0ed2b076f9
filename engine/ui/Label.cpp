/*
 * Parses and wraps the text on demand and draws it as one text command per run. Setters don't lay
 * anything out: they raise a version counter and mark the graphic dirty, and the next read that
 * finds its cache behind that counter rebuilds it. The wrapped block and the unwrapped width have
 * separate caches, because only the block depends on the rectangle. The caches are mutable, so
 * const readers, drawing included, may refill them.
 */
#include "engine/ui/Label.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectNode.h"

#include <algorithm>

namespace eng {

void Label::SetText(std::string_view text) {
    // Setting the same text again keeps the cached layout, so callers may do it every frame at the
    // cost of a comparison.
    if (text == text_) return;
    text_ = std::string(text);
    Relayout();
}

void Label::SetFontSize(int size) {
    fontSize_ = size > 0 ? size : 1;
    Relayout();
}

void Label::SetAlignment(TextAnchor a) {
    alignment_ = a;
    Relayout();
}

void Label::SetRich(bool on) {
    rich_ = on;
    Relayout();
}

void Label::SetWrap(bool on) {
    wrap_ = on;
    Relayout();
}

void Label::SetLineSpacing(float s) {
    lineSpacing_ = s;
    Relayout();
}

std::string Label::PlainText() const { return rich_ ? TextLayout::StripTags(text_) : text_; }

// The rectangle's width is part of the cache key, so a resize wraps the text again without a
// setter being called. A width of 0 asks for no wrapping. The reference points into the cache, and
// its contents change at the next rebuild.
const TextBlock& Label::Layout() const {
    float width = wrap_ ? Rect().Rect().width : 0;
    if (width != blockWidth_ || layoutVersion_ != blockVersion_) {
        TextStyle base;
        base.color = kInheritColor;
        base.size = fontSize_;
        block_ = TextLayout::LayWithFont(TextLayout::Parse(text_, base, rich_), width, lineSpacing_);
        blockWidth_ = width;
        blockVersion_ = layoutVersion_;
    }
    return block_;
}

int Label::LineCount() const { return int(Layout().lines.size()); }

float Label::PreferredWidth() const {
    if (preferredVersion_ != layoutVersion_) {
        TextStyle base;
        base.size = fontSize_;
        preferredWidth_ = TextLayout::LayWithFont(TextLayout::Parse(text_, base, rich_), 0, lineSpacing_).width;
        preferredVersion_ = layoutVersion_;
    }
    return preferredWidth_;
}

float Label::PreferredHeight() const { return Layout().height; }

// The caches' versions start at ~0u and the counter at 0, so the first read builds even if no
// setter ran.
void Label::Relayout() {
    ++layoutVersion_;
    SetDirty();
}

Color Label::RunColor(Color tagged) const {
    // Untagged text takes the label's colour; tagged text keeps its own and
    // fades with the label.
    Color c = GetColor();
    if (tagged == kInheritColor) return c;
    return {tagged.r, tagged.g, tagged.b, tagged.a * c.a};
}

// Empty because EmitDraw builds a quad for each run itself.
void Label::BuildMesh(UiMesh&) const {}

void Label::EmitDraw(DrawList& list, float alpha, const UiClip* clip) const {
    const TextBlock& block = Layout();
    if (block.lines.empty()) return;
    UiRect r = Rect().Rect();
    int a = int(alignment_);
    // Relies on the enum's order, three columns by three rows: MiddleRight is 5, so 5 % 3 = 2
    // gives 1 across and 5 / 3 = 1 gives 0.5 down.
    float hAlign = (a % 3) * 0.5f, vAlign = (a / 3) * 0.5f;  // 0 left/top .. 1 right/bottom
    // With y up, a 40 high block in a 100 high rectangle starts at r.y + 100 when upper, r.y + 70
    // when middle and r.y + 40 when lower.
    float top = r.y + r.height - (r.height - block.height) * vAlign;
    for (const TextLine& line : block.lines) {
        float lineTop = top;
        // Spacing scales only the step to the next line; lineTop keeps this line's own top for its
        // quads.
        top -= line.height * lineSpacing_;
        float x0 = r.x + (r.width - line.width) * hAlign;
        for (const TextRun& run : line.runs) {
            if (run.text.empty()) continue;
            UiMesh quad;
            // A smaller run stands on the line's bottom at its own height.
            float lineBottom = lineTop - line.height;
            float h = std::min(line.height, Font::LineHeight(run.style.size));
            Vec2 lo{x0 + run.x, lineBottom}, hi{x0 + run.x + run.width, lineBottom + h};
            quad.AddQuad(lo, hi, ToColor32(RunColor(run.style.color)));
            DrawCommand& cmd = EmitMesh(list, quad, alpha, clip, nullptr);
            cmd.kind = DrawCommand::Kind::Text;
            cmd.text = run.text;
            cmd.fontSize = run.style.size;
        }
    }
}

}  // namespace eng
