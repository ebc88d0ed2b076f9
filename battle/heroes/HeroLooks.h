// HeroLooks: the templates of heroes 1 to 8 and of their effects. No art
// exists yet: a hero is a labelled placeholder with its skeleton
// ("Skeletons/HeroN") and the children its class looks up; an effect is a
// tinted, labelled quad that carries its behaviour (the thunder cloud, the
// storm, the chain segments) and ends itself when the effect it stands for
// would. A template already registered under a path is left as it is.
#pragma once

#include "engine/scene/Math.h"

#include <functional>
#include <string>

namespace eng {
class SceneObject;
}

class HeroLooks {
public:
    // Idempotent.
    static void Register();

    using Extra = std::function<void(eng::SceneObject&)>;
    // "Heroes/HeroN": quad "HeroN", skeleton "HeroN", hidden child "fire",
    // what `extra` adds and the class `addClass` adds (before `extra` with
    // `classFirst`). Left alone when registered.
    static void RegisterHeroWith(int id, Extra addClass, Extra extra = {}, bool classFirst = false);
    // An effect stand-in "Fx/..." tinted `tint`; `life` > 0 ends it after that many seconds.
    static void RegisterEffect(const std::string& path, eng::Vec2 pixels, eng::Color tint, float life = 0,
                               Extra extra = {});

    // A labelled quad of `pixels` tinted `tint` on `o`.
    static void AddQuad(eng::SceneObject& o, const std::string& label, eng::Vec2 pixels, eng::Color tint, int order);
    // A child named `name` of `parent` with its own quad; hidden unless `shown`.
    static eng::SceneObject* AddChild(eng::SceneObject& parent, const std::string& name, eng::Vec2 pixels,
                                      eng::Color tint, bool shown);
};
