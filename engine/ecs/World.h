// An entity world: the entity manager, the simulation group of systems, the
// end-of-simulation command buffers and the world's clock.
//
// The default world ("Default World") is made on first use with every
// registered default system, and runs once per frame in the loop's World
// phase with the frame's scaled time (WorldDriver). DisposeDefault destroys it (systems' OnDestroy,
// every entity); the next Default() makes a fresh one with the default
// systems again and no entities. References to the old world, its manager or
// its systems must not be used after that; take them again from Default().
// Called from inside a system, the dispose waits for the end of that frame.
//
// One Update runs, in order: the clock (frame time dt, elapsed += dt); every
// enabled system once, in the sorted order (see System.h); then the command
// buffers made during the frame, in the order they were made. Buffers made
// outside an Update are played back at the end of the next one. A system
// that throws is logged and the frame goes on with the next one.
#pragma once

#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/System.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class World {
public:
    using SystemFactory = std::function<void(World&)>;

    explicit World(std::string name);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- the default world ------------------------------------------------------------
    static World& Default();
    static World* DefaultIfMade();
    static void DisposeDefault();
    // A factory that adds a system (or several) to every new default world.
    // Registering again under the same key replaces the factory. Register
    // from code that runs (a static registrar in a library may be dropped).
    static void RegisterDefaultSystem(const std::string& key, SystemFactory factory);
    static void UnregisterDefaultSystem(const std::string& key);
    // The registry as a whole, in registration order, to be put back as it was
    // (a test that registers a scene's systems leaves the next one the
    // registry it found).
    using DefaultSystemList = std::vector<std::pair<std::string, SystemFactory>>;
    static DefaultSystemList DefaultSystems();
    static void RestoreDefaultSystems(DefaultSystemList systems);

    const std::string& Name() const { return name_; }
    EntityManager& Manager() { return manager_; }
    const EntityManager& Manager() const { return manager_; }

    // --- systems ---------------------------------------------------------------------
    // Adds a system of type S (or returns the one already there) and runs its OnCreate.
    template <class S, class... Args>
    S* AddSystem(Args&&... args) {
        if (S* found = GetSystem<S>()) return found;
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S* raw = system.get();
        Adopt(std::move(system), SystemId<S>());
        return raw;
    }
    template <class S>
    S* GetSystem() const {
        const int id = SystemId<S>();
        for (const auto& s : systems_)
            if (s->typeId_ == id) return static_cast<S*>(s.get());
        return nullptr;
    }
    // The systems in the order Update runs them.
    const std::vector<System*>& Order();

    // --- the frame ---------------------------------------------------------------------
    void Update(float dt);
    bool Updating() const { return updating_; }
    float DeltaTime() const { return delta_; }
    double ElapsedTime() const { return elapsed_; }
    // A buffer played back at the end of this frame's group; the reference is
    // good until then.
    CommandBuffer& NewCommandBuffer();

    // Per-system wall time of the last Update (benchmarks); off by default.
    // `cpuSeconds` is the calling thread's CPU time over the same span: on a
    // shared machine it leaves out the time other processes held the core
    // (and, with the job pool on, the workers' share); 0 for a system that
    // did not run, or when `cpu` is off (reading that clock is a system call
    // here, over a microsecond).
    struct StepTime {
        std::string name;
        double seconds = 0;
        bool ran = false;
        double cpuSeconds = 0;
    };
    void SetTiming(bool on, bool cpu = true) {
        timing_ = on;
        cpuTiming_ = cpu;
    }
    const std::vector<StepTime>& LastTimes() const { return times_; }

private:
    void Adopt(std::unique_ptr<System> system, int typeId);
    void SortSystems();
    void PlayBack();
    static void RunGuarded(const std::string& what, const std::function<void()>& step);

    std::string name_;
    EntityManager manager_;
    std::vector<std::unique_ptr<System>> systems_;  // in the order added
    std::vector<System*> order_;
    std::vector<System*> running_;  // this frame's order
    bool orderDirty_ = true;
    bool updating_ = false;
    float delta_ = 0;
    double elapsed_ = 0;
    std::vector<std::unique_ptr<CommandBuffer>> buffers_;
    std::vector<std::unique_ptr<CommandBuffer>> spare_;  // played back; handed out again with their room
    bool timing_ = false;
    bool cpuTiming_ = true;
    std::vector<StepTime> times_;
};

}  // namespace eng
