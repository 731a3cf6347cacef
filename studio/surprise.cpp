// The surprise outfit behind the dice button: a whole new look drawn from the
// items the player has opened. It is put on item by item through the same
// rules as taps, and it never draws two items of which one would hide the
// other, so every item drawn shows and no look breaks a rule a tap keeps.
#include <algorithm>
#include <vector>

#include "main_scene_script.h"
#include "names.h"
#include "wearing.h"

namespace studio {

namespace {

using MS = MainScene_Script;
using Items = Objects MS::*;

/// Her face, skin, hair, shoes and the room always change.
const Items kAlways[] = {&MS::skintone_panel, &MS::eyelash_panel, &MS::lens_panel, &MS::eyebrow_panel,
                         &MS::lips_panel, &MS::background_panel, &MS::shoes_panel};
/// One of these is what she wears, drawn among those with an open item in every part. A top, a dress or a
/// tunic hides coats, jackets and scarves, so those come over a skirt or trousers alone.
const std::vector<Items> kOutfits[] = {
    {&MS::dress_panel}, {&MS::tops_panel, &MS::skirt_panel}, {&MS::tops_panel, &MS::pants_panel}, {&MS::tunic_panel},
    {&MS::skirt_panel, &MS::coat_panel}, {&MS::pants_panel, &MS::jacket_panel}, {&MS::pants_panel, &MS::scarf_panel}};
/// Each of these comes along now and then, unless something already drawn would hide it.
const Items kExtras[] = {&MS::coat_panel, &MS::jacket_panel, &MS::tights_panel, &MS::socks_panel,
                         &MS::necklace_panel, &MS::scarf_panel, &MS::gloves_panel, &MS::braceletright_panel,
                         &MS::braceletleft_panel, &MS::righthandbag_panel, &MS::lefthandbag_panel,
                         &MS::shoulderrightbag_panel, &MS::shoulderleftbag_panel, &MS::glasses_panel,
                         &MS::earings_panel, &MS::hat_panel, &MS::blushon_panel};
constexpr float kExtraChance = 0.35f;
constexpr float kHijabChance = 0.15f;

std::vector<tw::GameObject*> open_items(const MS& studio, Items items) {
    std::vector<tw::GameObject*> open;
    for (tw::GameObject* item : studio.*items)
        if (item && item->child(0) && item_is_open(*item)) open.push_back(item);
    return open;
}

template <class T> T& pick(std::vector<T>& from) {
    return from[static_cast<std::size_t>(tw::Random::range(0, static_cast<int>(from.size())))];
}

/// What is drawn: one item per category, none hiding another.
struct Look {
    std::vector<std::pair<Items, tw::GameObject*>> items;

    bool fits(Items c) const {
        return std::none_of(items.begin(), items.end(),
                            [&](const auto& drawn) { return drawn.first == c || excludes_either(drawn.first, c); });
    }
    bool add(const MS& studio, Items c) {
        auto open = open_items(studio, c);
        if (open.empty() || !fits(c)) return false;
        items.emplace_back(c, pick(open));
        return true;
    }
};

Look draw_look(const MS& studio) {
    Look look;
    for (Items c : kAlways) look.add(studio, c);
    if (tw::Random::range(0.0f, 1.0f) >= kHijabChance || !look.add(studio, &MS::hijab_panel))
        look.add(studio, &MS::hair_panel);
    std::vector<std::vector<Items>> outfits;
    for (const auto& outfit : kOutfits)
        if (std::all_of(outfit.begin(), outfit.end(), [&](Items c) { return !open_items(studio, c).empty(); }))
            outfits.push_back(outfit);
    if (!outfits.empty())
        for (Items c : pick(outfits)) look.add(studio, c);
    std::vector<Items> extras(std::begin(kExtras), std::end(kExtras));
    // A fair shuffle from the game's own seeded numbers, so a headless run repeats exactly.
    for (std::size_t i = extras.size(); i > 1; --i)
        std::swap(extras[i - 1], extras[static_cast<std::size_t>(tw::Random::range(0, static_cast<int>(i)))]);
    for (Items c : extras)
        if (tw::Random::range(0.0f, 1.0f) < kExtraChance) look.add(studio, c);
    return look;
}

}  // namespace

void MainScene_Script::dice_btn() {
    button_sound();
    const Look look = draw_look(*this);
    take_off_everything();
    for (const auto& [category, item] : look.items) put_on_item(*item);
}

}  // namespace studio
