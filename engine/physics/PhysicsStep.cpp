#include "engine/physics/PhysicsStep.h"

#include "engine/ecs/World.h"

#include <algorithm>
#include <cmath>

namespace eng {

PhysicsStep::PhysicsStep() : PhysicsStep(CrowdSolver::Settings{}) {}

PhysicsStep::PhysicsStep(CrowdSolver::Settings settings) : System("PhysicsStep"), solver_(settings) {}

void PhysicsStep::RegisterDefault() {
    World::RegisterDefaultSystem("eng.PhysicsStep", [](World& w) { w.AddSystem<PhysicsStep>(); });
}

void PhysicsStep::OnCreate() {
    bodies_ = MakeQuery(QueryDesc().All<BoxCollider, Translation>());
    RequireMatches(bodies_);
}

void PhysicsStep::OnUpdate() {
    EntityManager& m = Manager();
    moved_.clear();
    // The walk hands every body its place in the list, on the job pool when
    // the crowd is large: the places are the walk's order on any thread
    // count, and they fill the list from its start without a gap, so the
    // first place left null ends it.
    const ValuePool<BoxCollider>* colliders = m.PoolIfAny<BoxCollider>();
    const std::size_t most = colliders ? std::size_t(colliders->Size()) : 0;
    entities_.assign(most, Entity{});
    boxes_.resize(most);
    places_.resize(most);
    auto place = [&](Entity e, int k, const BoxCollider& box, Translation& t) {
        entities_[std::size_t(k)] = e;
        boxes_[std::size_t(k)] = &box;
        places_[std::size_t(k)] = &t;  // no structural change until the write-back
    };
    if (solver_.GetSettings().parallel) {
        bodies_.ForEachParallel<const BoxCollider, Translation>(place, walkGrain_);
    } else {
        bodies_.ForEach<const BoxCollider, Translation>(place);
    }
    const auto used = std::size_t(
        std::partition_point(entities_.begin(), entities_.end(), [](Entity e) { return !e.IsNull(); }) -
        entities_.begin());
    entities_.resize(used);
    boxes_.resize(used);
    places_.resize(used);
    // What each body reads of the pools jumps about memory from one body to
    // the next; read in a short loop of its own, much of it is under way at
    // once. A body's rotation and mass are looked up by its slot unless they
    // still sit where they sat last step.
    const int n = int(entities_.size());
    crowd_.resize(std::size_t(n));
    start_.resize(std::size_t(n));
    turns_.resize(std::size_t(n));
    rotationAt_.resize(std::size_t(n), -1);
    massAt_.resize(std::size_t(n), -1);
    ValuePool<Rotation>* rotations = m.PoolIfAny<Rotation>();
    ValuePool<Body>* masses = m.PoolIfAny<Body>();
    // Every body's reads and its place in the solver's list are its own: on
    // the job pool in chunks.
    movedAt_.resize(std::size_t(n));
    Split(readGrain_, n, [&](std::int32_t from, std::int32_t to) {
        for (std::int32_t k = from; k < to; ++k) {
            const Entity e = entities_[std::size_t(k)];
            const Rotation* r = FindAt(rotations, e, rotationAt_[std::size_t(k)]);
            turns_[std::size_t(k)] = r ? Vec2(r->value.z, r->value.w) : Vec2(0, 1);
            const Body* mass = FindAt(masses, e, massAt_[std::size_t(k)]);
            crowd_[std::size_t(k)].inverseMass = mass ? std::max(mass->inverseMass, 0.0f) : 0.0f;
            const Vec3 at = places_[std::size_t(k)]->value;
            start_[std::size_t(k)] = Vec2(at.x, at.y);
        }
    });
    Split(placeGrain_, n, [&](std::int32_t from, std::int32_t to) {
        for (std::int32_t k = from; k < to; ++k) {
            const Entity e = entities_[std::size_t(k)];
            const BoxCollider& box = *boxes_[std::size_t(k)];
            float turn = 0;
            Vec2 offset = box.center;
            if (const Vec2 r = turns_[std::size_t(k)]; r.x != 0) {
                turn = 2.0f * std::atan2(r.x, r.y);
                const float c = std::cos(turn), s = std::sin(turn);
                offset = Vec2(c * box.center.x - s * box.center.y, s * box.center.x + c * box.center.y);
            }
            const Vec2 centre = start_[std::size_t(k)] + offset;
            CrowdBody& body = crowd_[std::size_t(k)];
            body.position = centre;
            body.motion = Vec2(0);
            body.halfSize = box.size * 0.5f;
            body.angle = turn + box.angle;
            body.carry = Vec2(0);
            const int last = LastPlace(e, k);
            if (last >= 0) {
                body.motion = centre - trails_[std::size_t(last)].position;
                body.carry = trails_[std::size_t(last)].carry;
            }
            movedAt_[std::size_t(k)] = last != k;
            start_[std::size_t(k)] = centre;
        }
    });
    for (int k = 0; k < n; ++k)
        if (movedAt_[std::size_t(k)]) moved_.push_back(k);

    solver_.Solve(crowd_);

    trails_.resize(entities_.size());
    Split(writeGrain_, n, [&](std::int32_t from, std::int32_t to) {
        for (auto i = std::size_t(from); i < std::size_t(to); ++i) {
            const Vec2 moved = crowd_[i].position - start_[i];
            places_[i]->value.x += moved.x;
            places_[i]->value.y += moved.y;
            trails_[i] = Trail{crowd_[i].position, crowd_[i].carry};
        }
    });
    lastEntities_.swap(entities_);
    for (const int k : moved_) {
        const auto slot = std::size_t(lastEntities_[std::size_t(k)].index);
        if (slot >= lastPlace_.size()) lastPlace_.resize(slot + 1, -1);
        lastPlace_[slot] = k;
    }
}

template <class J>
void PhysicsStep::Split(JobGrain& grain, int n, J&& job) {
    if (solver_.GetSettings().parallel) {
        grain.Split(n, job);
    } else {
        job(std::int32_t(0), std::int32_t(n));
    }
}

template <class T>
const T* PhysicsStep::FindAt(ValuePool<T>* pool, Entity e, std::int32_t& at) {
    if (!pool) return nullptr;
    // The guess is checked against the pool's own list of entities.
    if (std::size_t(at) >= std::size_t(pool->Size()) || pool->EntityAt(at) != e) at = pool->PositionOf(e.index);
    return at < 0 ? nullptr : pool->At(at);
}

int PhysicsStep::LastPlace(Entity e, int k) const {
    // Bodies mostly keep their place in the walk from one step to the next.
    if (std::size_t(k) < lastEntities_.size() && lastEntities_[std::size_t(k)] == e) return k;
    if (std::size_t(e.index) >= lastPlace_.size()) return -1;
    const int at = lastPlace_[std::size_t(e.index)];
    return at >= 0 && std::size_t(at) < lastEntities_.size() && lastEntities_[std::size_t(at)] == e ? at : -1;
}

}  // namespace eng
