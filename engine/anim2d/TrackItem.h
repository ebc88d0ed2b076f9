// One animation played (or waiting to play) on a track of a skeleton: what
// SkeletonState::Play and Queue return. Its completion runs at the end of
// every loop (once for an animation played once); its event callback runs
// for each key event as the animation passes it, once per loop. An item that
// a newer animation replaced, or that was cleared, is dropped: none of its
// callbacks runs again.
#pragma once

#include "engine/anim2d/SkeletonData.h"

#include <functional>
#include <string>

namespace eng {

class TrackItem {
public:
    using CompleteFn = std::function<void(TrackItem&)>;
    using EventFn = std::function<void(TrackItem&, const AnimEvent&)>;

    TrackItem(int track, const AnimationInfo* info, bool loop);

    TrackItem& WhenComplete(CompleteFn fn);
    TrackItem& WhenEvent(EventFn fn);

    // The animation's name; empty for the empty animation.
    const std::string& Name() const;
    bool IsEmpty() const { return info_ == nullptr; }
    int Track() const { return track_; }
    bool Loop() const { return loop_; }
    float Duration() const { return info_ ? info_->duration : 0.0f; }
    // Seconds played since it began.
    float Time() const { return float(time_); }
    int LoopsDone() const { return loopsDone_; }
    bool Dropped() const { return dropped_; }

private:
    friend class SkeletonState;

    int track_;
    const AnimationInfo* info_;  // null: the empty animation
    bool loop_;
    double time_ = 0;
    double wait_ = 0;        // first on an empty track: seconds before it begins
    double startAfter_ = 0;  // queued: seconds after the item before it began
    bool fresh_ = true;      // nothing played yet (events at 0 still due)
    bool completedOnce_ = false;
    int loopsDone_ = 0;
    bool dropped_ = false;
    CompleteFn onComplete_;
    EventFn onEvent_;
};

}  // namespace eng
