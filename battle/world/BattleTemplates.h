// The battle's templates, registered by path before the battle scene first
// loads. Entity templates ("Entities/...") are scene objects holding the
// converters the entity factory turns into template entities; what a sprite
// looks like (sheet slot, grid, cell, frames, size, tint) is read from the
// file of the same path under res/ ("res/Entities/ExpStone1.json"), so the
// look changes without a rebuild. Scene-object visuals the battle creates by
// name ("TutoBoard", "Fx/...", "Maps/...") are labelled placeholder sprites
// until real ones exist; a template registered earlier under the same path
// (a hero, an effect with behaviour) is left as it is.
#pragma once

#include "battle/world/SpriteSheetAnimation_Data.h"

#include <optional>
#include <string>
#include <string_view>

class BattleTemplates {
public:
    // Idempotent.
    static void Register();

    // The sprite record described by res/<path>.json ("sprite" object);
    // absent when the file or its "sprite" object is missing or malformed.
    static std::optional<SpriteSheetAnimation_Data> SpriteLook(std::string_view path);
    // The same from a JSON text (tests).
    static std::optional<SpriteSheetAnimation_Data> SpriteLookFromText(std::string_view text, std::string_view what);

    // Registers a labelled placeholder visual under `path` unless one exists.
    static void Placeholder(const std::string& path, float size = 1.0f);
};
