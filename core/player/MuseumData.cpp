/*
 * Tracks artifact levels and earned experience in two static maps keyed by museum id.
 * InitMuseumData has to run first: it opens an experience counter for each known id and stores the
 * levels found in the artifact list. AddMuseumExp then raises the counters, and GetExp joins them
 * with the artifact list into the report text.
 */
#include "core/player/MuseumData.h"

#include "core/services/GameDebug.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_artifact_data.h"
#include "core/tables/Template/static_mission_data.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>

// This array and mIntsuseumIDs are matched by index, so a new card needs an entry at the same
// place in both: index 4 is "W006" and 6, index 14 is "F004" and 204.
const std::array<std::string, 23> MuseumData::weaponNames = {
    "W001", "W002", "W003", "W004", "W006", "W007", "W008", "W009", "W010", "W011", "W015", "W016",
    "W017", "W018", "F004", "F005", "F006", "F008", "F009", "F010", "F011", "F012", "F013"};
const std::array<int, 23> MuseumData::mIntsuseumIDs = {1,  2,  3,   4,   6,   7,   8,   9,   10,  11,  15, 16,
                                                       17, 18, 204, 205, 206, 208, 209, 210, 211, 212, 213};
std::map<int, int> MuseumData::MuseumWeaponLv;
std::map<int, int> MuseumData::MuseumWeaponExp;

eng::List<eng::Shared<Artifact>> MuseumData::CachedArtifacts() {
    const auto& reply = AccountManager::Instance()->ArtifactData;
    return reply && reply->body ? reply->body->artifact : nullptr;
}

void MuseumData::InitMuseumData() { InitMuseumData(CachedArtifacts()); }

std::string MuseumData::GetExp() { return GetExp(CachedArtifacts()); }

void MuseumData::InitMuseumData(const eng::List<eng::Shared<Artifact>>& artifacts) {
    MuseumWeaponExp.clear();
    MuseumWeaponLv.clear();
    for (int id : mIntsuseumIDs) MuseumWeaponExp.emplace(id, 0);
    // Without a list the counters stand at 0 and the level map stays empty, so IsEquipt is false
    // and LevelOf gives 0 for each id.
    if (!artifacts) {
        GameDebug::LogShowy("进来了");
        return;
    }
    for (const auto& artifact : *artifacts) {
        if (!artifact) continue;
        for (std::size_t i = 0; i < weaponNames.size(); ++i) {
            // A card listed twice keeps its first level.
            if (artifact->id == weaponNames[i]) MuseumWeaponLv.emplace(mIntsuseumIDs[i], artifact->level);
        }
    }
}

bool MuseumData::IsEquipt(int museumID) { return MuseumWeaponLv.count(museumID) > 0; }

void MuseumData::AddMuseumExp(int museumID) {
    if (museumID == 0) return;
    auto it = MuseumWeaponExp.find(museumID);
    // An id without a counter is ignored rather than added, and a counter at the largest int stays
    // there instead of overflowing.
    if (it != MuseumWeaponExp.end() && it->second < 0x7FFFFFFF) ++it->second;
}

int MuseumData::LevelOf(int museumID) {
    auto it = MuseumWeaponLv.find(museumID);
    return it == MuseumWeaponLv.end() ? 0 : it->second;
}

std::string MuseumData::MappingWeaponName(int museumID, bool isRWeapon) {
    const int n = isRWeapon ? museumID : museumID - 100;
    return fmt::format("{}{}{}", isRWeapon ? "W" : "F", n <= 9 ? "00" : "0", n);
}

std::string MuseumData::GetExp(const eng::List<eng::Shared<Artifact>>& artifacts) {
    std::string text;
    if (artifacts) {
        for (const auto& artifact : *artifacts) {
            if (!artifact || artifact->status != 1 || artifact->level == 10) continue;
            for (std::size_t i = 0; i < weaponNames.size(); ++i) {
                const int museumId = mIntsuseumIDs[i];
                if (artifact->id != weaponNames[i] || !IsEquipt(museumId)) continue;
                // Experience counts towards the next level, so the mission comes from the row
                // after the current one. With target type 5 and 12 points earned, the text gains
                // "5,12|".
                const int current = TabGet::Get_static_artifact_data_ORDERID(artifact->id, artifact->level);
                if (current == 0) {
                    // Without its own row the "next" row would be another artifact's.
                    GameDebug::LogError(fmt::format("no artifact row for {} level {}", artifact->id, artifact->level));
                    continue;
                }
                const auto* next = Template::static_artifact_data::Tables.Get(current + 1);
                // A missing row or mission leaves out this artifact only; the report goes on with
                // the others.
                if (!next) continue;
                const auto* mission =
                    Template::static_mission_data::Tables.Get(TabGet::Get_static_mission_data_ORDERID(next->MissionId));
                if (!mission) continue;
                const int exp = MuseumWeaponExp[museumId];
                text += fmt::format("{},{}|", mission->TargetType, exp);
                GameDebug::LogShowy(fmt::format("name: {} Exp : {}", next->DESC, exp));
            }
        }
    }
    GameDebug::LogShowy("temp : " + text);
    return text;
}
