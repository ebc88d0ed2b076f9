// PausePanel: the pause button's panel: the hero's portrait, the six weapon
// and six passive-card slots, a damage-share page, the mute switch and the
// way to the lobby (the battle then ends as a defeat).
//
// Before any damage the shares are 0.00%, not a division by zero.
#pragma once

#include "battle/flow/DisplayItem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <array>
#include <string>

namespace eng {
class SceneObject;
class Image;
class Label;
class Button;
}  // namespace eng

class PausePanel : public eng::Component {
public:
    static eng::Ref<PausePanel> Instance;

    // Lays the panel out under `panel` (the HUD's pause object, hidden).
    static PausePanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::Image> roleIcon;
    eng::Ref<eng::Image> statPanelRoleIcon;
    eng::Ref<eng::Button> okBtn;
    eng::Ref<eng::Button> lobbyBtn;
    eng::Ref<eng::Button> statBtn;
    eng::Ref<eng::Button> muteBtn;
    eng::Ref<eng::Button> closestatPanelBtn;
    eng::Ref<eng::SceneObject> skillTrans;
    std::array<eng::Ref<DisplayItem>, 6> weaponItems{};
    std::array<eng::Ref<DisplayItem>, 6> propItems{};
    eng::Ref<eng::SceneObject> tipPanel;
    eng::Ref<eng::Button> closeTipBtn;
    eng::Ref<eng::Button> resumeBtn;
    eng::Ref<eng::Button> quitBtn;
    eng::SpriteRef yellowBar;
    eng::SpriteRef greenBar;
    eng::Ref<eng::SceneObject> statPanel;
    eng::Ref<eng::Label> statRoleWeaponName;
    eng::Ref<eng::Label> statRoleWeaponDPS;
    eng::Ref<eng::Image> statRoleWeaponBar;
    eng::Ref<eng::Label> statRoleSkillName;
    eng::Ref<eng::Label> statRoleSkillDPS;
    eng::Ref<eng::Image> statRoleSkillBar;
    std::array<eng::Ref<eng::Image>, 5> statWeaponIcon{};
    std::array<eng::Ref<eng::Image>, 5> statWeaponBar{};
    std::array<eng::Ref<eng::Label>, 5> statWeaponName{};
    std::array<eng::Ref<eng::Label>, 5> statWeaponDPS{};
    eng::SpriteRef close;
    eng::SpriteRef open;
    int soundSetting = 1;
    int musicSetting = 1;

    void Init();
    void onClickOKBtn();
    void onClickLobbyBtn();
    void onClickStatBtn();
    void onClickMuteBtn();
    void onClickCloseBtn();
    void OnClickCloseTipBtn();
    void OnClickBtnQuit();
    // Fills the damage table from the hero's weapons and skill.
    void RefreshStatistics();
    // The share text of `dmg` in `total`: "{0:f2}%", 0.00% when nothing was dealt.
    static std::string ShareText(int dmg, long long total);
    static int GetWeaponOrderID(const std::string& weaponId);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    // The buttons' actions, once the layout is set.
    void Wire();
    void RefreshMuteIcon();
    void RefreshSlots();
};
