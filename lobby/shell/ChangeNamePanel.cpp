/*
 * Runs a paid rename from a dialog. OnChange passes the typed name through Refusal, which returns
 * 0 or the id of a text to show, and Rename sends an accepted name to the account server. On
 * success the local gem count, the top bar, the home view and the player info dialog are brought
 * up to date. Both buttons are wired through ButtonPress, so each path has to enable its button
 * again.
 */
#include "lobby/shell/ChangeNamePanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/PlayerData.h"
#include "core/services/ContentCheck.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/UIConst.h"
#include "core/services/WordsLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/TextField.h"
#include "lobby/shell/ButtonPress.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/PlayerInfoPanel.h"
#include "lobby/shell/TopInfo.h"
#include "server/http/AccountManager.h"

namespace {

using W = HudWidgets;

constexpr eng::Color kFrame{0.14f, 0.17f, 0.26f, 1};
constexpr eng::Color kField{0.9f, 0.9f, 0.94f, 1};

void Tip(int textId) {
    // The bubble shows nothing new while an earlier tip is up.
    if (LobbyUIController* hub = LobbyUIController::Instance())
        hub->OpenOtherTip(MultilingualManager::GetValue(textId), nullptr);
}

// Does nothing without a hub or an info dialog, so callers need no checks.
void RefreshInfoName() {
    LobbyUIController* hub = LobbyUIController::Instance();
    if (!hub || !hub->PlayerInfoPanel) return;
    if (auto* info = hub->PlayerInfoPanel->GetComp<PlayerInfoPanel>()) info->RefreshView();
}

}  // namespace

ChangeNamePanel* ChangeNamePanel::Build(eng::SceneObject& panel) {
    W::Backdrop(panel, {0, 0, 0, 0.6f});
    // Child 0 is the frame that pops up.
    eng::SceneObject* frame = &W::Picture("Body", &panel, {0, 0}, {860, 620}, kFrame)->Owner();
    // OpenPanel animates Child(0) whatever it is, so the frame has to stay the first child.
    frame->SetSiblingIndex(0);
    auto* p = panel.AddComp<ChangeNamePanel>();
    W::Text("Title", frame, {0, 220}, {780, 80}, 48, "Name");

    eng::Image* box = W::Picture("inp_Name", frame, {0, 70}, {700, 110}, kField);
    box->SetRaycastTarget(true);
    eng::Label* typed = W::Text("Text", &box->Owner(), {0, 0}, {660, 100}, 44);
    typed->SetColor({0.1f, 0.1f, 0.15f, 1});
    eng::Label* hint = W::Text("Placeholder", &box->Owner(), {0, 0}, {660, 100}, 40, "...");
    hint->SetColor({0.45f, 0.45f, 0.5f, 1});
    p->inp_Name = box->Owner().AddComp<eng::TextField>();
    p->inp_Name->SetTextLabel(typed);
    p->inp_Name->SetPlaceholder(hint);

    // The price shown is the constant that Refusal checks and Rename deducts, so the three cannot
    // drift apart.
    W::Text("Cost", frame, {0, -50}, {700, 60}, 36, std::to_string(kCost));
    p->btn_Change = W::Button("btn_Change", frame, {150, -200}, {280, 110}, "OK", {0.25f, 0.6f, 0.35f, 1});
    p->btn_Close = W::Button("btn_Close", frame, {-150, -200}, {280, 110}, "X", {0.55f, 0.3f, 0.3f, 1});
    const eng::Ref<ChangeNamePanel> self(p);
    ButtonPress::Wire(*p->btn_Change, [self] {
        if (self) self->OnChange();
    });
    ButtonPress::Wire(*p->btn_Close, [self] {
        if (self) self->OnClose();
    });
    panel.SetActive(false);
    return p;
}

void ChangeNamePanel::OpenPanel() {
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && Owner().Child(0))
        hub->PopupAni(Owner().Child(0)->GetTransform(), nullptr);
    Owner().SetActive(true);
    // Clears a name typed but not sent before the last close.
    if (inp_Name) inp_Name->SetText("");
}

int ChangeNamePanel::NameWidth(const std::string& utf8) {
    int width = 0;
    // Units from U+4E00 to U+9FBB count 2 and others 1: two Latin letters and one such character
    // make 4. A character outside the basic plane is two UTF-16 units, so it also counts 2.
    for (const char16_t unit : eng::Utf8ToUtf16(utf8)) width += unit >= u'\u4E00' && unit <= u'\u9FBB' ? 2 : 1;
    return width;
}

int ChangeNamePanel::Refusal(const std::string& name) {
    // The checks run from gems to width to words and the first failure decides the tip. Holding
    // exactly kCost is enough.
    if (PlayerData::Gem < kCost) {
        GameDebug::LogShowy("4", LogKind::MainThread);
        return kNoGemsText;
    }
    const int width = NameWidth(name);
    if (name.empty() || width < kMinWidth || width > kMaxWidth) return kWidthText;
    // The word library is loaded on the first name that gets this far, and must be there before
    // the search.
    if (!WordsLibrary::Library) WordsLibrary::Init();
    const ContentCheck::Words found = ContentCheck::FindSensitiveWords(&name, false);
    if (found.Failed()) GameDebug::LogError("rename: the word check failed: " + found.error);
    if (found.words && !found.words->empty()) return kWordText;
    return 0;
}

void ChangeNamePanel::OnChange() {
    // A missing field gives an empty name, which Refusal turns down.
    const std::string name = inp_Name ? inp_Name->Text() : "";
    if (const int refusal = Refusal(name)) {
        Tip(refusal);
        ButtonPress::Enable(btn_Change);
        return;
    }
    // btn_Change stays disabled until the server answers, so one dialog cannot send, and pay for,
    // a second rename meanwhile.
    Rename(name);
}

void ChangeNamePanel::Rename(const std::string& name) {
    // Set before the answer comes, so that OnClose refreshes the views once a rename has been
    // sent, whatever its outcome.
    isChange = true;
    const eng::Ref<ChangeNamePanel> self(this);
    AccountManager::Instance()->RenameNickname(
        name,
        [self] {
            if (!self) return;
            if (self->inp_Name) self->inp_Name->SetText("");
            // Must come before the top bar is refreshed, or the bar would still show the old
            // count.
            PlayerData::Gem -= kCost;
            if (LobbyUIController* hub = LobbyUIController::Instance(); hub && hub->TopInfos)
                hub->TopInfos->RefreshTextInfo();
            if (auto* home = LobbyView::Home()) home->RefreshPlayerInfo();
            RefreshInfoName();
            ButtonPress::Enable(self->btn_Change);
        },
        // A refusal keeps the gems and the old name; the dialog stays usable.
        [self] {
            if (self) ButtonPress::Enable(self->btn_Change);
        });
}

void ChangeNamePanel::OnClose() {
    // The panel is hidden, not destroyed, so the button has to be usable at the next opening.
    ButtonPress::Enable(btn_Close);
    Owner().SetActive(false);
    if (!isChange) return;
    RefreshInfoName();
    if (auto* home = LobbyView::Home()) home->RefreshPlayerInfo();
}
