// Artifact levels of a battle from the artifact list, and the progress report
// sent when it ends.
#include "core/player/MuseumData.h"
#include "core/records/ArtifactRecords.h"
#include "core/tables/Template/static_artifact_data.h"
#include "core/tables/Template/static_mission_data.h"
#include "engine/json/JsonMapper.h"
#include "engine/log/Log.h"
#include "server/http/AccountManager.h"

#include <gtest/gtest.h>

namespace {

// Parses the JSON as a whole artifact reply body and returns its list. The check is an EXPECT
// because a fatal ASSERT cannot be used in a function that returns a value.
eng::List<eng::Shared<Artifact>> Artifacts(const char* json) {
    const auto read = eng::JsonMapper::Read<ArtifactBody>(json);
    EXPECT_TRUE(read.ok()) << read.error;
    return read.record->artifact;
}

// Ids become numbers, so W003 is stored under 3. W012 is not a museum card and gets no level,
// while W003 counts as equipped even with status 0. Experience has 23 entries whatever the list
// holds.
TEST(MuseumData, LevelsOnlyForListedCards) {
    MuseumData::InitMuseumData(
        Artifacts(R"({"artifact":[{"id":"W003","level":4,"status":0},{"id":"W012","level":2}]})"));
    EXPECT_EQ(MuseumData::MuseumWeaponLv.size(), 1u);
    EXPECT_EQ(MuseumData::MuseumWeaponLv.at(3), 4);
    EXPECT_TRUE(MuseumData::IsEquipt(3));
    EXPECT_FALSE(MuseumData::IsEquipt(9));
    EXPECT_EQ(MuseumData::MuseumWeaponExp.size(), 23u);
}

TEST(MuseumData, AbsentListIsLoggedAndLeavesNoLevels) {
    // The first call works from a given list; the second finds no cached reply and has to end with
    // no levels left over from it.
    MuseumData::InitMuseumData(Artifacts(R"({"artifact":[{"id":"W001","level":1}]})"));
    eng::LogCapture log;
    AccountManager::ResetInstance();  // no artifact reply cached
    MuseumData::InitMuseumData();
    EXPECT_TRUE(log.Contains("进来了"));
    EXPECT_TRUE(MuseumData::MuseumWeaponLv.empty());
    EXPECT_EQ(MuseumData::MuseumWeaponExp.size(), 23u);
}

TEST(MuseumData, ProgressReportOfTheNextLevelsMissions) {
    using ArtifactRow = Template::static_artifact_data;
    using MissionRow = Template::static_mission_data;
    ArtifactRow::Tables.Reset();
    MissionRow::Tables.Reset();
    // Each row is an artifact id, a level and the mission of that level. W001 ends at level 10, so
    // at that level it has no next mission.
    const std::tuple<const char*, int, int> artifactRows[] = {
        {"W003", 4, 501}, {"W003", 5, 502}, {"F009", 1, 601}, {"F009", 2, 602}, {"W001", 10, 0}};
    int key = 0;
    for (const auto& [id, level, mission] : artifactRows) {
        ArtifactRow row{};
        row.OrderId = ++key;
        row.Id = id;
        row.Level = level;
        row.MissionId = mission;
        row.DESC = std::string(id) + "+";
        ArtifactRow::Tables.Add(key, row);
    }
    // Keys start again at 1 because they only need to be unique within one table.
    key = 0;
    for (const auto& [task, target] : {std::pair{502, 3}, std::pair{602, 7}}) {
        MissionRow row{};
        row.OrderId = ++key;
        row.TaskId = task;
        row.TargetType = target;
        MissionRow::Tables.Add(key, row);
    }
    ArtifactRow::Tables.MarkLoaded();
    MissionRow::Tables.MarkLoaded();

    const auto list = Artifacts(R"({"artifact":[{"id":"W003","level":4,"status":1},{"id":"W001","level":10,"status":1},
        {"id":"W002","level":1,"status":0},{"id":"F009","level":1,"status":1},{"id":"W012","level":1,"status":1}]})");
    // The battle's forms read the cached artifact reply.
    AccountManager::ResetInstance();
    // The reply is built by hand and placed in AccountManager, where the forms without arguments
    // look for it.
    auto reply = std::make_shared<ArtifactData>();
    reply->body = std::make_shared<ArtifactBody>();
    reply->body->artifact = list;
    AccountManager::Instance()->ArtifactData = reply;
    MuseumData::InitMuseumData();
    EXPECT_EQ(MuseumData::LevelOf(3), 4);
    for (int i = 0; i < 12; ++i) MuseumData::AddMuseumExp(3);
    eng::LogCapture log;
    // The report goes from artifact to next level to mission to target. W003 at level 4 leads to
    // level 5, mission 502 and target 3, with 12 experience; F009 at level 1 leads to mission 602
    // and target 7, with none. W001 has no level 11 row, and W002 and W012 have no rows at all, so
    // they are left out.
    EXPECT_EQ(MuseumData::GetExp(), "3,12|7,0|");
    AccountManager::ResetInstance();
    EXPECT_TRUE(log.Contains("name: W003+ Exp : 12"));

    log.Clear();
    // This form takes its own list and works after the cached reply has been dropped. A lone
    // artifact at its top level gives an empty report.
    EXPECT_EQ(MuseumData::GetExp(Artifacts(R"({"artifact":[{"id":"W001","level":10,"status":1}]})")), "");
    EXPECT_TRUE(log.Contains("temp : "));
    ArtifactRow::Tables.Reset();
    MissionRow::Tables.Reset();
}

}  // namespace
