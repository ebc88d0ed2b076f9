// The templates of the elites and field objects, registered by path before
// the battle scene first loads: the elites "Elite/E101".."E108" (each its
// behaviour class, the "Elite" skeleton and a labelled body the size of its
// hit area, drawn with a material of its own for the hit flash), the chest
// with its glow "guang", the altar "Fx/FX_jitan", the healing flower, the
// level-1 map with its two flowers, and the tutorial board with the first
// tutorial's words. Each look is the art table's picture of its name. A path
// already registered is left as it is.
#pragma once

#include <string>

class FieldTemplates {
public:
    static constexpr const char* kChest = "Fx/FX_baoxiang";
    static constexpr const char* kAltar = "Fx/FX_jitan";
    static constexpr const char* kFlower = "Fx/FX_flower";
    static constexpr const char* kBoard = "TutoBoard";
    // The level-1 background and where its flowers stand on it.
    static constexpr const char* kLevelOneMap = "Maps/1";

    // Idempotent.
    static void Register();
    // The behaviour class an elite template carries ("Elite1".."Elite6"),
    // empty for an id without a template.
    static std::string EliteClassOf(const std::string& id);
};
