// Feeds arbitrary text (server messages and table texts end up in labels)
// through the rich-text parser and the line wrapper. The parts must add up:
// stripping the tags gives the spans' text, and wrapping loses no character
// but spaces and line breaks.
#include "engine/ui/TextLayout.h"

#include <cstdlib>
#include <string>

namespace {

float Width(std::string_view s, int size) { return float(s.size()) * float(size % 50 + 1) * 0.5f; }
float Height(int size) { return float(size % 50 + 1); }

std::string WithoutBlanks(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out += c;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const float wrap = float(data[0] % 64) * 4;  // 0: no wrapping
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    auto spans = eng::TextLayout::Parse(text, {}, true);
    std::string joined;
    for (const auto& s : spans) {
        if (s.style.size <= 0) std::abort();
        joined += s.text;
    }
    if (joined != eng::TextLayout::StripTags(text)) std::abort();

    eng::TextBlock block = eng::TextLayout::Lay(spans, wrap, 1, Width, Height);
    std::string laid;
    for (const auto& line : block.lines)
        for (const auto& run : line.runs) laid += run.text;
    if (WithoutBlanks(laid) != WithoutBlanks(joined)) std::abort();
    return 0;
}
