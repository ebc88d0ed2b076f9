/*
 * Opens one SDL_ttf font per pixel size on demand and measures or renders text with it. Get is the
 * common entry: it starts SDL_ttf, lets the first open settle path and face, and keeps the result
 * for each size, failures included, in one shared state. Measure and LineHeight go through Get and
 * use estimates when it returns null.
 */
#include "engine/ui/Font.h"

#include "engine/log/Log.h"
#include "engine/res/Settings.h"

#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace eng {
namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr int kDefaultFace = 2;

struct FontState {
    bool triedInit = false;
    bool ready = false;
    bool chosen = false;  // path and face below settled by the first open
    bool warned = false;
    std::string path;
    int face = kDefaultFace;
    std::map<int, std::unique_ptr<Font>> bySize;
};

// The first open settles the face every size uses: the configured one, else
// the shipped one, so a wrong setting never leaves the game without text.
TTF_Font* OpenFirst(FontState& st, int pixelSize) {
    st.chosen = true;
    st.path = Settings::Get("ui.font", kDefaultFont);
    st.face = Settings::GetInt("ui.font.face", kDefaultFace);
    TTF_Font* f = TTF_OpenFontIndex(st.path.c_str(), pixelSize, st.face);
    // If the settings already name the shipped face, a second try would repeat the same call, so
    // the failure goes straight back to Get.
    if (f || (st.path == kDefaultFont && st.face == kDefaultFace)) return f;
    Log::Error(fmt::format("Font: cannot open face {} of {} ({}); using face {} of the shipped {}", st.face, st.path,
                           TTF_GetError(), kDefaultFace, kDefaultFont));
    st.path = kDefaultFont;
    st.face = kDefaultFace;
    return TTF_OpenFontIndex(st.path.c_str(), pixelSize, st.face);
}

FontState& State() {
    static FontState state;
    return state;
}

// Continuation bytes add nothing, so a three-byte character counts once: one ASCII letter and one
// such character at size 20 give 10 + 20 = 30.
float EstimateWidth(std::string_view utf8, int size) {
    float w = 0;
    for (unsigned char c : utf8) {
        if (c < 0x80)
            w += size * 0.5f;
        else if ((c & 0xC0) != 0x80)
            w += float(size);  // the lead byte of a wide character
    }
    return w;
}

}  // namespace

Font::~Font() {
    // The shared state is static and may be destroyed after SDL_ttf has shut down, when closing a
    // font is no longer valid.
    if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

Font* Font::Get(int pixelSize) {
    FontState& st = State();
    if (pixelSize <= 0) pixelSize = 1;
    if (!st.triedInit) {
        // Set before the attempt, so a failed start is logged once and not tried again; CloseAll
        // does not reset it.
        st.triedInit = true;
        st.ready = TTF_WasInit() || TTF_Init() == 0;
        if (!st.ready) Log::Error(std::string("Font: SDL_ttf did not start: ") + TTF_GetError());
    }
    if (!st.ready) return nullptr;
    auto it = st.bySize.find(pixelSize);
    if (it != st.bySize.end()) return it->second.get();
    TTF_Font* f = st.chosen ? TTF_OpenFontIndex(st.path.c_str(), pixelSize, st.face) : OpenFirst(st, pixelSize);
    if (!f) {
        if (!st.warned)
            Log::Error(fmt::format("Font: cannot open face {} of {}: {}", st.face, st.path, TTF_GetError()));
        st.warned = true;
        // The null entry makes later calls for this size return null from the map without opening
        // the file again, until CloseAll.
        st.bySize[pixelSize] = nullptr;
        return nullptr;
    }
    auto& slot = st.bySize[pixelSize];
    slot = std::make_unique<Font>(f, pixelSize);
    return slot.get();
}

void Font::CloseAll() {
    FontState& st = State();
    // Destroys the fonts, so pointers obtained from Get must not be used afterwards. The next open
    // reads the settings again.
    st.bySize.clear();
    st.chosen = false;
    st.warned = false;
}

float Font::Measure(std::string_view utf8, int pixelSize) {
    if (utf8.empty()) return 0;
    Font* f = Get(pixelSize);
    if (!f) return EstimateWidth(utf8, pixelSize);
    int w = 0, h = 0;
    // SDL_ttf needs a terminating zero, which a string_view does not promise.
    std::string s(utf8);
    if (TTF_SizeUTF8(f->font_, s.c_str(), &w, &h) != 0) return EstimateWidth(utf8, pixelSize);
    return float(w);
}

float Font::LineHeight(int pixelSize) {
    Font* f = Get(pixelSize);
    return f ? float(TTF_FontLineSkip(f->font_)) : std::ceil(pixelSize * 1.2f);
}

SDL_Surface* Font::Render(std::string_view utf8) const {
    if (utf8.empty() || !font_) return nullptr;
    std::string s(utf8);
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font_, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

}  // namespace eng
