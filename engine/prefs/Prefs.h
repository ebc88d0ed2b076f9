// The preferences store: the few small values the game keeps on the device
// (tutorial flags, the chosen hero, sound switches, the battle-resume
// snapshot). One SQLite file, prefs.db in the user data folder, in WAL mode;
// every write is committed durably before the call returns.
//
// Reads come from memory. A value has the type it was set with: reading a key
// as another type gives the fallback. A write that cannot reach the disk is an
// error on the log; the value still holds for this run. A database that cannot
// be read at start is reported, moved aside (prefs.db.bad-<time>, numbered
// when a store kept in the same second has that name) and
// replaced by an empty store, so the game still starts. Main thread use, but
// safe from any thread.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class Prefs {
public:
    // Opens (or creates) the store at `file`, closing any open one. Without a
    // call the first use opens <user data>/prefs.db. Returns false when it had
    // to fall back to an empty store (file bad or unreadable).
    static bool Open(const std::filesystem::path& file);
    static void Close();
    static std::filesystem::path File();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes are already durable; this folds the write-ahead log into the file.
    static void Save();

    // Several writes committed in one transaction: all of them or none.
    class Batch {
    public:
        void SetInt(std::string_view key, int value) { ops_.push_back({std::string(key), value}); }
        void SetFloat(std::string_view key, float value) { ops_.push_back({std::string(key), value}); }
        void SetString(std::string_view key, std::string_view value) {
            ops_.push_back({std::string(key), std::string(value)});
        }
        void DeleteKey(std::string_view key) { ops_.push_back({std::string(key), std::monostate{}}); }
        bool Empty() const { return ops_.empty(); }

        using Value = std::variant<std::monostate, int, float, std::string>;  // monostate: delete
        struct Op {
            std::string key;
            Value value;
        };

    private:
        friend class Prefs;
        std::vector<Op> ops_;
    };
    // Returns false (error on the log) when the transaction did not commit.
    static bool Commit(const Batch& batch);
};

}  // namespace eng
