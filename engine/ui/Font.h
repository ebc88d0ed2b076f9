// The UI's font: one CJK-capable face (Noto Sans CJK, Simplified Chinese face
// of the .ttc) opened through SDL_ttf at each pixel size in use. It works
// without a window, so headless runs measure text as the window does.
// Settings: "ui.font" (path), "ui.font.face" (face index, 2). A file or face
// that does not open is logged and the shipped font's face 2 is used instead;
// when even that fails, measuring falls back to an estimate (half the size per
// ASCII character, the full size otherwise) and nothing renders.
#pragma once

#include <string_view>

struct _TTF_Font;
struct SDL_Surface;

namespace eng {

class Font {
public:
    // The shared font at `pixelSize`, or null when no font opens.
    static Font* Get(int pixelSize);
    static void CloseAll();

    // Width in pixels of one line of UTF-8 text.
    static float Measure(std::string_view utf8, int pixelSize);
    // Distance between baselines of two lines.
    static float LineHeight(int pixelSize);

    // White text on transparent, RGBA; null for empty text or on failure.
    // The caller frees it with SDL_FreeSurface.
    SDL_Surface* Render(std::string_view utf8) const;
    int PixelSize() const { return size_; }

    Font(_TTF_Font* font, int size) : font_(font), size_(size) {}
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

private:
    _TTF_Font* font_;
    int size_;
};

}  // namespace eng
