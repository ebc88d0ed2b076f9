// The table of what the stand-in art looks like (content/art_table.csv): one
// row per picture or picture pattern, read by artgen. Columns:
//   Path     "Figures/Hero1", "Icons/W001", a pattern "Art/FX_*hit*", or a
//            sheet slot "Sheets/Mat6" (every cell) / "Sheets/Mat6#0" (one cell)
//   Icon     an icon of the icon set by name, or "-" for none
//   Fill     the icon's colour, #rrggbb or #rrggbbaa
//   Outline  the rim round the icon, a colour or "-"
//   Back     what lies behind it: "-", or disc|ring|glow|frame|line|shadow
//            with ":" and a colour
//   Size     pixels, "128" or "256x64" (sheet cells keep their grid's size)
//   Anim     how a sheet's frames change: loop, burst, ring, pulse, or "-"
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

struct ArtRow {
    std::string path;
    std::string icon;  // empty: none
    Rgba fill;
    std::optional<Rgba> outline;
    std::string back;  // empty: none
    Rgba backColour;
    int width = 128, height = 128;
    std::string anim;  // empty: none
    int line = 0;      // in the table, for messages
    bool IsPattern() const { return path.find_first_of("*?") != std::string::npos; }
};

class ArtTable {
public:
    // The rows of `text`; a bad row is reported in `errors` and left out.
    static ArtTable Parse(std::string_view text, std::vector<std::string>& errors);
    const std::vector<ArtRow>& Rows() const { return rows_; }

private:
    std::vector<ArtRow> rows_;
};

std::optional<Rgba> ParseColour(std::string_view text);

}  // namespace artgen
