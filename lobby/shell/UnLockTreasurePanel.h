// UnLockTreasurePanel: the reveal of an artifact whose goal was reached, once
// per artifact (its flag in the preferences, saved at once). A weapon shows
// its evolved picture and its evolve partner; closing opens the museum.
#pragma once

#include "core/records/ReplyCommon.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class SceneObject;
class Button;
class Image;
class ParticleSystem;
}  // namespace eng

class UnLockTreasurePanel : public eng::Component {
public:
    static UnLockTreasurePanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::SceneObject> closeTip;
    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::Image> img_BG;
    eng::Ref<eng::Image> img_Icon;
    // Inside a frame object, shown for weapons only.
    eng::Ref<eng::Image> img_MatchIcon;
    eng::SpriteRef weaponBG;
    eng::SpriteRef buffBG;
    eng::Ref<eng::ParticleSystem> Fx_BG;
    eng::Ref<eng::ParticleSystem> Fx_Icon;

    void OpenPanel(const Artifact& item);

protected:
    void OnFirstFrame() override;

private:
    void OnClickClose();
};
