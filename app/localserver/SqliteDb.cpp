#include "app/localserver/SqliteDb.h"

#include <sqlite3.h>

#include <string>

namespace {
constexpr int kBusyTimeoutMs = 2000;
}

SqliteDb::~SqliteDb() { Close(); }

bool SqliteDb::Open(const std::string& file, std::string& error, bool readOnly) {
    Close();
    readOnly_ = readOnly;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed.
        error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return false;
    }
    db_ = db;
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    try {
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        Exec("PRAGMA foreign_keys=ON");
        // Comes last, since switching to WAL may itself write to the file.
        if (readOnly_) Exec("PRAGMA query_only=ON");
    } catch (const SqlError& e) {
        error = e.what();
        Close();
        return false;
    }
    return true;
}

void SqliteDb::Close() {
    // sqlite3_close refuses while statements are unfinalized, so the cache is emptied first.
    for (auto& [sql, cached] : cache_) sqlite3_finalize(cached.stmt);
    cache_.clear();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

SqlStatement SqliteDb::Prepare(std::string_view sql) {
    auto it = cache_.find(std::string(sql));
    if (it == cache_.end()) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
            SQLITE_OK) {
            sqlite3_finalize(stmt);
            return SqlStatement(db_, sql);  // throws with SQLite's message
        }
        it = cache_.emplace(std::string(sql), Cached{stmt, false}).first;
    }
    // The same text may be needed while its rows are still being read; a separate statement leaves
    // the outer one's position and bindings alone.
    if (it->second.inUse) return SqlStatement(db_, sql);
    return SqlStatement(db_, it->second.stmt, &it->second.inUse);
}

void SqliteDb::Exec(std::string_view sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message) == SQLITE_OK) return;
    std::string text = message ? message : (db_ ? sqlite3_errmsg(db_) : "no database");
    sqlite3_free(message);
    throw SqlError("sqlite exec: " + text);
}

int64_t SqliteDb::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

void SqliteDb::Rollback() {
    // Nothing to undo when no transaction is open (the failure came before Begin).
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}
