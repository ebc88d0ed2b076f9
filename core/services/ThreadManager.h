// ThreadManager: lets other threads queue callbacks for the main thread,
// behind a spin lock. Nothing in the game posts to it yet.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <atomic>
#include <functional>
#include <vector>

class ThreadManager : public eng::Component {
public:
    static constexpr int ACTION_IDLE = 0;
    static constexpr int ACTION_INIT = 1;

    static eng::Ref<ThreadManager> _instance;
    static std::atomic<int> _ActionValue;

    std::vector<std::function<void()>> actionList;
    std::vector<std::function<void()>> runList;
    int m_MainThreadId = 0;

    static void Init(const std::function<void()>& onFinish = nullptr);
    static void PostAction(std::function<void()> action);
    void AddAction(std::function<void()> action);
    static int CurrentThreadId();

protected:
    void OnFrame() override;

private:
    static void Lock(int value);
    static void Unlock();
};
