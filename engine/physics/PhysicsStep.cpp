#include "engine/physics/PhysicsStep.h"

#include "engine/ecs/World.h"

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
    entities_.clear();
    crowd_.clear();
    start_.clear();
    places_.clear();
    moved_.clear();
    // The walk hands out live entities: their pools are read directly.
    ValuePool<Rotation>* rotations = m.PoolIfAny<Rotation>();
    ValuePool<Body>* masses = m.PoolIfAny<Body>();
    bodies_.ForEach<const BoxCollider, Translation>([&](Entity e, const BoxCollider& box, Translation& t) {
        float turn = 0;
        Vec2 offset = box.center;
        if (const Rotation* r = rotations ? rotations->Find(e.index) : nullptr; r && r->value.z != 0) {
            turn = 2.0f * std::atan2(r->value.z, r->value.w);
            const float c = std::cos(turn), s = std::sin(turn);
            offset = Vec2(c * box.center.x - s * box.center.y, s * box.center.x + c * box.center.y);
        }
        const Vec2 centre = Vec2(t.value.x, t.value.y) + offset;
        CrowdBody body;
        body.position = centre;
        body.halfSize = box.size * 0.5f;
        body.angle = turn + box.angle;
        const Body* mass = masses ? masses->Find(e.index) : nullptr;
        body.inverseMass = mass ? std::max(mass->inverseMass, 0.0f) : 0.0f;
        const int k = int(entities_.size());
        const int last = LastPlace(e, k);
        if (last >= 0) {
            body.motion = centre - trails_[std::size_t(last)].position;
            body.carry = trails_[std::size_t(last)].carry;
        }
        if (last != k) moved_.push_back(k);
        entities_.push_back(e);
        crowd_.push_back(body);
        start_.push_back(centre);
        places_.push_back(&t);  // no structural change until the write-back
    });

    solver_.Solve(crowd_);

    trails_.resize(entities_.size());
    for (std::size_t i = 0; i < entities_.size(); ++i) {
        const Vec2 moved = crowd_[i].position - start_[i];
        places_[i]->value.x += moved.x;
        places_[i]->value.y += moved.y;
        trails_[i] = Trail{crowd_[i].position, crowd_[i].carry};
    }
    lastEntities_.swap(entities_);
    for (const int k : moved_) {
        const auto slot = std::size_t(lastEntities_[std::size_t(k)].index);
        if (slot >= lastPlace_.size()) lastPlace_.resize(slot + 1, -1);
        lastPlace_[slot] = k;
    }
}

int PhysicsStep::LastPlace(Entity e, int k) const {
    // Bodies mostly keep their place in the walk from one step to the next.
    if (std::size_t(k) < lastEntities_.size() && lastEntities_[std::size_t(k)] == e) return k;
    if (std::size_t(e.index) >= lastPlace_.size()) return -1;
    const int at = lastPlace_[std::size_t(e.index)];
    return at >= 0 && std::size_t(at) < lastEntities_.size() && lastEntities_[std::size_t(at)] == e ? at : -1;
}

}  // namespace eng
