// BuyTipPanel: the lobby's purchase dialog. So far its energy form (tip type
// 4), which the top bar's energy "+" opens once the server has said how many
// purchases are left today: the title "Energy" and the purchases left with
// gems and by watching an ad, each green while some are left and red at 0.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Button;
class Label;
class SceneObject;
}  // namespace eng

class BuyTipPanel : public eng::Component {
public:
    static constexpr int kEnergy = 4;
    static constexpr int kTitleEnergy = 753;

    // Lays the dialog out under its (hidden) object, the hub's "BuyTipPanel".
    static BuyTipPanel* Build(eng::SceneObject& panel);

    // What pops up when the dialog opens.
    eng::Ref<eng::SceneObject> body;
    eng::Ref<eng::Label> text_title;
    eng::Ref<eng::Label> text_currencyPay;
    eng::Ref<eng::Label> text_watchAds;
    eng::Ref<eng::Button> button_close;
    // The go-to-shop button of the coin and gem forms; hidden in the energy form.
    eng::Ref<eng::Button> button_jump;
    // 1 coins, 2 gems: what the coin and gem forms are short of.
    int currencyType = 0;

    // Opens the dialog in the form of `tipType`. The energy form reads the
    // cached energy purchase reply; without it, or for a form not built yet,
    // an error goes to the log and nothing opens.
    void OpenPanel(int tipType);
    void ClosePanel();

protected:
    void OnFirstFrame() override;
};
