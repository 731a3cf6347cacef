/*
 * Holds the game state the screens share and opens it to the driver by field name. Two tables map
 * names to members, one for single strings and one for lists, and text_field and list_field search
 * them. A driver query passes through split_index, which separates an optional index, then entry,
 * which picks the table and returns a pointer into the single instance. Reads and writes use that
 * same pointer, so a write is seen at once by any code using the instance.
 */
#include "game_manager.h"

#include <utility>

#include "platform/driver/driver.h"

namespace shell {

GameManager* GameManager::instance = nullptr;

GameManager& GameManager::Instance() {
    // Main thread only, so the lazy creation needs no guard.
    if (!instance) instance = new GameManager();
    return *instance;
}

namespace {
// Pairs a name with a pointer to member rather than an address, so the tables can be constexpr and
// need no instance until a lookup applies them to one.
template <class Member> struct Named {
    const char* name;
    Member GameManager::*member;
};

// A worn field can be reached by name only if it has a row here; a new member needs one too.
constexpr Named<MaybeName> kTextFields[] = {
    {"scene_name", &GameManager::scene_name}, {"skin_color", &GameManager::skin_color},
    {"glasses", &GameManager::glasses},       {"earings", &GameManager::earings},
    {"bikni", &GameManager::bikni},           {"eyeshade", &GameManager::eyeshade},
    {"lens", &GameManager::lens},             {"lips", &GameManager::lips},
    {"eyebrows", &GameManager::eyebrows},     {"braceletright", &GameManager::braceletright},
    {"braceletleft", &GameManager::braceletleft}, {"dress", &GameManager::dress},
    {"gloves", &GameManager::gloves},         {"hbl", &GameManager::hbl},
    {"hbr", &GameManager::hbr},               {"jacket", &GameManager::jacket},
    {"necklace", &GameManager::necklace},     {"pants", &GameManager::pants},
    {"scarf", &GameManager::scarf},           {"shoes", &GameManager::shoes},
    {"slb", &GameManager::slb},               {"srb", &GameManager::srb},
    {"skirt", &GameManager::skirt},           {"socks", &GameManager::socks},
    {"tights", &GameManager::tights},         {"top", &GameManager::top},
    {"tunic", &GameManager::tunic},           {"blushon", &GameManager::blushon},
    {"coat", &GameManager::coat},             {"hair", &GameManager::hair},
    {"hat", &GameManager::hat},               {"eyeshade2", &GameManager::eyeshade2},
};

// The same for the hand-off lists. The gm_ prefix keeps these names apart from the worn fields:
// "dress" is one string, "gm_dress" a list.
constexpr Named<NameList> kLists[] = {
    {"gm_dress", &GameManager::gm_dress},
    {"gm_coat", &GameManager::gm_coat},
    {"gm_blushon", &GameManager::gm_blushon},
    {"gm_braceletright", &GameManager::gm_braceletright},
    {"gm_braceletleft", &GameManager::gm_braceletleft},
    {"gm_eyebrow", &GameManager::gm_eyebrow},
    {"gm_earings", &GameManager::gm_earings},
    {"gm_eyelash", &GameManager::gm_eyelash},
    {"gm_glasses", &GameManager::gm_glasses},
    {"gm_gloves", &GameManager::gm_gloves},
    {"gm_hair", &GameManager::gm_hair},
    {"gm_hat", &GameManager::gm_hat},
    {"gm_lefthandbag", &GameManager::gm_lefthandbag},
    {"gm_righthandbag", &GameManager::gm_righthandbag},
    {"gm_lens", &GameManager::gm_lens},
    {"gm_jacket", &GameManager::gm_jacket},
    {"gm_lips", &GameManager::gm_lips},
    {"gm_necklace", &GameManager::gm_necklace},
    {"gm_pants", &GameManager::gm_pants},
    {"gm_scarf", &GameManager::gm_scarf},
    {"gm_shoes", &GameManager::gm_shoes},
    {"gm_shoulderleftbag", &GameManager::gm_shoulderleftbag},
    {"gm_shoulderrightbag", &GameManager::gm_shoulderrightbag},
    {"gm_skirt", &GameManager::gm_skirt},
    {"gm_skintone", &GameManager::gm_skintone},
    {"gm_socks", &GameManager::gm_socks},
    {"gm_tights", &GameManager::gm_tights},
    {"gm_top", &GameManager::gm_top},
    {"gm_tunic", &GameManager::gm_tunic},
};

/// "gm_dress[3]" → ("gm_dress", 3); a plain name gives index -1.
std::pair<std::string, int> split_index(const std::string& field) {
    const auto open = field.find('[');
    // The npos test comes first, so an empty name returns here before back() is called, which
    // needs at least one character.
    if (open == std::string::npos || field.back() != ']') return {field, -1};
    try {
        // For "gm_dress[3]" the bracket is at 8 and the size is 11, so 11 - 8 - 2 = 1 character is
        // taken from position 9: "3".
        return {field.substr(0, open), std::stoi(field.substr(open + 1, field.size() - open - 2))};
    } catch (...) {
        // stoi throws on text such as "[]" or "[x]". The -2 keeps this apart from a plain name's
        // -1, so entry refuses it instead of looking up a string field.
        return {field, -2};
    }
}

// Finds the one string a query means, or null when the name is unknown or the index lies outside
// the list. A list's bare name gives null here, since text_field doesn't know it, so a list can't
// be written as a whole. The pointer refers to the live member or element and would dangle if the
// list were resized.
MaybeName* entry(GameManager& gm, const std::string& field) {
    auto [name, index] = split_index(field);
    if (index == -1) return gm.text_field(name);
    NameList* list = gm.list_field(name);
    // gm_dress has 50 entries, so 0 to 49 pass. The sign is checked before the cast to an unsigned
    // index below.
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<std::size_t>(index)];
}
}  // namespace

MaybeName* GameManager::text_field(const std::string& name) {
    for (auto& f : kTextFields)
        if (name == f.name) return &(this->*f.member);
    return nullptr;
}

NameList* GameManager::list_field(const std::string& name) {
    for (auto& f : kLists)
        if (name == f.name) return &(this->*f.member);
    return nullptr;
}

// Installs a reader and a writer under "gm". Both fetch the instance when called, so registering
// doesn't create it.
void register_driver_queries() {
    tw::Driver::add_state("gm", {
        [](const std::string& field) -> std::optional<std::string> {
            GameManager& gm = GameManager::Instance();
            // A bare list name reads as its capacity, "50 entries" for gm_dress, however many are
            // filled. Other plain names fall through to entry.
            if (auto [name, index] = split_index(field); index == -1) {
                if (NameList* list = gm.list_field(name)) return std::to_string(list->size()) + " entries";
            }
            MaybeName* e = entry(gm, field);
            if (!e) return std::nullopt;
            // An empty slot reads as "null", and writing "null" empties it, so the word itself
            // can't be stored through the driver.
            return e->value_or("null");
        },
        [](const std::string& field, const std::string& value) {
            MaybeName* e = entry(GameManager::Instance(), field);
            if (!e) return false;
            *e = value == "null" ? MaybeName{} : MaybeName{value};
            return true;
        }});
}

}  // namespace shell
