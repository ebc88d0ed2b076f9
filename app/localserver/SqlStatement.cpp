/*
 * Carries a prepared statement from binding through stepping to release. Result codes of prepare,
 * bind and step go through Check, which turns failures into exceptions. Column reads are
 * meaningful only after Step has returned true.
 */
#include "app/localserver/SqlStatement.h"

#include <sqlite3.h>

#include <string>

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) : db_(db) {
    Check(sqlite3_prepare_v2(db_, sql.data(), int(sql.size()), &stmt_, nullptr), "prepare");
}

SqlStatement::SqlStatement(sqlite3* db, sqlite3_stmt* cached, bool* inUse) : db_(db), stmt_(cached), inUse_(inUse) {
    *inUse_ = true;
}

SqlStatement::~SqlStatement() {
    if (!inUse_) {
        sqlite3_finalize(stmt_);
        return;
    }
    // A reset keeps the bound values, so they are cleared as well; otherwise the next borrower
    // could run with old parameters.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    *inUse_ = false;
}

bool SqlStatement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Check(rc, "step");
    return false;
}

void SqlStatement::Run() {
    while (Step()) {
    }
}

int64_t SqlStatement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string SqlStatement::Text(int column) const {
    // The text is fetched before its byte count because the fetch may convert the value. NULL
    // gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(stmt_, column))) : std::string();
}

bool SqlStatement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

void SqlStatement::BindOne(int index, int32_t value) { Check(sqlite3_bind_int(stmt_, index, value), "bind"); }

void SqlStatement::BindOne(int index, int64_t value) { Check(sqlite3_bind_int64(stmt_, index, value), "bind"); }

void SqlStatement::BindOne(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
    Check(sqlite3_bind_text(stmt_, index, value.data(), int(value.size()), SQLITE_TRANSIENT), "bind");
}

void SqlStatement::Check(int rc, const char* what) const {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return;
    // The low byte is the primary code: the extended code 776 masks to 8, SQLITE_READONLY.
    if ((rc & 0xff) == SQLITE_READONLY) throw SqlReadOnly(std::string("sqlite ") + what + ": read-only connection");
    throw SqlError(std::string("sqlite ") + what + ": " + (db_ ? sqlite3_errmsg(db_) : "no database"));
}
