// artgen: writes the battle's stand-in art into the build's res folder, so a
// battle reads at a glance before real art exists:
//   Sheets/Mat<N>.png   the 25 sprite-sheet materials (slot N of the crowd
//                       renderer), each cut into the grid its sprite records
//                       use, a disc in every cell; frames grow, pulse or fade
//                       across the grid so animations show;
//   Sheets/Mat1.png     the damage digits: 12 x 1 cells, 0-9, "k", blank,
//                       white so the digit's colour tints them;
//   Sprite/JoystickBase.png, Sprite/JoystickKnob.png  the on-screen stick;
//   every picture the art table names, drawn from the icon set: a row with a
//   plain path writes that file, a row with a pattern writes Art/Patterns/<n>
//   and lists it in Art/index.json, which the game reads to find a picture
//   for each name the pattern matches; an icon "digit:N" is digit N of the
//   damage digits' glyphs, in the row's colours. A table row for a sheet slot
//   puts its icon into the slot's cells.
// A file of the same name shipped under res/ wins: it is left alone. Without
// the icon set (or librsvg) the table's pictures are plain discs, said once.
#include "ArtTable.h"
#include "IconSet.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using artgen::ArtRow;
using artgen::Image;
using artgen::Rgba;

class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(std::size_t(w) * h * 4, 0) {}
    int Width() const { return w_; }
    int Height() const { return h_; }
    // Blends `c` over the pixel (x, y), y down from the top row.
    void Blend(int x, int y, Rgba c) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_ || c.a <= 0) return;
        std::uint8_t* p = &px_[(std::size_t(y) * w_ + x) * 4];
        const float da = p[3] / 255.0f, a = std::min(c.a, 1.0f);
        const float oa = a + da * (1 - a);
        auto mix = [&](int i, float v) {
            const float d = p[i] / 255.0f;
            p[i] = std::uint8_t(std::clamp((v * a + d * da * (1 - a)) / oa, 0.0f, 1.0f) * 255 + 0.5f);
        };
        mix(0, c.r);
        mix(1, c.g);
        mix(2, c.b);
        p[3] = std::uint8_t(oa * 255 + 0.5f);
    }
    // Lays `img` over the canvas with its top left at (x0, y0), its alpha times `alpha`.
    void Stamp(const Image& img, int x0, int y0, float alpha) {
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const std::uint8_t* q = &img.rgba[(std::size_t(y) * img.width + x) * 4];
                if (q[3]) Blend(x0 + x, y0 + y, {q[0] / 255.0f, q[1] / 255.0f, q[2] / 255.0f, q[3] / 255.0f * alpha});
            }
    }
    bool Save(const fs::path& file) const {
        return stbi_write_png(file.string().c_str(), w_, h_, 4, px_.data(), w_ * 4) != 0;
    }

private:
    int w_, h_;
    std::vector<std::uint8_t> px_;
};

Rgba Shade(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A disc with a dark rim and a light spot, anti-aliased, centred at (cx, cy).
void Disc(Canvas& cv, float cx, float cy, float radius, Rgba fill) {
    if (radius <= 0.5f) return;
    const int x0 = int(cx - radius - 1), x1 = int(cx + radius + 1);
    const int y0 = int(cy - radius - 1), y1 = int(cy + radius + 1);
    const float rim = std::max(1.5f, radius * 0.14f);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float cover = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            if (cover <= 0) continue;
            Rgba c = d > radius - rim ? Shade(fill, 0.45f) : fill;
            const float sx = dx + radius * 0.35f, sy = dy + radius * 0.35f;
            if (d <= radius - rim && sx * sx + sy * sy < radius * radius * 0.08f) c = Shade(fill, 1.5f);
            c.a *= cover;
            cv.Blend(x, y, c);
        }
}

void Ring(Canvas& cv, float cx, float cy, float radius, float width, Rgba c) {
    const int x0 = int(cx - radius - 1), x1 = int(cx + radius + 1);
    const int y0 = int(cy - radius - 1), y1 = int(cy + radius + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float off = std::fabs(std::sqrt(dx * dx + dy * dy) - (radius - width / 2));
            const float cover = std::clamp(width / 2 - off + 0.5f, 0.0f, 1.0f);
            if (cover > 0) cv.Blend(x, y, {c.r, c.g, c.b, c.a * cover});
        }
}

void Box(Canvas& cv, int x0, int y0, int x1, int y1, Rgba c) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) cv.Blend(x, y, c);
}

// How the frames of a sheet change across its cells.
enum class Look {
    Crowd,  // the enemy sheet: walking rows and dying rows, one colour per kind
    Loop,   // a looping effect: the disc pulses
    Burst,  // a one-time effect: the disc grows and fades
    Ring,   // a marker or shield: a ring that pulses
};

struct SheetSpec {
    int columns;
    int rows;
    int cell;  // pixels
    Rgba colour;
    Look look;
};

// Slot N is Mat<N>; the grids are those of the sprite records that use the slot.
const std::array<SheetSpec, 25>& Sheets() {
    static const std::array<SheetSpec, 25> sheets = {{
        {32, 32, 32, {0.85f, 0.25f, 0.25f, 1}, Look::Crowd},  // 0 enemies, bodies, fence posts
        {12, 1, 32, {1, 1, 1, 1}, Look::Loop},                // 1 damage digits (drawn apart)
        {3, 4, 64, {1.0f, 0.55f, 0.15f, 1}, Look::Loop},      // 2 fire blast
        {3, 3, 64, {1.0f, 0.40f, 0.10f, 1}, Look::Loop},      // 3 burning patch
        {6, 3, 64, {0.60f, 0.05f, 0.08f, 1}, Look::Burst},    // 4 blood splash
        {3, 3, 64, {1.0f, 0.85f, 0.30f, 1}, Look::Burst},     // 5 blast
        {4, 4, 64, {0.55f, 0.90f, 0.35f, 1}, Look::Loop},     // 6
        {4, 4, 64, {0.35f, 0.70f, 1.00f, 1}, Look::Loop},     // 7
        {4, 4, 64, {0.80f, 0.45f, 1.00f, 1}, Look::Loop},     // 8
        {3, 3, 64, {1.0f, 0.75f, 0.20f, 1}, Look::Loop},      // 9 pellet
        {4, 4, 64, {1.0f, 0.95f, 0.60f, 1}, Look::Burst},     // 10 explosion
        {4, 4, 64, {0.40f, 0.90f, 1.00f, 1}, Look::Ring},     // 11 shield
        {4, 4, 64, {1.0f, 0.50f, 0.10f, 1}, Look::Loop},      // 12 burning
        {4, 4, 64, {1.0f, 0.35f, 0.15f, 1}, Look::Burst},     // 13 bomb fire
        {4, 4, 64, {0.65f, 0.30f, 0.90f, 1}, Look::Loop},     // 14 summoning
        {4, 4, 64, {0.45f, 0.85f, 0.25f, 1}, Look::Loop},     // 15 poison cloud
        {4, 4, 64, {0.95f, 0.30f, 0.75f, 1}, Look::Burst},    // 16 split burst
        {4, 4, 64, {0.90f, 0.15f, 0.10f, 1}, Look::Burst},    // 17 bomb fire, second kind
        {4, 4, 64, {0.75f, 0.95f, 0.30f, 1}, Look::Burst},    // 18 acid burst
        {4, 4, 64, {0.55f, 0.35f, 0.20f, 1}, Look::Burst},    // 19 falling impact
        {4, 4, 64, {1.0f, 0.20f, 0.20f, 1}, Look::Ring},      // 20 warning marker
        {3, 3, 64, {1.0f, 0.82f, 0.10f, 1}, Look::Loop},      // 21 coin
        {3, 3, 64, {1.0f, 1.00f, 1.00f, 1}, Look::Burst},     // 22 hit spark
        {3, 3, 64, {0.60f, 0.85f, 1.00f, 1}, Look::Burst},    // 23 hit spark, second kind
        {4, 4, 64, {1.0f, 0.25f, 0.35f, 1}, Look::Loop},      // 24 laser
    }};
    return sheets;
}

// Enemy kinds take two rows each (walk, then death); each kind its own hue.
Rgba KindColour(int kind) {
    static const Rgba hues[] = {{0.85f, 0.25f, 0.25f, 1}, {0.55f, 0.30f, 0.75f, 1}, {0.80f, 0.80f, 0.70f, 1},
                                {0.35f, 0.65f, 0.25f, 1}, {0.90f, 0.55f, 0.20f, 1}, {0.30f, 0.50f, 0.85f, 1},
                                {0.70f, 0.20f, 0.45f, 1}, {0.60f, 0.45f, 0.30f, 1}};
    return hues[kind % 8];
}

void DrawCrowdCell(Canvas& cv, int col, int row, int cell) {
    const float cx = col * cell + cell / 2.0f, cy = row * cell + cell / 2.0f;
    if (col == 30 && row == 6) {  // the fence post
        Box(cv, col * cell + cell / 4, row * cell + 2, col * cell + cell * 3 / 4, row * cell + cell - 2,
            {0.55f, 0.55f, 0.60f, 1});
        return;
    }
    const Rgba c = KindColour(row / 2);
    if (row % 2 == 0) {
        // Walking: a small bob from frame to frame.
        const float bob = (col % 2 ? -1.5f : 1.5f);
        Disc(cv, cx, cy + bob, cell * 0.40f, c);
        Box(cv, int(cx - cell * 0.16f), int(cy - cell * 0.08f + bob), int(cx - cell * 0.06f), int(cy + bob),
            {0.1f, 0.1f, 0.1f, 1});  // eyes, so a crowd reads as creatures
        Box(cv, int(cx + cell * 0.06f), int(cy - cell * 0.08f + bob), int(cx + cell * 0.16f), int(cy + bob),
            {0.1f, 0.1f, 0.1f, 1});
    } else {
        // Dying: flattens and fades over the frames.
        const float t = std::min(col, 7) / 7.0f;
        Rgba faded = Shade(c, 0.8f);
        faded.a = 1 - 0.75f * t;
        Disc(cv, cx, cy + cell * 0.2f * t, cell * 0.40f * (1 - 0.5f * t), faded);
    }
}

void DrawEffectCell(Canvas& cv, const SheetSpec& s, int index) {
    const int count = s.columns * s.rows;
    const float t = count > 1 ? float(index) / float(count - 1) : 0.0f;
    const int col = index % s.columns, row = index / s.columns;
    const float cx = col * s.cell + s.cell / 2.0f, cy = row * s.cell + s.cell / 2.0f;
    const float half = s.cell / 2.0f;
    Rgba c = s.colour;
    switch (s.look) {
        case Look::Loop:
            Disc(cv, cx, cy, half * (0.70f + 0.15f * std::sin(t * 6.2831853f)), c);
            break;
        case Look::Burst:
            c.a = 1 - 0.7f * t;
            Disc(cv, cx, cy, half * (0.35f + 0.55f * t), c);
            break;
        case Look::Ring:
            c.a = 0.6f + 0.4f * std::sin(t * 6.2831853f) * 0.5f + 0.2f;
            Ring(cv, cx, cy, half * 0.85f, half * 0.18f, c);
            Disc(cv, cx, cy, half * 0.25f, Shade(c, 0.9f));
            break;
        case Look::Crowd:
            break;
    }
}

// 5 x 7 glyphs for 0-9 and "k", one bit per pixel, top row first.
const std::array<std::array<std::uint8_t, 7>, 11>& Glyphs() {
    static const std::array<std::array<std::uint8_t, 7>, 11> g = {{
        {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},  // 0
        {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},  // 1
        {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},  // 2
        {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},  // 3
        {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},  // 4
        {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},  // 5
        {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},  // 6
        {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},  // 7
        {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},  // 8
        {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},  // 9
        {0x10, 0x10, 0x12, 0x14, 0x18, 0x14, 0x12},  // k
    }};
    return g;
}

// Glyph `i` with its top left at (ox, oy), `scale` pixels a bit, over a rim of
// `rim` pixels of `outline` so it stays readable on any ground.
void Glyph(Canvas& cv, int i, int ox, int oy, int scale, int rim, Rgba fill, Rgba outline) {
    const auto& bits = Glyphs()[std::size_t(i)];
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x) {
                if (!(bits[std::size_t(y)] & (0x10 >> x))) continue;
                const int x0 = ox + x * scale, y0 = oy + y * scale;
                if (pass == 0) {
                    for (int dy = -rim; dy <= rim; dy += std::max(1, rim))
                        for (int dx = -rim; dx <= rim; dx += std::max(1, rim))
                            Box(cv, x0 + dx, y0 + dy, x0 + scale + dx, y0 + scale + dy, outline);
                } else {
                    Box(cv, x0, y0, x0 + scale, y0 + scale, fill);
                }
            }
}

Canvas DigitSheet(int cell) {
    Canvas cv(12 * cell, cell);
    const int scale = std::max(1, cell / 8);
    const int gw = 5 * scale, gh = 7 * scale;
    for (int i = 0; i < 11; ++i)
        Glyph(cv, i, i * cell + (cell - gw) / 2, (cell - gh) / 2, scale, 1, {1, 1, 1, 1}, {0, 0, 0, 0.5f});
    return cv;
}

// A table row's "digit:N" icon: glyph N, or -1 for none.
int DigitOf(const std::string& icon) {
    if (icon.size() != 7 || icon.rfind("digit:", 0) != 0 || icon[6] < '0' || icon[6] > '9') return -1;
    return icon[6] - '0';
}

Canvas Sheet(const SheetSpec& s, int slot) {
    if (slot == 1) return DigitSheet(s.cell);
    Canvas cv(s.columns * s.cell, s.rows * s.cell);
    for (int row = 0; row < s.rows; ++row)
        for (int col = 0; col < s.columns; ++col) {
            if (s.look == Look::Crowd)
                DrawCrowdCell(cv, col, row, s.cell);
            else
                DrawEffectCell(cv, s, row * s.columns + col);
        }
    return cv;
}

Canvas JoystickBase() {
    Canvas cv(128, 128);
    Disc(cv, 64, 64, 62, {0.15f, 0.15f, 0.20f, 0.35f});
    Ring(cv, 64, 64, 62, 5, {1, 1, 1, 0.6f});
    return cv;
}

Canvas JoystickKnob() {
    Canvas cv(64, 64);
    Disc(cv, 32, 32, 30, {0.85f, 0.85f, 0.90f, 0.85f});
    return cv;
}

// A soft round glow, brightest in the middle.
void Glow(Canvas& cv, float cx, float cy, float radius, Rgba c) {
    const int x0 = int(cx - radius - 1), x1 = int(cx + radius + 1);
    const int y0 = int(cy - radius - 1), y1 = int(cy + radius + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float k = 1 - std::sqrt(dx * dx + dy * dy) / radius;
            if (k > 0) cv.Blend(x, y, {c.r, c.g, c.b, c.a * k * k});
        }
}

// A framed panel: a border of `c` darkened round a fill of `c`, corners cut round.
void Frame(Canvas& cv, int x0, int y0, int w, int h, Rgba c) {
    const float r = std::min(w, h) * 0.12f, border = std::max(2.0f, std::min(w, h) * 0.05f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The distance inside the rounded rectangle.
            const float qx = std::max(std::fabs(x + 0.5f - w / 2.0f) - (w / 2.0f - r), 0.0f);
            const float qy = std::max(std::fabs(y + 0.5f - h / 2.0f) - (h / 2.0f - r), 0.0f);
            const float out = std::sqrt(qx * qx + qy * qy) - r;
            const float cover = std::clamp(0.5f - out, 0.0f, 1.0f);
            if (cover <= 0) continue;
            Rgba p = -out < border ? Shade(c, 0.5f) : c;
            p.a *= cover;
            cv.Blend(x0 + x, y0 + y, p);
        }
}

// What lies behind a picture, in the box (x0, y0, w, h).
void Back(Canvas& cv, const ArtRow& row, int x0, int y0, int w, int h, float alpha) {
    Rgba c = row.backColour;
    c.a *= alpha;
    const float cx = x0 + w / 2.0f, cy = y0 + h / 2.0f, half = std::min(w, h) / 2.0f;
    if (row.back == "disc") {
        Disc(cv, cx, cy, half * 0.92f, c);
    } else if (row.back == "ring") {
        Ring(cv, cx, cy, half * 0.96f, std::max(2.0f, half * 0.14f), c);
        Glow(cv, cx, cy, half * 0.85f, {c.r, c.g, c.b, c.a * 0.35f});
    } else if (row.back == "glow") {
        Glow(cv, cx, cy, half, c);
    } else if (row.back == "frame") {
        Frame(cv, x0, y0, w, h, c);
    } else if (row.back == "line") {
        // A band along the long side, soft at its edges.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float v =
                    w >= h ? std::fabs(y + 0.5f - h / 2.0f) / (h / 2.0f) : std::fabs(x + 0.5f - w / 2.0f) / (w / 2.0f);
                cv.Blend(x0 + x, y0 + y, {c.r, c.g, c.b, c.a * std::clamp(1.2f - v, 0.0f, 1.0f)});
            }
    } else if (row.back == "shadow") {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float dx = (x + 0.5f - cx) / (w * 0.42f), dy = (y + 0.5f - (y0 + h * 0.82f)) / (h * 0.12f);
                const float k = 1 - (dx * dx + dy * dy);
                if (k > 0) cv.Blend(x0 + x, y0 + y, {c.r, c.g, c.b, c.a * std::min(1.0f, k * 2)});
            }
    }
}

// Draws the row's picture into the box (x0, y0, w, h), its icon at `scale` of
// the box and `alpha`. Without icons the icon is a plain disc.
void DrawRow(Canvas& cv, const ArtRow& row, const artgen::IconSet* icons, int x0, int y0, int w, int h, float scale,
             float alpha) {
    if (!row.back.empty()) Back(cv, row, x0, y0, w, h, alpha);
    if (row.icon.empty()) return;
    const int size = std::max(1, int(std::min(w, h) * scale + 0.5f));
    const int ix = x0 + (w - size) / 2, iy = y0 + (h - size) / 2;
    if (const int digit = DigitOf(row.icon); digit >= 0) {
        const int bit = std::max(1, size / 8), rim = std::max(1, bit / 4);
        Rgba fill = row.fill, outline = row.outline ? *row.outline : Rgba{0, 0, 0, 0};
        fill.a *= alpha;
        outline.a *= alpha;
        Glyph(cv, digit, x0 + (w - 5 * bit) / 2, y0 + (h - 7 * bit) / 2, bit, rim, fill, outline);
        return;
    }
    if (icons) {
        if (auto img = icons->Render(row.icon, size, row.fill, row.outline ? &*row.outline : nullptr)) {
            cv.Stamp(*img, ix, iy, alpha);
            return;
        }
    }
    Rgba c = row.fill;
    c.a *= alpha;
    Disc(cv, ix + size / 2.0f, iy + size / 2.0f, size * 0.42f, c);
}

// The icon's scale and alpha in frame `t` (0..1) of a sheet.
std::pair<float, float> FrameLook(const std::string& anim, float t) {
    const float wave = std::sin(t * 6.2831853f);
    if (anim == "loop") return {0.85f + 0.12f * wave, 1};
    if (anim == "burst") return {0.45f + 0.55f * t, 1 - 0.7f * t};
    if (anim == "ring") return {0.9f, 0.65f + 0.35f * wave};
    if (anim == "pulse") return {0.8f + 0.2f * std::fabs(wave), 0.8f + 0.2f * wave};
    return {0.9f, 1};
}

// A sheet slot's cells drawn from table rows: `all` for every cell, `cells`
// for single ones.
Canvas TableSheet(const SheetSpec& s, const ArtRow* all, const std::map<int, const ArtRow*>& cells,
                  const artgen::IconSet* icons) {
    Canvas cv(s.columns * s.cell, s.rows * s.cell);
    const int count = s.columns * s.rows;
    for (int i = 0; i < count; ++i) {
        const auto it = cells.find(i);
        const ArtRow* row = it != cells.end() ? it->second : all;
        const int col = i % s.columns, r = i / s.columns;
        if (!row) {
            DrawEffectCell(cv, s, i);
            continue;
        }
        const float t = count > 1 ? float(i) / float(count - 1) : 0.0f;
        const auto [scale, alpha] = FrameLook(row->anim, t);
        DrawRow(cv, *row, icons, col * s.cell, r * s.cell, s.cell, s.cell, scale, alpha);
    }
    return cv;
}

// Writes `canvas` as <out>/<rel>.png unless <shipped>/<rel>.png exists.
bool Write(const Canvas& canvas, const fs::path& out, const fs::path& shipped, const std::string& rel, int& written) {
    const std::string file = rel + ".png";
    if (!shipped.empty() && fs::exists(shipped / file)) return true;
    fs::create_directories((out / file).parent_path());
    if (!canvas.Save(out / file)) {
        std::cerr << "artgen: cannot write " << (out / file).string() << "\n";
        return false;
    }
    ++written;
    return true;
}

// Runs `jobs` on the machine's cores; each job writes its own files.
bool RunAll(const std::vector<std::function<bool()>>& jobs) {
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < n; ++k)
        pool.emplace_back([&] {
            for (std::size_t i; (i = next++) < jobs.size();)
                if (!jobs[i]()) ok = false;
        });
    for (auto& t : pool) t.join();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the stand-in sprite sheets, sprites and pictures"};
    std::string outDir, shippedDir, tablePath, iconsPath;
    app.add_option("--out", outDir, "the build's res folder")->required();
    app.add_option("--shipped", shippedDir, "the sources' res folder, whose files win");
    app.add_option("--table", tablePath, "the art table (CSV)");
    app.add_option("--icons", iconsPath, "the icon set's icons.json");
    CLI11_PARSE(app, argc, argv);

    const fs::path out(outDir), shipped(shippedDir);
    artgen::ArtTable table;
    if (!tablePath.empty()) {
        std::ifstream in(tablePath, std::ios::binary);
        if (!in) {
            std::cerr << "artgen: cannot read the art table " << tablePath << "\n";
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> errors;
        table = artgen::ArtTable::Parse(text.str(), errors);
        for (const auto& e : errors) std::cerr << "artgen: " << tablePath << " " << e << "\n";
        if (!errors.empty()) return 1;
    }
    artgen::IconSet iconSet;
    const artgen::IconSet* icons = nullptr;
    std::string why;
    if (!table.Rows().empty()) {
        if (iconSet.Open(iconsPath, why)) {
            icons = &iconSet;
            for (const ArtRow& row : table.Rows())
                if (!row.icon.empty() && DigitOf(row.icon) < 0 && !iconSet.Has(row.icon))
                    std::cerr << "artgen: " << tablePath << " line " << row.line << ": no icon '" << row.icon
                              << "', drawing a disc\n";
        } else {
            std::cout << "artgen: " << why
                      << "; the pictures are plain shapes (scripts/install-deps.sh fetches the icon set)\n";
        }
    }

    // Sheet slots the table dresses, by slot and cell.
    std::map<int, const ArtRow*> sheetAll;
    std::map<int, std::map<int, const ArtRow*>> sheetCells;
    std::vector<const ArtRow*> pictures, patterns;
    for (const ArtRow& row : table.Rows()) {
        int slot = -1, cell = -1;
        if (row.path.rfind("Sheets/Mat", 0) == 0) {
            const std::string rest = row.path.substr(10);
            const std::size_t hash = rest.find('#');
            try {
                slot = std::stoi(rest.substr(0, hash));
                if (hash != std::string::npos) cell = std::stoi(rest.substr(hash + 1));
            } catch (const std::exception&) {
                slot = -2;
            }
            if (slot < 2 || slot >= int(Sheets().size())) {
                std::cerr << "artgen: " << tablePath << " line " << row.line << ": no sheet slot in " << row.path
                          << "\n";
                return 1;
            }
            if (cell < 0)
                sheetAll[slot] = &row;
            else
                sheetCells[slot][cell] = &row;
        } else {
            (row.IsPattern() ? patterns : pictures).push_back(&row);
        }
    }

    std::atomic<int> writtenAll{0};
    std::vector<std::function<bool()>> jobs;
    auto job = [&](std::function<Canvas()> draw, std::string rel) {
        jobs.push_back([&, draw = std::move(draw), rel = std::move(rel)] {
            int written = 0;
            const bool ok = Write(draw(), out, shipped, rel, written);
            writtenAll += written;
            return ok;
        });
    };
    for (std::size_t slot = 0; slot < Sheets().size(); ++slot) {
        const int n = int(slot);
        const bool dressed = sheetAll.count(n) || sheetCells.count(n);
        job(
            [&, n, dressed] {
                return dressed
                           ? TableSheet(Sheets()[std::size_t(n)], sheetAll.count(n) ? sheetAll.at(n) : nullptr,
                                        sheetCells.count(n) ? sheetCells.at(n) : std::map<int, const ArtRow*>{}, icons)
                           : Sheet(Sheets()[std::size_t(n)], n);
            },
            "Sheets/Mat" + std::to_string(slot));
    }
    job(JoystickBase, "Sprite/JoystickBase");
    job(JoystickKnob, "Sprite/JoystickKnob");
    auto picture = [&](const ArtRow& row) {
        return [&row, icons] {
            Canvas cv(row.width, row.height);
            DrawRow(cv, row, icons, 0, 0, row.width, row.height, 0.9f, 1);
            return cv;
        };
    };
    for (const ArtRow* row : pictures) job(picture(*row), row->path);
    nlohmann::json index = nlohmann::json::array();
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const std::string file = "Art/Patterns/" + std::to_string(i);
        job(picture(*patterns[i]), file);
        index.push_back({{"match", patterns[i]->path}, {"file", file}});
    }
    if (!RunAll(jobs)) return 1;

    // The patterns in table order: the first that matches a name wins.
    fs::create_directories(out / "Art");
    std::ofstream(out / "Art" / "index.json", std::ios::binary) << index.dump(1) << "\n";
    fs::create_directories(out / "Sheets");
    std::ofstream(out / "Sheets" / ".artgen.stamp") << writtenAll << (icons ? " icons" : " shapes") << "\n";
    return 0;
}
