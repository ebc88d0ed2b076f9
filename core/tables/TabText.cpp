/*
 * Turns table text into numbers under two sets of rules. List fields are lenient: parts are
 * trimmed, and a bad one becomes 0 and is counted, so the others keep their positions. Packer
 * cells are strict and give no value unless the whole text parses. Both rest on std::from_chars,
 * which ignores the locale and takes neither leading spaces nor a plus sign.
 */
#include "core/tables/TabText.h"

#include <charconv>
#include <cmath>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Calls fn once more than there are separators, so empty text still yields one empty part;
// SplitIntList on "" returns {0} with one failure.
template <class Fn>
void ForEachPart(std::string_view text, char sep, Fn&& fn) {
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(sep, start);
        fn(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return;
        start = at + 1;
    }
}

// Adds to the caller's count and never resets it, so one counter can run over several lists.
std::int32_t PartOrZero(std::string_view part, int& failures) {
    if (auto v = TabText::ParseListPart(part)) return *v;
    ++failures;
    return 0;
}

}  // namespace

std::optional<std::int32_t> TabText::ParseListPart(std::string_view part) {
    part = Trim(part);
    if (!part.empty() && part.front() == '+') {
        part.remove_prefix(1);
        // Without this test "+-7" would lose its plus and parse as -7.
        if (!part.empty() && part.front() == '-') return std::nullopt;
    }
    if (part.empty()) return std::nullopt;
    std::int32_t v = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    // The end check rejects trailing text such as "3x"; 2147483648 fails through ec.
    if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return v;
}

std::vector<std::int32_t> TabText::SplitIntList(std::string_view text, int& failures) {
    std::vector<std::int32_t> out;
    ForEachPart(text, '|', [&](std::string_view part) { out.push_back(PartOrZero(part, failures)); });
    return out;
}

std::vector<std::vector<std::int32_t>> TabText::SplitIntListList(std::string_view text, int& failures) {
    std::vector<std::vector<std::int32_t>> out;
    ForEachPart(text, '|', [&](std::string_view group) {
        std::vector<std::int32_t> parts;
        ForEachPart(group, ',', [&](std::string_view part) { parts.push_back(PartOrZero(part, failures)); });
        out.push_back(std::move(parts));
    });
    return out;
}

std::optional<std::int64_t> TabText::ParseInteger(std::string_view cell, std::int64_t lo, std::int64_t hi) {
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    if (cell.empty() || ec != std::errc() || end != cell.data() + cell.size()) return std::nullopt;
    // Both bounds are inclusive: with 0 to 255, "255" passes and "256" gives no value.
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

std::optional<double> TabText::ParseReal(std::string_view cell) {
    double v = 0;
    auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    // from_chars accepts "inf" and "nan", so finiteness is tested separately.
    if (cell.empty() || ec != std::errc() || end != cell.data() + cell.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}
