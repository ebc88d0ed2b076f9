/*
 * Builds battle-screen widgets in code by layering components on a rect: Node creates and places
 * the rect, and Picture, Text, Bar and Button start from one and add their component to its owner.
 * Nothing is kept here; new objects go under the given parent, and the caller gets a pointer to
 * the part it will go on changing. Panel combines a rect of its own with Backdrop.
 */
#include "battle/flow/HudWidgets.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"

#include <string>

namespace {
constexpr eng::Color kTrack{0.1f, 0.1f, 0.12f, 0.8f};
}

eng::RectNode* HudWidgets::Node(std::string_view name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size) {
    eng::RectNode* rt = eng::RectNode::Create(std::string(name), parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

eng::Image* HudWidgets::Picture(std::string_view name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size,
                                eng::Color color) {
    auto* image = Node(name, parent, at, size)->Owner().AddComp<eng::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

eng::Label* HudWidgets::Text(std::string_view name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size,
                             int fontSize, std::string_view text) {
    auto* label = Node(name, parent, at, size)->Owner().AddComp<eng::Label>();
    label->SetFontSize(fontSize);
    label->SetAlignment(eng::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    // Empty text skips SetText, so the label keeps its own default until the caller fills it.
    if (!text.empty()) label->SetText(text);
    return label;
}

// Returns the fill, not the track, so that a caller can move the bar later by changing the fill
// amount alone.
eng::Image* HudWidgets::Bar(std::string_view name, std::string_view fillName, eng::SceneObject* parent, eng::Vec2 at,
                            eng::Vec2 size, eng::Color color, float fill) {
    eng::RectNode* track = Node(name, parent, at, size);
    track->Owner().AddComp<eng::Image>()->SetColor(kTrack);
    track->Owner().GetComp<eng::Image>()->SetRaycastTarget(false);
    eng::RectNode* inner = eng::RectNode::Create(std::string(fillName), track);
    inner->Stretch();
    auto* image = inner->Owner().AddComp<eng::Image>();
    image->SetColor(color);
    image->SetType(eng::ImageType::Filled);
    image->SetFillAmount(fill);
    image->SetRaycastTarget(false);
    return image;
}

eng::Button* HudWidgets::Button(std::string_view name, eng::SceneObject* parent, eng::Vec2 at, eng::Vec2 size,
                                std::string_view caption, eng::Color color) {
    eng::RectNode* rect = Node(name, parent, at, size);
    rect->Owner().AddComp<eng::Image>()->SetColor(color);
    auto* button = rect->Owner().AddComp<eng::Button>();
    // The caption covers the whole button, but Text turns its raycast target off, so the label
    // does not take the tap meant for the button.
    Text("Text", &rect->Owner(), {0, 0}, size, 28, caption);
    return button;
}

eng::Image* HudWidgets::Backdrop(eng::SceneObject& panel, eng::Color shade) {
    eng::RectNode* rect = panel.GetComp<eng::RectNode>();
    if (!rect) rect = panel.AddComp<eng::RectNode>();
    rect->Stretch();
    // The rect is reused when there is one, but an Image is added on each call, so shade a panel
    // only once.
    eng::Image* image = panel.AddComp<eng::Image>();
    image->SetColor(shade);
    return image;
}

eng::SceneObject* HudWidgets::Panel(std::string_view name, eng::SceneObject* parent, eng::Color shade) {
    eng::SceneObject& panel = eng::RectNode::Create(std::string(name), parent)->Owner();
    Backdrop(panel, shade);
    panel.SetActive(false);
    return &panel;
}
