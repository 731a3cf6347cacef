/*
 * Turns the stored text of the kept slimes into checked records and back, and builds a slime type
 * from a record's parts. Reading checks the text as a whole, then entry by entry; one bad field
 * drops its entry and leaves the others. What remains is sorted by id, so callers get it oldest
 * first. make_slime() takes no part in the storing: it works on a copy of the base and on add-in
 * looks the caller has already found by name.
 */
#include "own_slime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>

#include "platform/core/log.h"

namespace slime {

namespace {

void drop(const std::string& why) { tw::Log::line("myslimes: dropped a kept slime (" + why + ")"); }

// One entry, or nothing (with a log line) when it is bad.
std::optional<OwnSlime> read_entry(const nlohmann::json& e, const MakerChoices& choices) {
    if (!e.is_object()) return drop("not an object"), std::nullopt;
    OwnSlime s;
    const auto id = e.find("id"), base = e.find("base"), colour = e.find("colour"), addins = e.find("addins");
    // The range is checked as long long before the value is narrowed to int, so 0 and 3000000000
    // are both refused. So is 1.0, which is read as a float.
    if (id == e.end() || !id->is_number_integer() || id->get<long long>() < 1 || id->get<long long>() > INT_MAX)
        return drop("no id of 1 or more"), std::nullopt;
    s.id = id->get<int>();
    if (base == e.end() || !base->is_string() || !choices.known_base(base->get_ref<const std::string&>()))
        return drop(base != e.end() && base->is_string() ? "unknown base '" + base->get<std::string>() + "'" : "no base"),
               std::nullopt;
    s.base = base->get<std::string>();
    const auto colours = static_cast<long long>(choices.colours);
    if (colour == e.end() || !colour->is_number_integer() || colour->get<long long>() < 0 || colour->get<long long>() >= colours)
        return drop("colour off the palette"), std::nullopt;
    s.colour = colour->get<int>();
    // A missing list means no add-ins; a list that is present has to pass every check, and one bad
    // name costs the whole entry.
    if (addins != e.end()) {
        if (!addins->is_array() || addins->size() > static_cast<std::size_t>(kMaxAddins))
            return drop("add-ins not a list of at most " + std::to_string(kMaxAddins)), std::nullopt;
        for (const auto& a : *addins) {
            if (!a.is_string() || !choices.known_addin(a.get_ref<const std::string&>()))
                return drop("unknown add-in"), std::nullopt;
            if (std::find(s.addins.begin(), s.addins.end(), a.get<std::string>()) != s.addins.end())
                return drop("an add-in twice"), std::nullopt;
            s.addins.push_back(a.get<std::string>());
        }
    }
    return s;
}

}  // namespace

void AddinLook::describe(tw::RecordBuilder<AddinLook>& r) {
    r.field("name", &AddinLook::name)
        .field("glitter", &AddinLook::glitter)
        .field("glitter_color", &AddinLook::glitter_color)
        .field("glitter_size", &AddinLook::glitter_size)
        .field("beads", &AddinLook::beads)
        .field("charms", &AddinLook::charms);
}

std::vector<OwnSlime> read_own_slimes(std::string_view text, const MakerChoices& choices) {
    std::vector<OwnSlime> out;
    if (text.empty()) return out;
    if (text.size() > kMaxStoredBytes) {
        tw::Log::line("myslimes: the kept slimes were left out (" + std::to_string(text.size()) + " bytes, more than " +
                      std::to_string(kMaxStoredBytes) + ")");
        return out;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, which is no
    // object and so lands in the branch below.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    const auto list = j.is_object() ? j.find("slimes") : j.end();
    if (!j.is_object() || list == j.end() || !list->is_array()) {
        tw::Log::line("myslimes: the kept slimes were left out (not the stored form)");
        return out;
    }
    for (const auto& e : *list) {
        auto s = read_entry(e, choices);
        if (!s) continue;
        // The entry that comes first in the text keeps the id.
        if (std::any_of(out.begin(), out.end(), [&](const OwnSlime& o) { return o.id == s->id; })) {
            drop("id " + std::to_string(s->id) + " twice");
            continue;
        }
        out.push_back(std::move(*s));
    }
    std::sort(out.begin(), out.end(), [](const OwnSlime& a, const OwnSlime& b) { return a.id < b.id; });
    if (out.size() > static_cast<std::size_t>(kMaxOwnSlimes)) {
        drop(std::to_string(out.size() - kMaxOwnSlimes) + " beyond the " + std::to_string(kMaxOwnSlimes) + " kept");
        // After the sort the oldest stand in front, so ids 1, 2, 4, 7 lose 1 and keep 2, 4, 7.
        out.erase(out.begin(), out.end() - kMaxOwnSlimes);
    }
    return out;
}

std::string write_own_slimes(const std::vector<OwnSlime>& slimes) {
    nlohmann::json list = nlohmann::json::array();
    for (const OwnSlime& s : slimes) {
        // Started as an array, since a plain json value would stay null for a slime without
        // add-ins, and read_entry() refuses null there.
        nlohmann::json addins = nlohmann::json::array();
        for (const std::string& a : s.addins) addins.push_back(a);
        list.push_back({{"id", s.id}, {"base", s.base}, {"colour", s.colour}, {"addins", addins}});
    }
    return nlohmann::json{{"v", 1}, {"slimes", list}}.dump();
}

Slime make_slime(const Slime& base, tw::Color colour, const tw::Sprite* grey_matcap,
                 const std::vector<const AddinLook*>& addins) {
    Slime s = base;
    if (grey_matcap) s.material.matcap = grey_matcap;
    s.name = "my " + base.name;
    // The base's picture would show the wrong colour; the caller sets a new one.
    s.icon = nullptr;
    // The colour lies over the matcap's light and shade; the underside keeps a soft shade of it.
    s.material.color = {colour.r, colour.g, colour.b, base.material.color.a};
    s.material.base = {0.8f, 0.76f, 0.82f, 1};
    for (const AddinLook* a : addins) {
        // The strongest glitter wins and brings its own colour and size, while the beads and
        // charms of all add-ins pile up. With a base at 0.1 and add-ins at 0.5 and 0.3 the result
        // is 0.5 in the first one's look; on a tie the earlier stays.
        if (a->glitter > s.material.glitter) {
            s.material.glitter = a->glitter;
            s.material.glitter_color = a->glitter_color;
            s.material.glitter_size = a->glitter_size;
        }
        s.material.beads.insert(s.material.beads.end(), a->beads.begin(), a->beads.end());
        s.material.charms.insert(s.material.charms.end(), a->charms.begin(), a->charms.end());
    }
    return s;
}

}  // namespace slime
