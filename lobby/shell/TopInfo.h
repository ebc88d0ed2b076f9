// TopInfo: the lobby's top bar. It shows coins and gems (counting up to a new
// value after a gain), energy with its cap and the regeneration count-down,
// and, in a drop-down, the gene, revive-coin and exp-bottle counts. Its energy
// "+" asks the server for the purchases left and opens the energy dialog.
//
// Regeneration is predicted here: below the cap (50 while the premium month
// card runs, else 30) one energy comes back per period of config value "2"
// (whole minutes). Until the first local tick the count-down follows the
// server's period start (the last energy reply's `energyTimer`, else the
// login's); from then on the one-second "Down" call counts it, and at the cap
// it holds at the full period, so energy spent after a long stay at the cap
// comes back a whole period later. The server's next energy reply corrects
// any drift. Without a period or a period start the bar predicts nothing.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace eng {
class Button;
class Label;
class RectNode;
class SceneObject;
}  // namespace eng

class TopInfo : public eng::Component {
public:
    // The drop-down's size delta open; closed it is (44, 0).
    static constexpr float kDropWidth = 44;
    static constexpr float kDropHeight = 411;
    static constexpr float kDropSeconds = 0.3f;
    static constexpr float kCountSeconds = 0.5f;

    // Lays the bar out as the top strip of its object (the hub's "TopInfos")
    // and adds the component.
    static TopInfo* Build(eng::SceneObject& bar);

    // The drop-down: each child a resource row with "bg", "icon", "Name", "value".
    eng::Ref<eng::RectNode> topBG;
    // Toggles the drop-down; its child "Icon" is the arrow that turns.
    eng::Ref<eng::Button> btn_OpenShow;
    eng::Ref<eng::Button> btn_addEnergy;
    // The tab bar wires these to the shop's coin and gem sections.
    eng::Ref<eng::Button> btn_addCoin;
    eng::Ref<eng::Button> btn_addGem;
    eng::Ref<eng::Label> text_coin;
    eng::Ref<eng::Label> text_gem;
    eng::Ref<eng::Label> text_energy;
    eng::Ref<eng::Label> text_countDown;
    eng::Ref<eng::Label> text_DNA;
    eng::Ref<eng::Label> text_Revive;
    eng::Ref<eng::Label> text_Pill;
    // The one-shot energy sync may still run.
    bool done = true;
    // The count-down still follows the server's period start (no local tick yet).
    bool isFirst = true;
    // Seconds left in the running period.
    int temp = 0;
    // The values last shown as final: where the next count-up starts.
    int lastCoin = 0;
    int lastGem = 0;
    // The values shown while counting up.
    int targetCoin = 0;
    int targetGem = 0;
    bool isChange = false;
    // An energy sync is outstanding.
    bool checking = false;

    static int EnergyCap();
    // The whole minutes of config value "2"; absent (an error on the log) when
    // the row is missing or holds no positive whole number.
    static std::optional<int> EnergyPeriodMinutes();
    // Energy "/" cap.
    static std::string EnergyText();

    // After a gain: coins and gems count up to the player's values.
    void RefreshTextInfo();
    // After spending: everything shown at once. `skip` is not used.
    void RefreshTextInfo(bool skip);
    // The lobby's first refresh: at once, without the home view's bars.
    void LoginRefreshTextInfo();
    // How often either RefreshTextInfo ran: who refreshed the bar after a change.
    int RefreshCount() const { return refreshCount_; }
    void RefreshValue();
    // Opens (type 1) or closes (0) the drop-down; `act` runs when its size tween ends.
    void OnClickBtnOpen(float type, std::function<void()> act);
    // Fades one row's "bg", "icon", "Name" and "value" to `fade` in 0.4 s.
    static void ResourcesAni(eng::SceneObject& row, float fade);
    void OnClickBtnAddEnergy();
    void Down();
    void checkEnergy();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnClickBtnOpenShow();
    // The instant refresh's shared part; `homeBars` also refreshes the home view's bars.
    void ShowAtOnce(bool homeBars);
    void ShowCommon(bool homeBars);
    void ShowCountDown(bool on);
    // The server's period start in ms since 1970: the last energy reply's, else the login's.
    static std::optional<int64_t> PeriodStart();
    void TickEnergy();

    // The home view's close catcher (LobbyView::Btn_CloseTopInfoShow): shown
    // means the drop-down is open. Without a home view the state is kept here.
    static eng::Button* Catcher();
    bool CatcherShown() const;
    void ShowCatcher(bool on);
    bool catcherShown_ = false;
    bool warnedNoClock_ = false;
    int refreshCount_ = 0;
};
