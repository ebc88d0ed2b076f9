// RoleMapItem: one hero's cell in the hero codex: the hero's icon on the
// S-tier or normal frame, the S badge, a lock while the hero was never owned,
// the selection frame and a red dot while its codex reward waits. A tap
// selects the hero and claims a waiting reward. Made from "UI/RoleMapItem".
#pragma once

#include "core/tables/Template/static_character_attribute.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <optional>
#include <string>

namespace eng {
class Button;
class Image;
class SceneObject;
}  // namespace eng

class RoleMapItem : public eng::Component {
public:
    static constexpr const char* kTemplate = "UI/RoleMapItem";
    static constexpr int kTierS = 3;
    static void Register();

    eng::Ref<eng::SceneObject> obj_Lock;
    eng::Ref<eng::Button> btn_Click;
    eng::Ref<eng::Image> img_select;
    eng::Ref<eng::Image> img_S;
    eng::Ref<eng::Image> img_icon;
    eng::Ref<eng::Image> img_redRot;
    eng::SpriteRef S_sprite;
    eng::SpriteRef N_sprite;
    int32_t OrderId = 0;
    // 0 not owned, 1 owned with the codex reward waiting, 2 reward taken.
    int32_t Status = 0;
    std::string CharId;
    std::optional<Template::static_character_attribute> Tab;

    // Fills the cell from hero row `orderId`; false (logged) when there is none.
    bool InitData(int32_t orderId);
    void SetUnLock(int32_t status);
    void SetRedDot(bool dot);
    void SetUnSelect(bool show);
    // The tap, after the press feedback.
    void OnClickBtnSelect();
    bool IsS() const { return Tab && Tab->Tier == kTierS; }

private:
    void Claim();
};
