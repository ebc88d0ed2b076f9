// SettingPanel: the settings dialog: the uid line, the sound, music and
// joystick switches (each stored at once in the preferences), and the
// language layer that re-localises the lobby on the spot.
#pragma once

#include "core/services/LanguageKind.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

namespace eng {
class SceneObject;
class Button;
class Image;
class Label;
class Toggle;
}  // namespace eng

class SettingPanel : public eng::Component {
public:
    static constexpr int kUidText = 721;
    static constexpr float kKnobOn = 64.5f;
    static constexpr float kKnobOff = -72;
    static constexpr float kKnobSeconds = 0.15f;

    static SettingPanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::SceneObject> closeTip;
    eng::Ref<eng::Button> btn_close;
    eng::Ref<eng::Button> btn_help;
    eng::Ref<eng::Button> btn_language;
    eng::Ref<eng::Toggle> tog_sound;
    eng::Ref<eng::Image> img_sound, img_soundicon;
    eng::Ref<eng::Toggle> tog_music;
    eng::Ref<eng::Image> img_music, img_musicicon;
    eng::Ref<eng::Toggle> tog_joy;
    eng::Ref<eng::Image> img_joy, img_joyicon;
    eng::Ref<eng::Label> text_id;
    eng::SpriteRef spriteBtn1, spriteBtn2;
    eng::SpriteRef spriteSound1, spriteSound2, spriteMusic1, spriteMusic2, spriteJoy1, spriteJoy2;
    eng::Ref<eng::SceneObject> langBG;
    eng::Ref<eng::Button> btn_exitLang;
    eng::Ref<eng::Button> btn_changeEN, btn_changeCN, btn_changeCNA;
    eng::SpriteRef sprite_select, sprite_unSelect;

    void OpenPanel();
    void refreshBtnType();
    void changeLanguage(LanguageKind languageKind);

    // The name of a language as its button shows it.
    static std::string LanguageName(LanguageKind kind);

protected:
    void OnFirstFrame() override;

private:
    struct Switch;
    Switch SwitchOf(const eng::Ref<eng::Toggle>& toggle);
    void ShowSwitch(const Switch& s, bool on, bool tween);
    void OnToggle(const eng::Ref<eng::Toggle>& toggle, bool on);
    void WriteUid();
    void Close();
};
