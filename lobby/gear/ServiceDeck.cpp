/*
 * Plays the wear effect of a slot by tweening one float of its material up and then down. The
 * second tween starts from the first one's done callback, and the effect is hidden at the end.
 */
#include "lobby/gear/ServiceDeck.h"

#include "core/services/GameDebug.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

namespace {
constexpr const char* kSpeed = "_RotateSpeed";
constexpr float kLeg = 0.5f;
}  // namespace

eng::RectNode* ServiceDeck::Rect() const { return GetComp<eng::RectNode>(); }

void ServiceDeck::ShownLine() {
    eng::SceneObject* effect = Owner().Child(0);
    eng::Image* image = effect ? effect->GetComp<eng::Image>() : nullptr;
    if (!image || !image->GetMaterial()) {
        GameDebug::LogError("ServiceDeck " + Owner().Name() + ": no wear effect with a material");
        return;
    }
    effect->SetActive(true);
    eng::MaterialRef material = image->GetMaterial();
    eng::Ref<eng::SceneObject> shown(effect);
    auto speedTo = [this, material](float end) {
        auto tween = eng::Tweens::To<float>([material] { return material->GetFloat(kSpeed); },
                                            [material](const float& v) { material->SetFloat(kSpeed, v); }, end, kLeg);
        // Tied to the slot, so that a tween does not outlive the object it belongs to.
        tween->LiveWith(Owner());
        return tween;
    };
    speedTo(1)->WhenDone([speedTo, shown] {
        speedTo(0)->WhenDone([shown] {
            // Tested again because the effect may be gone after the two tweens.
            if (shown) shown->SetActive(false);
        });
    });
}
