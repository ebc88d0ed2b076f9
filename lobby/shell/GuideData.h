// GuideData: one step of a tutorial as the tutorial data file gives it: what
// the mask highlights, its tip and where the hand, bubble and hole sit.
#pragma once

#include "engine/scene/Math.h"

#include <string>

struct GuideData {
    int index = 0;
    // Showing the step advances the stored step index.
    bool CanSave = true;
    // The highlighted control is child ChlidIndex of the object at targetTraPath.
    bool IsGetChlid = false;
    int ChlidIndex = 0;
    std::string targetTraPath;
    bool OpenTip = false;
    int TipLanguageID = 0;
    eng::Vec2 tipClickOffset{0, 0};
    eng::Vec3 tipClickRotation{0, 0, 0};
    float tipClickScale = 1;
    eng::Vec2 tipRootOffset{0, 0};
    eng::Vec2 MaskOffset{0, 0};
};
