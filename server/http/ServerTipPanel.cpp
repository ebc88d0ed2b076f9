/*
 * Fills and wires a modal failure tip, and builds the template it is made from. OpenPanel stores
 * the handlers, connects the buttons and stops scaled time; hiding the panel by either button
 * leads to OnDisabled, which lets time run again outside the battle. The click listeners reach the
 * handlers through a Ref to the panel and test it first, since the panel may be gone by then.
 */
#include "server/http/ServerTipPanel.h"

#include "core/services/UIConst.h"
#include "engine/res/App.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"

void ServerTipPanel::OpenPanel(const std::string& tips, int exitType, std::function<void()> actionRetry,
                               std::function<void()> actionExit) {
    exitType_ = exitType;
    actionRetry_ = std::move(actionRetry);
    actionExit_ = std::move(actionExit);

    LobbyUIController* lobby = LobbyUIController::Instance();
    if (lobby && lobby->LoadingPanel) lobby->LoadingPanel->ClosePanel();

    // Relies on "Dialog" being the root's first child, as EnsureTemplate builds it.
    if (eng::SceneObject* dialog = Owner().Child(0)) {
        UIConst::PopupAni(dialog->GetTransform(), [] {
            if (eng::SceneObject* input = eng::SceneObject::Find("EventSystem")) input->SetActive(true);
        });
    }

    if (text_tip) text_tip->SetText(tips);

    eng::Ref<ServerTipPanel> self(this);
    if (btn_Exit) {
        // Cleared first, so that opening the same panel twice does not run two listeners on one
        // click.
        btn_Exit->OnClickEvent().RemoveAllListeners();
        btn_Exit->OnClickEvent().AddListener([self] {
            if (!self) return;
            // Any value but 1 quits, so the 0 and 2 cases behave alike.
            if (self->exitType_ != 1) {
                eng::App::Quit();
                return;
            }
            // The handler is copied to a local before the panel is hidden, so it stays alive even
            // if it replaces or destroys the panel.
            auto exit = self->actionExit_;
            self->Owner().SetActive(false);
            if (exit) exit();
        });
    }
    if (btn_Retry) {
        btn_Retry->OnClickEvent().RemoveAllListeners();
        btn_Retry->OnClickEvent().AddListener([self] {
            if (!self) return;
            LobbyUIController* hub = LobbyUIController::Instance();
            // Opened before the retry runs: should the retry fail at once and open a new tip, that
            // tip closes the overlay again. In the other order the overlay would be left over the
            // tip.
            if (hub && hub->LoadingPanel) hub->LoadingPanel->OpenPanel(true);
            auto retry = self->actionRetry_;
            if (retry) retry();
            // The retry may have destroyed this panel, hence the second test.
            if (self) self->Owner().SetActive(false);
        });
    }

    // Waits measured in unscaled time, such as the one in Login::WaitChannelLogin, are not held up
    // by this.
    eng::Time::SetScale(0);
}

void ServerTipPanel::OnFrame() {
    LobbyUIController* lobby = LobbyUIController::Instance();
    // Repeated on each frame, so that other code switching the lobby's input off cannot leave the
    // two buttons dead.
    if (lobby && lobby->EventSystem) lobby->EventSystem->SetActive(true);
}

void ServerTipPanel::OnDisabled() {
    eng::Scene* scene = eng::Scenes::Active();
    // In the scene named "Game" the scale stays as it is and resuming is left to the battle; with
    // no active scene at all it is set to 1.
    if (!scene || scene->Name() != "Game") eng::Time::SetScale(1);
}

void ServerTipPanel::EnsureTemplate() {
    if (eng::Templates::Has("UI/ServerTipPanel")) return;
    eng::Templates::Register("UI/ServerTipPanel", [](eng::SceneObject& root) {
        root.SetName("ServerTipPanel");
        root.AddComp<eng::RectNode>()->Stretch();
        // Light text on a dark box, Retry gold and Exit grey: as the start-up's own screens.
        eng::RectNode* dialog = eng::RectNode::Create("Dialog", &root);
        dialog->SetSizeDelta({560, 320});
        dialog->Owner().AddComp<eng::Image>()->SetColor({0.10f, 0.11f, 0.18f, 1});

        eng::RectNode* text = eng::RectNode::Create("Text", &dialog->Owner());
        text->SetSizeDelta({500, 120});
        text->SetAnchoredPosition({0, 60});
        eng::Label* label = text->Owner().AddComp<eng::Label>();
        label->SetFontSize(30);
        label->SetWrap(true);
        label->SetAlignment(eng::TextAnchor::MiddleCenter);
        label->SetColor({0.96f, 0.95f, 0.92f, 1});

        // Both buttons share this layout. They are 200 wide and placed at -130 and 130, so a gap
        // of 60 stays between them.
        auto makeButton = [&](const char* name, float x, const char* caption, eng::Color colour) {
            eng::RectNode* box = eng::RectNode::Create(name, &dialog->Owner());
            box->SetSizeDelta({200, 80});
            box->SetAnchoredPosition({x, -90});
            box->Owner().AddComp<eng::Image>()->SetColor(colour);
            eng::Button* button = box->Owner().AddComp<eng::Button>();
            eng::RectNode* captionBox = eng::RectNode::Create("Text", &box->Owner());
            captionBox->SetSizeDelta({200, 80});
            eng::Label* captionLabel = captionBox->Owner().AddComp<eng::Label>();
            captionLabel->SetText(caption);
            captionLabel->SetFontSize(34);
            captionLabel->SetAlignment(eng::TextAnchor::MiddleCenter);
            captionLabel->SetColor(eng::kBlack);
            // The caption covers the whole button; it ignores pointer hits so that clicks reach
            // the button behind it.
            captionLabel->SetRaycastTarget(false);
            return button;
        };
        eng::Button* exit = makeButton("btn_Exit", -130, "Exit", {0.75f, 0.75f, 0.75f, 1});
        eng::Button* retry = makeButton("btn_Retry", 130, "Retry", {1.0f, 0.84f, 0.35f, 1});

        ServerTipPanel* panel = root.AddComp<ServerTipPanel>();
        panel->text_tip = label;
        panel->btn_Exit = exit;
        panel->btn_Retry = retry;
    });
}
