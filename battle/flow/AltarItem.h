// AltarItem: one preview of the altar's offer: the card's icon on the
// background of its step (now, one level up, two up), its stars, and the blink
// of the star the upgrade would add.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

#include <array>
#include <memory>
#include <string>

namespace eng {
class SceneObject;
class Image;
class Visual;
}  // namespace eng

class AltarItem : public eng::Component {
public:
    eng::Ref<eng::Image> img_BG;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::SceneObject> StarGO;
    std::array<eng::Ref<eng::Image>, 5> StarGOs{};
    eng::Ref<eng::SceneObject> SixStarGO;
    eng::Ref<eng::Image> SixStar;
    std::shared_ptr<eng::Tween> seq;

    // Builds a hidden preview named `name` under `parent`.
    static AltarItem* Build(const char* name, eng::SceneObject* parent, eng::Vec2 centre);

    // Shows card `id` at `level` on background `bgIndex` of the altar.
    void InitData(const std::string& id, int level, int bgIndex, bool blink);
    void StarAnimation(eng::Visual& star);
    void KillSeq();
    // The level shown, for tests and the panel.
    int ShownLevel() const { return level_; }
    const std::string& ShownId() const { return id_; }

private:
    int level_ = 0;
    std::string id_;
};
