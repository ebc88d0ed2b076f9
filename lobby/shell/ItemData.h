// ItemData: one main level's entry on the home view's level map: its name,
// whether it can be played, its best survival and the states of its three
// record boxes ("0" not reached, "1" claimable, "2" claimed), read from the
// login reply's level records, which stay the store of the box states.
#pragma once

#include <string>
#include <vector>

class ItemData {
public:
    explicit ItemData(int id);

    int LevelId = 0;
    std::string LevelName;
    bool IsLock = false;  // true when the level can be played
    bool IsGameResult = false;
    int Record = 0;
    std::vector<std::string> box{"0", "0", "0"};

    // Re-reads the box states, record and result from the login reply.
    void RefreshData();
    // Rewrites one box state (position 1, 3 or 5) in the login reply's records.
    void RefreshAccountBoxData(int position, const std::string& status);
    void RefreshLanguageInfo();
};
