// MuseumData: the artifact level of each card for the running battle and the
// artifact experience earned in it. A weapon card Wnnn has museum id nnn, a
// passive card Fnnn museum id 200 + nnn.
#pragma once

#include "core/records/ReplyCommon.h"

#include <array>
#include <map>
#include <string>

class MuseumData {
public:
    static const std::array<std::string, 23> weaponNames;
    static const std::array<int, 23> mIntsuseumIDs;
    static std::map<int, int> MuseumWeaponLv;
    static std::map<int, int> MuseumWeaponExp;

    // Prepares both maps for a battle from the cached artifact reply's list
    // (the argument form takes a list directly).
    static void InitMuseumData();
    static void InitMuseumData(const eng::List<eng::Shared<Artifact>>& artifacts);
    static bool IsEquipt(int museumID);
    static void AddMuseumExp(int museumID);
    // A museum id without an artifact counts as level 0.
    static int LevelOf(int museumID);
    static std::string MappingWeaponName(int museumID, bool isRWeapon);
    // The battle's progress report for the server: "targetType,exp|" per
    // equipped artifact below level 10 whose card has a level; empty when none.
    static std::string GetExp();
    static std::string GetExp(const eng::List<eng::Shared<Artifact>>& artifacts);

private:
    // The artifact list of the cached artifact reply; absent before it came.
    static eng::List<eng::Shared<Artifact>> CachedArtifacts();
};
