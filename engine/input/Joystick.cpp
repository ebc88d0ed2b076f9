/*
 * Turns a drag, held keys or a scripted amount into a direction of length 1 at most and reports it
 * to listeners. Each frame OnFrame asks Sample, where a scripted hold goes before a touch and a
 * touch before keys. While one of them holds, Report runs every frame; when it ends, one closing
 * zero follows. The base jumps to the finger at the press and goes back to its resting place
 * through EndTouch, so every way of ending a touch has to pass there.
 */
#include "engine/input/Joystick.h"

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiTree.h"

#include <cmath>

namespace eng {
namespace {

constexpr float kKnobShare = 0.45f;
constexpr float kFallbackRadius = 100;  // screen pixels, for a stick without a rectangle

// Only longer vectors are shortened: (3, 4) has length 5 and becomes (0.6, 0.8), while (0.3, 0)
// keeps its partial strength.
Vec2 ClampToUnit(Vec2 v) {
    const float len2 = v.x * v.x + v.y * v.y;
    if (len2 > 1) return v / std::sqrt(len2);
    return v;
}

bool IsBelow(const SceneObject* o, const SceneObject& root) {
    for (; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}

}  // namespace

Joystick* Joystick::Create(SceneObject* parent, std::string name) {
    RectNode* base = RectNode::Create(std::move(name), parent);
    base->SetSizeDelta({kBaseSize, kBaseSize});
    Image* baseImage = base->Owner().AddComp<Image>();
    baseImage->SetSprite(Sprite::LoadOrPlaceholder("Sprite/JoystickBase", {128, 128}));

    RectNode* knob = RectNode::Create("Knob", &base->Owner());
    knob->SetSizeDelta({kBaseSize * kKnobShare, kBaseSize * kKnobShare});
    Image* knobImage = knob->Owner().AddComp<Image>();
    knobImage->SetSprite(Sprite::LoadOrPlaceholder("Sprite/JoystickKnob", {64, 64}));
    knobImage->SetRaycastTarget(false);

    return base->Owner().AddComp<Joystick>();
}

// A scale of nearly zero counts as hidden too, so a stick shrunk away takes no input even while it
// is active.
bool Joystick::Hidden() const {
    if (!ActiveAndEnabled()) return true;
    const Vec3 s = GetTransform().LossyScale();
    return std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f;
}

void Joystick::Hold(Vec2 amount) {
    scripted_ = true;
    scriptAmount_ = ClampToUnit(amount);
}

void Joystick::ReleaseHold() { scripted_ = false; }

// Taken from the world box, so scaling counts: a base 200 wide at scale 1.5 has a radius of 150.
float Joystick::Radius() const {
    const RectNode* rect = GetComp<RectNode>();
    if (!rect) return kFallbackRadius;
    const float width = rect->WorldBox().Size().x;
    return width > 0 ? width / 2 : kFallbackRadius;
}

void Joystick::OnFrame() {
    Vec2 amount{0, 0};
    bool holding = false;
    if (Hidden()) {
        if (touching_) EndTouch();
    } else {
        holding = Sample(amount);
    }
    if (holding) {
        held_ = true;
        Report(amount);
    } else if (held_) {
        held_ = false;
        Report({0, 0});
    }
}

// Sends the closing zero here as well, so listeners are not left with the last direction when the
// stick is switched off.
void Joystick::OnDisabled() {
    if (touching_) EndTouch();
    if (!held_) return;
    held_ = false;
    Report({0, 0});
}

bool Joystick::Sample(Vec2& amount) {
    // The touch is followed even under a scripted hold, so that it ends cleanly.
    Vec2 touch{0, 0};
    const bool touched = SampleTouch(touch);
    if (scripted_) {
        amount = scriptAmount_;
        return true;
    }
    if (touched) {
        amount = touch;
        return true;
    }
    return SampleKeys(amount);
}

bool Joystick::SampleTouch(Vec2& amount) {
    const Vec2 p = Input::PointerPosition();
    // PointerHeld is tested too because a press and release within one frame set Down with Held
    // already false; such a tap starts no touch.
    if (!touching_ && Input::PointerDown() && Input::PointerHeld() && PressIsOurs(p)) BeginTouch(p);
    if (!touching_) return false;
    if (!Input::PointerHeld()) {
        EndTouch();
        return false;
    }
    // Measured from the press point, so a touch starts at zero wherever it lands. With a radius of
    // 100, a drag of 50 to the right gives (0.5, 0) and one of 300 gives (1, 0).
    const Vec2 offset = p - Vec2(touchOrigin_.x, touchOrigin_.y);
    amount = ClampToUnit(offset / Radius());
    return true;
}

bool Joystick::SampleKeys(Vec2& amount) {
    const bool left = Input::KeyHeld(Key::Left) || Input::KeyHeld(Key::A);
    const bool right = Input::KeyHeld(Key::Right) || Input::KeyHeld(Key::D);
    const bool up = Input::KeyHeld(Key::Up) || Input::KeyHeld(Key::W);
    const bool down = Input::KeyHeld(Key::Down) || Input::KeyHeld(Key::S);
    if (!left && !right && !up && !down) return false;
    const Vec2 v{float(right) - float(left), float(up) - float(down)};
    const float len2 = v.x * v.x + v.y * v.y;
    // Right and up together give about (0.71, 0.71), so diagonals are no stronger than straight
    // directions. Opposite keys cancel to zero, which still counts as holding; the test avoids
    // dividing by zero.
    amount = len2 > 0 ? v / std::sqrt(len2) : Vec2{0, 0};
    return true;
}

// A press that hits no visual is accepted as well, so the stick can be started from free screen
// space; a press on a visual outside the stick is left alone.
bool Joystick::PressIsOurs(Vec2 screen) const {
    const Visual* hit = UiTree::Raycast(screen);
    return !hit || IsBelow(&hit->Owner(), Owner());
}

void Joystick::BeginTouch(Vec2 screen) {
    touching_ = true;
    Transform& t = GetTransform();
    // Must be saved before SetPosition moves the base, since EndTouch restores it.
    restLocal_ = t.LocalPosition();
    touchOrigin_ = {screen.x, screen.y, t.Position().z};
    t.SetPosition(touchOrigin_);
}

void Joystick::EndTouch() {
    touching_ = false;
    GetTransform().SetLocalPosition(restLocal_);
}

// Tiny amounts are reported as exact zero, and last_ keeps the latest direction that was not zero.
// Fields and knob are updated before the listeners run, so they find the new state.
void Joystick::Report(Vec2 amount) {
    const bool zero = amount.x * amount.x + amount.y * amount.y < kZeroSquared;
    current_ = zero ? Vec2{0, 0} : amount;
    if (!zero) last_ = amount;
    ShowKnob(current_);
    listeners_.Invoke(*this, current_);
}

void Joystick::ShowKnob(Vec2 amount) const {
    SceneObject* knob = Owner().ChildByName("Knob");
    const RectNode* base = GetComp<RectNode>();
    if (!knob || !base) return;
    // Length 1 puts the knob's centre on the rim: on a base 200 wide, (1, 0) gives x = 100.
    const Vec2 half = base->Size() / 2.0f;
    knob->GetTransform().SetLocalPosition({amount.x * half.x, amount.y * half.y, 0});
}

}  // namespace eng
