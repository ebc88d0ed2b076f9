// SafeEvent: a callback list that any thread may subscribe to, leave or
// raise. Raising calls a snapshot of the list outside the lock, so a handler
// may subscribe or leave without deadlock.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

template <class... Args>
class SafeEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Remove(int id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    void Raise(Args... args) const {
        std::vector<std::pair<int, Handler>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const auto& h : snapshot) h.second(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};
