/*
 * Builds the common pieces of the battle's modal panels and runs their animations on unscaled
 * time, so they still move while the battle clock is stopped. Picture, Text and Button all go
 * through Node, which places an object by its centre and size. A result cell goes through three
 * steps: BuildResultCell makes the named tree, FillResultCell looks the parts up by those names
 * and returns a star index, and PlayStarFx takes that index. The class keeps no state of its own;
 * what it changes lives in the scene objects passed in.
 */
#include "battle/flow/PanelParts.h"

#include "battle/flow/UIManager.h"
#include "core/player/GlabolData.h"
#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

#include <fmt/format.h>

namespace {

constexpr eng::Vec2 kCellSize{200, 300};

}  // namespace

eng::RectNode* PanelParts::Node(const char* name, eng::SceneObject* parent, eng::Vec2 centre, eng::Vec2 size) {
    eng::RectNode* rt = eng::RectNode::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return rt;
}

// Pictures and texts never take a tap: the buttons do.
eng::Image* PanelParts::Picture(const char* name, eng::SceneObject* parent, eng::Vec2 centre, eng::Vec2 size,
                                eng::Color color) {
    auto* image = Node(name, parent, centre, size)->Owner().AddComp<eng::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

eng::Label* PanelParts::Text(const char* name, eng::SceneObject* parent, eng::Vec2 centre, eng::Vec2 size,
                             int fontSize) {
    auto* label = Node(name, parent, centre, size)->Owner().AddComp<eng::Label>();
    label->SetFontSize(fontSize);
    label->SetAlignment(eng::TextAnchor::MiddleCenter);
    label->SetWrap(true);
    label->SetRaycastTarget(false);
    return label;
}

eng::Button* PanelParts::Button(const char* name, eng::SceneObject* parent, eng::Vec2 centre, eng::Vec2 size,
                                const char* label, eng::Color color) {
    eng::RectNode* rt = Node(name, parent, centre, size);
    // The Image is added directly and not through Picture, which would switch off its raycast
    // target and leave the button with nothing to tap.
    rt->Owner().AddComp<eng::Image>()->SetColor(color);
    auto* button = rt->Owner().AddComp<eng::Button>();
    Text("Label", &rt->Owner(), {0, 0}, size, 26)->SetText(label);
    return button;
}

void PanelParts::Show(eng::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

void PanelParts::SetIcon(eng::Image* image, const std::string& path, eng::Vec2 size) {
    if (image) image->SetSprite(eng::Sprite::LoadOrPlaceholder(path, size));
}

// Two lookups: the text key gives an order id in the language table, and that id gives the text.
std::string PanelParts::Localised(const std::string& key) {
    return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(key));
}

void PanelParts::PopIn(eng::SceneObject& o, float to, float seconds, eng::Ease ease, std::function<void()> done) {
    // Scaled to zero before it is shown, so the object is not seen at full size before the tween's
    // first step.
    o.GetTransform().SetLocalScale({0, 0, 1});
    o.SetActive(true);
    ScaleTo(o, to, seconds, ease, std::move(done));
}

// Returns at once; `done` runs when the tween completes, so it has to check that whatever it uses
// still exists. The z scale stays 1, as these are flat objects.
void PanelParts::ScaleTo(eng::SceneObject& o, float to, float seconds, eng::Ease ease, std::function<void()> done) {
    auto tween = eng::TransformTweens::Scale(o.GetTransform(), eng::Vec3{to, to, 1}, seconds);
    tween->Unscaled().Eased(ease);
    if (done) tween->WhenDone(std::move(done));
}

// One round takes 1.2 s: 0.6 of waiting and two fades of 0.3. An endless loop has no end of its
// own, so LiveWith is what stops it.
std::shared_ptr<eng::Tween> PanelParts::Blink(eng::Visual& star, const eng::Object& owner) {
    auto s = eng::Tweens::NewSequence();
    s->AppendInterval(0.6f);
    s->Append(eng::UiTweens::Fade(star, 0.1f, 0.3f));
    s->Append(eng::UiTweens::Fade(star, 1.0f, 0.3f));
    s->Looped(-1);
    s->Unscaled();
    s->LiveWith(owner);
    return s;
}

void PanelParts::CloseModal(eng::SceneObject& panel) {
    // Hidden before AfterPanelClosed runs, so this panel is not taken for one that is still open.
    // Without a UIManager there is nothing to ask, and the speed is restored directly.
    panel.SetActive(false);
    if (UIManager* ui = UIManager::Instance.Get())
        ui->AfterPanelClosed();
    else
        eng::Time::SetScale(GlabolData::GameTimeScale);
}

// `act` runs after the 0.1 s punch and not during the call. A caller whose action must not start
// twice has to disable the button before calling, as the pause panel does for its statistics and
// mute buttons.
void PanelParts::Press(eng::SceneObject& button, std::function<void()> act) {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlaySE(32);
    auto tween = eng::TransformTweens::PunchScale(button.GetTransform(), {0.1f, 0.1f, 0.1f}, 0.1f, 1, 1);
    tween->Unscaled();
    if (act) tween->WhenDone(std::move(act));
}

// The object names are a contract with FillResultCell and PlayStarFx, which find the parts by
// path; renaming one here means changing it there too.
eng::SceneObject* PanelParts::BuildResultCell(const char* name, eng::SceneObject* parent, eng::Vec2 centre) {
    eng::SceneObject* cell = &Node(name, parent, centre, kCellSize)->Owner();
    eng::SceneObject* bg = &Picture("bg", cell, {0, 0}, kCellSize)->Owner();
    Picture("FX_Glow2", bg, {0, 0}, kCellSize + eng::Vec2{30, 30}, {1, 0.85f, 0.3f, 0.5f})->Owner().SetActive(false);
    Picture("icon", bg, {0, 70}, {96, 96});
    Text("Text_Name", bg, {0, 140}, {190, 36}, 24);
    Text("Text_Info", bg, {0, -80}, {190, 110}, 18);
    eng::SceneObject* stars = &Node("Stars", bg, {0, 0}, {190, 30})->Owner();
    for (int i = 1; i <= 5; ++i) {
        // Five stars, 34 apart, centred on the cell: x runs -68, -34, 0, 34, 68. This grey picture
        // is the empty star; its "Fill" child lies over it and is switched on for each level
        // reached.
        eng::Image* star = Picture(fmt::format("Star{}", i).c_str(), stars, {(float(i) - 3) * 34, 0}, {28, 28},
                                   {0.3f, 0.3f, 0.3f, 1});
        eng::Image* fill = Picture("Fill", &star->Owner(), {0, 0}, {28, 28});
        fill->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/Star", {28, 28}));
        Picture("FX_xing", &fill->Owner(), {0, 0}, {44, 44}, {1, 1, 0.6f, 0.7f})->Owner().SetActive(false);
    }
    eng::SceneObject* six = &Node("SixStar", bg, {0, 0}, {190, 40})->Owner();
    eng::SceneObject* sixStar = &Node("Star", six, {0, 0}, {40, 40})->Owner();
    eng::Image* sixFill = Picture("Fill", sixStar, {0, 0}, {40, 40});
    sixFill->SetSprite(eng::Sprite::LoadOrPlaceholder("Icons/SixStar", {40, 40}));
    Picture("FX_xing", &sixFill->Owner(), {0, 0}, {60, 60}, {1, 0.9f, 0.3f, 0.7f})->Owner().SetActive(false);
    six->SetActive(false);
    cell->SetActive(false);
    return cell;
}

// Levels 1 to 5 light that many stars and return the zero-based index of the last one: level 3
// lights Star1 to Star3 and returns 2. From 6 up the badge replaces the row and the result is 6. A
// cell without "bg" is left as it is and gives 0.
int PanelParts::FillResultCell(eng::SceneObject& cell, const std::string& icon, const std::string& bgSprite,
                               const std::string& name, const std::string& info, int level, bool glow) {
    eng::SceneObject* bg = cell.FindChild("bg");
    if (!bg) return 0;
    if (auto* image = bg->GetComp<eng::Image>()) image->SetSprite(eng::Sprite::LoadOrPlaceholder(bgSprite, kCellSize));
    if (eng::SceneObject* o = bg->FindChild("icon")) SetIcon(o->GetComp<eng::Image>(), icon);
    if (eng::SceneObject* o = bg->FindChild("Text_Name"))
        if (auto* l = o->GetComp<eng::Label>()) l->SetText(name);
    if (eng::SceneObject* o = bg->FindChild("Text_Info"))
        if (auto* l = o->GetComp<eng::Label>()) l->SetText(info);
    Show(bg->FindChild("FX_Glow2"), glow);
    eng::SceneObject* stars = bg->FindChild("Stars");
    eng::SceneObject* six = bg->FindChild("SixStar");
    if (level >= 6) {
        Show(stars, false);
        Show(six, true);
        return 6;
    }
    Show(stars, true);
    Show(six, false);
    for (int n = 0; n < 5 && stars; ++n)
        if (eng::SceneObject* fill = stars->FindChild(fmt::format("Star{}/Fill", n + 1))) fill->SetActive(n < level);
    return level - 1;
}

// Index 2 becomes Star3, as the names count from 1, while 6 means the badge. An index with no
// matching star finds no object and does nothing. The effect sits under "Fill", so it shows just
// on a star that FillResultCell has lit.
void PanelParts::PlayStarFx(eng::SceneObject& cell, int starIndex) {
    const std::string path = starIndex == 6 ? std::string("bg/SixStar/Star/Fill/FX_xing")
                                            : fmt::format("bg/Stars/Star{}/Fill/FX_xing", starIndex + 1);
    eng::SceneObject* fx = cell.FindChild(path);
    if (!fx) return;
    fx->SetActive(true);
    // The cell can go away during the half second, so the callback holds a Ref and tests it.
    const eng::Ref<eng::SceneObject> shown(fx);
    auto off = eng::Tweens::NewSequence();
    off->AppendInterval(0.5f).AppendCallback([shown] {
        if (shown) shown->SetActive(false);
    });
    off->Unscaled();
}
