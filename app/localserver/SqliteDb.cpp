#include "app/localserver/SqliteDb.h"

#include <sqlite3.h>

#include <string>

namespace {
constexpr int kBusyTimeoutMs = 2000;
}

SqliteDb::~SqliteDb() { Close(); }

bool SqliteDb::Open(const std::string& file, std::string& error) {
    Close();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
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
    } catch (const SqlError& e) {
        error = e.what();
        Close();
        return false;
    }
    return true;
}

void SqliteDb::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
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
