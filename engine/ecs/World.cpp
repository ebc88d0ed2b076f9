/*
 * Owns a world's systems and drives them one frame at a time: Update takes the sorted order, runs
 * the systems that are enabled and have something to match, then plays back the command buffers
 * handed out so far. Adding a system only marks the order dirty; the sort happens at the next
 * Order call. Played-back buffers move to a spare list, from which later requests are served
 * first. The default world, its factories and the flag for a postponed dispose sit in one
 * function-local state shared by the static methods and the end of Update.
 */
#include "engine/ecs/World.h"

#include "engine/ecs/WorldDriver.h"
#include "engine/log/Log.h"

#include <chrono>
#include <queue>
#include <utility>

#include <time.h>

namespace eng {

namespace {

struct DefaultState {
    std::unique_ptr<World> world;
    std::vector<std::pair<std::string, World::SystemFactory>> factories;  // in registration order
    bool disposeAfterUpdate = false;
};

DefaultState& State() {
    static DefaultState state;
    return state;
}

// CPU time used by the calling thread alone, as seconds: 2 s and 500000000 ns give 2.5.
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

}  // namespace

World::World(std::string name) : name_(std::move(name)) {}

World::~World() {
    // Every OnDestroy runs before any system is freed, last added first, so a system can still
    // reach the others and the manager while it shuts down.
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) (*it)->OnDestroy();
    systems_.clear();
    buffers_.clear();
    spare_.clear();
}

World& World::Default() {
    DefaultState& s = State();
    if (!s.world) {
        WorldDriver::Attach();
        // Stored before the factories run, so a factory or an OnCreate that calls Default() gets
        // this world instead of starting another.
        s.world = std::make_unique<World>("Default World");
        const auto factories = s.factories;  // a factory may register more
        for (const auto& [key, factory] : factories) factory(*s.world);
    }
    return *s.world;
}

World* World::DefaultIfMade() { return State().world.get(); }

void World::DisposeDefault() {
    DefaultState& s = State();
    if (!s.world) return;
    if (s.world->updating_) {
        // Called from inside a system: finish the frame first.
        s.disposeAfterUpdate = true;
        return;
    }
    s.world.reset();
}

void World::RegisterDefaultSystem(const std::string& key, SystemFactory factory) {
    auto& factories = State().factories;
    for (auto& entry : factories) {
        // A replaced factory keeps its place in the list, and with it the place of its systems in
        // the order of adding.
        if (entry.first == key) {
            entry.second = std::move(factory);
            return;
        }
    }
    factories.emplace_back(key, std::move(factory));
}

void World::UnregisterDefaultSystem(const std::string& key) {
    auto& factories = State().factories;
    std::erase_if(factories, [&key](const auto& entry) { return entry.first == key; });
}

World::DefaultSystemList World::DefaultSystems() { return State().factories; }

void World::RestoreDefaultSystems(DefaultSystemList systems) { State().factories = std::move(systems); }

void World::Adopt(std::unique_ptr<System> system, int typeId) {
    system->world_ = this;
    system->typeId_ = typeId;
    System* raw = system.get();
    systems_.push_back(std::move(system));
    orderDirty_ = true;
    // Runs last, when world_ is set and the system is in systems_, so OnCreate can use the manager
    // and find itself or earlier systems through GetSystem.
    raw->OnCreate();
}

const std::vector<System*>& World::Order() {
    if (orderDirty_) SortSystems();
    return order_;
}

void World::SortSystems() {
    const std::size_t n = systems_.size();
    auto position = [this](int typeId) -> int {
        for (std::size_t i = 0; i < systems_.size(); ++i)
            if (systems_[i]->typeId_ == typeId) return int(i);
        return -1;
    };
    std::vector<std::vector<int>> next(n);
    std::vector<int> incoming(n, 0);
    auto edge = [&](int from, int to) {
        // A constraint on an absent type arrives here as -1 and is dropped, as is one of a system
        // on itself, which could never become ready.
        if (from < 0 || to < 0 || from == to) return;
        // The same constraint declared from both sides adds two edges and counts two; both are
        // taken off when `from` is placed, so duplicates are harmless.
        next[std::size_t(from)].push_back(to);
        ++incoming[std::size_t(to)];
    };
    // Edges point from the earlier system to the later one. Example: A, B, C added as 0, 1, 2,
    // with A after C, give the edge 2 to 0 and incoming {1, 0, 0}. Ready starts as {1, 2}; B is
    // placed, then C, which frees A, so the order is B, C, A.
    for (std::size_t i = 0; i < n; ++i) {
        for (const int t : systems_[i]->after_) edge(position(t), int(i));
        for (const int t : systems_[i]->before_) edge(int(i), position(t));
    }
    // Kahn's algorithm, always taking the earliest-added ready system.
    std::priority_queue<int, std::vector<int>, std::greater<int>> ready;
    for (std::size_t i = 0; i < n; ++i)
        if (incoming[i] == 0) ready.push(int(i));
    order_.clear();
    std::vector<bool> placed(n, false);
    while (!ready.empty()) {
        const int i = ready.top();
        ready.pop();
        order_.push_back(systems_[std::size_t(i)].get());
        placed[std::size_t(i)] = true;
        for (const int j : next[std::size_t(i)])
            if (--incoming[std::size_t(j)] == 0) ready.push(j);
    }
    // What is left lies on a cycle or waits behind one. It is appended in the order of adding, so
    // order_ still holds each system once.
    if (order_.size() < n) {
        std::string names;
        for (std::size_t i = 0; i < n; ++i) {
            if (placed[i]) continue;
            names += (names.empty() ? "" : ", ") + systems_[i]->Name();
            order_.push_back(systems_[i].get());
        }
        Log::Error("ecs: system order constraints form a cycle among " + names);
    }
    orderDirty_ = false;
}

// Buffers are held by pointer, so a reference given out stays good while buffers_ grows. A spare
// one is renewed when it is handed out again, not when it is put away.
CommandBuffer& World::NewCommandBuffer() {
    if (spare_.empty()) {
        buffers_.push_back(std::make_unique<CommandBuffer>());
    } else {
        buffers_.push_back(std::move(spare_.back()));
        spare_.pop_back();
        buffers_.back()->Renew();
    }
    return *buffers_.back();
}

void World::PlayBack() {
    // Playback may not make new buffers visible to itself; take this frame's.
    auto buffers = std::move(buffers_);
    buffers_.clear();
    for (auto& b : buffers) b->Playback(manager_);
    for (auto& b : buffers) spare_.push_back(std::move(b));
}

// A failing system must not stop the others or leave the world stuck mid-update.
void World::RunGuarded(const std::string& what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Log::Error("ecs: " + what + " failed: " + e.what());
    } catch (...) {
        Log::Error("ecs: " + what + " failed");
    }
}

void World::Update(float dt) {
    if (updating_) {
        Log::Error("ecs: World::Update called from inside its own update");
        return;
    }
    updating_ = true;
    delta_ = dt;
    elapsed_ += double(dt);
    // Walking a copy also matters when a system adds another and then calls Order(), which
    // rebuilds order_ in the middle of the loop.
    running_ = Order();  // systems added now run from the next frame; the copy keeps its room
    times_.clear();
    using Clock = std::chrono::steady_clock;
    for (System* s : running_) {
        // Decided at the system's own turn, so direct changes made by earlier systems in this
        // frame count, while commands still waiting for playback do not.
        const bool run = s->enabled_ && s->ShouldRun();
        const auto start = Clock::now();
        const bool cpuClock = timing_ && cpuTiming_ && run;
        const double cpu = cpuClock ? ThreadCpuSeconds() : 0;
        if (run) RunGuarded(s->Name(), [s] { s->OnUpdate(); });
        // A skipped system gets an entry too, with ran false, so the list has one entry per system
        // in running order, followed by the playback.
        if (timing_)
            times_.push_back(StepTime{s->Name(), std::chrono::duration<double>(Clock::now() - start).count(), run,
                                      cpuClock ? ThreadCpuSeconds() - cpu : 0});
    }
    const auto start = Clock::now();
    const bool cpuClock = timing_ && cpuTiming_;
    const double cpu = cpuClock ? ThreadCpuSeconds() : 0;
    RunGuarded("command buffer playback", [this] { PlayBack(); });
    if (timing_)
        times_.push_back(StepTime{"CommandPlayback", std::chrono::duration<double>(Clock::now() - start).count(), true,
                                  cpuClock ? ThreadCpuSeconds() - cpu : 0});
    // Cleared only after playback, so a DisposeDefault call made during playback is postponed as
    // well.
    updating_ = false;

    DefaultState& s = State();
    // The flag concerns the default world alone; another world finishing its update must leave it
    // set.
    if (s.disposeAfterUpdate && s.world.get() == this) {
        s.disposeAfterUpdate = false;
        auto doomed = std::move(s.world);  // destroys this world on return; touch nothing after
    }
}

}  // namespace eng
