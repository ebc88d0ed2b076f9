// Base of the battle systems that make one per-entity pass over a single
// query: the query is made when the system joins its world, and the system is
// skipped in frames in which nothing matches it.
#pragma once

#include "engine/ecs/Components.h"
#include "engine/ecs/JobGrain.h"
#include "engine/ecs/QueryDesc.h"
#include "engine/ecs/System.h"
#include "engine/scene/SceneObject.h"

#include <string>

class QuerySystem : public eng::System {
protected:
    QuerySystem(std::string name, eng::QueryDesc desc) : eng::System(std::move(name)), desc_(std::move(desc)) {}

    void OnCreate() override;

    // For every match: the scene object that `link` of its managed component
    // L names is moved onto the entity's translation; gone objects are passed over.
    template <class L>
    void MoveLinkedObjects(eng::Ref<eng::SceneObject> L::*link) {
        eng::EntityManager& m = Manager();
        query_.ForEach<const eng::Translation>([&m, link](eng::Entity e, const eng::Translation& t) {
            const auto linked = m.GetManaged<L>(e);
            if (eng::SceneObject* o = linked ? (linked.get()->*link).Get() : nullptr)
                o->GetTransform().SetPosition(t.value);
        });
    }

    eng::Query query_;
    eng::JobGrain grain_;  // its pass's split, when the pass runs on the job pool

private:
    eng::QueryDesc desc_;
};
