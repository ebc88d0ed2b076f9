// PlayerInfoPanel: the player card dialog: the id and name, the avatar grid
// (one cell per hero; the codex decides which are available), the button that
// makes the highlighted avatar the player's and the one to the rename dialog.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace eng {
class SceneObject;
class Button;
class Image;
class Label;
}  // namespace eng
class AvatarItem;

class PlayerInfoPanel : public eng::Component {
public:
    static constexpr int kIdText = 1102;
    static constexpr int kLockedText = 1101;
    // The stored avatar and its default.
    static constexpr const char* kIconKey = "PlayerIcon";
    static constexpr const char* kDefaultIcon = "C014";

    static PlayerInfoPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::SceneObject> Pool;
    eng::Ref<eng::SceneObject> Content;
    eng::Ref<eng::SceneObject> CloseTip;
    eng::Ref<eng::Button> btn_Change;
    eng::Ref<eng::Button> btn_Select;
    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Label> tex_PlayerID;
    eng::Ref<eng::Label> tex_PlayerName;
    std::vector<eng::Ref<AvatarItem>> AvatarItems;
    eng::Ref<AvatarItem> nowSelectAvatar;

    void OpenPanel();
    void RefreshView();
    bool HasNewAvatar() const;

    // The name line: the login reply's name, else "玩家" and the uid.
    static std::string PlayerName();

protected:
    void OnFirstFrame() override;

private:
    void OnSelect();
    void OnChange();
    void OnClose();
    void FillCells();
};
