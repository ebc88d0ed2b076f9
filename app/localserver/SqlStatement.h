// One prepared SQLite statement. Values only ever reach SQL through Bind, never
// through the statement text. Failures throw SqlError (SqlReadOnly for a write
// on a read-only connection); the local server's request dispatcher catches
// them and rolls the request's transaction back. A statement lent from its
// connection's cache is reset and unbound at the end instead of finalized.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqlReadOnly : public SqlError {
public:
    using SqlError::SqlError;
};

class SqlStatement {
public:
    SqlStatement(sqlite3* db, std::string_view sql);
    // Borrows a cached statement, marked in use through `inUse` until the end.
    SqlStatement(sqlite3* db, sqlite3_stmt* cached, bool* inUse);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Binds the parameters ?1, ?2 ... in order.
    template <class... Args>
    SqlStatement& Bind(const Args&... args) {
        int index = 1;
        (BindOne(index++, args), ...);
        return *this;
    }

    // Advances to the next row; false when there is none left.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    void BindOne(int index, int32_t value);
    void BindOne(int index, int64_t value);
    void BindOne(int index, std::string_view value);
    void BindOne(int index, const std::string& value) { BindOne(index, std::string_view(value)); }
    void BindOne(int index, const char* value) { BindOne(index, std::string_view(value)); }
    void Check(int rc, const char* what) const;

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool* inUse_ = nullptr;  // set for a borrowed statement
};
