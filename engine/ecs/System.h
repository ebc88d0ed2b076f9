// A system: one step of the world's simulation group, run once per frame.
//
// Order: a system may ask to run after or before other system types
// (RunAfter<S>, RunBefore<S>, usually in its constructor). The world sorts
// its systems topologically by these constraints: whenever several systems
// are free to run next, the earliest added goes first (so with no
// constraints the order is the order of adding). A constraint
// naming a type that is not in the world is ignored; a cycle is logged and
// broken by falling back to the order of adding.
//
// Skipping: a system that declared queries with RequireMatches is skipped
// in a frame in which every one of them is empty.
//
// Jobs: parallel work started in OnUpdate (Query::ForEachParallel) finishes
// before OnUpdate returns, so the next system always sees its results.
#pragma once

#include "engine/ecs/Query.h"
#include "engine/ecs/TypeIds.h"

#include <string>
#include <vector>

namespace eng {

class CommandBuffer;
class World;

// Run-time ids of system types, for order constraints.
struct SystemFamily;
template <class S>
int SystemId() {
    return TypeIds<SystemFamily>::Of<S>();
}

class System {
public:
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    const std::string& Name() const { return name_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    World& GetWorld() const { return *world_; }

protected:
    explicit System(std::string name) : name_(std::move(name)) {}

    // Called once when the system joins a world, and when the world goes away.
    virtual void OnCreate() {}
    virtual void OnUpdate() = 0;
    virtual void OnDestroy() {}

    template <class S>
    void RunAfter() {
        after_.push_back(SystemId<S>());
    }
    template <class S>
    void RunBefore() {
        before_.push_back(SystemId<S>());
    }
    void RequireMatches(const Query& query) { required_.push_back(query); }

    EntityManager& Manager() const;
    Query MakeQuery(const QueryDesc& desc) const;
    float DeltaTime() const;     // the world's scaled frame time
    double ElapsedTime() const;  // the world's scaled time since it was made
    // A buffer played back once every system of this frame has run.
    CommandBuffer& NewCommandBuffer() const;

private:
    friend class World;
    bool ShouldRun() const;

    std::string name_;
    World* world_ = nullptr;
    int typeId_ = -1;
    bool enabled_ = true;
    std::vector<int> after_;
    std::vector<int> before_;
    std::vector<Query> required_;
};

}  // namespace eng
