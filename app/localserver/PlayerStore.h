// Reads and writes of the player state in the local server's database. Every
// value goes through a bound parameter. Owned items, levels, artifacts and mails
// are kept as the reply records they are sent as (Backpack, LevelData,
// Artifact, Mail), so the stored shape and the reply shape are one.
//
// Marks are small per-player integers by family and key: finished tutorials,
// unlocked systems, claims that may be taken once, and counters of a day or
// week (the key then carries the period).
#pragma once

#include "app/localserver/PlayerProfile.h"
#include "app/localserver/SqliteDb.h"
#include "core/records/ActivityRecords.h"
#include "core/records/ReplyCommon.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class PlayerStore {
public:
    explicit PlayerStore(SqliteDb& db) : db_(db) {}

    void CreateSchema();

    // Accounts: the login's unique code, the salted token hash, the user id.
    struct AccountRow {
        int64_t uid = 0;
        std::string salt;
        std::string tokenHash;
    };
    std::optional<AccountRow> FindAccount(const std::string& uniqueCode);
    int64_t AddAccount(const std::string& uniqueCode, const std::string& salt, const std::string& tokenHash,
                       int64_t now);

    std::optional<PlayerProfile> LoadProfile(int64_t uid);
    void InsertProfile(const PlayerProfile& p);
    void SaveProfile(const PlayerProfile& p);

    // Owned items; `id` is the server id (assigned by AddItem).
    std::vector<Backpack> Items(int64_t uid);
    std::optional<Backpack> Item(int64_t uid, int32_t id);
    Backpack AddItem(int64_t uid, Backpack item);
    void SaveItem(int64_t uid, const Backpack& item);
    void RemoveItem(int64_t uid, int32_t id);
    // Heroes and equipment carry their QualityType (10..62); a database of
    // before then holds 1..6, read as the tier's first quality (10..60).
    static int32_t QualityTypeOf(int32_t stored) { return stored >= 1 && stored <= 6 ? stored * 10 : stored; }
    // The stack of blueprints of a slot (type 3) or the exp bottles (type 4),
    // created empty on first use.
    Backpack Stack(int64_t uid, int32_t type, int32_t subtype);

    // Played levels by kind (1 main, 2 gold challenge, 3 elite).
    std::vector<LevelData> Levels(int64_t uid, int32_t kind);
    std::optional<LevelData> Level(int64_t uid, int32_t kind, int32_t level);
    void SaveLevel(int64_t uid, int32_t kind, const LevelData& level);

    std::vector<Artifact> Artifacts(int64_t uid);
    void SaveArtifact(int64_t uid, const Artifact& artifact);

    std::vector<Mail> Mails(int64_t uid);
    void SaveMail(int64_t uid, const Mail& mail);

    int64_t Mark(int64_t uid, const std::string& family, const std::string& key, int64_t fallback = 0);
    void SetMark(int64_t uid, const std::string& family, const std::string& key, int64_t value);
    std::vector<std::pair<std::string, int64_t>> Marks(int64_t uid, const std::string& family);

    // The last answer of a route that a lost reply may make the client send
    // again: the request it answered (its fields as text), the body, when.
    struct StoredReply {
        std::string request;
        std::string body;
        int64_t at = 0;
    };
    std::optional<StoredReply> LastReply(int64_t uid, const std::string& route);
    void SaveLastReply(int64_t uid, const std::string& route, const StoredReply& reply);

private:
    SqliteDb& db_;
};
