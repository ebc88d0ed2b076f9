// A text label, plain or rich (colour and size tags, see TextLayout), in the
// UI font. The text wraps within the rectangle's width (unless wrapping is
// off) and is placed by its alignment. Size and colour are the label's
// defaults; tags override them for parts of the text.
#pragma once

#include "engine/ui/Visual.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <string_view>

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Label : public Visual {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool Rich() const { return rich_; }
    void SetRich(bool on);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool on);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);

    // The text without its tags.
    std::string PlainText() const;
    // Lines after wrapping in the current width (0 for an empty text).
    int LineCount() const;
    // Unwrapped width, and the height when wrapped in the current width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    Vec2 PreferredSize() const override { return {PreferredWidth(), PreferredHeight()}; }
    const TextBlock& Layout() const;

    void BuildMesh(UiMesh& mesh) const override;
    void EmitDraw(DrawList& list, float alpha, const UiClip* clip) const override;

private:
    // Marks runs without a colour tag in a layout, so colour changes (fades)
    // need no new layout.
    static constexpr Color kInheritColor{-1, -1, -1, -1};
    void Relayout();
    Color RunColor(Color tagged) const;

    std::string text_;
    int fontSize_ = 28;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool rich_ = true;
    bool wrap_ = true;
    float lineSpacing_ = 1;

    // The last layout and what it was made from.
    mutable TextBlock block_;
    mutable float blockWidth_ = -1;
    unsigned layoutVersion_ = 0;
    mutable unsigned blockVersion_ = ~0u;
    mutable float preferredWidth_ = 0;
    mutable unsigned preferredVersion_ = ~0u;
};

}  // namespace eng
