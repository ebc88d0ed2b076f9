// Loom: a main-thread dispatcher with delayed actions and a bounded pool of
// worker threads. Nothing in the game uses it yet.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

struct DelayedQueueItem {
    float time = 0;  // game time at which to run
    std::function<void()> action;
};

class Loom : public eng::Component {
public:
    static int maxThreads;
    static std::atomic<int> numThreads;
    static eng::Ref<Loom> _current;
    static bool initialized;

    static Loom* Current();
    static void Initialize();
    static void QueueOnMainThread(std::function<void()> action, float time = 0);
    static void RunAsync(std::function<void()> a);
    static void ResetForTests();

    int _count = 0;
    std::vector<std::function<void()>> _actions, _currentActions;
    std::vector<DelayedQueueItem> _delayed, _currentDelayed;

protected:
    void OnCreate() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    std::mutex actionsLock_, delayedLock_;
};
