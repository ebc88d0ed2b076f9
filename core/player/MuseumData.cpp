#include "core/player/MuseumData.h"

#include <fmt/format.h>

const std::array<std::string, 23> MuseumData::weaponNames = {
    "W001", "W002", "W003", "W004", "W006", "W007", "W008", "W009", "W010", "W011", "W015", "W016",
    "W017", "W018", "F004", "F005", "F006", "F008", "F009", "F010", "F011", "F012", "F013"};
const std::array<int, 23> MuseumData::mIntsuseumIDs = {1,  2,  3,  4,   6,   7,   8,   9,   10,  11,  15, 16,
                                                       17, 18, 204, 205, 206, 208, 209, 210, 211, 212, 213};
std::map<int, int> MuseumData::MuseumWeaponLv;
std::map<int, int> MuseumData::MuseumWeaponExp;

bool MuseumData::IsEquipt(int museumID) { return MuseumWeaponLv.count(museumID) > 0; }

void MuseumData::AddMuseumExp(int museumID) {
    if (museumID == 0) return;
    auto it = MuseumWeaponExp.find(museumID);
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
