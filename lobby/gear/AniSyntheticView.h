// AniSyntheticView: the one-key merge's animation. The clip is a timed stand-in
// whose end calls AniEnd: the reward pop-up in its merge layout, the consumed
// items removed, and back to the merge view that started it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

namespace eng {
class Button;
class Image;
}  // namespace eng

class AniSyntheticView : public eng::Component {
public:
    static constexpr float kClip = 1.2f;  // the clip's length, s
    static AniSyntheticView* Build(eng::SceneObject& view);

    eng::Ref<eng::Button> btn_exit;
    bool isEquip = false;
    std::vector<eng::Ref<eng::Image>> roles;
    std::vector<eng::Ref<eng::Image>> equips;

    // 1 the hero artwork, 2 the equipment artwork.
    void SetItemType(int type);
    void AniEnd();
    void CloseView();

protected:
    void OnEnabled() override;
};
