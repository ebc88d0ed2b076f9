/*
 * Builds a modal quit question out of scene objects and shows or hides it. Open builds the tree
 * when Current() is empty and otherwise only switches its root active; Stay switches the root off
 * again. IsOpen reads that same flag, so the root's active state is the one record of whether the
 * dialog is up.
 */
#include "engine/host/QuitDialog.h"

#include "engine/log/Log.h"
#include "engine/res/App.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

namespace eng {
namespace {

Ref<QuitDialog>& Current() {
    static Ref<QuitDialog> current;
    return current;
}

Label* Caption(const char* name, SceneObject& parent, Vec2 centre, Vec2 size, const char* text, int fontSize,
               Color colour) {
    RectNode* box = RectNode::Create(name, &parent);
    box->SetSizeDelta(size);
    box->SetAnchoredPosition(centre);
    Label* label = box->Owner().AddComp<Label>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(colour);
    // Captions take no taps, so a tap on a button's text reaches the Image beneath it.
    label->SetRaycastTarget(false);
    return label;
}

Button* CaptionedButton(const char* name, SceneObject& parent, float x, const char* text, Color colour) {
    RectNode* box = RectNode::Create(name, &parent);
    box->SetSizeDelta({200, 80});
    box->SetAnchoredPosition({x, -70});
    box->Owner().AddComp<Image>()->SetColor(colour);
    Button* button = box->Owner().AddComp<Button>();
    Caption("Text", box->Owner(), {0, 0}, {200, 80}, text, 34, kBlack);
    return button;
}

}  // namespace

QuitDialog* QuitDialog::Build() {
    SceneObject* root = SceneObject::Create(kObjectName);
    root->KeepAcrossLoads();
    root->AddComp<Canvas>()->SetSortingOrder(kSortingOrder);
    RectNode* shade = RectNode::Create("Shade", root);
    shade->Stretch();
    shade->Owner().AddComp<Image>()->SetColor({0, 0, 0, 0.6f});
    RectNode* dialog = RectNode::Create("Dialog", &shade->Owner());
    dialog->SetSizeDelta({520, 280});
    dialog->Owner().AddComp<Image>()->SetColor({0.10f, 0.11f, 0.18f, 1});
    Caption("Title", dialog->Owner(), {0, 60}, {480, 80}, "Quit the game?", 40, {0.96f, 0.95f, 0.92f, 1});

    QuitDialog* self = root->AddComp<QuitDialog>();
    // With centred rectangles 200 wide, the two buttons span -220 to -20 and 20 to 220, a gap of
    // 40 inside the 520 wide panel.
    self->btn_Quit = CaptionedButton("BtnQuit", dialog->Owner(), -120, "Quit", {0.90f, 0.35f, 0.30f, 1});
    self->btn_Stay = CaptionedButton("BtnStay", dialog->Owner(), 120, "Stay", {1.0f, 0.84f, 0.35f, 1});
    self->btn_Quit->OnClickEvent().AddListener([] {
        Log::Info("quit dialog: Quit");
        App::Quit();
    });
    // The listener holds a Ref and tests it, rather than trusting the bare pointer to be valid
    // whenever the click comes.
    Ref<QuitDialog> ref(self);
    self->btn_Stay->OnClickEvent().AddListener([ref] {
        if (ref) ref->Owner().SetActive(false);
    });
    return self;
}

void QuitDialog::Open() {
    Ref<QuitDialog>& current = Current();
    if (!current) current = Ref<QuitDialog>(Build());
    // Stay leaves the tree in place, so this is all that reopening takes.
    current->Owner().SetActive(true);
}

bool QuitDialog::IsOpen() {
    const Ref<QuitDialog>& current = Current();
    return current && current->Owner().ActiveSelf();
}

}  // namespace eng
