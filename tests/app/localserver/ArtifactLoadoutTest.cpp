#include "ServerHarness.h"

#include "app/localserver/ArtifactRoutes.h"
#include "app/localserver/ReplyCode.h"
#include "core/records/ReplyRecords.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A new player's first battle offers W001, W002, W006 and W010: their cards
// and the passive cards that evolve them are worn from the start.
TEST(LocalServerArtifacts, ANewPlayerWearsTheFirstBattlesCards) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    const auto list = h.Read<ArtifactData>(h.Call("getArtifactData"));
    ASSERT_TRUE(list && list->body && list->body->artifact);
    std::set<std::string> worn;
    for (const auto& a : *list->body->artifact)
        if (a->status == 1) worn.insert(a->id);
    EXPECT_EQ(worn, (std::set<std::string>{"W001", "W002", "W006", "W010", "F001", "F002", "F005", "F010"}));
    EXPECT_EQ(int(worn.size()), ArtifactRoutes::kMaxEquipped);
    // The loadout is full: wearing one more is refused and changes nothing;
    // a swap goes through.
    auto wornNow = [&h] {
        std::set<std::string> ids;
        const auto now = h.Read<ArtifactData>(h.Call("getArtifactData"));
        if (now && now->body && now->body->artifact)
            for (const auto& a : *now->body->artifact)
                if (a->status == 1) ids.insert(a->id);
        return ids;
    };
    EXPECT_EQ(h.Call("updateArtifactStatus", {{"removeId", ""}, {"setId", "W003"}}).code, ReplyCode::NotAvailable);
    EXPECT_EQ(wornNow(), worn);
    EXPECT_EQ(h.Call("updateArtifactStatus", {{"removeId", "W010"}, {"setId", "W003"}}).code, 0);
    EXPECT_TRUE(wornNow().count("W003"));
    EXPECT_FALSE(wornNow().count("W010"));
}

}  // namespace
