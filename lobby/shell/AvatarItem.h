// AvatarItem: one cell of the player info dialog's avatar grid: a hero's face,
// locked until the hero is in the player's codex, with a red dot until the
// player has looked at an available one.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

namespace eng {
class SceneObject;
class Button;
class Image;
}  // namespace eng
class PlayerInfoPanel;

class AvatarItem : public eng::Component {
public:
    // Lays a cell out under `parent`; `panel` is the dialog it belongs to.
    static AvatarItem* Build(eng::SceneObject& parent, PlayerInfoPanel& panel);

    eng::Ref<eng::SceneObject> obj_Lock;
    eng::Ref<eng::SceneObject> obj_RedPoint;
    eng::Ref<eng::SceneObject> obj_Select;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Button> btn_Select;
    int OrderId = 0;
    std::string CharId;
    // 1: the avatar is available (the hero is in the codex); 0: locked.
    int isLock = 0;

    void InitData(int orderId, const std::string& charId);
    void RefreshView();
    void RefreshSelect();
    // An available avatar the player has not looked at yet.
    bool HasClick() const;
    void MoveToContent();
    void MoveToPool();
    void OpenSelectFx();
    void CloseSelectFx();

    // The preference that marks this hero's avatar as looked at.
    static std::string SeenKey(const std::string& charId) { return charId + "Avatar"; }

private:
    void OnPress();
    bool IsSelected() const;

    eng::Ref<PlayerInfoPanel> panel_;
};
