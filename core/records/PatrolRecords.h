// Replies of the patrol (idle reward) operations.
#pragma once

#include "core/records/ReplyCommon.h"

// The time is 64-bit while the amounts are 32-bit, so code that copies patrolTime must keep the
// wider type.
struct Patrol {
    ENG_RECORD(Patrol, (int64_t, patrolTime), (int32_t, gold), (int32_t, exp), (int32_t, gear), (int32_t, paper),
               (int32_t, expBottle))
};

// Quick patrols left today.
struct QuickPatrol {
    ENG_RECORD(QuickPatrol, (int32_t, free), (int32_t, watchAds), (int32_t, energy))
};

// "getPatrolData".
struct PatrolBody {
    ENG_RECORD(PatrolBody, (eng::Shared<Patrol>, patrol), (eng::Shared<QuickPatrol>, quickPatrol))
};
// Defines struct PatrolData with a shared Header and a shared PatrolBody. The macro ends at the
// closing brace, so the semicolon here is required.
QM_REPLY_RECORD(PatrolData, PatrolBody);

// "receivePatrolAward".
struct receivePatrolBody {
    ENG_RECORD(receivePatrolBody, (eng::Shared<Patrol>, patrol), (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(ReceivePatrolData, receivePatrolBody);

// "receiveQuickPatrolAward".
struct receiveQuickPatrolBody {
    // Carries no QuickPatrol, so the counts left after a claim are not in this reply; among these
    // bodies only PatrolBody holds them.
    ENG_RECORD(receiveQuickPatrolBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(ReceiveQuickPatrolData, receiveQuickPatrolBody);
