// A list of listeners that a control calls (a button's click, a toggle's
// change). Listeners may add or remove listeners while being called: a call
// runs the listeners present when it started, skipping ones removed since.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener fn) {
        int id = nextId_++;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), true}));
        return id;
    }
    void RemoveListener(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->id == id) {
                (*it)->live = false;
                entries_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->live = false;
        entries_.clear();
    }
    // Drops every listener and keeps only `fn`.
    int ReplaceListeners(Listener fn) {
        RemoveAllListeners();
        return AddListener(std::move(fn));
    }
    int ListenerCount() const { return int(entries_.size()); }
    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e->live && e->fn) e->fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace eng
