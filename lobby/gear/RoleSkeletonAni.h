// RoleSkeletonAni: a hero model of the lobby (the hero view's, the codex's,
// the trial offer's), on an object named by the hero's id. Each time it is
// shown it clears any glow or petrified look, plays its entrance "Show" once
// and then loops its idle animation.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

#include <string>
#include <string_view>

namespace eng {
class SceneObject;
class Skeleton;
class TrackItem;
}  // namespace eng

class RoleSkeletonAni : public eng::Component {
public:
    // Our materials key their properties by name.
    static constexpr std::string_view GlowLerp = "_GlowLerp";
    static constexpr std::string_view ShiHuaLerp = "_ShiHuaLerp";

    // The model's animation player; the object's own when not set.
    eng::Ref<eng::Skeleton> sa;
    // The look the model is drawn with; its picture's when not set.
    eng::MaterialRef _material;

    // A hidden model of hero `charId` under `parent`: its picture, and below
    // it the animated figure of the hero's skeleton when it has one.
    static RoleSkeletonAni* MakeModel(eng::SceneObject& parent, const std::string& charId, eng::Vec2 size);
    // What a model of that name loops once "Show" has played.
    static std::string_view LoopAfterShow(std::string_view modelName);

    // The entrance, 0.1 s after the model shows.
    void DelayOnEnable();

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnComplete(const eng::TrackItem& item);
};
