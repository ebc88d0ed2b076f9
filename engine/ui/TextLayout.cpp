/*
 * Turns tagged text into laid-out lines in three steps. Parse walks the text with a stack of
 * styles and emits a span whenever a tag is accepted; Tokenize cuts each span into words, spaces,
 * wide characters and breaks; Lay places these pieces greedily, closing a line when the next piece
 * does not fit. Tokens hold views into the spans and refer to them by index, so the spans must
 * stay unchanged during Lay. The resulting runs own their text.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace eng {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One tag at text[0] ('<'); returns its length, 0 when it is not a known tag.
std::size_t ReadTag(std::string_view text, std::vector<TextStyle>& stack, bool apply) {
    std::size_t close = text.find('>');
    // Without a closing bracket the '<' is ordinary text.
    if (close == std::string_view::npos) return 0;
    std::string_view body = text.substr(1, close - 1);
    bool end = !body.empty() && body[0] == '/';
    if (end) body.remove_prefix(1);
    std::string_view name = body.substr(0, body.find('='));
    std::string_view value = name.size() < body.size() ? body.substr(name.size() + 1) : std::string_view{};
    // Strips one pair of matching quotes, so "red" in single or double quotes reads the same as
    // without.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    bool known = name == "color" || name == "size" || name == "b" || name == "i";
    if (!known) return 0;
    if (end) {
        // Pops the newest style without comparing names, so tags are expected to nest. The base
        // style at the bottom is never popped; a surplus closing tag just disappears from the
        // text.
        if (apply && stack.size() > 1) stack.pop_back();
        return close + 1;
    }
    // Starting from the current style lets nested tags add up, such as bold inside a colour.
    TextStyle s = stack.back();
    if (name == "color") {
        if (!TextLayout::ParseColor(value, s.color)) return 0;
    } else if (name == "size") {
        int v = 0;
        // from_chars stops at the first character that is not part of the number, so "20px" reads
        // as 20; no digits, overflow, zero or a negative size reject the tag.
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (ec != std::errc() || v <= 0) return 0;
        s.size = v;
    } else if (name == "b") {
        if (!value.empty()) return 0;
        s.bold = true;
    } else {
        if (!value.empty()) return 0;
        s.italic = true;
    }
    if (apply) stack.push_back(s);
    return close + 1;
}

// Spaces may be dropped at a wrap, a Wide piece is a single character, and a Break always ends the
// line.
enum class Piece { Word, Space, Wide, Break };

// The text is a view into the span at index span, which supplies its style.
struct Token {
    std::string_view text;
    Piece kind;
    int span;
};

std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation or invalid byte counts as one, so Tokenize still moves forward.
    return 1;
}

void Tokenize(std::string_view s, int span, std::vector<Token>& out) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = s[i];
        if (c == '\r') {  // Windows line ends count once
            ++i;
            continue;
        }
        if (c == '\n') {
            out.push_back({s.substr(i, 1), Piece::Break, span});
            ++i;
        } else if (c == ' ' || c == '\t') {
            std::size_t j = i;
            while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
            out.push_back({s.substr(i, j - i), Piece::Space, span});
            i = j;
        } else if (c >= 0x80) {
            // A sequence cut off at the end of the text is shortened to the bytes that remain.
            // Each non-ASCII character becomes its own token, so a line can wrap on either side of
            // it.
            std::size_t n = std::min(Utf8Length(c), s.size() - i);
            out.push_back({s.substr(i, n), Piece::Wide, span});
            i += n;
        } else {
            std::size_t j = i;
            while (j < s.size() && (unsigned char)s[j] < 0x80 && s[j] != ' ' && s[j] != '\t' && s[j] != '\n' &&
                   s[j] != '\r')
                ++j;
            // A word also ends where its span ends, so a line may wrap where the style changes
            // inside a word.
            out.push_back({s.substr(i, j - i), Piece::Word, span});
            i = j;
        }
    }
}

}  // namespace

bool TextLayout::ParseColor(std::string_view s, Color& out) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named kNames[] = {{"red", {1, 0, 0, 1}},        {"green", {0, 1, 0, 1}},
                                   {"blue", {0, 0, 1, 1}},       {"white", {1, 1, 1, 1}},
                                   {"black", {0, 0, 0, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
                                   {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    // Names must match exactly, in lower case.
    for (const Named& n : kNames)
        if (s == n.name) {
            out = n.color;
            return true;
        }
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
    // Alpha starts at 1 for the six-digit form.
    float ch[4] = {0, 0, 0, 1};
    // Reads one pair of digits per channel: in "#FF8000" k = 1 reads "80", which is 128 / 255,
    // about 0.5.
    for (std::size_t k = 0; k * 2 + 1 < s.size(); ++k) {
        int hi = HexDigit(s[1 + k * 2]), lo = HexDigit(s[2 + k * 2]);
        if (hi < 0 || lo < 0) return false;
        ch[k] = float(hi * 16 + lo) / 255.0f;
    }
    // Written only once all digits are valid, so a failed parse leaves out untouched.
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

std::vector<TextSpan> TextLayout::Parse(std::string_view text, TextStyle base, bool rich) {
    std::vector<TextSpan> spans;
    if (!rich) {
        spans.push_back({std::string(text), base});
        return spans;
    }
    std::vector<TextStyle> stack{base};
    std::string current;
    auto flush = [&] {
        if (!current.empty()) spans.push_back({std::move(current), stack.back()});
        // A moved-from string has unspecified content, so it is cleared before reuse.
        current.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            // The trial run only tells whether this is a valid tag; it does not change any style.
            std::vector<TextStyle> probe = stack;
            if (std::size_t n = ReadTag(text.substr(i), probe, false)) {
                // The pending text belongs to the style before the tag, so it must be flushed
                // before the stack changes.
                flush();
                ReadTag(text.substr(i), stack, true);
                i += n;
                continue;
            }
        }
        // A '<' that starts no valid tag lands here and stays visible.
        current += text[i++];
    }
    flush();
    return spans;
}

std::string TextLayout::StripTags(std::string_view text) {
    std::string out;
    for (const TextSpan& s : Parse(text, {}, true)) out += s.text;
    return out;
}

TextBlock TextLayout::Lay(const std::vector<TextSpan>& spans, float wrapWidth, float lineSpacing,
                          const Measure& measure, const LineHeight& lineHeight) {
    std::vector<Token> tokens;
    for (int i = 0; i < int(spans.size()); ++i) Tokenize(spans[i].text, i, tokens);

    TextBlock block;
    TextLine line;
    auto lineOf = [&](int span) { return lineHeight(spans[span].style.size); };
    auto append = [&](std::string_view text, int span, float w) {
        const TextStyle& style = spans[span].style;
        // Neighbouring pieces of equal style share one run, so a plain line ends up as a single
        // run.
        if (!line.runs.empty() && line.runs.back().style == style) {
            line.runs.back().text += text;
            line.runs.back().width += w;
        } else {
            // The line's width so far is the new run's x, which places runs side by side.
            line.runs.push_back({std::string(text), style, line.width, w});
        }
        line.width += w;
        line.height = std::max(line.height, lineOf(span));
    };
    auto endLine = [&](int span) {
        // Trailing spaces do not count towards the line's width.
        while (!line.runs.empty()) {
            TextRun& last = line.runs.back();
            std::size_t keep = last.text.find_last_not_of(" \t");
            // A run of nothing but spaces is dropped whole, and the loop goes on to trim the run
            // before it.
            if (keep == std::string::npos) {
                line.width -= last.width;
                line.runs.pop_back();
                continue;
            }
            if (keep + 1 < last.text.size()) {
                // Only the trimmed tail is measured and taken off both widths: "ab " at 10 a
                // character goes from 30 to 20.
                float cut = measure(std::string_view(last.text).substr(keep + 1), last.style.size);
                last.text.erase(keep + 1);
                last.width -= cut;
                line.width -= cut;
            }
            break;
        }
        // A blank line has no run to give it a height, so it takes that of the span holding its
        // break.
        if (line.height == 0)
            line.height = span >= 0 ? lineOf(span) : lineHeight(spans.empty() ? 28 : spans[0].style.size);
        block.width = std::max(block.width, line.width);
        block.lines.push_back(std::move(line));
        line = TextLine{};
    };

    for (const Token& t : tokens) {
        if (t.kind == Piece::Break) {
            endLine(t.span);
            continue;
        }
        int size = spans[t.span].style.size;
        float w = measure(t.text, size);
        // The small tolerance stops rounding errors from wrapping text that fits exactly.
        // Requiring a run already on the line means a piece wider than the limit is still placed,
        // not preceded by an empty line.
        bool wraps = wrapWidth > 0 && line.width + w > wrapWidth + 0.01f && !line.runs.empty();
        if (t.kind == Piece::Space) {
            if (wraps) {
                endLine(t.span);
                continue;  // a wrap eats the space
            }
            // When wrapping, spaces at the start of any line but the first are dropped, also after
            // an explicit break.
            if (line.runs.empty() && !block.lines.empty() && wrapWidth > 0) continue;
            append(t.text, t.span, w);
            continue;
        }
        if (wraps) endLine(t.span);
        // Words are pure ASCII, so one byte is one character here. At width 25 and 10 a character,
        // "abcdef" becomes "ab", "cd", "ef".
        if (wrapWidth > 0 && w > wrapWidth && t.kind == Piece::Word) {
            // A word longer than the line breaks between characters.
            for (std::size_t i = 0; i < t.text.size(); ++i) {
                std::string_view ch = t.text.substr(i, 1);
                float cw = measure(ch, size);
                if (line.width + cw > wrapWidth + 0.01f && !line.runs.empty()) endLine(t.span);
                append(ch, t.span, cw);
            }
            continue;
        }
        append(t.text, t.span, w);
    }
    // Text ending in a break gets a last blank line, so "a\n" has two lines; empty text has none.
    if (!line.runs.empty() || (!tokens.empty() && tokens.back().kind == Piece::Break)) endLine(tokens.back().span);
    for (const TextLine& l : block.lines) block.height += l.height * lineSpacing;
    return block;
}

TextBlock TextLayout::LayWithFont(const std::vector<TextSpan>& spans, float wrapWidth, float lineSpacing) {
    return Lay(spans, wrapWidth, lineSpacing, &Font::Measure, &Font::LineHeight);
}

}  // namespace eng
