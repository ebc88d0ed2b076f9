/*
 * Plays animations on numbered tracks and reports their key events and completions. Play and Queue
 * look a name up in the data, then Start replaces the track's item or Enqueue works out when the
 * new one follows. In Advance, AdvanceTrack cuts the step at each switch to a queued item,
 * PlayThrough finds what falls in each piece, and Fire runs the callbacks. Callbacks may change
 * the tracks, so dropped_ is checked after each one.
 */
#include "engine/anim2d/SkeletonState.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {
constexpr double kNoSwitch = std::numeric_limits<double>::infinity();
constexpr int kMaxLoopsPerStep = 1000;
}  // namespace

// Items point at animations inside the old data, so they are dropped before it is released.
void SkeletonState::SetData(std::shared_ptr<const SkeletonData> data) {
    ClearAll();
    data_ = std::move(data);
}

SkeletonState::Track* SkeletonState::TrackAt(int track) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Error("skeleton " + (data_ ? data_->Name() : std::string("(none)")) + ": no track " +
                   std::to_string(track));
        return nullptr;
    }
    // Tracks appear on demand: asking for track 2 on a new state makes 0, 1 and 2. Growing can
    // move the existing tracks in memory.
    if (int(tracks_.size()) <= track) tracks_.resize(track + 1);
    return &tracks_[track];
}

const AnimationInfo* SkeletonState::Lookup(std::string_view animation) const {
    if (!data_) {
        Log::Error("skeleton: no data to play \"" + std::string(animation) + "\"");
        return nullptr;
    }
    const AnimationInfo* info = data_->Find(animation);
    if (!info) Log::Error("skeleton " + data_->Name() + ": no animation \"" + std::string(animation) + "\"");
    return info;
}

void SkeletonState::Drop(Track& track) {
    // The flag reaches holders of the shared pointer too, including a PlayThrough now running on
    // the item.
    if (track.current) track.current->dropped_ = true;
    for (const ItemPtr& item : track.queue) item->dropped_ = true;
    track.current.reset();
    track.queue.clear();
}

SkeletonState::ItemPtr SkeletonState::Start(int track, const AnimationInfo* info, bool loop) {
    Track* t = TrackAt(track);
    if (!t) return nullptr;
    Drop(*t);
    t->current = std::make_shared<TrackItem>(track, info, loop);
    return t->current;
}

SkeletonState::ItemPtr SkeletonState::Enqueue(int track, const AnimationInfo* info, bool loop, float delay) {
    Track* t = TrackAt(track);
    if (!t) return nullptr;
    auto item = std::make_shared<TrackItem>(track, info, loop);
    const ItemPtr last = t->queue.empty() ? t->current : t->queue.back();
    if (!last) {
        // With nothing to follow, the item becomes current at once and waits out the delay itself,
        // so a later Queue lines up behind it.
        item->wait_ = std::max(0.0f, delay);
        t->current = item;
        return item;
    }
    double after = delay;
    if (delay <= 0) {
        // After one play of the last item; a looping one already playing ends its current loop.
        const double d = last->Duration();
        double end = d;
        // With d = 1 and 2.5 s played, the current loop ends at 3; a delay of -0.25 then gives a
        // start at 2.75.
        if (last->loop_ && d > 0 && last->time_ >= d) end = d * (std::floor(last->time_ / d) + 1);
        after = end + delay;
    }
    item->startAfter_ = std::max(0.0, after);
    t->queue.push_back(item);
    return item;
}

SkeletonState::ItemPtr SkeletonState::Play(int track, std::string_view animation, bool loop) {
    const AnimationInfo* info = Lookup(animation);
    return info ? Start(track, info, loop) : nullptr;
}

SkeletonState::ItemPtr SkeletonState::Queue(int track, std::string_view animation, bool loop, float delay) {
    const AnimationInfo* info = Lookup(animation);
    return info ? Enqueue(track, info, loop, delay) : nullptr;
}

SkeletonState::ItemPtr SkeletonState::PlayEmpty(int track) { return Start(track, nullptr, false); }

SkeletonState::ItemPtr SkeletonState::QueueEmpty(int track, float delay) {
    return Enqueue(track, nullptr, false, delay);
}

void SkeletonState::Clear(int track) {
    if (track >= 0 && track < int(tracks_.size())) Drop(tracks_[track]);
}

void SkeletonState::ClearAll() {
    for (Track& t : tracks_) Drop(t);
}

SkeletonState::ItemPtr SkeletonState::Current(int track) const {
    if (track < 0 || track >= int(tracks_.size())) return nullptr;
    return tracks_[track].current;
}

std::string SkeletonState::CurrentName(int track) const {
    const ItemPtr item = Current(track);
    return item ? item->Name() : std::string();
}

// A null event means a completion. The item's own callback goes first; if it drops the item, the
// state-wide one is skipped.
bool SkeletonState::Fire(TrackItem& item, const AnimEvent* event) {
    // Copies: a callback may replace the very function that is running.
    if (event) {
        if (auto fn = item.onEvent_) fn(item, *event);
        if (item.dropped_) return false;
        if (auto fn = onEvent_) fn(item, *event);
    } else {
        if (auto fn = item.onComplete_) fn(item);
        if (item.dropped_) return false;
        if (auto fn = onComplete_) fn(item);
    }
    return !item.dropped_;
}

bool SkeletonState::PlayThrough(TrackItem& item, double from, double to) {
    const bool fresh = item.fresh_;
    item.fresh_ = false;
    if (fresh) from = -1e-9;  // key events at 0 are still due
    const std::vector<AnimEvent> none;
    const std::vector<AnimEvent>& events = item.info_ ? item.info_->events : none;
    const double d = item.Duration();

    if (d <= 0) {
        // Zero length: its events once, a completion per step while looping.
        if (fresh)
            for (const AnimEvent& e : events)
                if (!Fire(item, &e)) return false;
        if (item.loop_ || !item.completedOnce_) {
            item.completedOnce_ = true;
            ++item.loopsDone_;
            return Fire(item, nullptr);
        }
        return true;
    }
    if (!item.loop_) {
        // An event exactly at `to` fires now and is not repeated when the next piece starts from
        // there.
        for (const AnimEvent& e : events)
            if (e.time > from && e.time <= to && !Fire(item, &e)) return false;
        if (!item.completedOnce_ && to >= d) {
            item.completedOnce_ = true;
            item.loopsDone_ = 1;
            return Fire(item, nullptr);
        }
        return true;
    }
    long first = from < 0 ? 0 : long(std::floor(from / d));
    const long last = long(std::floor(to / d));
    // A very long step is cut to its last two loops: with d = 1, going from 0 to 2000.5 visits
    // loops 1999 and 2000 only, and callbacks of the loops before them do not run.
    if (last - first > kMaxLoopsPerStep) first = last - 1;
    for (long k = first; k <= last; ++k) {
        const double base = double(k) * d;
        // Events come before the loop end, so one placed at the full duration fires ahead of the
        // completion.
        for (const AnimEvent& e : events) {
            const double at = base + e.time;
            if (at > from && at <= to && !Fire(item, &e)) return false;
        }
        const double end = base + d;
        if (end > from && end <= to) {
            ++item.loopsDone_;
            if (!Fire(item, nullptr)) return false;
        }
    }
    return true;
}

void SkeletonState::AdvanceTrack(int track, double dt) {
    ItemPtr cur = tracks_[track].current;  // held: callbacks may replace it
    if (!cur) return;
    double remaining = dt;
    if (cur->wait_ > 0) {
        cur->wait_ -= remaining;
        if (cur->wait_ > 0) return;
        remaining = -cur->wait_;
        cur->wait_ = 0;
    }
    // The cap ends the step even if zero-length items keep queueing more of their kind from
    // callbacks.
    for (int guard = 0; guard < 64; ++guard) {
        const double from = cur->time_;
        const double to = from + remaining;
        const auto& queue = tracks_[track].queue;
        // A start time already passed becomes `from`, so an item queued late begins now and time_
        // never moves back.
        const double switchAt = queue.empty() ? kNoSwitch : std::max(from, queue.front()->startAfter_);
        const double until = std::min(to, switchAt);
        // Set before the callbacks run, because Time() and a Queue made inside a callback read it.
        cur->time_ = until;
        if (!PlayThrough(*cur, from, until)) return;
        // Fetched again, since a callback may have grown tracks_.
        Track& t = tracks_[track];
        if (t.current != cur || t.queue.empty() || t.queue.front()->startAfter_ > until) return;
        // The next animation begins; the one it follows ends here.
        ItemPtr next = t.queue.front();
        t.queue.pop_front();
        cur->dropped_ = true;
        t.current = next;
        cur = next;
        // Going from 0.8 to 1.3 with a switch at 1.0 leaves 0.3 s for the next item.
        remaining = to - until;
    }
}

void SkeletonState::Advance(float dt) {
    const double step = std::max(0.0, double(dt) * double(timeScale_));
    // The size is read on each pass, so a higher-numbered track added by a callback is advanced in
    // this same step.
    for (int i = 0; i < int(tracks_.size()); ++i) AdvanceTrack(i, step);
}

}  // namespace eng
