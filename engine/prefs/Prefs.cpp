/*
 * Keeps int, float and string settings in a map in memory, backed by one SQLite table. The first
 * read or write opens the default file and loads each row it can use; from then on reads are
 * answered from the map alone. Writes change the map first and then go to disk in one transaction,
 * so a failing disk loses persistence but not the running values. A single non-recursive mutex
 * guards it all: the public functions and Apply and Read lock it, while OpenLocked and Opened
 * expect it held.
 */
#include "engine/prefs/Prefs.h"

#include "engine/log/Log.h"
#include "engine/res/App.h"
#include "engine/res/Res.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>

namespace eng {
namespace {

using Value = Prefs::Batch::Value;

// Another process holding the file is the only contender; do not stall a frame long.
constexpr int kBusyTimeoutMs = 250;

struct Store {
    std::mutex mutex;
    sqlite3* db = nullptr;
    bool opened = false;  // Open ran (the store may still be memory-only)
    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
};

// Built on first use, so settings can be read even from another file's static initialiser.
Store& S() {
    static Store s;
    return s;
}

// SQLite leaves the handle null when it could not allocate one, and then there is no handle to ask
// for a message.
std::string LastError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// The length comes from SQLite, not from a terminator, so text with embedded zero bytes comes back
// whole. A NULL column gives an empty string.
std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(stmt, column))) : std::string();
}

bool Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    Log::Error(fmt::format("prefs: '{}' failed: {}", sql, error ? error : LastError(db)));
    sqlite3_free(error);
    return false;
}

// Owns one prepared statement. It must be gone before its connection is closed, since
// sqlite3_close refuses while statements are open; hence the inner blocks around its uses.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            Log::Error(fmt::format("prefs: cannot prepare '{}': {}", sql, LastError(db)));
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Opens `file` and reads every value; on any failure closes it and returns null.
sqlite3* OpenAndLoad(const std::filesystem::path& file, std::map<std::string, Value, std::less<>>& out) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Log::Error(fmt::format("prefs: cannot open {}: {}", file.string(), LastError(db)));
        // A failed open usually still hands back a handle, which has to be released.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Column v has no declared type, so SQLite stores each value as it was bound: 2.0f stays a
    // REAL and loads as a float. A numeric column type would turn it into the integer 2, and
    // GetFloat would then miss it.
    bool ok = Exec(db, "PRAGMA journal_mode=WAL") && Exec(db, "PRAGMA synchronous=FULL") &&
              Exec(db, "CREATE TABLE IF NOT EXISTS prefs(k TEXT PRIMARY KEY NOT NULL, v) WITHOUT ROWID");
    if (ok) {
        // A sound file gives the single row "ok"; otherwise the first row describes a problem. The
        // text belongs to the statement, so it is compared before the block ends.
        Statement check(db, "PRAGMA quick_check");
        const unsigned char* verdict = nullptr;
        if (check && sqlite3_step(check.get()) == SQLITE_ROW) verdict = sqlite3_column_text(check.get(), 0);
        ok = verdict && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok";
        if (!ok) Log::Error(fmt::format("prefs: {} failed its integrity check", file.string()));
    }
    if (ok) {
        Statement select(db, "SELECT k, v FROM prefs");
        ok = bool(select);
        int rc = SQLITE_ROW;
        while (ok && (rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            std::string key = ColumnText(select.get(), 0);
            switch (sqlite3_column_type(select.get(), 1)) {
                case SQLITE_INTEGER:
                    out[key] = int(sqlite3_column_int64(select.get(), 1));
                    break;
                case SQLITE_FLOAT:
                    out[key] = float(sqlite3_column_double(select.get(), 1));
                    break;
                case SQLITE_TEXT:
                    out[key] = ColumnText(select.get(), 1);
                    break;
                default:
                    Log::Warn(fmt::format("prefs: value of '{}' has an unknown type; ignored", key));
            }
        }
        // Only SQLITE_DONE means that every row was seen. Any other code rejects the load, rather
        // than passing off part of the table as the whole.
        if (ok && rc != SQLITE_DONE) {
            Log::Error(fmt::format("prefs: reading {} failed: {}", file.string(), LastError(db)));
            ok = false;
        }
    }
    if (!ok) {
        sqlite3_close(db);
        out.clear();
        return nullptr;
    }
    return db;
}

// The write-ahead log can hold commits not yet in the main file, so the three files move as a set.
constexpr const char* kStoreSuffixes[] = {"", "-wal", "-shm"};

void MoveAside(const std::filesystem::path& file) {
    const std::string kept = KeptAsideName(file, kStoreSuffixes);
    std::error_code ec;
    for (const char* suffix : kStoreSuffixes) {
        std::filesystem::path from = file.string() + suffix;
        if (!std::filesystem::is_regular_file(from, ec)) continue;
        std::filesystem::path to = kept + suffix;
        std::filesystem::rename(from, to, ec);
        // A file that cannot be renamed is deleted instead, so that the second open does not meet
        // it again.
        if (ec) {
            Log::Error(fmt::format("prefs: cannot move {} aside: {}", from.string(), ec.message()));
            std::filesystem::remove(from, ec);
        } else {
            Log::Warn(fmt::format("prefs: unreadable store kept as {}", to.string()));
        }
    }
}

// True only if the file opened as it stood; false covers both a fresh empty store and none on
// disk. `opened` is set before the attempts, so a failure is not retried on each access.
bool OpenLocked(Store& s, const std::filesystem::path& file) {
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
    s.values.clear();
    s.file = file;
    s.opened = true;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if ((s.db = OpenAndLoad(file, s.values))) return true;
    MoveAside(file);
    if ((s.db = OpenAndLoad(file, s.values))) {
        Log::Warn("prefs: started with an empty store");
    } else {
        Log::Error("prefs: no store on disk; values last for this run only");
    }
    return false;
}

Store& Opened() {
    Store& s = S();
    if (!s.opened) OpenLocked(s, App::UserDataFolder() / "prefs.db");
    return s;
}

// Fills ?2 of the upsert. A monostate would make std::get throw, so Apply sends deletions past
// this call.
bool Bind(sqlite3_stmt* stmt, const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return sqlite3_bind_int(stmt, 2, *i) == SQLITE_OK;
    if (const float* f = std::get_if<float>(&value)) return sqlite3_bind_double(stmt, 2, *f) == SQLITE_OK;
    const std::string& text = std::get<std::string>(value);
    return sqlite3_bind_text(stmt, 2, text.data(), int(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

// Writes the operations in one transaction; the values in memory change
// whether or not the disk took them.
bool Apply(const std::vector<Prefs::Batch::Op>& ops) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    Opened();
    for (const auto& op : ops) {
        if (std::holds_alternative<std::monostate>(op.value))
            s.values.erase(op.key);
        else
            s.values[op.key] = op.value;
    }
    if (!s.db) return false;
    // Takes the write lock up front, so a busy file shows here, after the timeout, before any row
    // is touched.
    if (!Exec(s.db, "BEGIN IMMEDIATE")) return false;
    bool ok = true;
    {
        Statement upsert(s.db, "INSERT INTO prefs(k, v) VALUES(?1, ?2) ON CONFLICT(k) DO UPDATE SET v = excluded.v");
        Statement remove(s.db, "DELETE FROM prefs WHERE k = ?1");
        ok = upsert && remove;
        for (const auto& op : ops) {
            if (!ok) break;
            const bool erase = std::holds_alternative<std::monostate>(op.value);
            sqlite3_stmt* stmt = erase ? remove.get() : upsert.get();
            // A statement that has been stepped must be reset before it takes new bindings.
            sqlite3_reset(stmt);
            ok = sqlite3_bind_text(stmt, 1, op.key.data(), int(op.key.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
                 (erase || Bind(stmt, op.value)) && sqlite3_step(stmt) == SQLITE_DONE;
            if (!ok) Log::Error(fmt::format("prefs: writing '{}' failed: {}", op.key, LastError(s.db)));
        }
    }
    if (ok && sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    // Logged before the rollback, which would replace the connection's last error.
    Log::Error(fmt::format("prefs: {} keys not saved: {}", ops.size(), LastError(s.db)));
    sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// Types are not converted: a key set as int 3 and read as float counts as absent, so GetFloat
// returns its fallback.
template <class T>
std::optional<T> Read(std::string_view key) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    auto& values = Opened().values;
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& file) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    return OpenLocked(s, file);
}

void Prefs::Close() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
    s.values.clear();
    // The next access opens the default file, even if another one was open before.
    s.opened = false;
}

std::filesystem::path Prefs::File() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    return Opened().file;
}

int Prefs::GetInt(std::string_view key, int fallback) { return Read<int>(key).value_or(fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Read<float>(key).value_or(fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Read<std::string>(key).value_or(std::string(fallback));
}

// Each setter is a transaction of its own that waits for the disk; a Batch shares one among many
// keys.
void Prefs::SetInt(std::string_view key, int value) { Apply({{std::string(key), value}}); }
void Prefs::SetFloat(std::string_view key, float value) { Apply({{std::string(key), value}}); }
void Prefs::SetString(std::string_view key, std::string_view value) { Apply({{std::string(key), std::string(value)}}); }
void Prefs::DeleteKey(std::string_view key) { Apply({{std::string(key), std::monostate{}}}); }

bool Prefs::HasKey(std::string_view key) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    auto& values = Opened().values;
    return values.find(key) != values.end();
}

void Prefs::DeleteAll() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    // Opening first matters: otherwise a later first access would load the old rows again.
    Opened();
    s.values.clear();
    if (s.db) Exec(s.db, "DELETE FROM prefs");
}

void Prefs::Save() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    // Setters have already committed; this only moves the log into the main file, as far as it can
    // without waiting for other users.
    if (s.db) Exec(s.db, "PRAGMA wal_checkpoint(PASSIVE)");
}

bool Prefs::Commit(const Batch& batch) { return batch.Empty() || Apply(batch.ops_); }

}  // namespace eng
