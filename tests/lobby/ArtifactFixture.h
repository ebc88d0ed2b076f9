// The artifact screens headless on the lobby scene: the cached artifact list
// and the worn list made up by the test, no server.
#pragma once

#include "HubFixture.h"

#include "core/player/PlayerData.h"
#include "core/records/ArtifactRecords.h"
#include "engine/scene/Loop.h"
#include "lobby/gear/LayoutTreasureView.h"
#include "lobby/gear/MuseumView.h"
#include "lobby/gear/Treasure.h"
#include "lobby/gear/TreasureItem.h"
#include "lobby/shell/LobbyUIController.h"
#include "server/http/AccountManager.h"

#include <memory>
#include <string>
#include <vector>

namespace artifacttest {

inline std::shared_ptr<Artifact> Record(const std::string& id, int level, int progress, int target, int status = 0) {
    auto a = std::make_shared<Artifact>();
    a->id = id;
    a->level = level;
    a->progress = progress;
    a->target = target;
    a->targetType = 1;
    a->status = status;
    return a;
}

// The cached list the screens read, in the server's order.
inline void Cache(const std::vector<std::shared_ptr<Artifact>>& list) {
    auto data = std::make_shared<ArtifactData>();
    data->body = std::make_shared<ArtifactBody>();
    data->body->artifact = std::make_shared<std::vector<std::shared_ptr<Artifact>>>(list);
    AccountManager::Instance()->ArtifactData = data;
}

inline MuseumView& Museum() { return *LobbyUIController::FieldComp<MuseumView>(&LobbyUIController::MuseumView); }
inline LayoutTreasureView& Loadout() {
    return *LobbyUIController::FieldComp<LayoutTreasureView>(&LobbyUIController::LayoutTreasureView);
}

inline TreasureItem* CellOf(const std::vector<eng::Ref<TreasureItem>>& list, const std::string& id) {
    for (const auto& cell : list)
        if (cell && cell->charId == id) return cell.Get();
    return nullptr;
}

// The ids of a grid's shown cells, in grid order.
inline std::vector<std::string> GridIds(eng::SceneObject& content) {
    std::vector<std::string> ids;
    for (eng::SceneObject* child : content.Children())
        if (auto* cell = child->GetComp<TreasureItem>(); cell && child->ActiveSelf()) ids.push_back(cell->charId);
    return ids;
}

class ArtifactHub : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Unlocks({});
        PlayerData::NowUseTreasure.clear();
        PlayerData::NoviceGuide["guide_artifact"] = 1;  // no tutorial mask over the screens
        PlayerData::PlayerLevel = 4;
        hub = Load();
        ASSERT_TRUE(hub);
        eng::Loop::RunFrames(2);
        hubtest::PutAwayUnlockTip(*hub);
    }
    void TearDown() override {
        PlayerData::NowUseTreasure.clear();
        HubTest::TearDown();
    }
    static void Frames(float seconds) { eng::Loop::RunFrames(int(seconds * 60) + 1); }

    LobbyUIController* hub = nullptr;
};

}  // namespace artifacttest
