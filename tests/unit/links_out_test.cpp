// Links out of the game open only the app's own addresses (privacy page, the
// app's store page, the maker's page) from its settings file; an address from
// anywhere else, or a settings entry that is not a plain https:// address, is
// refused and never reaches the grown-ups' check or the browser.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/app/app_services.h"
#include "platform/core/log.h"

namespace {

namespace fs = std::filesystem;

class LinksOut : public ::testing::Test {
protected:
    void SetUp() override {
        tw::Log::set_echo(false);
        tw::Log::clear();
        services.set_opener([this](const std::string& url) { handed_to_check.push_back(url); });
    }
    tw::AppConfig load(const std::string& json) {
        const fs::path file = fs::temp_directory_path() / "twirl-links-out-app.json";
        std::ofstream(file) << json;
        auto config = tw::AppConfig::load(file);
        fs::remove(file);
        return config;
    }
    tw::AppServices services;
    std::vector<std::string> handed_to_check;
};

TEST_F(LinksOut, only_the_apps_own_addresses_reach_the_grown_ups_check) {
    services.set_config(tw::AppConfig::load(fs::path(TWIRL_GAME_DATA) / "app.json"));
    const auto& c = services.config();
    ASSERT_FALSE(c.privacy_url.empty());
    const struct {
        std::string url;
        bool opens;
    } cases[] = {
        {c.privacy_url, true},
        {c.store_page(), true},
        {c.maker_page, true},
        {"https://elsewhere.example/prizes", false},  // a scene file's own address
        {c.privacy_url + "/../../login", false},
        {c.store_host, false},
        {"javascript:alert(1)", false},
        {std::string("https://twirlsquish.example.com/privacy\0evil", 44), false},
        {"", false},
    };
    for (const auto& k : cases) {
        handed_to_check.clear();
        tw::Log::clear();
        services.open_url(k.url);
        EXPECT_EQ(handed_to_check.size(), k.opens ? 1u : 0u) << k.url;
        EXPECT_EQ(tw::Log::contains("refused to open"), !k.opens) << k.url;
    }
}

TEST_F(LinksOut, settings_entries_that_are_not_plain_https_addresses_are_dropped_by_name) {
    const auto config = load(R"j({"package_id": "com.x&evil=1", "store_host": "http://play.example",
                                  "maker_page": "javascript:alert(1)", "privacy_url": "file:///etc/passwd"})j");
    for (const char* field : {"package_id", "store_host", "maker_page", "privacy_url"})
        EXPECT_TRUE(tw::Log::contains(std::string("field '") + field + "'")) << field;
    EXPECT_TRUE(config.privacy_url.empty());
    services.set_config(config);
    // With nothing left to open, the privacy link and the store links open nothing.
    for (const std::string& url : {config.privacy_url, config.maker_page, config.store_page(),
                                   std::string("javascript:alert(1)")})
        services.open_url(url);
    EXPECT_TRUE(handed_to_check.empty());
    EXPECT_TRUE(services.last_opened().empty());
}

TEST_F(LinksOut, a_missing_settings_file_leaves_every_link_closed) {
    services.set_config(tw::AppConfig::load("/no/such/app.json"));
    services.open_url(services.config().privacy_url);
    services.open_url(services.config().store_page());
    EXPECT_TRUE(handed_to_check.empty());
}

}  // namespace
