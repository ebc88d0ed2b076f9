// Replies of the artifact operations.
#pragma once

#include "core/records/ReplyCommon.h"

// "getArtifactData".
struct ArtifactBody {
    ENG_RECORD(ArtifactBody, (eng::List<eng::Shared<Artifact>>, artifact))
};
QM_REPLY_RECORD(ArtifactData, ArtifactBody);

// "updateArtifactProgress": the whole list after a battle.
struct UpdateArtifactProgressBody {
    ENG_RECORD(UpdateArtifactProgressBody, (eng::List<eng::Shared<Artifact>>, artifact))
};
QM_REPLY_RECORD(UpdateArtifactProgressData, UpdateArtifactProgressBody);

// "upgradeArtifact": the upgraded artifact.
struct UpgradeArtifactBody {
    ENG_RECORD(UpgradeArtifactBody, (eng::Shared<Artifact>, artifact))
};
QM_REPLY_RECORD(UpgradeArtifactData, UpgradeArtifactBody);
