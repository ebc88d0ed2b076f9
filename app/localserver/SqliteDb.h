// A connection to the local server's database: one SQLite file in WAL mode
// holding every account and its player state. Each request runs in one
// transaction (Begin/Commit, or Rollback on any refusal or failure), so a
// request is either applied whole or not at all. Statements are prepared once
// per connection and kept. A read-only connection refuses every write with
// SqlReadOnly and reads beside the writer under WAL.
#pragma once

#include "app/localserver/SqlStatement.h"

#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;

class SqliteDb {
public:
    SqliteDb() = default;
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Opens or creates the file (":memory:" for a throw-away one); false with
    // the reason in `error` when it cannot be opened.
    bool Open(const std::string& file, std::string& error, bool readOnly = false);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    // Runs fixed SQL text (schema, pragmas, transaction control); never for values.
    void Exec(std::string_view sql);
    // The statement of this text, from the cache (a fresh one while the cached one is in use).
    SqlStatement Prepare(std::string_view sql);
    int64_t LastInsertId() const;

    // The writer takes its lock at once; a reader's snapshot begins at its first read.
    void Begin() { Exec(readOnly_ ? "BEGIN" : "BEGIN IMMEDIATE"); }
    void Commit() { Exec("COMMIT"); }
    void Rollback();

private:
    struct Cached {
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
    };

    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    std::unordered_map<std::string, Cached> cache_;  // node-based: `inUse` stays put
};
