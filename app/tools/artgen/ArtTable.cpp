/*
 * Reads a comma-separated table of art descriptions into checked rows. Each line is trimmed, split
 * into seven columns and tested column by column, with "-" standing for an optional value left
 * out. A row that fails is reported with its line number and dropped, and parsing goes on, so one
 * pass gathers an error for each bad row. The helpers pass views into the caller's text, and rows
 * copy what they keep.
 */
#include "ArtTable.h"

#include <cctype>
#include <charconv>
#include <set>

namespace artgen {
namespace {

// Dropping a trailing carriage return lets files with Windows line ends parse alike.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Empty fields are kept, so "a,,b" gives three parts and an empty line one; callers can rely on at
// least one part.
std::vector<std::string_view> Split(std::string_view line, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = line.find(sep, start);
        out.push_back(Trim(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

// The whole text must be used up, so "12px" fails.
bool ToInt(std::string_view s, int& v) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// "64" means 64 by 64 and "64x32" sets both sides. On failure w and h may already be changed, so
// the caller must drop the row.
bool ParseSize(std::string_view s, int& w, int& h) {
    const std::size_t x = s.find('x');
    if (x == std::string_view::npos) {
        if (!ToInt(s, w)) return false;
        h = w;
    } else if (!ToInt(s.substr(0, x), w) || !ToInt(s.substr(x + 1), h)) {
        return false;
    }
    return w >= 4 && h >= 4 && w <= 2048 && h <= 2048;
}

// The transparent comparison lets a string_view be looked up without building a string.
const std::set<std::string, std::less<>>& Backs() {
    static const std::set<std::string, std::less<>> b = {"disc", "ring", "glow", "frame", "line", "shadow"};
    return b;
}

const std::set<std::string, std::less<>>& Anims() {
    static const std::set<std::string, std::less<>> a = {"loop", "burst", "ring", "pulse"};
    return a;
}

// Accepts relative paths that cannot climb out of their folder. The wildcards "*", "?" and "#" are
// allowed; a dot is not, so paths carry no file extension.
bool SafePath(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.find("..") != std::string_view::npos ||
        p.find('\\') != std::string_view::npos)
        return false;
    for (char c : p)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == '*' || c == '?' ||
              c == '#' || c == ' '))
            return false;
    return true;
}

}  // namespace

std::optional<Rgba> ParseColour(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha stays 1 when the text has only six digits.
    float v[4] = {0, 0, 0, 1};
    // Takes two digits at a time after the "#": "#ff8000" gives 1, about 0.502 and 0.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        int byte = 0;
        const auto [p, ec] = std::from_chars(text.data() + 1 + i, text.data() + 3 + i, byte, 16);
        if (ec != std::errc() || p != text.data() + 3 + i) return std::nullopt;
        v[i / 2] = float(byte) / 255.0f;
    }
    return Rgba{v[0], v[1], v[2], v[3]};
}

ArtTable ArtTable::Parse(std::string_view text, std::vector<std::string>& errors) {
    ArtTable table;
    int lineNo = 0;
    bool header = true;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a line break.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        // Counted before blank and comment lines are skipped, so reported numbers match the file.
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        // The first line that is neither blank nor a comment is dropped unread, so a table without
        // column names would lose its first row.
        if (header) {  // the column names
            header = false;
            continue;
        }
        auto bad = [&](const std::string& why) { errors.push_back("line " + std::to_string(lineNo) + ": " + why); };
        const auto f = Split(line, ',');
        // There is no quoting, so a comma inside a value adds a column and fails here.
        if (f.size() != 7) {
            bad("takes 7 columns");
            continue;
        }
        ArtRow row;
        row.line = lineNo;
        row.path = std::string(f[0]);
        if (!SafePath(row.path)) {
            bad("bad path '" + row.path + "'");
            continue;
        }
        if (f[1] != "-") row.icon = std::string(f[1]);
        const auto fill = ParseColour(f[2]);
        if (!fill) {
            bad("bad fill colour");
            continue;
        }
        row.fill = *fill;
        if (f[3] != "-") {
            row.outline = ParseColour(f[3]);
            if (!row.outline) {
                bad("bad outline colour");
                continue;
            }
        }
        if (f[4] != "-") {
            const auto parts = Split(f[4], ':');
            // Wants a form such as "disc:#ff8000"; without the colon there is one part and no
            // colour, so the row is refused.
            const auto colour = parts.size() == 2 ? ParseColour(parts[1]) : std::nullopt;
            if (!Backs().count(parts[0]) || !colour) {
                bad("bad back '" + std::string(f[4]) + "'");
                continue;
            }
            row.back = std::string(parts[0]);
            row.backColour = *colour;
        }
        if (!ParseSize(f[5], row.width, row.height)) {
            bad("bad size");
            continue;
        }
        if (f[6] != "-") {
            if (!Anims().count(f[6])) {
                bad("bad anim '" + std::string(f[6]) + "'");
                continue;
            }
            row.anim = std::string(f[6]);
        }
        // An outline or anim alone does not count as something to draw.
        if (row.icon.empty() && row.back.empty()) {
            bad("draws nothing");
            continue;
        }
        table.rows_.push_back(std::move(row));
    }
    return table;
}

}  // namespace artgen
