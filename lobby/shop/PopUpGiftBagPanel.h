// PopUpGiftBagPanel: the limited-time real-money packs that pop up by
// themselves in the lobby: the energy pack when energy runs low, the hero pack
// once per device at level 5, the gear pack when a cleared level has been
// replayed three times. The server keeps each pack's state and end time; the
// client starts the timer, shows a count-down, queues packs started together
// and sells the pack through the one order road.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class Button;
class Image;
class Label;
class SceneObject;
class Sprite;
}  // namespace eng
struct PopupGiftPack;

class PopUpGiftBagPanel : public eng::Component {
public:
    static constexpr int kEnergy = 1, kHero = 2, kGear = 3;
    // The time left of a pack that has no end time.
    static constexpr long long kNoEnd = 999999;
    static constexpr int kProductType = 4;
    static constexpr int kNameEnergy = 1169, kNameHero = 1170, kNameGear = 1171;
    static constexpr int kPriceText = 1134, kRebateText = 818, kTimeText = 1185;

    // Lays the panel out under its hidden object and adds the component.
    static PopUpGiftBagPanel* Build(eng::SceneObject& panel);
    // The live lobby's panel; none outside the lobby.
    static PopUpGiftBagPanel* Live();

    eng::Ref<eng::SceneObject> trans_Rewards;
    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::Button> btn_Buy;
    // Its first child is the hero pack's decoration.
    eng::Ref<eng::Image> img_GiftBagIcon;
    eng::Ref<eng::Label> tex_Time;
    eng::Ref<eng::Label> tex_GiftName;
    eng::Ref<eng::Label> tex_Price;
    eng::Ref<eng::Label> tex_Value;
    // 0 gear, 1 hero, 2 energy.
    std::vector<std::shared_ptr<const eng::Sprite>> Icons;
    eng::Vec2 EquipIconPos{0, 0}, RoleIconPos{0, 0}, EnergyIconPos{0, 0};

    bool PanelisOpen = false;
    float time = 0;
    int type = 0;
    // The static_product_data row of the pack shown; 0 when it has none.
    int orderId = 0;
    // Pack types started together, in the order their starts were confirmed.
    std::vector<int> OpenCount;
    int openIndex = 0;

    // type 1 energy, 2 hero, 3 gear.
    // False (logged) for a pack whose time is up: it does not open.
    bool OpenPanel(int type);
    // Decides which packs to start, and starts them one after the other.
    static void OpenCountAndType();
    // Adds the running packs to the home view's pack group.
    static void AddBtnIndex();
    // Whole seconds left of a pack's offer (999999 when it has no end time or
    // the type is unknown); 0: the least of the three.
    static long long GetLestTime(int type = 0);

    // The pack row of a type at a highest playable level: the only
    // ProductType 4 row of the type, or for the gear pack the first whose
    // Index x 10 + 10 is above the level; 0 when none.
    static int PackRow(int type, int lockLevelCount);

    bool Init();
    void HideAndShow(int type);
    void RefreshReward();
    void CountDown();
    void OnClickBtnClose();
    void OnClickBtnBuy();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static const PopupGiftPack* Packs();
    // The shared state of one run of OpenCountAndType's starts.
    struct StartRun;
    static void StartNext(std::shared_ptr<StartRun> run);
    void Buy();
    void ClearRewards();
};
