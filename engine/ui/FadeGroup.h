// Settings shared by a whole branch of the UI: an alpha that multiplies every
// graphic below, whether its controls can be used (interactable) and whether
// its graphics take touches at all (blocks raycasts).
#pragma once

#include "engine/scene/Component.h"

namespace eng {

class SceneObject;

class FadeGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    // When set, groups above this one do not apply below it.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // Whether controls on `object` may be used, by the groups above it.
    static bool AllowsInteraction(const SceneObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace eng
