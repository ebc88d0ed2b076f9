/*
 * Turns icons stored as SVG fragments into straight-alpha pixel images. Open loads the fragments
 * into a map by name and must succeed before Has or Render can find anything. Render wraps one
 * fragment in a small SVG document, has librsvg draw it through cairo, and converts the pixels. It
 * only reads the members and makes its own handle and surface per call, so artgen's worker threads
 * can share one opened set. Without QM_ART_RSVG, Open and Render just report failure.
 */
#include "IconSet.h"

#include "ArtTable.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#ifdef QM_ART_RSVG
#include <cairo.h>
#include <librsvg/rsvg.h>
#endif

namespace artgen {
namespace {

std::string Hex(const Rgba& c) {
    // Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, written "80". Alpha is dropped
    // here; Render passes it as the group's opacity.
    auto b = [](float v) { return int(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return fmt::format("#{:02x}{:02x}{:02x}", b(c.r), b(c.g), b(c.b));
}

}  // namespace

bool IconSet::Open(const std::string& iconsJson, std::string& why) {
#ifndef QM_ART_RSVG
    (void)iconsJson;
    why = "this build has no librsvg";
    return false;
#else
    std::ifstream in(iconsJson, std::ios::binary);
    if (!in) {
        why = "no icon set at " + iconsJson;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad JSON comes back as a discarded value. The contains checks must come
    // first, as [] on a const object needs an existing key.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("icons") || !json["icons"].is_object()) {
        why = "the icon set at " + iconsJson + " is not an icon set";
        return false;
    }
    if (json.contains("width") && json["width"].is_number_integer()) viewBox_ = json["width"].get<int>();
    for (const auto& [name, icon] : json["icons"].items())
        if (icon.is_object() && icon.contains("body") && icon["body"].is_string())
            bodies_[name] = icon["body"].get<std::string>();
    // Aliases come after the icons because they copy the parent's body; one with an unknown parent
    // is skipped. emplace keeps an existing entry, so an icon wins over an alias of the same name.
    if (json.contains("aliases") && json["aliases"].is_object())
        for (const auto& [name, alias] : json["aliases"].items())
            if (alias.is_object() && alias.contains("parent") && alias["parent"].is_string())
                if (auto it = bodies_.find(alias["parent"].get<std::string>()); it != bodies_.end())
                    bodies_.emplace(name, it->second);
    if (bodies_.empty()) {
        why = "the icon set at " + iconsJson + " has no icons";
        return false;
    }
    return true;
#endif
}

bool IconSet::Has(const std::string& name) const { return bodies_.count(name) != 0; }

std::optional<Image> IconSet::Render(const std::string& name, int size, const Rgba& fill, const Rgba* outline) const {
#ifndef QM_ART_RSVG
    (void)name, (void)size, (void)fill, (void)outline;
    return std::nullopt;
#else
    const auto it = bodies_.find(name);
    if (it == bodies_.end() || size < 1) return std::nullopt;
    // The body paints in currentColor: the rim is the same path stroked wide
    // under the fill.
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}">)", viewBox_);
    if (outline)
        svg += fmt::format(
            R"(<g color="{}" stroke="currentColor" stroke-width="{}" stroke-linejoin="round" opacity="{:.3f}">{}</g>)",
            Hex(*outline), viewBox_ / 16, outline->a, it->second);
    // Drawn last, so it covers the inner half of the stroke. With a 512 view box the stroke is 32
    // units, leaving 16 outside the shape: 4 pixels at size 128.
    svg += fmt::format(R"(<g color="{}" opacity="{:.3f}">{}</g></svg>)", Hex(fill), fill.a, it->second);

    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        if (error) g_error_free(error);
        return std::nullopt;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(size), double(size)};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    if (error) g_error_free(error);
    cairo_destroy(cr);
    g_object_unref(handle);
    std::optional<Image> out;
    if (ok) {
        // Pending drawing must reach memory before the pixels are read directly. The data belongs
        // to the surface, so it is copied out before the destroy below.
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        Image img{size, size, std::vector<std::uint8_t>(std::size_t(size) * size * 4)};
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Native-endian ARGB, premultiplied.
                std::uint32_t p;
                std::memcpy(&p, data + std::size_t(y) * stride + std::size_t(x) * 4, 4);
                const std::uint8_t a = p >> 24;
                std::uint8_t* q = &img.rgba[(std::size_t(y) * size + x) * 4];
                // Undoes the premultiplication, rounding to nearest: v = 64 at a = 128 gives
                // (16320 + 64) / 128 = 128. Zero alpha yields 0 instead of dividing by zero.
                auto un = [a](std::uint32_t v) { return std::uint8_t(a ? std::min(255u, (v * 255 + a / 2) / a) : 0); };
                q[0] = un((p >> 16) & 0xFF);
                q[1] = un((p >> 8) & 0xFF);
                q[2] = un(p & 0xFF);
                q[3] = a;
            }
        out = std::move(img);
    }
    cairo_surface_destroy(surface);
    return out;
#endif
}

}  // namespace artgen
