// PanelParts: the pieces the battle's altar, wheel and pause panels are laid
// out from (frames, pictures, texts, buttons), their shared animations on real
// time (pop-in, the button press), and the result cell both the altar and the
// wheel fill: "bg" with "icon", "Text_Name", "Text_Info", "Stars/StarN/Fill",
// "SixStar/Star/Fill/FX_xing" and "FX_Glow2".
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {
class SceneObject;
class RectNode;
class Image;
class Label;
class Button;
class Visual;
class Tween;
}  // namespace eng

class PanelParts {
public:
    static eng::RectNode* Node(const char* name, eng::SceneObject* parent, eng::Vec2 centre, eng::Vec2 size);
    static eng::Image* Picture(const char* name, eng::SceneObject* parent, eng::Vec2 centre, eng::Vec2 size,
                               eng::Color color = {1, 1, 1, 1});
    static eng::Label* Text(const char* name, eng::SceneObject* parent, eng::Vec2 centre, eng::Vec2 size,
                            int fontSize);
    static eng::Button* Button(const char* name, eng::SceneObject* parent, eng::Vec2 centre, eng::Vec2 size,
                               const char* label, eng::Color color);
    static void Show(eng::SceneObject* o, bool on);
    static void SetIcon(eng::Image* image, const std::string& path, eng::Vec2 size = {96, 96});
    // The localised text of a table's text key.
    static std::string Localised(const std::string& key);

    // Scales `o` from 0 to `to` over `seconds` on real time (shown first).
    static void PopIn(eng::SceneObject& o, float to, float seconds, eng::Ease ease = eng::Ease::Linear,
                      std::function<void()> done = nullptr);
    static void ScaleTo(eng::SceneObject& o, float to, float seconds, eng::Ease ease = eng::Ease::Linear,
                        std::function<void()> done = nullptr);
    // The card star blink, for ever on real time: a 0.6 s wait, a fade to
    // 0.1 and back, each 0.3 s; it ends with `owner`.
    static std::shared_ptr<eng::Tween> Blink(eng::Visual& star, const eng::Object& owner);
    // A modal panel closes: hidden, then time runs again (and the joystick
    // shows) unless another modal panel is up.
    static void CloseModal(eng::SceneObject& panel);
    // The HUD's button press: sound 32, a short punch of the button's scale on
    // real time, then `act`.
    static void Press(eng::SceneObject& button, std::function<void()> act);

    // One result cell of the altar or the wheel, hidden.
    static eng::SceneObject* BuildResultCell(const char* name, eng::SceneObject* parent, eng::Vec2 centre);
    // Fills a result cell for a card at `level` (1..6); the index of the star
    // that plays its effect (6 for the six-star badge).
    static int FillResultCell(eng::SceneObject& cell, const std::string& icon, const std::string& bgSprite,
                              const std::string& name, const std::string& info, int level, bool glow);
    // Plays the effect of the newest star of a filled cell.
    static void PlayStarFx(eng::SceneObject& cell, int starIndex);
};
