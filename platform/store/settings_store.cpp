#include "settings_store.h"

#include <sqlite3.h>

#include <system_error>

#include "../core/log.h"

namespace tw {

SettingsStore& SettingsStore::main() {
    static SettingsStore store;
    return store;
}

SettingsStore::~SettingsStore() { close(); }

void SettingsStore::close() {
    if (write_) sqlite3_finalize(write_);
    if (db_) sqlite3_close(db_);
    write_ = nullptr;
    db_ = nullptr;
    values_.clear();
}

namespace {
bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::filesystem::path free_aside_name(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        auto candidate = file;
        candidate += ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(candidate)) return candidate;
    }
}
}  // namespace

bool SettingsStore::open_file(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        close();
        return false;
    }
    sqlite3_busy_timeout(db_, 200);
    // quick_check reads every page header, so a damaged file is caught now, not mid-game.
    sqlite3_stmt* check = nullptr;
    bool healthy = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                   sqlite3_step(check) == SQLITE_ROW &&
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    healthy = healthy && exec(db_, "PRAGMA journal_mode=WAL") && exec(db_, "PRAGMA synchronous=NORMAL") &&
              exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL)") &&
              prepare();
    if (!healthy) {
        close();
        return false;
    }
    load_all();
    return true;
}

bool SettingsStore::prepare() {
    return sqlite3_prepare_v2(db_, "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2",
                              -1, &write_, nullptr) == SQLITE_OK;
}

void SettingsStore::load_all() {
    values_.clear();
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &read, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(read) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
        const int bytes = sqlite3_column_bytes(read, 0);
        values_[std::string(key, static_cast<std::size_t>(bytes))] = sqlite3_column_int(read, 1);
    }
    sqlite3_finalize(read);
}

bool SettingsStore::open(const std::filesystem::path& file) {
    close();
    file_ = file;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (open_file(file)) return true;
    if (std::filesystem::exists(file)) {
        const auto aside = free_aside_name(file);
        std::filesystem::rename(file, aside, ec);
        for (const char* suffix : {"-wal", "-shm"}) {
            auto extra = file;
            extra += suffix;
            std::filesystem::remove(extra, ec);
        }
        Log::line("settings store " + file.string() + " could not be read; set it aside as " + aside.string() +
                  " and started a fresh one");
        if (open_file(file)) return true;
    }
    Log::line("settings store " + file.string() + " cannot be opened; settings last only until the game closes");
    open_in_memory();
    return false;
}

void SettingsStore::open_in_memory() {
    close();
    sqlite3_open(":memory:", &db_);
    exec(db_, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
    prepare();
}

int SettingsStore::get(std::string_view key) const {
    auto it = values_.find(std::string(key));
    return it == values_.end() ? 0 : it->second;
}

bool SettingsStore::has(std::string_view key) const { return values_.count(std::string(key)) > 0; }

void SettingsStore::set(std::string_view key, int value) {
    values_[std::string(key)] = value;
    if (!write_) return;
    // Keys are bound, never spliced into the SQL.
    sqlite3_bind_text(write_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(write_, 2, value);
    if (sqlite3_step(write_) != SQLITE_DONE) Log::line("settings store: could not write '" + std::string(key) + "'");
    sqlite3_reset(write_);
}

}  // namespace tw
