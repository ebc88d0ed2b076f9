// The crowd's physics step: a system of the simulation group that pushes
// apart the boxes of every entity with a BoxCollider and a Translation
// (template entities excluded), writing the solved positions back into the
// translations (x and y; z is the draw depth and stays).
//
// Systems that must move bodies before the physics world is built say
// RunBefore<PhysicsStep>(). The step remembers where each body ended (and
// its warm-start carry), so the motion game code gives a body between two
// steps is swept (see CrowdSolver); a body seen for the first time, or again
// after a step without its collider, is not.
//
// The collider is placed by the entity's translation and rotation (about z);
// the entity's scale does not size it.
#pragma once

#include "engine/ecs/System.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CrowdSolver.h"

#include <cstdint>
#include <vector>

namespace eng {

class PhysicsStep : public System {
public:
    PhysicsStep();
    explicit PhysicsStep(CrowdSolver::Settings settings);

    // Adds the step to every new default world.
    static void RegisterDefault();

    const CrowdSolver& Solver() const { return solver_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Trail {
        Vec2 position{0, 0};
        Vec2 carry{0, 0};
    };
    // Where e stood in the last step's list (k: its place now), or -1.
    int LastPlace(Entity e, int k) const;
    // e's component in `pool`, found at `at` if it still sits there; `at`
    // becomes where it was found (-1: none).
    // Runs job(from, to) over [0, n), split by `grain` when the solver may use the job pool.
    template <class J>
    void Split(JobGrain& grain, int n, J&& job);
    template <class T>
    static const T* FindAt(ValuePool<T>* pool, Entity e, std::int32_t& at);

    CrowdSolver solver_;
    Query bodies_;
    std::vector<Entity> entities_;
    std::vector<CrowdBody> crowd_;
    std::vector<Vec2> start_;
    std::vector<const BoxCollider*> boxes_;
    std::vector<Vec2> turns_;  // z and w of each body's rotation
    // By place in the walk, where its rotation and body were found last step.
    std::vector<std::int32_t> rotationAt_;
    std::vector<std::int32_t> massAt_;
    std::vector<Translation*> places_;
    std::vector<int> moved_;  // places whose body stood elsewhere (or nowhere) in the last step
    std::vector<std::uint8_t> movedAt_;  // by place: whether it is one of those
    JobGrain walkGrain_, readGrain_, placeGrain_, writeGrain_;
    // The last step's bodies in walk order, their trails beside them, and by
    // entity slot the place each held (kept up to date for the bodies that move).
    std::vector<Entity> lastEntities_;
    std::vector<Trail> trails_;
    std::vector<std::int32_t> lastPlace_;
};

}  // namespace eng
