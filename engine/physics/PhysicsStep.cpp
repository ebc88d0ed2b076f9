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
    bodies_.ForEach<const BoxCollider, const Translation>([&](Entity e, const BoxCollider& box, const Translation& t) {
        float turn = 0;
        Vec2 offset = box.center;
        if (const Rotation* r = m.Find<Rotation>(e); r && r->value.z != 0) {
            turn = 2.0f * std::atan2(r->value.z, r->value.w);
            const float c = std::cos(turn), s = std::sin(turn);
            offset = Vec2(c * box.center.x - s * box.center.y, s * box.center.x + c * box.center.y);
        }
        const Vec2 centre = Vec2(t.value.x, t.value.y) + offset;
        CrowdBody body;
        body.position = centre;
        body.halfSize = box.size * 0.5f;
        body.angle = turn + box.angle;
        const Body* mass = m.Find<Body>(e);
        body.inverseMass = mass ? std::max(mass->inverseMass, 0.0f) : 0.0f;
        if (std::size_t(e.index) < trails_.size() && trails_[std::size_t(e.index)].version == e.version) {
            body.motion = centre - trails_[std::size_t(e.index)].position;
            body.carry = trails_[std::size_t(e.index)].carry;
        }
        entities_.push_back(e);
        crowd_.push_back(body);
        start_.push_back(centre);
    });

    solver_.Solve(crowd_);

    for (std::size_t i = 0; i < entities_.size(); ++i) {
        const Entity e = entities_[i];
        const Vec2 moved = crowd_[i].position - start_[i];
        if (Translation* t = m.Find<Translation>(e)) {
            t->value.x += moved.x;
            t->value.y += moved.y;
        }
        if (std::size_t(e.index) >= trails_.size()) trails_.resize(std::size_t(e.index) + 1);
        trails_[std::size_t(e.index)] = Trail{e.version, crowd_[i].position, crowd_[i].carry};
    }
}

}  // namespace eng
