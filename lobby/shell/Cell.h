// Cell: one visible level of the home view's carousel: the level's icon
// (greyed and under a padlock while locked), the unlock effect that plays once
// on a newly reached level and the bobbing marker on the highest playable
// level while it is the selected one. Its "scroll" state places and sizes it
// by its position on the carousel.
#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/RecycleCell.h"
#include "lobby/shell/Context.h"

#include <memory>

class ItemData;
namespace eng {
class Button;
class CurveStates;
class Image;
class SceneObject;
}  // namespace eng

class Cell : public eng::RecycleCell<std::shared_ptr<ItemData>, Context> {
public:
    static constexpr const char* kScrollState = "scroll";
    static constexpr float kSize = 300;

    // A new cell laid out under `parent` (the carousel's cell factory).
    static eng::SceneObject* Make(eng::SceneObject& parent);

    eng::Ref<eng::CurveStates> animator;
    eng::Ref<eng::Image> image;
    eng::Ref<eng::Image> lockImage;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::SceneObject> Fx;
    eng::Ref<eng::Image> tip;
    std::shared_ptr<ItemData> ThisItemData;
    float currentPosition = 0;
    bool isShow = false;

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<ItemData>& item) override;
    void UpdatePosition(float position) override;

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void SetTip(bool shown);
};
