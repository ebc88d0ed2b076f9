// The local server's database connection: one SQLite file in WAL mode holding
// every account and its player state. Each request runs in one transaction
// (Begin/Commit, or Rollback on any refusal or failure), so a request is either
// applied whole or not at all.
#pragma once

#include "app/localserver/SqlStatement.h"

#include <string>
#include <string_view>

struct sqlite3;

class SqliteDb {
public:
    SqliteDb() = default;
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Opens or creates the file (":memory:" for a throw-away one); false with
    // the reason in `error` when it cannot be opened.
    bool Open(const std::string& file, std::string& error);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    // Runs fixed SQL text (schema, pragmas, transaction control); never for values.
    void Exec(std::string_view sql);
    SqlStatement Prepare(std::string_view sql) { return SqlStatement(db_, sql); }
    int64_t LastInsertId() const;

    void Begin() { Exec("BEGIN IMMEDIATE"); }
    void Commit() { Exec("COMMIT"); }
    void Rollback();

private:
    sqlite3* db_ = nullptr;
};
