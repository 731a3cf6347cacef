#include "wardrobe_generator.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "grid.h"
#include "names.h"

namespace studio {

using json = nlohmann::json;

namespace {

[[noreturn]] void fault(const std::string& why) { throw std::runtime_error("catalogue.json: " + why); }

const json& need(const json& row, const char* key) {
    if (!row.contains(key)) fault("\"" + std::string(key) + "\" is missing in " + row.dump());
    return row[key];
}

std::vector<int> numbers(const json& row, const char* key) {
    std::vector<int> out;
    if (!row.contains(key)) return out;
    const int count = need(row, "count").get<int>();
    for (const auto& v : row[key]) {
        const int n = v.get<int>();
        if (n < 1 || n > count) fault(row.value("key", "?") + ": item " + std::to_string(n) + " in \"" + key + "\" is not between 1 and the count");
        out.push_back(n);
    }
    return out;
}

bool listed(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

float arg(const json& args, const char* key, float fallback) { return args.value(key, fallback); }

json size_of(const Grid& g, int count) {
    const tw::Vec2 s = g.size(count);
    return {s.x, s.y};
}

Grid grid(const json& args, int columns, float cell) {
    return {args.value("columns", columns), arg(args, "cell", cell), arg(args, "gap", 0.1f), arg(args, "pad", 0.1f)};
}

json badge(const json& row, int n, const json& catalogue) {
    if (listed(numbers(row, "video"), n)) return {{"name", "Badge"}, {"template", "Video_Badge"}};
    const std::string price = std::to_string(catalogue.value("coin_price", 50));
    return {{"name", "Badge"}, {"template", "Coin_Badge"}, {"vars", {{"price", price}}}};
}

json item(const json& row, int n, const Grid& g, const json& catalogue) {
    const std::string folder = need(row, "folder");
    json spec = {{"name", folder + std::to_string(n)},
                 {"template", "Item"},
                 {"pos", {0, g.y(n - 1)}},
                 {"vars", {{"icon", folder + "_icon/" + icon_of(row, n)}, {"handler", need(row, "handler")}}}};
    if (listed(numbers(row, "video"), n) || listed(numbers(row, "coin"), n)) {
        spec["components"] = json::array({{{"type", "Button"}, {"interactable", false}}});
        spec["children"] = json::array({badge(row, n, catalogue)});
    }
    return spec;
}

json panels(const json& catalogue, const json& args) {
    json out = json::array();
    for (const auto& row : catalogue["categories"]) {
        const int count = need(row, "count").get<int>();
        const Grid g = grid(args, 1, 1.3f);
        json items = json::array();
        for (int n = 1; n <= count; ++n) items.push_back(item(row, n, g, catalogue));
        out.push_back({{"name", need(row, "panel")},
                       {"template", "Panel"},
                       {"active", false},
                       {"children", json::array({{{"name", "Content"}, {"size", size_of(g, count)}, {"children", items}}})}});
    }
    return out;
}

json tab_group(const json& catalogue, const json& args) {
    const std::string group = need(args, "group");
    const Grid g = grid(args, 2, 0.8f);
    json tabs = json::array();
    for (const auto& row : catalogue["categories"]) {
        if (need(row, "group") != group) continue;
        const int i = static_cast<int>(tabs.size());
        tabs.push_back({{"name", need(row, "panel").get<std::string>() + "_Button"},
                        {"template", "Tab"},
                        {"pos", {g.x(i), g.y(i)}},
                        {"vars", {{"folder", need(row, "folder")}}}});
    }
    if (tabs.empty()) fault("no category belongs to the tab group \"" + group + "\"");
    json spec = {{"name", need(args, "name")},
                 {"template", "Tab_Group"},
                 {"pivot", {0.5, 1}},
                 {"size", size_of(g, static_cast<int>(tabs.size()))},
                 {"children", json::array({{{"name", "Tabs"}, {"children", tabs}}})}};
    if (args.contains("pos")) spec["pos"] = args["pos"];
    if (args.contains("active")) spec["active"] = args["active"];
    return json::array({spec});
}

/// One entry per item: the default, or the catalogue's own value for that item number.
json per_item(const json& row, const char* overrides, const json& fallback) {
    json out = json::array();
    const json given = row.value(overrides, json::object());
    for (int n = 1; n <= need(row, "count").get<int>(); ++n) out.push_back(given.value(std::to_string(n), fallback));
    return out;
}

json controller(const json& catalogue, const json& args) {
    json fields = {{"type", "MainScene_Script"}};
    for (const auto& row : catalogue["categories"]) {
        if (row.contains("array")) fields[row["array"].get<std::string>()] = {{"children", "@" + need(row, "panel").get<std::string>() + "/#0"}};
        if (row.contains("pos_array")) fields[row["pos_array"].get<std::string>()] = per_item(row, "positions", {0, 0});
        if (row.contains("scale_array")) fields[row["scale_array"].get<std::string>()] = per_item(row, "scales", {1, 1});
    }
    json spec = {{"name", need(args, "name")}, {"components", json::array({fields})}};
    if (args.contains("template")) spec["template"] = args["template"];
    return json::array({spec});
}

json unlock_pictures(const json& catalogue) {
    json out = json::array();
    std::vector<std::string> made;
    for (const auto& row : catalogue["categories"]) {
        for (int n : numbers(row, "video")) {
            const std::string name = unlock_picture_name(icon_of(row, n));
            if (std::find(made.begin(), made.end(), name) != made.end()) continue;
            made.push_back(name);
            out.push_back({{"name", name}, {"template", "Unlock_Picture"}});
        }
    }
    return out;
}

}  // namespace

json read_catalogue(const std::filesystem::path& data_dir) {
    const auto file = data_dir / "catalogue.json";
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("categories") || !doc["categories"].is_array())
        throw std::runtime_error(file.string() + ": expected {\"categories\": [...]}");
    return doc;
}

std::string icon_of(const json& category, int n) {
    std::string icon = need(category, "icon");
    const auto at = icon.find("{n}");
    if (at == std::string::npos) fault(category.value("key", "?") + ": the icon pattern has no {n}");
    return icon.replace(at, 3, std::to_string(n));
}

json make_wardrobe(const json& args, const std::filesystem::path& data_dir) {
    const json catalogue = read_catalogue(data_dir);
    const std::string make = args.value("make", "");
    if (make == "panels") return panels(catalogue, args);
    if (make == "tab_group") return tab_group(catalogue, args);
    if (make == "controller") return controller(catalogue, args);
    if (make == "unlock_pictures") return unlock_pictures(catalogue);
    throw std::runtime_error("wardrobe: \"make\" must be panels, tab_group, controller or unlock_pictures, not \"" + make + "\"");
}

}  // namespace studio
