// ReconnectionData: the battle-resume snapshot in the preferences store. The
// battle writes it once a second; a resumed main level reads it back.
//
// A snapshot is written whole or not at all: one transaction holding every
// value, a ReCheck (the CRC32 of the other values) and the valid flag
// ReConnect last. A failed commit is logged and leaves the previous snapshot.
//
// By the time it is read the snapshot is outside input (a crash, a hand edit
// or an older build may have left it), so it is read once into a Snapshot and
// checked whole against the battle it would resume: every key there with its
// type, the checksum, the level and map kind, the wave, the bosses and
// zoom-outs before it, HP, exp, the cards. A bad snapshot is logged with the
// reason and dropped; every reader (the battle's restore steps and the
// lobby's offer) sees the checked record only.
#pragma once

#include "battle/flow/LvupItem.h"
#include "battle/flow/ReconnectEnum.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ReconnectionData {
public:
    // The raw store, one key at a time.
    static int GetValue(ReconnectEnum member);
    static std::string GetValueString(ReconnectEnum member);
    static void SetValue(ReconnectEnum member, int val);
    static void SetValueString(ReconnectEnum member, std::string_view val);

    // Every stored value of one snapshot.
    struct Snapshot {
        std::array<int, 21> values{};  // by ReconnectEnum; ReRWeapons and ReIsWaving unused
        std::string cards;            // ReRWeapons
        int Get(ReconnectEnum m) const { return values[static_cast<std::size_t>(m)]; }
        void Set(ReconnectEnum m, int v) { values[static_cast<std::size_t>(m)] = v; }
        // The checksum of every stored value but ReCheck, as ReCheck holds it.
        int Checksum() const;
    };

    // Writes `s` in one transaction, its checksum included and ReConnect last;
    // false (logged, the old snapshot kept) when the commit fails.
    static bool Write(const Snapshot& s);
    // Reads the stored snapshot: absent, with the reason, when a key is missing
    // or of another type or the checksum does not match.
    static std::optional<Snapshot> Load(std::string* reason = nullptr);
    // Checks a loaded snapshot against the battle it would resume (map kind
    // and id); the reason when it is not fit to resume.
    static std::optional<std::string> Check(const Snapshot& s, int mapKind, int mapId);
    // The battle a snapshot names: map kind 1 to 3, a level with its table row
    // and, for a main level, one the player has reached (LockLevelCount). The
    // reason when not; Check runs it, so the battle and the lobby's prompt
    // refuse the same snapshots.
    static std::optional<std::string> CheckBattle(int mapKind, int mapId);

    // A main level with a stored, valid snapshot.
    static bool ChooseReconnect();
    // The checked snapshot of this battle's resume (ChooseReconnect true).
    static const Snapshot* Resumed();
    static int Resumed(ReconnectEnum member);
    static void CancleReconnect();

    // A new battle scene: the next ChooseReconnect checks the snapshot again.
    static void BeginBattle();

    // The lobby's offer: the checked snapshot when one may be resumed (pending,
    // a main level or a gold challenge, resumed at most three times before;
    // a gold challenge then starts again from its beginning); otherwise the
    // snapshot is dropped (a bad one with its error line) and "TryHERO" reset.
    static std::optional<Snapshot> OfferResume();
    // Accepting the offer: ReConnect 1 and the battle to load (the level and
    // map kind of the snapshot) in PlayerData and GlabolData.
    static void AcceptResume(const Snapshot& s);
    // Declining: the snapshot is dropped.
    static void DeclineResume();

    struct Cards {
        std::vector<std::shared_ptr<LvupItem>> weapons;  // "J" and "W", in text order
        std::vector<std::shared_ptr<LvupItem>> buffs;    // "F"
    };
    // The owned-card text ("W003-2-150:F011-3-0:"); absent, with the reason,
    // when any part is malformed, names a card with no table row, holds a
    // level out of range or a card twice, or a kind holds more than six cards.
    static std::optional<Cards> ParseCards(std::string_view text, std::string* reason = nullptr);

private:
    static void Drop(const std::string& reason);
    static inline bool checked_ = false;
    static inline std::optional<Snapshot> resumed_;
};
