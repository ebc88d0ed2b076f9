/*
 * Keeps tweens alive in one registry shared by the whole program and advances them from a hook in
 * the loop's tween phase. Add puts a tween in `live`, or in `fresh` while a pass runs, and Step
 * joins the two when the pass ends. The stop and query calls walk a copy of both lists, so a
 * tween's callback may use them. Nested tweens are passed over and dropped from the lists.
 */
#include "engine/tween/Tweens.h"

#include "engine/log/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace eng {
namespace {

struct Registry {
    std::vector<TweenPtr> live;
    std::vector<TweenPtr> fresh;  // made during a pass
    bool stepping = false;
    bool hooked = false;
};

Registry& Reg() {
    static Registry reg;
    return reg;
}

// Runs on each Add, but `hooked` lets only the first one register; a second hook would step every
// tween twice a frame.
void Hook() {
    Registry& reg = Reg();
    if (reg.hooked) return;
    reg.hooked = true;
    Loop::AddHook(Phase::Tweens, [] { Tweens::Step(Time::Delta(), Time::UnscaledDelta()); });
}

template <class Fn>
void ForEachTopLevel(Fn&& fn) {
    Registry& reg = Reg();
    // Copies: a callback may add or stop tweens while we walk.
    std::vector<TweenPtr> all = reg.live;
    all.insert(all.end(), reg.fresh.begin(), reg.fresh.end());
    // The copied pointers keep each tween alive until the walk ends. Active is read at the visit,
    // so a tween stopped by an earlier callback is skipped.
    for (const TweenPtr& t : all)
        if (t->Active() && !t->Nested()) fn(*t);
}

}  // namespace

void Tweens::Add(const TweenPtr& tween) {
    if (!tween) return;
    Hook();
    Registry& reg = Reg();
    (reg.stepping ? reg.fresh : reg.live).push_back(tween);
}

std::shared_ptr<TweenOf<float>> Tweens::Value(float from, float to, float duration,
                                              std::function<void(float)> onValue) {
    // The getter and setter share this box, so ChangeEnd can read the current value. It is written
    // before onValue runs: a ChangeEnd made inside onValue starts from the value just shown.
    auto value = std::make_shared<float>(from);
    auto tween = Make<TweenOf<float>>([value] { return *value; },
                                      [value, onValue = std::move(onValue)](const float& v) {
                                          *value = v;
                                          if (onValue) onValue(v);
                                      },
                                      to, duration);
    tween->From(from);
    return tween;
}

std::shared_ptr<TweenOf<int>> Tweens::Count(int from, int to, float duration, std::function<void(int)> onValue) {
    auto value = std::make_shared<int>(from);
    // Mix rounds each step: counting 0 to 10, an eased way of 0.25 gives 2.5 and shows 3.
    auto tween = Make<TweenOf<int>>([value] { return *value; },
                                    [value, onValue = std::move(onValue)](const int& v) {
                                        *value = v;
                                        if (onValue) onValue(v);
                                    },
                                    to, duration);
    tween->From(from);
    return tween;
}

std::shared_ptr<Sequence> Tweens::NewSequence() { return Make<Sequence>(); }

void Tweens::Step(float scaledDelta, float unscaledDelta) {
    Registry& reg = Reg();
    // A callback that calls Step gets nothing done, so no tween is advanced twice in a pass.
    if (reg.stepping) return;
    reg.stepping = true;
    // By index: callbacks may append to `fresh` but never to `live` meanwhile.
    for (size_t i = 0; i < reg.live.size(); ++i) {
        Tween* t = reg.live[i].get();
        if (!t->Playing() || t->Nested()) continue;
        // Caught per tween, so one failing callback neither holds up the others nor leaves
        // `stepping` set.
        try {
            t->Advance(t->IsUnscaled() ? unscaledDelta : scaledDelta);
        } catch (const std::exception& e) {
            Log::Error(std::string("tween: a callback failed, the tween stops: ") + e.what());
            t->Stop();
        } catch (...) {
            Log::Error("tween: a callback failed, the tween stops");
            t->Stop();
        }
    }
    reg.stepping = false;
    // A done tween that was kept is still active, so it stays here and StopOf can find it.
    std::erase_if(reg.live, [](const TweenPtr& t) { return !t->Active() || t->Nested(); });
    reg.live.insert(reg.live.end(), reg.fresh.begin(), reg.fresh.end());
    reg.fresh.clear();
}

int Tweens::StopOf(const void* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    ForEachTopLevel([&](Tween& t) {
        if (t.Target() != target) return;
        t.Stop(complete);
        ++n;
    });
    return n;
}

int Tweens::StopAll(bool complete) {
    int n = 0;
    ForEachTopLevel([&](Tween& t) {
        t.Stop(complete);
        ++n;
    });
    return n;
}

bool Tweens::IsTweening(const void* target) {
    if (!target) return false;
    bool found = false;
    // Stricter than StopOf: a kept, done tween can be stopped but doesn't count as tweening.
    ForEachTopLevel([&](Tween& t) { found = found || (t.Playing() && t.Target() == target); });
    return found;
}

int Tweens::PlayingCount() {
    int n = 0;
    ForEachTopLevel([&](Tween& t) { n += t.Playing() ? 1 : 0; });
    return n;
}

// Handles held elsewhere stay valid but are no longer advanced. `hooked` stays set, so the next
// Add won't hook again.
void Tweens::Clear() {
    Registry& reg = Reg();
    reg.live.clear();
    reg.fresh.clear();
}

}  // namespace eng
