// ReconnectionData: the battle-resume snapshot in the preferences store. The
// battle writes it once a second; a resumed main level reads it back.
//
// The snapshot is outside input by the time it is read (a crash or a hand edit
// may leave it half-right), so the first ChooseReconnect of a battle checks it
// whole: known card ids, levels 1-6 (weapons) and 1-5 (passive cards), at
// most six per kind, every card field a number, the level and counters in
// range. A bad snapshot is logged and dropped, so no reader ever sees it.
#pragma once

#include "battle/flow/LvupItem.h"
#include "battle/flow/ReconnectEnum.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ReconnectionData {
public:
    static int GetValue(ReconnectEnum member);
    static std::string GetValueString(ReconnectEnum member);
    static void SetValue(ReconnectEnum member, int val);
    static void SetValueString(ReconnectEnum member, std::string_view val);

    // A main level with a stored, valid snapshot.
    static bool ChooseReconnect();
    static void CancleReconnect();

    // A new battle scene: the next ChooseReconnect checks the snapshot again.
    static void BeginBattle();

    struct Cards {
        std::vector<std::shared_ptr<LvupItem>> weapons;  // "J" and "W", in text order
        std::vector<std::shared_ptr<LvupItem>> buffs;    // "F"
    };
    // The owned-card text ("W003-2-150:F011-3-0:"); absent when any part is
    // malformed, names an unknown card, holds a level out of range, or a kind
    // holds more than six cards.
    static std::optional<Cards> ParseCards(std::string_view text);

private:
    static bool SnapshotValid();
    static inline bool checked_ = false;
    static inline bool valid_ = false;
};
