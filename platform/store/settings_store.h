// The settings store: integers by string key, kept in SQLite. Every write is
// committed at once (WAL, synchronous NORMAL: it survives the process being
// killed at any moment; only a power cut can lose the last writes).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace tw {

class SettingsStore {
public:
    SettingsStore() = default;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// Opens (or creates) the store file. A corrupt or unreadable file is set
    /// aside under a new name with a log line, and a fresh store starts.
    /// Returns false only when no store could be opened at all (then it works in memory).
    bool open(const std::filesystem::path& file);
    /// A store that lives in memory only (tests, or when the disk fails).
    void open_in_memory();
    void close();

    /// The integer under `key`; 0 when it was never written.
    int get(std::string_view key) const;
    /// Writes and commits the integer under `key`.
    void set(std::string_view key, int value);
    bool has(std::string_view key) const;

    const std::filesystem::path& file() const { return file_; }

    static SettingsStore& main();

private:
    bool open_file(const std::filesystem::path& file);
    bool prepare();
    void load_all();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* write_ = nullptr;
    std::filesystem::path file_;
    // Reads come from memory; the file is written through on every set.
    std::unordered_map<std::string, int> values_;
};

}  // namespace tw
