/*
 * Turns the rows of catalogue.json into arrays of object specs for the scene loader. A call enters
 * at make_wardrobe, which gets the checked catalogue from catalogue_of and lets the "make"
 * argument choose one of four builders. The builders lean on the row checks having passed, so a
 * field they start to read needs its check in check_category too. The panel names tie the results
 * together: tabs and controller references are built from the same "panel" text, so a change of
 * naming must be made in all three. One parsed catalogue is kept between calls; read_catalogue
 * goes round it and parses afresh.
 */
#include "wardrobe_generator.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "grid.h"
#include "names.h"
#include "platform/resources/resources.h"
#include "platform/scenefile/json_file.h"

namespace studio {

using json = nlohmann::json;

namespace {

[[noreturn]] void fault(const std::string& why) { throw std::runtime_error("catalogue.json: " + why); }

/// Items a category may hold; the largest has a few dozen.
constexpr long long kMaxItems = 1000;
/// Cells per row of a generated grid.
constexpr long long kMaxColumns = 64;

// Tests for the key first because operator[] on a const json does not check for a missing one. The
// result refers into row and lasts only as long as row does.
const json& need(const json& row, const char* key) {
    if (!row.contains(key)) fault("\"" + std::string(key) + "\" is missing in " + row.dump());
    return row[key];
}

// A missing key gives an empty list, so a category without video or coin items can leave the field
// out.
std::vector<int> numbers(const json& row, const char* key) {
    std::vector<int> out;
    if (!row.contains(key)) return out;
    for (const auto& v : row[key]) out.push_back(v.get<int>());
    return out;
}

bool listed(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }


json size_of(const Grid& g, int count) {
    const tw::Vec2 s = g.size(count);
    return {s.x, s.y};
}

// A generator's arguments come from a scene file: each is checked before any layout is worked out.
Grid grid(const json& args, int columns, float cell) {
    // Kept as json until it is checked: read straight into an int, 2.5 would be cut to 2 and pass.
    const json given = args.value("columns", json(columns));
    if (!given.is_number_integer() || given.get<long long>() < 1 || given.get<long long>() > kMaxColumns)
        throw std::runtime_error("wardrobe: field 'columns': " + given.dump() + " is not a whole number from 1 to " +
                                 std::to_string(kMaxColumns));
    auto length = [&](const char* key, float fallback) {
        const json v = args.value(key, json(fallback));
        // The range test is negated as a whole so that a NaN, which fails both comparisons, is
        // refused too.
        if (!v.is_number() || !(v.get<double>() >= 0 && v.get<double>() <= 100))
            throw std::runtime_error(std::string("wardrobe: field '") + key + "': " + v.dump() + " is not a length from 0 to 100");
        return v.get<float>();
    };
    return {given.get<int>(), length("cell", cell), length("gap", 0.1f), length("pad", 0.1f)};
}

// Meant for items that item() found in one of the two lists: whatever is not a video item gets a
// coin badge. Video is tested first and wins when a number is in both. With video [3] and coin [3,
// 5], item 3 gets Video_Badge and item 5 gets Coin_Badge, priced "50" if the catalogue sets no
// coin_price.
json badge(const json& row, int n, const json& catalogue) {
    if (listed(numbers(row, "video"), n)) return {{"name", "Badge"}, {"template", "Video_Badge"}};
    const std::string price = std::to_string(catalogue.value("coin_price", 50));
    return {{"name", "Badge"}, {"template", "Coin_Badge"}, {"vars", {{"price", price}}}};
}

json item(const json& row, int n, const Grid& g, const json& catalogue) {
    const std::string folder = need(row, "folder");
    // Item numbers start at 1 and grid cells at 0, hence n - 1. Folder "Top" with n = 7 gives the
    // name "Top7", cell 6 and an icon under "Top_icon/".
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
        // Made an array explicitly: with a count of 0 nothing is pushed, and a plain json would
        // stay null instead of an empty list.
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
        // The cell comes from the tabs made so far, not from the row's place in the catalogue, so
        // skipped categories leave no holes. If rows 1 and 3 belong to the group, they take cells
        // 0 and 1.
        const int i = static_cast<int>(tabs.size());
        tabs.push_back({{"name", need(row, "panel").get<std::string>() + "_Button"},
                        {"template", "Tab"},
                        {"pos", {g.x(i), g.y(i)}},
                        {"vars", {{"folder", need(row, "folder")}}}});
    }
    // A misspelt group in the scene file stops here instead of giving an empty tab group.
    if (tabs.empty()) fault("no category belongs to the tab group \"" + group + "\"");
    json spec = {{"name", need(args, "name")},
                 {"template", "Tab_Group"},
                 {"pivot", {0.5, 1}},
                 {"size", size_of(g, static_cast<int>(tabs.size()))},
                 {"children", json::array({{{"name", "Tabs"}, {"children", tabs}}})}};
    // Copied only when given, so that the spec does not set a position or an active state the
    // scene file never asked for.
    if (args.contains("pos")) spec["pos"] = args["pos"];
    if (args.contains("active")) spec["active"] = args["active"];
    return json::array({spec});
}

/// One entry per item: the default, or the catalogue's own value for that item number.
json per_item(const json& row, const char* overrides, const json& fallback) {
    json out = json::array();
    const json given = row.value(overrides, json::object());
    // Overrides are keyed by the item number as text, and item n lands at index n - 1. With count
    // 3 and {"2": [0.1, 0.2]} over a default of [0, 0], the result is [[0, 0], [0.1, 0.2], [0,
    // 0]]. Keys outside 1 to count are never looked up.
    for (int n = 1; n <= need(row, "count").get<int>(); ++n) out.push_back(given.value(std::to_string(n), fallback));
    return out;
}

json controller(const json& catalogue, const json& args) {
    json fields = {{"type", "MainScene_Script"}};
    for (const auto& row : catalogue["categories"]) {
        // The field name comes from the catalogue, so a row's "array" text must match a field the
        // controller describes. A row without it adds no such field.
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
    // Several video items can lead to the same picture name; only the first adds an object, so
    // names in the result are unique.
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

namespace {
[[noreturn]] void refuse(const json& row, const char* field, const std::string& why) {
    // The key may itself be the field at fault, so its type is tested before it is read; "?" then
    // stands in for it in the message.
    const std::string key = row.contains("key") && row["key"].is_string() ? row["key"].get<std::string>() : "?";
    fault("category '" + key + "': field '" + field + "': " + why);
}

// The field must exist already, as callers make sure. An unsigned value too big for long long
// turns negative in the conversion, so with a low bound of 0 it is refused as well.
long long whole(const json& row, const char* field, long long low, long long high) {
    const json& v = row[field];
    if (!v.is_number_integer() || v.get<long long>() < low || v.get<long long>() > high)
        refuse(row, field, v.dump() + " is not a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return v.get<long long>();
}

// Every row is checked once as it is read, so the layout code can trust the table.
void check_category(const json& row) {
    if (!row.is_object()) fault("every category is an object, not " + row.dump());
    for (const char* field : {"key", "folder", "panel", "group", "handler", "icon"})
        if (!row.contains(field) || !row[field].is_string()) refuse(row, field, "expected a text");
    for (const char* field : {"array", "pos_array", "scale_array"})
        if (row.contains(field) && !row[field].is_string()) refuse(row, field, "expected a text");
    for (const char* field : {"positions", "scales"})
        if (row.contains(field) && !row[field].is_object()) refuse(row, field, "expected an object");
    if (!row.contains("count")) refuse(row, "count", "is missing");
    // Read before the lists below, whose item numbers are checked against it. Zero is allowed, and
    // then any listed number is refused.
    const long long count = whole(row, "count", 0, kMaxItems);
    for (const char* field : {"video", "coin"}) {
        if (!row.contains(field)) continue;
        if (!row[field].is_array()) refuse(row, field, "expected a list of item numbers");
        for (const auto& n : row[field])
            if (!n.is_number_integer() || n.get<long long>() < 1 || n.get<long long>() > count)
                refuse(row, field, "item " + n.dump() + " is not between 1 and the count");
    }
    // Folder and icon pattern become resource paths: they must stay inside the resources folder.
    const std::string folder = row["folder"].get<std::string>();
    if (!tw::Resources::safe_path(folder) || folder.find('/') != std::string::npos)
        refuse(row, "folder", "'" + folder + "' is not a plain folder name inside the resources");
    const std::string icon = row["icon"].get<std::string>();
    if (icon.find("{n}") == std::string::npos) refuse(row, "icon", "the icon pattern has no {n}");
    // The joined path is tested, since the icon pattern may hold slashes of its own. The {n} is
    // still in it, but icon_of puts only digits there, which add no path step.
    if (!tw::Resources::safe_path(folder + "_icon/" + icon)) refuse(row, "icon", "'" + icon + "' leaves the resources folder");
}

json check_catalogue(json doc, const std::filesystem::path& file) {
    if (!doc.is_object() || !doc.contains("categories") || !doc["categories"].is_array())
        throw std::runtime_error(file.string() + ": expected {\"categories\": [...]}");
    if (doc.contains("coin_price") && !doc["coin_price"].is_number_integer()) fault("field 'coin_price': expected a whole number");
    if (doc.contains("coin_price")) whole(doc, "coin_price", 0, 1'000'000);
    for (const auto& row : doc["categories"]) check_category(row);
    return doc;
}
}  // namespace

// The file reader's own error type is rethrown as std::runtime_error, the type the checks throw,
// so one catch serves both.
json read_catalogue(const std::filesystem::path& data_dir) {
    const auto file = data_dir / "catalogue.json";
    try {
        return check_catalogue(tw::read_json_file(file), file);
    } catch (const tw::JsonFileError& e) {
        throw std::runtime_error(e.what());
    }
}

// Looks for the pattern again because rows can also come from callers outside this file. Only the
// first {n} is replaced: "D_{n}_icon" with n = 4 gives "D_4_icon".
std::string icon_of(const json& category, int n) {
    std::string icon = need(category, "icon");
    const auto at = icon.find("{n}");
    if (at == std::string::npos) fault(category.value("key", "?") + ": the icon pattern has no {n}");
    return icon.replace(at, 3, std::to_string(n));
}

namespace {
// The studio's scene asks for several parts of the wardrobe in one load: the catalogue is parsed
// and checked once for each text it has, not once for each part.
const json& catalogue_of(const std::filesystem::path& data_dir) {
    struct Read {
        std::filesystem::path file;
        std::string text;
        json doc;
    };
    // The returned reference points into this one slot and is good only until a later call finds
    // another file or text. There is no lock, so calls must not overlap.
    static std::optional<Read> last;
    const auto file = data_dir / "catalogue.json";
    std::string text;
    try {
        text = tw::read_json_text(file);
    } catch (const tw::JsonFileError& e) {
        throw std::runtime_error(e.what());
    }
    // The file is read on every call and only the parsing is saved. Comparing the whole text means
    // that any edit is noticed at the next load.
    if (!last || last->file != file || last->text != text) {
        last.reset();
        json doc = check_catalogue(tw::parse_bounded_json(text, file.string()), file);  // refused: nothing kept
        // The text is moved only now, after the parser has read it.
        last = Read{file, std::move(text), std::move(doc)};
    }
    return last->doc;
}
}  // namespace

// Each builder returns an array, even for a single object, so the caller handles them all alike.
// The catalogue is read first, so its faults are reported before an unknown "make".
json make_wardrobe(const json& args, const std::filesystem::path& data_dir) {
    const json& catalogue = catalogue_of(data_dir);
    const std::string make = args.value("make", "");
    if (make == "panels") return panels(catalogue, args);
    if (make == "tab_group") return tab_group(catalogue, args);
    if (make == "controller") return controller(catalogue, args);
    if (make == "unlock_pictures") return unlock_pictures(catalogue);
    throw std::runtime_error("wardrobe: \"make\" must be panels, tab_group, controller or unlock_pictures, not \"" + make + "\"");
}

}  // namespace studio
