/*
 * Writes one slot's blueprint count into a label and repeats that whenever the subscribed data
 * reports a change. A first-frame subscription drives Refresh until OnDestroyed ends it.
 */
#include "lobby/gear/DrawingItem.h"

#include "core/player/PlayerData.h"
#include "core/player/PropsData.h"
#include "core/services/GameDebug.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

void DrawingItem::Refresh() {
    if (!text_number) {
        eng::SceneObject* number = Owner().ChildByName("number");
        text_number = number ? number->GetComp<eng::Label>() : nullptr;
    }
    if (!text_number) {
        GameDebug::LogError("DrawingItem " + Owner().Name() + ": no \"number\" text");
        return;
    }
    const auto& props = PlayerData::PropsData;
    text_number->SetText(fmt::format("x {}", props ? props->GetDrawingsNumber(EquipType) : 0));
}

void DrawingItem::OnFirstFrame() {
    Refresh();
    const std::shared_ptr<::PropsData>& props = PlayerData::PropsData;
    if (!props) return;
    // Kept weakly so that OnDestroyed unsubscribes from this same object, even if
    // PlayerData::PropsData points to another by then, and does nothing if it is gone.
    props_ = props;
    eng::Ref<DrawingItem> self(this);
    subscription_ = props->SubscribeUpdataDrawings([self] {
        if (self) self->Refresh();
    });
}

void DrawingItem::OnDestroyed() {
    if (auto props = props_.lock(); props && subscription_ >= 0) props->UnsubscribeUpdataDrawings(subscription_);
    subscription_ = -1;
}
