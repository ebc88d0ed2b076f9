// ServerTipPanel: the modal tip of a failed server request, with Exit and
// Retry. It stops scaled time while it is up (outside the battle it gives
// time back when hidden). Every failure makes a new panel from "UI/ServerTipPanel".
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

namespace eng {
class Button;
class Label;
}  // namespace eng

class ServerTipPanel : public eng::Component {
public:
    eng::Ref<eng::Label> text_tip;
    eng::Ref<eng::Button> btn_Exit;
    eng::Ref<eng::Button> btn_Retry;

    // exitType 1: Exit closes the tip and runs `actionExit`; otherwise Exit quits.
    void OpenPanel(const std::string& tips, int exitType, std::function<void()> actionRetry,
                   std::function<void()> actionExit = nullptr);

    // Registers the panel's template unless one is registered already.
    static void EnsureTemplate();

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    int exitType_ = 1;
    std::function<void()> actionRetry_;
    std::function<void()> actionExit_;
};
