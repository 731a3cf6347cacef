#include "app_services.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "../core/log.h"

namespace tw {

AppServices& AppServices::main() {
    static AppServices services;
    return services;
}

AppConfig AppConfig::load(const std::filesystem::path& file) {
    AppConfig c;
    std::ifstream in(file);
    auto j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
        Log::line("app settings " + file.string() + " missing or unreadable");
        return c;
    }
    auto text = [&](const char* key) { return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : ""; };
    c.package_id = text("package_id");
    c.store_host = text("store_host");
    c.maker_page = text("maker_page");
    c.privacy_url = text("privacy_url");
    return c;
}

void AppServices::open_url(const std::string& url) {
    last_opened_ = url;
    Log::line("open " + url);
    if (opener_) opener_(url);
}

}  // namespace tw
