// DisplayItem: one card slot of the pause panel: a weapon (type 1), passive
// card (2) or occupation card (3) of the hero's lists at ItemId, with its
// icon, background and stars; empty when the hero owns no card there.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

#include <array>

namespace eng {
class SceneObject;
class Image;
}  // namespace eng

class DisplayItem : public eng::Component {
public:
    eng::Ref<eng::Image> BG;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::SceneObject> star;
    std::array<eng::Ref<eng::SceneObject>, 5> stars{};
    eng::Ref<eng::SceneObject> sixStar;
    int ItemId = 0;
    int Type = 1;
    int curStar = 0;

    // Builds a slot named `name` under `parent`.
    static DisplayItem* Build(const char* name, eng::SceneObject* parent, eng::Vec2 centre);

    void InitData(int itemId, int type);
    void RefreshView();
};
