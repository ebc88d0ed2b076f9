/*
 * Keeps one played item's callbacks and name; SkeletonState moves its timing fields.
 */
#include "engine/anim2d/TrackItem.h"

namespace eng {

TrackItem::TrackItem(int track, const AnimationInfo* info, bool loop) : track_(track), info_(info), loop_(loop) {}

TrackItem& TrackItem::WhenComplete(CompleteFn fn) {
    onComplete_ = std::move(fn);
    return *this;
}

TrackItem& TrackItem::WhenEvent(EventFn fn) {
    onEvent_ = std::move(fn);
    return *this;
}

const std::string& TrackItem::Name() const {
    // Static, since Name returns a reference that must outlive the call.
    static const std::string kEmpty;
    return info_ ? info_->name : kEmpty;
}

}  // namespace eng
