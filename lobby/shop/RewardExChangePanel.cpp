/*
 * Lays out the gift-code panel and carries a redeem from the tap to the reward. Build creates the
 * widgets and leaves the object inactive, OnFirstFrame wires the three buttons, and OpenPanel
 * clears the field and makes the claim button usable again. A claim raises the loading block,
 * plays the press, cleans the text with CodeToSend and sends it through AccountManager, which
 * leaves its answer in RewardByCodeData. Each way out of that chain lifts the block, even when the
 * panel has gone in the meantime.
 */
#include "lobby/shop/RewardExChangePanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/records/OfferRecords.h"
#include "core/records/ReplyCommon.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "lobby/shell/ButtonPress.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/RewardOnLobbyPanel.h"
#include "server/http/AccountManager.h"

namespace {

using W = HudWidgets;

constexpr eng::Color kFrame{0.14f, 0.17f, 0.27f, 1};
constexpr eng::Color kField{0.92f, 0.92f, 0.95f, 1};

}  // namespace

RewardExChangePanel* RewardExChangePanel::Build(eng::SceneObject& panel) {
    W::Backdrop(panel, {0, 0, 0, 0.6f});
    // Child 0 closes at once on a tap beside the frame; child 1 is what pops up.
    eng::Button* closeNow = W::Button("btn_Close", &panel, {0, 0}, {1080, 1920}, "", {0, 0, 0, 0});
    // OpenPanel finds this object as Child(1), so a sibling created before it would be animated in
    // its place.
    eng::SceneObject* frame = &W::Picture("Body", &panel, {0, 0}, {860, 640}, kFrame)->Owner();
    W::Text("Title", frame, {0, 230}, {780, 80}, 48, "Gift code");

    eng::Image* box = W::Picture("inp_Code", frame, {0, 80}, {720, 110}, kField);
    // The box has to receive taps itself, since the text field component sits on it.
    box->SetRaycastTarget(true);
    eng::Label* typed = W::Text("Text", &box->Owner(), {0, 0}, {680, 100}, 44);
    typed->SetColor({0.1f, 0.1f, 0.15f, 1});
    eng::Label* hint = W::Text("Placeholder", &box->Owner(), {0, 0}, {680, 100}, 40, "...");
    hint->SetColor({0.45f, 0.45f, 0.5f, 1});

    auto* p = panel.AddComp<RewardExChangePanel>();
    p->inp_Code = box->Owner().AddComp<eng::TextField>();
    p->inp_Code->SetTextLabel(typed);
    p->inp_Code->SetPlaceholder(hint);
    p->btn_Claim = W::Button("btn_Claim", frame, {0, -110}, {320, 110}, "Redeem", {0.25f, 0.6f, 0.35f, 1});
    p->btn_close = W::Button("btn_close", frame, {390, 280}, {72, 72}, "X", {0.45f, 0.45f, 0.5f, 1});
    p->btn_Close = closeNow;
    p->trans_CloseTip = W::Text("trans_CloseTip", &panel, {0, -420}, {700, 60}, 36, "Tap to close");
    panel.SetActive(false);
    return p;
}

void RewardExChangePanel::OnFirstFrame() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && trans_CloseTip) hub->ClickTipAnimation(trans_CloseTip->GetTransform(), 1);
    const eng::Ref<RewardExChangePanel> self(this);
    if (btn_close)
        ButtonPress::Wire(*btn_close, [self] {
            if (!self) return;
            // Done before closing: OpenPanel resets btn_Claim but not this button, so one left
            // disabled would still be so at the next opening.
            ButtonPress::Enable(self->btn_close);
            self->OnClickBtnClose();
        });
    if (btn_Close) btn_Close->OnClickEvent().AddListener([self] { self ? self->OnClickBtnClose() : void(); });
    if (btn_Claim) btn_Claim->OnClickEvent().AddListener([self] { self ? self->OnClickBtnClaim() : void(); });
}

void RewardExChangePanel::OpenPanel() {
    Owner().SetActive(true);
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && Owner().Child(1))
        hub->PopupAni(Owner().Child(1)->GetTransform(), nullptr);
    if (inp_Code) inp_Code->SetText("");
    // An earlier redeem may have left the button off, for example when the panel was closed before
    // its answer came.
    ButtonPress::Enable(btn_Claim);
}

void RewardExChangePanel::OnClickBtnClose() { Owner().SetActive(false); }

std::string RewardExChangePanel::CodeToSend(const std::string& typed) {
    constexpr const char* kBlanks = " \t\r\n\v\f";
    const auto first = typed.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    const auto last = typed.find_last_not_of(kBlanks);
    // The end is inclusive, hence the + 1: two blanks, "AB 12" and a line break give first 2 and
    // last 6, so five characters are kept, the inner blank among them.
    std::string code = typed.substr(first, last - first + 1);
    // Measured after trimming and in bytes: 64 still pass, 65 give an empty string.
    return code.size() > kMaxCodeLength ? std::string() : code;
}

void RewardExChangePanel::OnClickBtnClaim() {
    if (!btn_Claim || !btn_Claim->Interactable()) return;
    // Raised before the press animation so that it spans both the animation and the request.
    LoadingPanel::Block(true);
    const eng::Ref<RewardExChangePanel> self(this);
    ButtonPress::Play(*btn_Claim, [self] {
        // The block does not belong to the panel, so it must be lifted even if the panel was
        // destroyed during the animation.
        if (!self) return LoadingPanel::Block(false);
        const std::string code = CodeToSend(self->inp_Code ? self->inp_Code->Text() : std::string());
        // Nothing typed and too long both arrive here as an empty string, and both get the refusal
        // text without a request.
        if (code.empty()) {
            if (LobbyUIController* hub = LobbyUIController::Instance()) hub->OpenOtherTip(kRefusedText, nullptr);
            LoadingPanel::Block(false);
            ButtonPress::Enable(self->btn_Claim);
            return;
        }
        AccountManager::Instance()->ReceivedRewardByCode(
            code,
            [self] {
                LoadingPanel::Block(false);
                const auto& reply = AccountManager::Instance()->RewardByCodeData;
                // Null if the reply, its body or its reward is missing; the success path then
                // shows no pop-up and just enables the button.
                const Reward* reward = reply && reply->body ? reply->body->reward.get() : nullptr;
                auto* pop = LobbyUIController::FieldComp<RewardOnLobbyPanel>(&LobbyUIController::RewardOnLobbyPanel);
                if (pop && reward)
                    pop->OpenPanel(*reward, 0, [self] { self ? ButtonPress::Enable(self->btn_Claim) : void(); });
                else if (self)
                    ButtonPress::Enable(self->btn_Claim);
            },
            // Refused or given up: the panel stays with its text, usable.
            [self] {
                LoadingPanel::Block(false);
                if (self) ButtonPress::Enable(self->btn_Claim);
            });
    });
}
