/*
 * Collects callbacks from other threads and runs them in OnFrame. One atomic value is the lock:
 * idle, or the id of its holder. Init must come first, since PostAction drops the action while
 * there is no instance.
 */
#include "core/services/ThreadManager.h"

#include "engine/scene/SceneObject.h"

#include <functional>
#include <thread>

eng::Ref<ThreadManager> ThreadManager::_instance;
std::atomic<int> ThreadManager::_ActionValue{ACTION_IDLE};

int ThreadManager::CurrentThreadId() {
    // A small positive id per thread; 0 and 1 are the lock's own values.
    static std::atomic<int> next{2};
    // Assigned on a thread's first call and kept for that thread's life.
    thread_local int id = next++;
    return id;
}

void ThreadManager::Lock(int value) {
    int expected = ACTION_IDLE;
    while (!_ActionValue.compare_exchange_weak(expected, value)) {
        if (expected == value) return;  // already ours
        // A failed exchange overwrites expected with the value it found; without this reset the
        // next try could replace another holder's value.
        expected = ACTION_IDLE;
        std::this_thread::yield();
    }
}

void ThreadManager::Unlock() { _ActionValue.exchange(ACTION_IDLE); }

void ThreadManager::Init(const std::function<void()>& onFinish) {
    Lock(ACTION_INIT);
    if (!_instance) {
        eng::SceneObject* o = eng::SceneObject::Create("PelkoThread");
        ThreadManager* tm = o->AddComp<ThreadManager>();
        _instance = tm;
        // The thread that makes the instance counts as the main one.
        tm->m_MainThreadId = CurrentThreadId();
        o->KeepAcrossLoads();
    }
    Unlock();
    // Called after the unlock, so it may post actions, and also when the instance already existed.
    if (onFinish) onFinish();
}

void ThreadManager::PostAction(std::function<void()> action) {
    if (ThreadManager* tm = _instance.Get()) tm->AddAction(std::move(action));
}

void ThreadManager::AddAction(std::function<void()> action) {
    if (!action) return;
    Lock(CurrentThreadId());
    actionList.push_back(std::move(action));
    Unlock();
}

void ThreadManager::OnFrame() {
    Lock(m_MainThreadId);
    runList.insert(runList.end(), std::make_move_iterator(actionList.begin()),
                   std::make_move_iterator(actionList.end()));
    actionList.clear();
    Unlock();
    // Run without the lock, so an action can post another; that one lands in actionList and runs
    // next frame.
    for (auto& a : runList) a();
    runList.clear();
}
