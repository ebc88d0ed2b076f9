/*
 * Runs queued callbacks from OnFrame and starts detached threads for background work. Callers push
 * into two lists, immediate and delayed, each under its own mutex; OnFrame moves what is due into
 * separate lists and calls it with no lock held.
 */
#include "core/services/Loom.h"

#include "core/services/GameDebug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <chrono>
#include <thread>

int Loom::maxThreads = 8;
std::atomic<int> Loom::numThreads{0};
eng::Ref<Loom> Loom::_current;
bool Loom::initialized = false;

Loom* Loom::Current() {
    Initialize();
    return _current.Get();
}

void Loom::Initialize() {
    if (initialized) return;
    eng::SceneObject::Create("Loom")->AddComp<Loom>();
}

void Loom::OnCreate() {
    _current = this;
    initialized = true;
}

void Loom::OnDisabled() {
    if (_current.Get() == this) _current.Reset();
}

void Loom::QueueOnMainThread(std::function<void()> action, float time) {
    Loom* loom = Current();
    if (!loom || !action) return;
    if (time == 0) {
        std::lock_guard lock(loom->actionsLock_);
        loom->_actions.push_back(std::move(action));
    } else {
        std::lock_guard lock(loom->delayedLock_);
        // Kept as an absolute game time: a delay of 2.5 queued at time 10 runs in the first frame
        // at 12.5 or later.
        loom->_delayed.push_back({static_cast<float>(eng::Time::Now()) + time, std::move(action)});
    }
}

void Loom::RunAsync(std::function<void()> a) {
    Initialize();
    while (numThreads >= maxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++numThreads;
    std::thread([a = std::move(a)] {
        if (a) a();
        --numThreads;
    }).detach();
}

void Loom::OnFrame() {
    {
        std::lock_guard lock(actionsLock_);
        _currentActions.clear();
        // The swap keeps the lock short and lets a running action queue another without deadlock;
        // that one waits for the next frame.
        _currentActions.swap(_actions);
    }
    for (auto& a : _currentActions) a();
    _currentActions.clear();

    const float now = static_cast<float>(eng::Time::Now());
    {
        std::lock_guard lock(delayedLock_);
        _currentDelayed.clear();
        for (auto it = _delayed.begin(); it != _delayed.end();) {
            if (it->time <= now) {
                _currentDelayed.push_back(std::move(*it));
                // erase already yields the next item, so only the other branch advances. Due items
                // run in queue order, not by due time.
                it = _delayed.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& d : _currentDelayed) d.action();
    _currentDelayed.clear();
}

void Loom::ResetForTests() {
    _current.Reset();
    initialized = false;
}
