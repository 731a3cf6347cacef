/*
 * Keeps integers and short texts in two in-memory maps and writes their changes through to an
 * SQLite file. Opening tries the file for writing, waits while it is busy, sets a damaged one
 * aside, then falls back to reading only and at last to memory. A change goes into its map first
 * and its key into a pending set; retry_unsaved() writes the pending keys and drops each one whose
 * statement succeeded. With a carry installed, a committed write still waits for the carry's
 * answer, and a later refusal makes the key pending again.
 */
#include "settings_store.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <system_error>
#include <thread>

#include "../core/log.h"

namespace tw {

SettingsStore& SettingsStore::main() {
    static SettingsStore store;
    return store;
}

SettingsStore::~SettingsStore() { close(); }

// Pending changes are forgotten here, not written. The file path, the saved hook and the carry
// stay, so they still apply after the next open().
void SettingsStore::close() {
    close_connection();
    values_.clear();
    unsaved_.clear();
    texts_.clear();
    unsaved_texts_.clear();
    cannot_save_ = false;
    reported_ = false;
    carry_refused_ = false;
}

namespace {
namespace fs = std::filesystem;

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Counts up to the first unused name, so an earlier damaged file is not overwritten: with
// .corrupt-1 present the answer ends in .corrupt-2.
fs::path free_aside_name(const fs::path& file) {
    for (int n = 1;; ++n) {
        auto candidate = file;
        candidate += ".corrupt-" + std::to_string(n);
        if (!fs::exists(candidate)) return candidate;
    }
}

// Appends to the whole name instead of replacing the extension, which is how SQLite names its
// companions: a.db gives a.db-wal.
fs::path with_suffix(const fs::path& file, const char* suffix) {
    auto p = file;
    p += suffix;
    return p;
}

// A SQLite URI for the file that tells SQLite nobody changes it while it is
// open: the only way to read a WAL store in a folder where its -shm file
// cannot be made.
std::string immutable_uri(const fs::path& file) {
    std::string uri = "file:";
    for (char c : fs::absolute(file).string()) {
        // In a URI these three would start an escape, the query or the fragment and cut the path
        // short; '#' becomes %23.
        if (c == '%' || c == '?' || c == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            uri += hex;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Texts have a table of their own, so that a store written before them opens unchanged.
constexpr const char* kCreateTexts = "CREATE TABLE IF NOT EXISTS texts (key TEXT PRIMARY KEY, value TEXT NOT NULL)";

// Clamps instead of letting the cast wrap: with a 32-bit int, 3000000000 becomes 2147483647.
int clamp_to_int(sqlite3_int64 v) {
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}
}  // namespace

// Busy is not damage, and neither is a folder or disk that refuses writes:
// only SQLite's own verdict that the bytes are not a sound database is.
SettingsStore::Outcome SettingsStore::classify(int rc) {
    // Extended codes keep their primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517
    // & 0xff is 5, SQLITE_BUSY.
    switch (rc & 0xff) {
        case SQLITE_OK: return Outcome::ok;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Outcome::busy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Outcome::damaged;
        default: return Outcome::unwritable;
    }
}

// Every step runs only while rc is still SQLITE_OK, so the first failure decides the outcome. A
// failed attempt leaves no connection behind, which lets open() call this again or try reading
// only.
SettingsStore::Outcome SettingsStore::open_file(const fs::path& file) {
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite may open a write-protected file read-only and still report success. Turning that into
    // an error sends open() to its read-only path, where saving is marked as failing.
    if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) rc = SQLITE_READONLY;
    if (rc == SQLITE_OK) {
        // Set before the health check, so that the check itself waits for a short lock.
        sqlite3_busy_timeout(db_, kWritePatienceMs);
        rc = check_health();
    }
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL)",
                            kCreateTexts})
        if (rc == SQLITE_OK) rc = exec(db_, sql);
    // The tables must exist by now, or these statements would not compile. prepare() answers only
    // yes or no, so the reason is fetched from the connection.
    if (rc == SQLITE_OK && !prepare()) rc = sqlite3_errcode(db_);
    if (rc == SQLITE_OK) rc = load_all();
    if (rc != SQLITE_OK) close_connection();
    return classify(rc);
}

// Tries an ordinary reading first and the immutable one second. No write statements are prepared,
// so write_ stays null and write_through() refuses.
SettingsStore::Outcome SettingsStore::open_read_only(const fs::path& file) {
    if (!fs::exists(file)) return Outcome::unopenable;
    for (bool immutable : {false, true}) {
        const std::string name = immutable ? immutable_uri(file) : file.string();
        // An immutable reading skips the -wal file, so it is only safe when there is none.
        if (immutable && fs::exists(with_suffix(file, "-wal"))) break;
        int rc = sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db_, kWritePatienceMs);
            rc = check_health();
        }
        if (rc == SQLITE_OK) rc = load_all();
        if (rc == SQLITE_OK) return Outcome::ok;
        close_connection();
        // Damage ends the attempts at once; any other failure moves on to the immutable reading.
        if (classify(rc) == Outcome::damaged) return Outcome::damaged;
    }
    return Outcome::unopenable;
}

// quick_check reads every page header, so a damaged file is caught now, not mid-game.
int SettingsStore::check_health() {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        if (rc == SQLITE_ROW) {
            const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            rc = verdict && std::string_view(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
        }
    }
    // Finalizing a null statement does nothing, so a failed prepare needs no branch of its own.
    sqlite3_finalize(check);
    return rc;
}

// The chain stops at the first failure, so the connection's error code still belongs to that
// statement when open_file() reads it. Statements already made are released by close_connection().
bool SettingsStore::prepare() {
    return sqlite3_prepare_v2(db_, "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2",
                              -1, &write_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "INSERT INTO texts (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2",
                              -1, &write_text_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM texts WHERE key = ?1", -1, &remove_text_, nullptr) == SQLITE_OK;
}

int SettingsStore::load_texts() {
    texts_.clear();
    sqlite3_stmt* read = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM texts", -1, &read, nullptr);
    // A store from before texts (or one made read-only early) has no such table: it holds none.
    if (rc != SQLITE_OK) return sqlite3_errcode(db_) == SQLITE_ERROR ? SQLITE_OK : rc;
    // rc keeps the code that ended the loop: SQLITE_DONE means all rows were read, anything else
    // is a failure to pass up.
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(read, 1));
        // SQLite allows NULL in a TEXT primary key, hence the fallback to an empty name. Taking
        // the byte count keeps zero bytes inside a key.
        std::string name(key ? key : "", static_cast<std::size_t>(key ? sqlite3_column_bytes(read, 0) : 0));
        texts_[std::move(name)] = std::string(value ? value : "", static_cast<std::size_t>(value ? sqlite3_column_bytes(read, 1) : 0));
    }
    sqlite3_finalize(read);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SettingsStore::load_all() {
    values_.clear();
    sqlite3_stmt* read = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &read, nullptr);
    // A store file that never got its table (made read-only while empty) holds nothing yet.
    if (rc != SQLITE_OK) return sqlite3_errcode(db_) == SQLITE_ERROR ? SQLITE_OK : rc;
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
        const int bytes = sqlite3_column_bytes(read, 0);
        const sqlite3_int64 stored = sqlite3_column_int64(read, 1);
        std::string name(key ? key : "", static_cast<std::size_t>(key ? bytes : 0));
        // The two differ only outside the int range: 5000000000 is logged and reads as 2147483647.
        // The row itself keeps its number until the key is set again. The log line must come
        // before the name is moved into the map.
        if (clamp_to_int(stored) != stored)
            Log::line("settings store: '" + name + "' holds " + std::to_string(stored) +
                      ", beyond what the game counts; it reads as " + std::to_string(clamp_to_int(stored)));
        values_[std::move(name)] = clamp_to_int(stored);
    }
    sqlite3_finalize(read);
    if (rc != SQLITE_DONE) return rc;
    return load_texts();
}

// Statements go before the connection, because sqlite3_close refuses while one is still open.
// Nulling the pointers makes a second call harmless; the maps in memory are left alone.
void SettingsStore::close_connection() {
    for (sqlite3_stmt* s : {write_, write_text_, remove_text_})
        if (s) sqlite3_finalize(s);
    if (db_) sqlite3_close(db_);
    write_ = write_text_ = remove_text_ = nullptr;
    db_ = nullptr;
}

// Needs the connection closed already, which open_file() does on failure. When the rename fails
// the file stays where it is, and open() ends up in memory.
bool SettingsStore::set_aside(const fs::path& file) {
    const auto aside = free_aside_name(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        Log::line("settings store " + file.string() + " is damaged and could not be moved out of the way (" +
                  ec.message() + ")");
        return false;
    }
    // These belong to the damaged database and must not be found beside the fresh one of the same
    // name. A missing one is no error.
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(with_suffix(file, suffix), ec);
    Log::line("settings store " + file.string() + " is damaged; set it aside as " + aside.string() +
              " and started a fresh one");
    return true;
}

bool SettingsStore::open(const fs::path& file) {
    close();
    file_ = file;
    std::error_code ec;
    // A failure here is not checked, since it shows as a failed open right after.
    fs::create_directories(file.parent_path(), ec);
    Outcome outcome = open_file(file);
    // Another copy of the game (or a backup tool) may hold a lock for a while: wait for it.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenPatienceMs);
    // The deadline is checked only between attempts, so one begun just before it still runs to its
    // end.
    while (outcome == Outcome::busy && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        outcome = open_file(file);
    }
    // Only one fresh start is tried; if it fails, its own outcome decides what follows.
    if (outcome == Outcome::damaged && set_aside(file)) outcome = open_file(file);
    if (outcome == Outcome::ok) return true;
    // True here means the saved values were read, even though nothing can be saved in this run.
    if (outcome != Outcome::damaged && open_read_only(file) == Outcome::ok) {
        cannot_save_ = true;
        report_saving_fails(outcome == Outcome::busy ? "it is kept busy by another program" : "it cannot be written");
        return true;
    }
    open_in_memory();
    // Must follow open_in_memory(), whose close() resets this flag and reported_.
    cannot_save_ = true;
    report_saving_fails("it cannot be opened");
    return false;
}

void SettingsStore::open_in_memory() {
    close();
    sqlite3_open(":memory:", &db_);
    exec(db_, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
    exec(db_, kCreateTexts);
    prepare();
}

// Looks up without inserting, so asking for an unknown key does not make has() true for it.
int SettingsStore::get(std::string_view key) const {
    auto it = values_.find(std::string(key));
    return it == values_.end() ? 0 : it->second;
}

bool SettingsStore::has(std::string_view key) const { return values_.count(std::string(key)) > 0; }

std::string SettingsStore::get_text(std::string_view key) const {
    auto it = texts_.find(std::string(key));
    return it == texts_.end() ? std::string() : it->second;
}

// Stays silent after the first report until saving works again or the store is closed, so a
// failing disk does not log at every change.
void SettingsStore::report_saving_fails(std::string_view why) {
    if (reported_) return;
    reported_ = true;
    Log::line("settings store " + file_.string() + ": progress cannot be saved (" + std::string(why) +
              "); play goes on, and what is earned lasts until the game closes");
}

bool SettingsStore::write_through(const std::string& key, int value) {
    if (!write_) return false;
    // Keys are bound, never spliced into the SQL.
    sqlite3_bind_text(write_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(write_, 2, value);
    // No transaction is open around the statement, so SQLITE_DONE means the row is committed.
    const bool done = sqlite3_step(write_) == SQLITE_DONE;
    // A statement must be reset before it can be bound again, after a failed step too.
    sqlite3_reset(write_);
    // With a carry the saved hook waits for carried(); without one the commit is enough and the
    // hook runs at once.
    if (done && carry_)
        carry_on(key, value);
    else if (done && on_saved_)
        on_saved_(key, value);
    return done;
}

// An empty text is stored as no row at all. Deleting a key that has no row also ends in
// SQLITE_DONE, so it counts as written.
bool SettingsStore::write_text_through(const std::string& key, const std::string& value) {
    sqlite3_stmt* s = value.empty() ? remove_text_ : write_text_;
    if (!s) return false;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // The DELETE has only the key as a parameter.
    if (!value.empty()) sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    const bool done = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    if (done && carry_) carry_text_on(key);
    return done;
}

// The answer may come much later, so key and value are captured as copies: the caller's key is an
// element of unsaved_ that is erased right after the write.
void SettingsStore::carry_on(const std::string& key, int value) {
    carry_([this, alive = std::weak_ptr<char>(alive_), key, value](bool reached) {
        if (alive.lock()) carried(key, value, reached);
    });
}

// Only the key is captured, because a retry reads the current text from memory. Texts have no
// saved hook, so a good answer needs no work.
void SettingsStore::carry_text_on(const std::string& key) {
    carry_([this, alive = std::weak_ptr<char>(alive_), key](bool reached) {
        if (!alive.lock() || reached) return;
        carry_refused_ = true;
        // Written again, and carried again, with the next change.
        unsaved_texts_.insert(key);
        report_saving_fails("the browser does not keep it");
    });
}

void SettingsStore::carried(const std::string& key, int value, bool reached) {
    if (!reached) {
        carry_refused_ = true;
        // Written again, and carried again, with the next change.
        unsaved_.insert(key);
        report_saving_fails("the browser does not keep it");
        return;
    }
    // The hook gets the value that was carried, which may be older than the one now in memory.
    if (on_saved_) on_saved_(key, value);
    // One good answer is not enough: the all-clear waits until no integer or text is pending.
    if (carry_refused_ && unsaved_.empty() && unsaved_texts_.empty()) {
        carry_refused_ = false;
        reported_ = false;
        Log::line("settings store " + file_.string() + ": saving works again; every change is kept");
    }
}

// Changes that a full disk or a lock refused earlier go first, oldest key order
// does not matter: each row holds the latest value.
void SettingsStore::retry_unsaved() {
    for (auto it = unsaved_.begin(); it != unsaved_.end();) {
        // Stops at the first refusal; otherwise a locked file could cost the full write wait for
        // every pending key, five seconds for five keys.
        if (!write_through(*it, values_[*it])) return;
        it = unsaved_.erase(it);
    }
    // Texts get their turn only once all integers went through. A removed text reads as empty here
    // and so becomes a DELETE.
    for (auto it = unsaved_texts_.begin(); it != unsaved_texts_.end();) {
        if (!write_text_through(*it, get_text(*it))) return;
        it = unsaved_texts_.erase(it);
    }
    if (reported_ && !cannot_save_ && !carry_refused_) {
        reported_ = false;
        Log::line("settings store " + file_.string() + ": saving works again; every change is kept");
    }
}

void SettingsStore::set(std::string_view key, int value) {
    std::string name(key);
    // Memory changes first, so get() gives the new value whatever happens to the file.
    values_[name] = value;
    // The key is still noted, so that unsaved() lists it; open() has already reported the reason.
    if (cannot_save_) {
        unsaved_.insert(std::move(name));
        return;
    }
    // The new key takes the same path as older pending ones. Being a set, it holds a key once
    // however often it changes, and the write takes the latest value.
    unsaved_.insert(name);
    retry_unsaved();
    if (!unsaved_.empty()) report_saving_fails("writing to it fails");
}

void SettingsStore::set_text(std::string_view key, std::string value) {
    std::string name(key);
    if (value.empty())
        texts_.erase(name);
    else
        texts_[name] = std::move(value);
    // Removing a text is a pending change too, so the key is noted in both cases.
    unsaved_texts_.insert(std::move(name));
    if (cannot_save_) return;
    retry_unsaved();
    if (!unsaved_texts_.empty()) report_saving_fails("writing to it fails");
}

}  // namespace tw
