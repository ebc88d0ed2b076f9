/*
 * Hands the query's parallel walk a callback that ignores each entity.
 */
#include "core/tables/TestIJobChunk.h"

#include "engine/ecs/Query.h"

void TestIJobChunk::Run(const eng::Query& query) const {
    query.ForEachParallel([](eng::Entity) {});
}
