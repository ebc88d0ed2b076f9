// The timed state machine of a skeletal animation: tracks, each playing one
// animation of the skeleton's data (looped or once) with a queue of
// animations to follow. Until an animation is set the skeleton shows its
// default pose and a track's current name is empty.
//
// Rules:
// - Play replaces the track's animation and queue at once; the replaced
//   items are dropped (their completion never runs).
// - Queue adds an animation after the last one on the track: it begins
//   `delay` seconds after that one began, or, for a delay of 0 or less, after
//   one play of it (its duration) plus the delay. On an empty track it begins
//   after `delay` seconds.
// - The empty animation (PlayEmpty/QueueEmpty) shows nothing and lasts 0 s.
// - Advance runs completions and key events in time order; a callback may
//   play or queue animations, which take effect at once.
#pragma once

#include "engine/anim2d/SkeletonData.h"
#include "engine/anim2d/TrackItem.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SkeletonState {
public:
    using ItemPtr = std::shared_ptr<TrackItem>;

    SkeletonState() = default;
    explicit SkeletonState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return data_.get(); }

    // Null (and an error on the log) for an unknown name or a bad track.
    ItemPtr Play(int track, std::string_view animation, bool loop);
    ItemPtr Queue(int track, std::string_view animation, bool loop, float delay = 0);
    ItemPtr PlayEmpty(int track);
    ItemPtr QueueEmpty(int track, float delay = 0);
    void Clear(int track);
    void ClearAll();

    ItemPtr Current(int track) const;
    std::string CurrentName(int track = 0) const;  // empty when nothing (or the empty animation) plays

    // Every item's completion and events also reach these.
    void WhenComplete(TrackItem::CompleteFn fn) { onComplete_ = std::move(fn); }
    void WhenEvent(TrackItem::EventFn fn) { onEvent_ = std::move(fn); }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Plays `dt` seconds (times the time scale) on every track.
    void Advance(float dt);

    static constexpr int kMaxTracks = 16;

private:
    struct Track {
        ItemPtr current;
        std::deque<ItemPtr> queue;
    };

    Track* TrackAt(int track);
    const AnimationInfo* Lookup(std::string_view animation) const;
    bool Known(std::string_view animation) const;
    ItemPtr Start(int track, const AnimationInfo* info, bool loop);
    ItemPtr Enqueue(int track, const AnimationInfo* info, bool loop, float delay);
    void AdvanceTrack(int track, double dt);
    // Plays `item` from `from` to `to` seconds; false when a callback dropped it.
    bool PlayThrough(TrackItem& item, double from, double to);
    bool Fire(TrackItem& item, const AnimEvent* event);
    static void Drop(Track& track);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    float timeScale_ = 1;
    TrackItem::CompleteFn onComplete_;
    TrackItem::EventFn onEvent_;
};

}  // namespace eng
