// Lays out a label's text: splits rich-text tags (<color=#RRGGBB[AA]> or a
// colour name, <size=N>, <b>, <i>, each closed by its </tag>) into styled
// runs, then wraps the runs into lines at spaces, or between any two wide
// (CJK) characters, within a width. Tags it does not know stay in the text.
// Pure: measuring goes through a function, so tests can pass their own.
#pragma once

#include "engine/scene/Math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct TextStyle {
    Color color = kWhite;
    int size = 28;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextSpan {
    std::string text;
    TextStyle style;
};

struct TextRun {
    std::string text;
    TextStyle style;
    float x = 0;  // from the line's start
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
    float height = 0;  // the tallest run's line height
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0;   // the widest line
    float height = 0;  // the lines' heights times the spacing
};

class TextLayout {
public:
    using Measure = std::function<float(std::string_view, int size)>;
    using LineHeight = std::function<float(int size)>;

    // The spans of `text`; without `rich` the whole text is one span.
    static std::vector<TextSpan> Parse(std::string_view text, TextStyle base, bool rich);
    // The text with every known tag removed.
    static std::string StripTags(std::string_view text);
    // `wrapWidth` <= 0 wraps only at line breaks.
    static TextBlock Lay(const std::vector<TextSpan>& spans, float wrapWidth, float lineSpacing, const Measure& measure,
                         const LineHeight& lineHeight);
    // Lay with the UI font.
    static TextBlock LayWithFont(const std::vector<TextSpan>& spans, float wrapWidth, float lineSpacing);

    // "#RRGGBB", "#RRGGBBAA" or a few names (red, green, blue, white, black,
    // yellow, orange, grey); false when it is none of them.
    static bool ParseColor(std::string_view s, Color& out);
};

}  // namespace eng
