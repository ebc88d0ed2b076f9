// DemotionPanel: resets one hero or one piece of equipment to level 1. Before
// the player confirms it shows the item now, the item at level 1 and what the
// levels cost (coins with blueprints for equipment, with exp bottles for a
// hero), summed from the client's cost tables; the reset itself and what it
// refunds are the server's, shown by the reward pop-up from the reply.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>

class EquipItem;
class RoleItem;
namespace eng {
class Button;
class SceneObject;
}  // namespace eng

class DemotionPanel : public eng::Component {
public:
    // Lays the panel out under its (hidden) object and adds the component.
    static DemotionPanel* Build(eng::SceneObject& panel);

    // What the levels below `level` cost, from the cost tables' rows 1..level-1:
    // blueprints (or exp bottles) and coins.
    struct Refund {
        int32_t materials = 0;
        int32_t coins = 0;
    };
    static Refund GearRefund(int32_t level);
    static Refund HeroRefund(int32_t level);
    // The blueprint item of a slot: slot + 4 for slots 2..6, else 6.
    static int32_t DrawingsItemId(int32_t slot);

    eng::Ref<eng::Button> btn_down;
    eng::Ref<eng::Button> btn_close;
    eng::Ref<eng::SceneObject> trans_deck;
    eng::Ref<eng::SceneObject> trans_root;
    int32_t expNumber = 0;
    int32_t coinNumber = 0;
    int32_t drawingsNumber = 0;
    eng::Ref<RoleItem> openRoleItem;
    eng::Ref<EquipItem> openEquipItem;

    void OpenPanel(RoleItem& roleItem);
    void OpenPanel(EquipItem& equipItem);
    // The lobby's panel for a detail panel's cell; logged when either is missing.
    static void OpenInLobby(RoleItem* roleItem);
    static void OpenInLobby(EquipItem* equipItem);
    void ClosePanel();
    void btnDownEvent();

private:
    void Show();
    void Replied();
    void AddReward(int32_t itemId, int32_t number);
};
