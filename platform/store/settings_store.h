// The settings store: integers by string key, kept in SQLite. Every write is
// committed at once (WAL, synchronous NORMAL: it survives the process being
// killed at any moment; only a power cut can lose the last writes).
//
// A store that is busy (another copy of the game holds a lock) is waited
// for; a store that cannot be written (read-only folder or file, full disk)
// is still read, and the changes it could not keep are retried at the next
// change and reported once. Only a file that SQLite itself finds damaged is
// set aside.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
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

    /// Opens (or creates) the store file, waiting up to `kOpenPatienceMs` for
    /// a lock another process holds. A damaged file is set aside under a new
    /// name with a log line, and a fresh store starts. A file that can only
    /// be read is read, and saving is reported as failing. Returns false only
    /// when the saved values could not be read at all (then it works in memory).
    bool open(const std::filesystem::path& file);
    /// A store that lives in memory only (tests, or when the disk fails).
    void open_in_memory();
    void close();

    /// The integer under `key`; 0 when it was never written. A stored value
    /// beyond the int range reads as the nearest int (with a log line at open).
    int get(std::string_view key) const;
    /// Writes and commits the integer under `key`; changes an earlier write
    /// could not keep are retried first.
    void set(std::string_view key, int value);
    bool has(std::string_view key) const;

    /// A short text under `key` (a small JSON value, say); empty when it was never written. Texts
    /// live beside the integers under keys of their own and are written through the same way.
    std::string get_text(std::string_view key) const;
    /// Writes and commits the text under `key`; an empty text removes it.
    void set_text(std::string_view key, std::string value);

    /// True while some change is only in memory because the file cannot be
    /// written (the window shows a notice for the grown-up meanwhile).
    bool saving_fails() const { return !unsaved_.empty() || !unsaved_texts_.empty() || cannot_save_; }
    /// Keys whose latest value is not on disk yet.
    const std::set<std::string>& unsaved() const { return unsaved_; }

    const std::filesystem::path& file() const { return file_; }

    /// Called after each value has reached the file (a committed write).
    using SavedHook = std::function<void(const std::string& key, int value)>;
    void on_saved(SavedHook hook) { on_saved_ = std::move(hook); }

    /// Where the file is only the near copy of the saves (a web page keeps them
    /// in IndexedDB): called after each committed write to carry it further,
    /// answering true once it got there. Only then does a write count as saved
    /// (the saved hook runs); a refusal keeps the key unsaved, says so once and
    /// is retried with the next change. Empty: the file is the saves' home.
    using Carry = std::function<void(std::function<void(bool reached)>)>;
    void set_carry(Carry carry) { carry_ = std::move(carry); }

    /// Milliseconds open() waits for a lock before giving up on the file for now.
    static constexpr int kOpenPatienceMs = 10000;
    /// Milliseconds one write waits for a lock (the change is retried later if it times out).
    static constexpr int kWritePatienceMs = 1000;

    static SettingsStore& main();

private:
    enum class Outcome { ok, busy, damaged, unwritable, unopenable };
    static Outcome classify(int sqlite_code);
    Outcome open_file(const std::filesystem::path& file);
    Outcome open_read_only(const std::filesystem::path& file);
    int check_health();
    bool prepare();
    int load_all();
    int load_texts();
    void close_connection();
    bool set_aside(const std::filesystem::path& file);
    bool write_through(const std::string& key, int value);
    bool write_text_through(const std::string& key, const std::string& value);
    void retry_unsaved();
    void report_saving_fails(std::string_view why);
    void carry_on(const std::string& key, int value);
    void carry_text_on(const std::string& key);
    void carried(const std::string& key, int value, bool reached);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* write_ = nullptr;
    sqlite3_stmt* write_text_ = nullptr;
    sqlite3_stmt* remove_text_ = nullptr;
    std::filesystem::path file_;
    // Reads come from memory; the file is written through on every set.
    std::unordered_map<std::string, int> values_;
    std::set<std::string> unsaved_;
    std::unordered_map<std::string, std::string> texts_;
    std::set<std::string> unsaved_texts_;
    bool cannot_save_ = false;  ///< the file was opened read-only (or not at all) for this run
    bool reported_ = false;     ///< the grown-ups were told that saving fails
    SavedHook on_saved_;
    Carry carry_;
    bool carry_refused_ = false;  ///< the last carry was refused
    /// Answers of a carry that arrive after the store is gone are dropped.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace tw
