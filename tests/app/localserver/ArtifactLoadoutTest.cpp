#include "ServerHarness.h"

#include "app/localserver/ArtifactRoutes.h"
#include "app/localserver/ReplyCode.h"
#include "app/localserver/SqliteDb.h"
#include "core/records/ReplyRecords.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

std::map<std::string, std::pair<int, int>> LevelAndStatus(ServerHarness& h) {
    std::map<std::string, std::pair<int, int>> out;
    const auto now = h.Read<ArtifactData>(h.Call("getArtifactData"));
    if (now && now->body && now->body->artifact)
        for (const auto& a : *now->body->artifact) out[a->id] = {a->level, a->status};
    return out;
}

// A new player wears four card weapons and four passive cards at level 1; the
// rest wait locked. A swap takes a worn one off for an unlocked free one of
// its kind; anything else is refused before anything changes.
TEST(LocalServerArtifacts, ANewPlayerWearsFourOfEachKindAndASwapKeepsTheKind) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const auto start = LevelAndStatus(h);
    ASSERT_FALSE(start.empty());
    std::set<std::string> worn;
    for (const auto& [id, ls] : start) {
        if (ls.second == 1) worn.insert(id);
        EXPECT_EQ(ls.first, ls.second) << id << ": worn ones at level 1, the rest locked";
    }
    EXPECT_EQ(worn, (std::set<std::string>{"W001", "W002", "W006", "W010", "F001", "F002", "F005", "F010"}));
    EXPECT_EQ(int(worn.size()), 2 * ArtifactRoutes::kWornPerKind);

    {  // W003 and F003 unlocked, as their missions would.
        SqliteDb db;
        std::string error;
        ASSERT_TRUE(db.Open(h.DbFile().string(), error)) << error;
        db.Exec("UPDATE artifacts SET level = 1 WHERE id IN ('W003', 'F003')");
    }
    const auto unlocked = LevelAndStatus(h);
    const struct {
        const char* what;
        std::string removeId, setId;
    } refused[] = {
        {"nothing taken off", "", "W003"},
        {"nothing put on", "W001", ""},
        {"a locked one put on", "W001", "W004"},
        {"a worn one put on", "W001", "W002"},
        {"a free one taken off", "W003", "W001"},
        {"across kinds", "W001", "F003"},
        {"an unknown id", "W001", "W999"},
    };
    for (const auto& c : refused) {
        EXPECT_NE(h.Call("updateArtifactStatus", {{"removeId", c.removeId}, {"setId", c.setId}}).code, 0) << c.what;
        EXPECT_EQ(LevelAndStatus(h), unlocked) << c.what;
    }
    EXPECT_EQ(h.Call("updateArtifactStatus", {{"removeId", "W002"}, {"setId", "W003"}}).code, 0);
    const auto after = LevelAndStatus(h);
    EXPECT_EQ(after.at("W002").second, 0);
    EXPECT_EQ(after.at("W003").second, 1);
}

}  // namespace
