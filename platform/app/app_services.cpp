/*
 * Loads the app's identity and addresses from a JSON file and lets the game open those addresses
 * and no others. Values are filtered once at load, a bad one becoming empty. open_url then
 * compares the whole address with what was kept, records it, and calls the opener if one is set.
 */
#include "app_services.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <string_view>

#include "../core/log.h"

namespace tw {

AppServices& AppServices::main() {
    static AppServices services;
    return services;
}

namespace {
// https://, a host, and nothing a browser or a log could read as something else.
bool plain_https(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || url.size() > 2000 || url.compare(0, scheme.size(), scheme) != 0) return false;
    if (url[scheme.size()] == '/') return false;
    // Unsigned, so that bytes from 0x80 up compare as large values and are refused, not taken for
    // negative ones.
    for (unsigned char c : url)
        if (c <= ' ' || c >= 0x7f || c == '\\' || c == '"' || c == '<' || c == '>') return false;
    return true;
}

// For the log: a refused address may hold anything.
std::string printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text.substr(0, 200)) out += (c < ' ' || c >= 0x7f) ? '?' : static_cast<char>(c);
    return text.size() > 200 ? out + "..." : out;
}
}  // namespace

bool AppConfig::is_own_address(const std::string& url) const {
    // Without this, an empty address would equal a maker page or privacy page that was left unset.
    if (url.empty()) return false;
    // store_page() is never empty, even with both parts missing, so each part is tested first.
    if (!store_host.empty() && !package_id.empty() && url == store_page()) return true;
    return url == maker_page || url == privacy_url;
}

AppConfig AppConfig::load(const std::filesystem::path& file) {
    AppConfig c;
    std::ifstream in(file);
    // Parsing without exceptions turns malformed JSON into a value that is no object, so it ends
    // in the same branch as a missing file.
    auto j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
        Log::line("app settings " + file.string() + " missing or unreadable");
        return c;
    }
    auto text = [&](const char* key) { return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : ""; };
    auto address = [&](const char* key) {
        std::string url = text(key);
        if (url.empty() || plain_https(url)) return url;
        Log::line("app settings " + file.string() + ": field '" + key + "': not a plain https:// address; it is not opened");
        return std::string();
    };
    c.package_id = text("package_id");
    // One bad character drops the whole id, which also stops store_page() from counting as an own
    // address.
    for (unsigned char ch : c.package_id)
        if (!std::isalnum(ch) && ch != '.' && ch != '_') {
            Log::line("app settings " + file.string() + ": field 'package_id': letters, digits, '.' and '_' only");
            c.package_id.clear();
            break;
        }
    c.store_host = address("store_host");
    c.maker_page = address("maker_page");
    c.privacy_url = address("privacy_url");
    return c;
}

void AppServices::open_url(const std::string& url) {
    if (!config_.is_own_address(url)) {
        Log::line("refused to open \"" + printable(url) + "\": not one of the app's own addresses");
        return;
    }
    last_opened_ = url;
    Log::line("open " + url);
    if (opener_) opener_(url);
}

}  // namespace tw
