/*
 * Builds the settings dialog and keeps it in step with the stored preferences and the current
 * language. Build creates the widgets, wires the close and language buttons and leaves the panel
 * hidden; OnFirstFrame loads the three switches from the preferences and then attaches their
 * listeners. A flipped switch goes through OnToggle, which stores the value and locks the toggle,
 * on to ShowSwitch, whose knob tween unlocks it again. A chosen language goes through
 * changeLanguage, which switches first and then rewrites the texts that were looked up in the old
 * language. Close leaves the close button disabled, and OpenPanel enables it once the frame has
 * popped up.
 */
#include "lobby/shell/SettingPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Toggle.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/LobbyUIController.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/TapAwayDialog.h"
#include "server/http/AccountManager.h"

#include <array>

namespace {

using W = HudWidgets;

constexpr eng::Color kTrack{0.08f, 0.09f, 0.13f, 1};
constexpr eng::Color kBlue{0.3f, 0.55f, 1, 1};
constexpr eng::Vec2 kKnob{80, 80};
constexpr eng::Vec2 kIcon{90, 90};
constexpr eng::Vec2 kLangButton{300, 110};

eng::SpriteRef Art(const char* path, eng::Vec2 size) { return eng::Sprite::LoadOrPlaceholder(path, size); }

// One switch row: its icon at the left, the track (the toggle) with its knob at the right.
void SwitchRow(eng::SceneObject* frame, const char* name, float y, eng::Ref<eng::Toggle>& toggle,
               eng::Ref<eng::Image>& knob, eng::Ref<eng::Image>& icon) {
    icon = W::Picture(std::string("img_") + name + "icon", frame, {-250, y}, kIcon);
    eng::Image* track = W::Picture(std::string("tog_") + name, frame, {150, y}, {250, 100}, kTrack);
    track->SetRaycastTarget(true);
    toggle = track->Owner().AddComp<eng::Toggle>();
    // The knob is a child of the track, so its x counts from the track's middle. With a track 250
    // wide and a knob 80 wide, kKnobOn (64.5) puts the knob's right edge at 104.5 and kKnobOff
    // (-72) its left edge at -112, both within the track's 125 to either side.
    knob = W::Picture(std::string("img_") + name, &track->Owner(), {SettingPanel::kKnobOn, 0}, kKnob);
}

// The lobby's press feedback, then `act`; at once without a lobby.
void Feedback(eng::Button& button, std::function<void()> act) {
    if (LobbyUIController* hub = LobbyUIController::Instance())
        hub->ClickAni(button.GetTransform(), std::move(act));
    else
        act();
}

}  // namespace

// Gathers what differs between the three rows, so that loading, storing and drawing need one code
// path. SwitchOf fills it by position: a field added or moved here has to be matched in its three
// return statements.
struct SettingPanel::Switch {
    // Preference key of the row; OnToggle stores 1 for on and 0 for off under it.
    const char* key = "";
    eng::Ref<eng::Toggle> toggle;
    eng::Ref<eng::Image> knob, icon;
    eng::SpriteRef on, off;
    // Set for the music row alone, where OnToggle also calls PlayBGM.
    bool music = false;
};

SettingPanel* SettingPanel::Build(eng::SceneObject& panel) {
    const TapAwayDialog::Parts dialog = TapAwayDialog::Build(panel, "btn_close", "closeTip", {0, 0}, {860, 1100});
    auto* p = panel.AddComp<SettingPanel>();
    p->btn_close = dialog.close;
    p->closeTip = dialog.closeTip;
    eng::SceneObject* frame = dialog.frame;

    p->spriteBtn1 = Art("UI/set_knob_on", kKnob);
    p->spriteBtn2 = Art("UI/set_knob_off", kKnob);
    p->spriteSound1 = Art("UI/set_sound_on", kIcon);
    p->spriteSound2 = Art("UI/set_sound_off", kIcon);
    p->spriteMusic1 = Art("UI/set_music_on", kIcon);
    p->spriteMusic2 = Art("UI/set_music_off", kIcon);
    p->spriteJoy1 = Art("UI/set_joy_on", kIcon);
    p->spriteJoy2 = Art("UI/set_joy_off", kIcon);
    p->sprite_select = Art("UI/lang_select", kLangButton);
    p->sprite_unSelect = Art("UI/lang_unselect", kLangButton);

    // The rows below hang on the frame and not on the panel, so they move with it when OpenPanel
    // plays the popup on the frame.
    p->text_id = W::Text("text_id", frame, {0, 450}, {780, 70}, 40);
    SwitchRow(frame, "sound", 280, p->tog_sound, p->img_sound, p->img_soundicon);
    SwitchRow(frame, "music", 130, p->tog_music, p->img_music, p->img_musicicon);
    SwitchRow(frame, "joy", -20, p->tog_joy, p->img_joy, p->img_joyicon);
    p->btn_language = W::Button("btn_language", frame, {0, -220}, {500, 110}, "English", {0.3f, 0.45f, 0.7f, 1});
    p->btn_help = W::Button("btn_help", frame, {0, -380}, {200, 100}, "?", {0.35f, 0.35f, 0.45f, 1});

    // The language layer lies over the dialog.
    eng::SceneObject* lang = &W::Picture("langBG", frame, {0, 0}, {860, 1100}, {0.1f, 0.12f, 0.2f, 0.98f})->Owner();
    lang->GetComp<eng::Image>()->SetRaycastTarget(true);
    p->langBG = lang;
    // Holds the addresses of the component's fields: the first loop stores each new button through
    // them, and the listener loop further down reads the same fields back. The order also sets the
    // buttons' places from top to bottom.
    const std::array<std::pair<eng::Ref<eng::Button>*, LanguageKind>, 3> choices{
        {{&p->btn_changeEN, LanguageKind::ENGLLISH},
         {&p->btn_changeCN, LanguageKind::CHINESE},
         {&p->btn_changeCNA, LanguageKind::CHINESETRA}}};
    const char* names[] = {"btn_changeEN", "btn_changeCN", "btn_changeCNA"};
    for (int i = 0; i < 3; ++i) {
        // The buttons stand 170 apart, at y 250, 80 and -90.
        eng::Button* b = W::Button(names[i], lang, {0, 250.0f - 170 * i}, kLangButton, LanguageName(choices[i].second),
                                   {1, 1, 1, 1});
        // The button is tinted white, so its caption gets a dark colour to stay readable.
        if (eng::SceneObject* caption = b->Owner().ChildByName("Text"))
            if (auto* label = caption->GetComp<eng::Label>()) label->SetColor({0.1f, 0.1f, 0.15f, 1});
        *choices[i].first = b;
    }
    p->btn_exitLang = W::Button("btn_exitLang", lang, {0, -380}, {260, 100}, "X", {0.55f, 0.3f, 0.3f, 1});
    lang->SetActive(false);

    // The listeners capture this reference instead of the raw pointer and test it before each use,
    // as a click or the end of an animation may come when the panel is gone.
    const eng::Ref<SettingPanel> self(p);
    p->btn_close->OnClickEvent().AddListener([self] {
        if (self) self->Close();
    });
    p->btn_language->OnClickEvent().AddListener([self] {
        if (self && self->btn_language)
            Feedback(*self->btn_language, [self] {
                // Tested a second time because this part runs after the press feedback, not at the
                // moment of the click.
                if (self && self->langBG) self->langBG->SetActive(true);
            });
    });
    p->btn_exitLang->OnClickEvent().AddListener([self] {
        if (self && self->btn_exitLang)
            Feedback(*self->btn_exitLang, [self] {
                if (self && self->langBG) self->langBG->SetActive(false);
            });
    });
    for (const auto& [button, kind] : choices) {
        const eng::Ref<eng::Button> b = *button;
        // The button is captured as a reference of its own, since the choices array ends with
        // Build. The kind needs the explicit initialiser because a structured binding cannot
        // portably be captured by name before C++20.
        b->OnClickEvent().AddListener([self, b, kind = kind] {
            if (self && b)
                Feedback(*b, [self, kind] {
                    if (self) self->changeLanguage(kind);
                });
        });
    }
    // Hidden last, when everything is laid out and wired; OpenPanel shows it.
    panel.SetActive(false);
    return p;
}

std::string SettingPanel::LanguageName(LanguageKind kind) {
    switch (kind) {
        case LanguageKind::ENGLLISH:
            return "English";
        case LanguageKind::CHINESE:
            return "简体中文";
        default:
            return "繁體中文";
    }
}

// Finds the row by comparing object identity. Whatever is neither the sound nor the music toggle
// counts as the joystick, so a fourth switch needs a branch of its own ahead of the last return.
SettingPanel::Switch SettingPanel::SwitchOf(const eng::Ref<eng::Toggle>& toggle) {
    if (toggle.Get() == tog_sound.Get())
        return {"soundSetting", tog_sound, img_sound, img_soundicon, spriteSound1, spriteSound2};
    if (toggle.Get() == tog_music.Get())
        return {"musicSetting", tog_music, img_music, img_musicicon, spriteMusic1, spriteMusic2, true};
    return {"joySetting", tog_joy, img_joy, img_joyicon, spriteJoy1, spriteJoy2};
}

void SettingPanel::OnFirstFrame() {
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && closeTip)
        hub->ClickTipAnimation(closeTip->GetTransform(), 1);
    // Stays off until the popup has ended; OpenPanel's callback turns it on.
    if (btn_close) btn_close->SetInteractable(false);
    if (langBG) langBG->SetActive(false);
    WriteUid();
    // Set before any listener is attached, so no change fires.
    for (const auto& toggle : {tog_sound, tog_music, tog_joy}) {
        if (!toggle) continue;
        const Switch s = SwitchOf(toggle);
        // A key that was never stored reads as 1, so the switches start on. Any stored value other
        // than 1 counts as off.
        const bool on = eng::Prefs::GetInt(s.key, 1) == 1;
        toggle->SetIsOnWithoutNotify(on);
        ShowSwitch(s, on, false);
    }
    const eng::Ref<SettingPanel> self(this);
    for (const auto& toggle : {tog_sound, tog_music, tog_joy}) {
        if (!toggle) continue;
        // The toggle is copied into the listener because the list the loop runs over is a
        // temporary.
        toggle->OnValueChanged().AddListener([self, toggle](bool on) {
            if (self) self->OnToggle(toggle, on);
        });
    }
    refreshBtnType();
}

// Draws one row in the given state. Without the tween the knob jumps to its place, as at loading;
// with it the knob slides there, and the end of the slide lifts the lock that OnToggle has set.
// The sprites change at once in both cases.
void SettingPanel::ShowSwitch(const Switch& s, bool on, bool tween) {
    if (s.icon) s.icon->SetSprite(on ? s.on : s.off);
    if (!s.knob) return;
    s.knob->SetSprite(on ? spriteBtn1 : spriteBtn2);
    eng::RectNode* rect = s.knob->Owner().GetComp<eng::RectNode>();
    if (!rect) return;
    // Only x depends on the state; y is kept from the layout.
    const eng::Vec2 to{on ? kKnobOn : kKnobOff, rect->AnchoredPosition().y};
    if (!tween) {
        rect->SetAnchoredPosition(to);
        return;
    }
    const eng::Ref<eng::Toggle> toggle = s.toggle;
    // Unscaled, so the knob also moves while the game's time scale is 0. The toggle is held by its
    // own reference and tested, as it may be gone when the slide ends.
    eng::UiTweens::MoveAnchored(*rect, to, kKnobSeconds)->Unscaled().WhenDone([toggle] {
        if (toggle) toggle->SetInteractable(true);
    });
}

void SettingPanel::OnToggle(const eng::Ref<eng::Toggle>& toggle, bool on) {
    const Switch s = SwitchOf(toggle);
    // Stored before PlayBGM is called, so the preference already holds the new value by then.
    eng::Prefs::SetInt(s.key, on ? 1 : 0);
    if (s.music && SoundManager::Instance) SoundManager::Instance->PlayBGM(2);
    // A second tap waits for the knob.
    if (toggle) toggle->SetInteractable(false);
    ShowSwitch(s, on, true);
}

void SettingPanel::OpenPanel() {
    // Activated before the popup is started on a child of this object.
    Owner().SetActive(true);
    const eng::Ref<SettingPanel> self(this);
    // Child 1 is the frame that TapAwayDialog creates after the close button. With a lobby and a
    // frame, the close button waits for the end of the popup; otherwise it works at once.
    if (LobbyUIController* hub = LobbyUIController::Instance(); hub && Owner().Child(1))
        hub->PopupAni(Owner().Child(1)->GetTransform(), [self] {
            if (self && self->btn_close) self->btn_close->SetInteractable(true);
        });
    else if (btn_close)
        btn_close->SetInteractable(true);
    // Close leaves the language layer as it was, so each opening hides it and starts on the main
    // page.
    if (langBG) langBG->SetActive(false);
    refreshBtnType();
    WriteUid();
}

// Shows the current language on the language button and marks its entry in the layer. Button i
// stands for the language whose enum value is i, so this array has to follow the order of
// LanguageKind: with a current value of 1, btn_changeCN gets the selected sprite and the other two
// the unselected one.
void SettingPanel::refreshBtnType() {
    const auto current = static_cast<int>(MultilingualManager::Instance()->CurLanguage);
    if (btn_language && btn_language->Owner().Child(0))
        if (auto* label = btn_language->Owner().Child(0)->GetComp<eng::Label>())
            label->SetText(LanguageName(static_cast<LanguageKind>(current)));
    const eng::Ref<eng::Button> buttons[] = {btn_changeEN, btn_changeCN, btn_changeCNA};
    for (int i = 0; i < 3; ++i)
        if (buttons[i])
            if (auto* image = buttons[i]->Owner().GetComp<eng::Image>())
                image->SetSprite(i == current ? sprite_select : sprite_unSelect);
}

void SettingPanel::changeLanguage(LanguageKind languageKind) {
    // The switch has to come first: the refreshes below look their texts up again and would
    // otherwise fetch the old language.
    MultilingualManager::Instance()->SwitchLanguage(languageKind);
    MultilingualManager::RefreshView();
    refreshBtnType();
    // Read after refreshBtnType, so the message shows the name of the new language.
    if (btn_language && btn_language->Owner().Child(0))
        if (auto* label = btn_language->Owner().Child(0)->GetComp<eng::Label>())
            GameDebug::LogShowy(label->Text(), kBlue);
    // Level entries keep texts of their own, so they are refreshed before the home view that is
    // told to update its map texts; null entries are skipped.
    for (const auto& entry : PlayerData::AllLevelMap)
        if (entry) entry->RefreshLanguageInfo();
    if (auto* home = LobbyView::Home()) home->RefreshMapLanguageInfo();
    WriteUid();
}

// Joins the localised prefix and the uid into one string, which is why it has to run again after a
// language change and at each opening.
void SettingPanel::WriteUid() {
    if (text_id)
        text_id->SetText(MultilingualManager::GetValue(kUidText) +
                         std::to_string(AccountManager::Instance()->GetUid()));
}

void SettingPanel::Close() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(33);
    Owner().SetActive(false);
    // Disabled for the next opening, whose popup must end before a tap can close the dialog again.
    if (btn_close) btn_close->SetInteractable(false);
}
