// RoleMapView: the hero codex. Every hero of the game has a cell (S-tier
// heroes in their own block), with the codex status the server keeps: 0 not
// yet obtained, 1 obtained with its reward waiting, 2 reward taken. The
// selected hero's model, name, weapon, skill and quality skills show above
// the cells; tapping a hero whose reward waits claims it. Each showing asks
// the server for the statuses again.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <array>
#include <string>
#include <vector>

class RoleMapItem;
namespace eng {
class Button;
class Image;
class Label;
class RectNode;
class SceneObject;
}  // namespace eng

class RoleMapView : public eng::Component {
public:
    // The hero row that never gets a cell.
    static constexpr int kSkippedRow = 13;
    static constexpr int kColumns = 6;

    // Lays the codex out under `view` and adds the behaviour.
    static RoleMapView* Build(eng::SceneObject& view);

    eng::Ref<eng::SceneObject> HeroB;  // heroes of every tier but 3
    eng::Ref<eng::SceneObject> HeroS;  // tier 3
    eng::Ref<eng::Button> btn_exit;
    std::string objPre = "UI/RoleMapItem";
    // One model per hero, named by its card id.
    eng::Ref<eng::SceneObject> rolesShownTra;
    // The quality skills' texts: green, blue, purple, gold, red.
    std::array<eng::Ref<eng::Label>, 5> TextInfos;
    eng::Ref<eng::RectNode> skillContent;
    eng::Ref<eng::Label> text_proValue;
    eng::Ref<eng::Label> text_weaponSkillInfo;
    eng::Ref<eng::Label> text_weaponName;
    eng::Ref<eng::Label> text_roleSkillInfo;
    eng::Ref<eng::Label> text_SkillName;
    eng::Ref<eng::Label> text_name;
    // The weapon's icon, the skill's icon.
    std::array<eng::Ref<eng::Image>, 2> img_weaponIcon;
    eng::Ref<RoleMapItem> NowSelectItem;
    bool IsFrist = true;
    std::vector<eng::Ref<RoleMapItem>> AllMapItems;

    // The lobby's start: the cells the first time, then the cached statuses.
    void InitMapRoleData();
    // Some hero's codex reward waits.
    bool IsHaveLockGet() const { return haveGet(); }
    bool haveGet() const;
    // A hero just obtained: its cell leaves status 0 for 1.
    void UpdataNewRole(const std::string& charID);
    void ShowRole(const std::string& charID);
    // The selected hero's details.
    void RefreshSelectRoleInfo();
    void FitSkillInfosView();
    void exitEvent();

protected:
    void OnEnabled() override;

private:
    void MakeCells();
    // The cached codex statuses onto the cells; true when it selected a cell.
    bool StatusPass();
    void ShowCollected();
};
