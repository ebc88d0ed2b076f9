// GuideMask: the tutorial mask over the lobby canvas. One colour over the
// whole rectangle but a hole; touches inside the hole reach the control
// beneath, all others are swallowed. A step shrinks the hole from the full
// screen onto its target, points the hand at it and may show a tip bubble.
#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/HitFilter.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/Visual.h"
#include "lobby/shell/GuideData.h"

#include <string>

namespace eng {
class SceneObject;
class RectNode;
class Image;
class Label;
}  // namespace eng

class GuideMask : public eng::Visual, public eng::HitFilter {
public:
    static inline eng::Ref<GuideMask> Self;

    // Lays the mask out under `mask` (stretched over its parent) with its
    // children "TargetArea", "ClickMask", "tipClick" (hand "UI_shouzhi/shouzhi")
    // and "tipRoot" (text "Text_tip"), and adds the graphic.
    static GuideMask* Build(eng::SceneObject& mask);

    eng::Ref<eng::RectNode> _target;
    eng::Vec2 _targetMin{0, 0};
    eng::Vec2 _targetMax{0, 0};
    eng::Ref<eng::RectNode> _targetArea;
    eng::Ref<eng::RectNode> _clickMask;
    eng::Ref<eng::Image> tipClick;
    eng::Ref<eng::Image> tipRoot;
    eng::Ref<eng::Label> text_Tip;

    void Init();
    void Close();
    void Play(const GuideData& step);
    // The hole over `target` alone: no tip, no hand, input left as it is.
    void Play(eng::RectNode& target);
    void RefreshView();

    void BuildMesh(eng::UiMesh& mesh) const override;
    void EmitDraw(eng::DrawList& list, float alpha, const eng::UiClip* clip) const override;
    bool IsHitValid(eng::Vec2 screen, const eng::Camera* camera) const override;

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    // `world`'s point in the mask's local space; false when it cannot be placed.
    bool LocalPointOf(eng::Vec3 world, eng::Vec2& local) const;
    void ShrinkHoleOnto(const eng::RectNode& target, bool inputOnAtEnd);
    void Drop(const std::string& why);

    // The mesh is rebuilt only when the graphic was marked dirty or resized.
    mutable eng::UiMesh mesh_;
    mutable unsigned meshVersion_ = ~0u;
    mutable eng::Vec2 meshSize_{-1, -1};
};
