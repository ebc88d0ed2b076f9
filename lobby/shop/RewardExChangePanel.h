// RewardExChangePanel: the gift-code panel. The typed code, trimmed of blanks,
// goes to the server in one request; the server decides what it is worth and
// the reward pop-up shows it. An empty or over-long code is not sent. A refused
// code shows text 1157 and keeps the panel with its text.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstddef>
#include <string>

namespace eng {
class Button;
class Label;
class SceneObject;
class TextField;
}  // namespace eng

class RewardExChangePanel : public eng::Component {
public:
    static constexpr int kRefusedText = 1157;
    static constexpr std::size_t kMaxCodeLength = 64;

    // Lays the panel out under its hidden object and adds the component.
    static RewardExChangePanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::Label> trans_CloseTip;
    eng::Ref<eng::Button> btn_Claim;
    eng::Ref<eng::Button> btn_close;
    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::TextField> inp_Code;

    // Shows the panel with an empty field.
    void OpenPanel();
    void OnClickBtnClose();
    void OnClickBtnClaim();

    // The code as sent: blanks trimmed at both ends; empty when there is
    // nothing to send (nothing typed, or longer than kMaxCodeLength).
    static std::string CodeToSend(const std::string& typed);

protected:
    void OnFirstFrame() override;
};
