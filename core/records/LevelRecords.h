// Replies of the level operations: a battle's result, chest and level-up
// awards, the gold challenge and the elite levels.
#pragma once

#include "core/records/ReplyCommon.h"

// "levelClearing": the battle's reward and the level entries it changed.
struct LevelClearingBody {
    ENG_RECORD(LevelClearingBody, (eng::Shared<Reward>, reward), (eng::List<eng::Shared<LevelData>>, levelData))
};
QM_REPLY_RECORD(LevelClearingData, LevelClearingBody);

// "receiveLevelAward".
struct receiveLevelAwardBody {
    ENG_RECORD(receiveLevelAwardBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(ReceiveLevelAwardData, receiveLevelAwardBody);

// "doubleLevelReward".
struct DoubleLevelRewardBody {
    ENG_RECORD(DoubleLevelRewardBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(DoubleLevelRewardData, DoubleLevelRewardBody);

// "receiveLvReward": the account level-up reward.
struct LevelUpRewardBody {
    ENG_RECORD(LevelUpRewardBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(LevelUpRewardData, LevelUpRewardBody);

// "getChallengeData": attempts left and the gold-challenge levels (key with a capital L).
struct ChallengeBody {
    ENG_RECORD(ChallengeBody, (int32_t, goldLevel), (eng::List<eng::Shared<::LevelData>>, LevelData))
};
QM_REPLY_RECORD(ChallengeData, ChallengeBody);

// "sweepGoldLevel".
struct SweepGoldLevelBody {
    ENG_RECORD(SweepGoldLevelBody, (eng::Shared<Reward>, reward))
};
QM_REPLY_RECORD(SweepGoldLevelData, SweepGoldLevelBody);

// "getEliteData" (key with a capital L).
struct EliteBody {
    ENG_RECORD(EliteBody, (eng::List<eng::Shared<EliteLevelData>>, LevelData))
};
QM_REPLY_RECORD(EliteData, EliteBody);
