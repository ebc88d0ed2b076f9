/*
 * Turns the derived system's stored description into its live query.
 */
#include "battle/world/QuerySystem.h"

void QuerySystem::OnCreate() {
    query_ = MakeQuery(desc_);
    RequireMatches(query_);
}
