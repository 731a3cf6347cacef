// Application services: opening an external address, the app's identity and
// addresses (a data file of settings), and what the back end does with them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace tw {

/// The app's addresses and identity, read from data/app.json.
struct AppConfig {
    std::string package_id;   ///< the store's identifier of this app
    std::string store_host;   ///< "https://…", the store's host
    std::string maker_page;   ///< the maker's page of apps on the store
    std::string privacy_url;  ///< the privacy policy page
    /// The app's own page on the store: host + "/store/apps/details?id=" + package id.
    std::string store_page() const { return store_host + "/store/apps/details?id=" + package_id; }
    /// Reads the file; missing entries, and addresses that are not plain
    /// https:// addresses, stay empty (with a log line naming the field).
    static AppConfig load(const std::filesystem::path& file);
    /// True when `url` is one of the app's own addresses (none is empty).
    bool is_own_address(const std::string& url) const;
};

class AppServices {
public:
    /// Opens an address outside the game, if it is one of the app's own
    /// addresses (anything else, say from a scene file, is refused with a log
    /// line). Recorded and logged at once; the window back end puts a
    /// grown-ups' check in front of the browser.
    void open_url(const std::string& url);
    const std::string& last_opened() const { return last_opened_; }
    const AppConfig& config() const { return config_; }
    void set_config(AppConfig config) { config_ = std::move(config); }
    const std::string& package_id() const { return config_.package_id; }

    /// How the back end opens an address (none: only recorded).
    void set_opener(std::function<void(const std::string&)> opener) { opener_ = std::move(opener); }

    static AppServices& main();

private:
    AppConfig config_;
    std::string last_opened_;
    std::function<void(const std::string&)> opener_;
};

}  // namespace tw
