// MuseumData: the artifact level of each card for the running battle and the
// artifact experience earned in it. A weapon card Wnnn has museum id nnn, a
// passive card Fnnn museum id 200 + nnn.
#pragma once

#include <array>
#include <map>
#include <string>

class MuseumData {
public:
    static const std::array<std::string, 23> weaponNames;
    static const std::array<int, 23> mIntsuseumIDs;
    static std::map<int, int> MuseumWeaponLv;
    static std::map<int, int> MuseumWeaponExp;

    static bool IsEquipt(int museumID);
    static void AddMuseumExp(int museumID);
    // A museum id without an artifact counts as level 0.
    static int LevelOf(int museumID);
    static std::string MappingWeaponName(int museumID, bool isRWeapon);
};
