// The 32 item handlers: load the tapped item into its body slot, mark its
// button, remember the worn item and hide what it excludes. Every handler is
// one row of a rule table; eyelashes and skin tones, which fill two slots,
// have their own short functions.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "categories.h"
#include "wearing.h"

#include "main_scene_script.h"
#include "names.h"

namespace studio {

using GM = shell::GameManager;
using Save = MaybeName MainScene_Script::*;
using Worn = MaybeName GM::*;
using Positions = Vectors MainScene_Script::*;

// Chooses how an icon name becomes a sprite name and which ending a worn item's icon carries:
// "-icon" for Dash, "_icon" for Dress. Only the Dress conversion can fail to give a name.
enum class IconForm { Dash, Dress };

/// A slot that an item hides, and the worn field that goes with it (none for slots of no category).
struct Exclusion {
    // Name of the scene object that carries the slot's SpriteRenderer. It is also compared as text
    // with the slot of other rules, so both must be spelled alike.
    const char* slot;
    Worn worn;
};

// The rules below fill this with designated initializers, which C++ accepts only in declaration
// order; moving a field here means reordering the rules that use it.
struct ItemRule {
    const char* handler;  ///< for log lines
    const char* slot;
    IconForm form = IconForm::Dash;
    Save save = nullptr;  ///< the worn item of a removable category; null: tapping again re-applies
    Worn worn = nullptr;  ///< the GameManager field that receives the worn sprite name
    Positions positions = nullptr;  ///< per item number - 1, where the slot goes
    Positions scales = nullptr;     ///< per item number - 1, how large the slot is
    int number_part = 1;            ///< which part of the icon name (split at "_" and "-") is the item number
    // Each slot listed here must exist in the scene, or put_on refuses the item altogether. A rule
    // must not list its own slot, because exclusions are applied after the item is shown and would
    // hide it again.
    std::vector<Exclusion> excludes = {};
    bool log_worn = false;
};

namespace {

using MS = MainScene_Script;

// The slots a dress, a bikini or a top push off; each list is in the order the hiding happens.
constexpr Exclusion kMuslimDress{"Muslim_Dress", nullptr};
// Each constant ties a slot to the GameManager field cleared with it, so the rules can share them
// and a slot is never hidden with the wrong field. Hijab has no such field and only its slot is
// hidden.
constexpr Exclusion kTop{"Top", &GM::top}, kSkirt{"Skirt", &GM::skirt}, kTunic{"Tunic", &GM::tunic},
    kPants{"Pants", &GM::pants}, kCoat{"Coat", &GM::coat}, kJacket{"Jacket", &GM::jacket}, kDress{"Dress", &GM::dress},
    kSocks{"Socks", &GM::socks}, kTights{"Tights", &GM::tights}, kScarf{"Scarf", &GM::scarf},
    kNecklace{"Necklace", &GM::necklace}, kBraceletRight{"Bracelet_Right", &GM::braceletright},
    kBraceletLeft{"Bracelet_Left", &GM::braceletleft}, kGloves{"Gloves", &GM::gloves}, kHijab{"Hijab", nullptr},
    kHat{"Hat", &GM::hat}, kHair{"Hair", &GM::hair};

// With neither save nor worn, a background only swaps the picture: nothing is remembered and
// tapping it again loads it again.
const ItemRule kBackground{.handler = "background_btn", .slot = "Bg"};
// The one rule whose icons use the Dress form.
const ItemRule kDressRule{.handler = "dress_panel_btn", .slot = "Dress", .form = IconForm::Dress, .save = &MS::dress_save,
                          .worn = &GM::dress, .excludes = {kMuslimDress, kTop, kSkirt, kTunic, kPants, kCoat, kJacket}};
const ItemRule kBlushon{.handler = "blushon_panel_work", .slot = "Blushon", .save = &MS::blushon_save, .worn = &GM::blushon};
const ItemRule kEyebrow{.handler = "eyebrow_panel_btn", .slot = "EyeBrows", .worn = &GM::eyebrows};
// No row of kRules points to this rule, so it is reached only through bikini_panel_btn;
// put_on_item and take_off_everything do not use it.
const ItemRule kBikini{.handler = "bikini_panel_btn", .slot = "Bikini", .worn = &GM::bikni,
                       .excludes = {kMuslimDress, kTop, kSkirt, kTunic, kPants, kDress, kCoat, kJacket},
                       .log_worn = true};
// Hair and hijab exclude each other: this rule hides the hijab, and the hijab's rule hides both
// hair and hat.
const ItemRule kHairRule{.handler = "hair_panel_btn", .slot = "Hair", .save = &MS::hair_save, .worn = &GM::hair,
                         .excludes = {kHijab}};
const ItemRule kLens{.handler = "lens_panel_btn", .slot = "Lens", .worn = &GM::lens};
const ItemRule kLips{.handler = "lips_panel_work", .slot = "Lips", .worn = &GM::lips};
const ItemRule kGlasses{.handler = "glasses_panel_btn", .slot = "Glasses", .save = &MS::glasses_save, .worn = &GM::glasses};
const ItemRule kEarings{.handler = "earings_panel_btn", .slot = "Earings", .save = &MS::earing_save, .worn = &GM::earings};
const ItemRule kTopRule{.handler = "tops_panel_btn", .slot = "Top", .save = &MS::top_save, .worn = &GM::top,
                        .excludes = {kMuslimDress, kTunic, kDress, kCoat, kJacket}};
const ItemRule kSkirtRule{.handler = "skirt_panel_btn", .slot = "Skirt", .save = &MS::skirt_save, .worn = &GM::skirt,
                          .excludes = {kDress, kPants}};
const ItemRule kTunicRule{.handler = "tunic_panel_btn", .slot = "Tunic", .save = &MS::tunic_save, .worn = &GM::tunic,
                          .positions = &MS::tunic_pos,
                          .excludes = {kDress, kPants, kSkirt, kCoat, kJacket, kTop}};
const ItemRule kJacketRule{.handler = "jacket_panel_btn", .slot = "Jacket", .save = &MS::jacket_save,
                           .worn = &GM::jacket, .excludes = {kCoat}};
const ItemRule kPantsRule{.handler = "pant_panel_btn", .slot = "Pants", .save = &MS::pant_save, .worn = &GM::pants,
                          .excludes = {kDress, kSkirt, kTunic}};
const ItemRule kTightsRule{.handler = "tights_panel_btn", .slot = "Tights", .save = &MS::tight_save,
                           .worn = &GM::tights, .excludes = {kSocks}};
const ItemRule kSocksRule{.handler = "socks_panel_btn", .slot = "Socks", .save = &MS::socks_save, .worn = &GM::socks,
                          .excludes = {kTights}};
const ItemRule kShoes{.handler = "shoes_panel_btn", .slot = "Shoes", .save = &MS::shoes_save, .worn = &GM::shoes};
const ItemRule kNecklaceRule{.handler = "necklace_panel_btn", .slot = "Necklace", .save = &MS::necklace_save,
                             .worn = &GM::necklace, .excludes = {kScarf}};
const ItemRule kScarfRule{.handler = "scarf_panel_btn", .slot = "Scarf", .save = &MS::scarf_save, .worn = &GM::scarf,
                          .excludes = {kDress, kSkirt, kCoat, kJacket, kTop, kTunic, kNecklace}};
// Gloves push off both bracelets, while each bracelet pushes off only the gloves, so the two
// bracelets can be worn together.
const ItemRule kGlovesRule{.handler = "gloves_panel_btn", .slot = "Gloves", .save = &MS::gloves_Save,
                           .worn = &GM::gloves, .excludes = {kBraceletRight, kBraceletLeft}};
const ItemRule kBraceletRightRule{.handler = "bracelet_right_panel_btn", .slot = "Bracelet_Right",
                                  .save = &MS::bracelet_right_save, .worn = &GM::braceletright, .excludes = {kGloves}};
const ItemRule kBraceletLeftRule{.handler = "bracelet_left_panel_btn", .slot = "Bracelet_Left",
                                 .save = &MS::bracelet_left_save, .worn = &GM::braceletleft, .excludes = {kGloves}};
const ItemRule kRightHandBag{.handler = "right_hand_bag_panel_btn", .slot = "Hand_Bag_Right",
                             .save = &MS::right_bag_save, .worn = &GM::hbr};
const ItemRule kLeftHandBag{.handler = "left_hand_bag_panel_btn", .slot = "Hand_Bag_Left", .save = &MS::left_bag_save,
                            .worn = &GM::hbl};
// Shoulder bag icons carry the item number one part later in their name than the other positioned
// items, hence number_part 2 on both sides.
const ItemRule kShoulderRight{.handler = "shoulder_bag_right_panel_btn", .slot = "Shoulder_Right_Bag",
                              .save = &MS::right_shoulder_save, .worn = &GM::srb,
                              .positions = &MS::rightshoulderbag_pos, .number_part = 2};
const ItemRule kShoulderLeft{.handler = "shoulder_bag_left_panel_btn", .slot = "Shoulder_Left_Bag",
                             .save = &MS::left_shoulder_save, .worn = &GM::slb, .positions = &MS::leftshoulderbag_pos,
                             .number_part = 2};
const ItemRule kHijabRule{.handler = "hijab_panel_btn", .slot = "Hijab", .save = &MS::hijab_save,
                          .excludes = {kHat, kHair}};
const ItemRule kCoatRule{.handler = "coat_panel_btn", .slot = "Coat", .save = &MS::coat_save, .worn = &GM::coat,
                         .positions = &MS::coat_pos, .excludes = {kJacket}};
// The only rule with scales: a hat is placed and sized by its item number, and is refused if
// either array lacks the entry.
const ItemRule kHatRule{.handler = "hat_panel_btn", .slot = "Hat", .save = &MS::hat_save, .worn = &GM::hat,
                        .positions = &MS::hat_pos, .scales = &MS::hat_scale, .excludes = {kHijab}};

/// The rule of each category's items; eyelashes and skin tones fill two slots and have their own functions.
const std::pair<Objects MS::*, const ItemRule*> kRules[] = {
    {&MS::background_panel, &kBackground}, {&MS::dress_panel, &kDressRule}, {&MS::blushon_panel, &kBlushon},
    {&MS::eyebrow_panel, &kEyebrow}, {&MS::hair_panel, &kHairRule}, {&MS::lens_panel, &kLens},
    {&MS::lips_panel, &kLips}, {&MS::glasses_panel, &kGlasses}, {&MS::earings_panel, &kEarings},
    {&MS::tops_panel, &kTopRule}, {&MS::skirt_panel, &kSkirtRule}, {&MS::tunic_panel, &kTunicRule},
    {&MS::jacket_panel, &kJacketRule}, {&MS::pants_panel, &kPantsRule}, {&MS::tights_panel, &kTightsRule},
    {&MS::socks_panel, &kSocksRule}, {&MS::shoes_panel, &kShoes}, {&MS::necklace_panel, &kNecklaceRule},
    {&MS::scarf_panel, &kScarfRule}, {&MS::gloves_panel, &kGlovesRule},
    {&MS::braceletright_panel, &kBraceletRightRule}, {&MS::braceletleft_panel, &kBraceletLeftRule},
    {&MS::righthandbag_panel, &kRightHandBag}, {&MS::lefthandbag_panel, &kLeftHandBag},
    {&MS::shoulderrightbag_panel, &kShoulderRight}, {&MS::shoulderleftbag_panel, &kShoulderLeft},
    {&MS::hijab_panel, &kHijabRule}, {&MS::coat_panel, &kCoatRule}, {&MS::hat_panel, &kHatRule},
};

// Goes through string_view because comparing two const char pointers would compare addresses, not
// the names.
bool hides(const ItemRule& rule, const char* slot) {
    for (const Exclusion& e : rule.excludes)
        if (std::string_view(e.slot) == slot) return true;
    return false;
}

/// The tapped item button and its icon name, or a log line saying what is missing.
struct Tap {
    tw::GameObject* button;
    std::string icon;
};

// Checks everything the wearing functions later use unchecked: a parent, whose children mark
// walks, and a first child, which shows the icon. The container is the sprite folder, so an empty
// one is refused too.
std::optional<Tap> read_tap(const char* handler, const std::string& container) {
    tw::GameObject* b = tw::input().selected();
    const auto refuse = [&](const std::string& why) {
        tw::log(std::string("studio: ") + handler + ": " + why + "; nothing changed");
        return std::nullopt;
    };
    if (!b) return refuse("no tapped item");
    if (!b->parent() || !b->child(0)) return refuse("item \"" + b->name() + "\" has no panel or no icon");
    std::string icon = image_sprite_name(*b->child(0));
    if (icon.empty()) return refuse("item \"" + b->name() + "\" shows no icon");
    if (container.empty()) return refuse("no panel has been opened");
    return Tap{b, std::move(icon)};
}

// Null both when no object has this name and when the object has no SpriteRenderer, so callers
// need one check for either case.
tw::SpriteRenderer* slot(const char* name) {
    tw::GameObject* o = tw::find(name);
    return o ? o->get<tw::SpriteRenderer>() : nullptr;
}

// Returns nothing, so callers write it before a comma: the line is logged first and the value
// after the comma, false or nullopt, is returned. Since the text promises that nothing changed,
// call it only before the first change.
void refuse(const char* handler, const std::string& why) {
    tw::log(std::string("studio: ") + handler + ": " + why + "; nothing changed");
}

/// Every item button of the panel back to "Blue_Button", and the tapped one marked if asked.
void mark(tw::GameObject& tapped, bool chosen) {
    // The tapped button is among the children reset here, so its mark has to be set after the
    // loop. With chosen false the whole panel stays unmarked, which is what taking an item off
    // needs.
    const tw::Sprite* plain = tw::load_sprite("Blue_Button");
    for (const auto& item : tapped.parent()->children())
        if (auto* image = item->get<tw::Image>()) image->sprite = plain;
    if (auto* image = tapped.get<tw::Image>(); image && chosen) image->sprite = tw::load_sprite("Blue_Button_Equiped");
}

// Runs before put_on changes anything, so a missing slot cannot leave an outfit half changed. It
// is also what lets apply_exclusions use each slot without a null check.
bool exclusions_present(const ItemRule& rule) {
    for (const Exclusion& e : rule.excludes) {
        if (!slot(e.slot)) return refuse(rule.handler, std::string("no slot \"") + e.slot + "\""), false;
    }
    return true;
}

void apply_exclusions(const ItemRule& rule) {
    auto& gm = GM::Instance();
    for (const Exclusion& e : rule.excludes) {
        slot(e.slot)->enabled = false;
        if (e.worn) gm.*e.worn = std::nullopt;
    }
}

/// The entry for item number n of a position array, or a log line.
std::optional<tw::Vec2> entry(const ItemRule& rule, const Vectors& list, const std::string& icon) {
    const auto n = item_number(icon, rule.number_part);
    // An icon without a number and a number outside the list are both refused. With five entries,
    // item 5 reads index 4 and item 6 is refused.
    if (!n) return refuse(rule.handler, "icon \"" + icon + "\" carries no item number"), std::nullopt;
    // The test for less than 1 must come first: cast to size_t, a negative number would turn into
    // a huge one, and item 0 would pass the size test and then read index -1.
    if (*n < 1 || static_cast<std::size_t>(*n) > list.size())
        return refuse(rule.handler, "no position entry for item " + std::to_string(*n)), std::nullopt;
    return list[static_cast<std::size_t>(*n - 1)];
}

}  // namespace

// The path of a real tap: the click sounds even if the tap is then refused, the opened panel's
// container serves as sprite folder, and tapping the worn item takes it off.
void MainScene_Script::wear(const ItemRule& rule) {
    button_sound();
    if (const auto tap = read_tap(rule.handler, container)) put_on(rule, *tap->button, tap->icon, container, true);
}

// Shared by taps and put_on_item. Slots, names, array entries and the sprite are all looked up
// before the first change, so false means the figure, the marks and the worn fields are as before.
// True means the item was put on or, with tap_takes_off, taken off.
bool MainScene_Script::put_on(const ItemRule& rule, tw::GameObject& button, const std::string& icon,
                              const std::string& folder, bool tap_takes_off) {
    tw::SpriteRenderer* own = slot(rule.slot);
    if (!own) return refuse(rule.handler, std::string("no slot \"") + rule.slot + "\""), false;
    if (!exclusions_present(rule)) return false;

    std::optional<std::string> sprite_name =
        rule.form == IconForm::Dress ? dress_sprite(icon) : std::optional(dash_sprite(icon));
    if (!sprite_name) return refuse(rule.handler, "icon \"" + icon + "\" names no sprite"), false;
    const std::string suffix = rule.form == IconForm::Dress ? "_icon" : "-icon";

    // The saved name is that of the sprite, so the icon's ending is added before comparing: with
    // "Skirt_3" saved, a tap on "Skirt_3-icon" takes the skirt off. The test for a saved value has
    // to precede the dereference. Items hidden when this one was put on do not come back.
    if (tap_takes_off && rule.save && this->*rule.save && icon == *(this->*rule.save) + suffix) {
        mark(button, false);
        own->enabled = false;
        this->*rule.save = std::nullopt;
        if (rule.worn) GM::Instance().*rule.worn = std::nullopt;
        return true;
    }

    std::optional<tw::Vec2> position, scale;
    // The assignment inside the condition is intended: it keeps the entry for use below, and an
    // empty result, already logged by entry, ends the attempt.
    if (rule.positions && !(position = entry(rule, this->*rule.positions, icon))) return false;
    if (rule.scales && !(scale = entry(rule, this->*rule.scales, icon))) return false;
    const tw::Sprite* sprite = tw::load_sprite(folder + "/" + *sprite_name);
    if (!sprite) return refuse(rule.handler, "no sprite " + folder + "/" + *sprite_name), false;

    mark(button, true);
    own->sprite = sprite;
    // Slots of rules without save are not switched off anywhere in these functions, neither by a
    // second tap nor by an exclusion, so for them changing the picture is enough.
    if (rule.save) own->enabled = true;
    if (position) own->object().set_position({position->x, position->y, 0});
    if (scale) own->object().set_scale({scale->x, scale->y, 0});
    // Stores the loaded sprite's own name, which the take-off test above compares on the next tap;
    // it must therefore equal the icon name without its ending.
    if (rule.save) this->*rule.save = sprite->name;
    apply_exclusions(rule);
    if (rule.worn) {
        GM::Instance().*rule.worn = sprite->name;
        if (rule.log_worn) tw::log(sprite->name);
    }
    return true;
}

void MainScene_Script::eyelash_panel_btn() {
    button_sound();
    if (const auto tap = read_tap("eyelash_panel_btn", container)) put_on_eyelashes(*tap->button, tap->icon, container);
}

// Fills two slots from one icon, whose name is used whole: icon "A" in folder "F" needs "F/A_back"
// and "F/A_front". Both slots and both sprites are checked first, so the eye is never left with
// halves of two styles. There is no save, so a second tap applies the same lashes again.
bool MainScene_Script::put_on_eyelashes(tw::GameObject& button, const std::string& icon, const std::string& folder) {
    tw::SpriteRenderer *back = slot("Eyes_Back"), *front = slot("Eyes_Front");
    if (!back || !front) return refuse("eyelash_panel_btn", "no slot \"Eyes_Back\" or \"Eyes_Front\""), false;
    const std::string base = folder + "/" + icon;
    const tw::Sprite* back_sprite = tw::load_sprite(base + "_back");
    const tw::Sprite* front_sprite = tw::load_sprite(base + "_front");
    if (!back_sprite || !front_sprite) return refuse("eyelash_panel_btn", "no sprites " + base + "_back/_front"), false;
    mark(button, true);
    back->sprite = back_sprite;
    front->sprite = front_sprite;
    auto& gm = GM::Instance();
    gm.eyeshade = back_sprite->name;
    gm.eyeshade2 = front_sprite->name;
    return true;
}

void MainScene_Script::skin_tone_panel_btn() {
    button_sound();
    if (const auto tap = read_tap("skin_tone_panel_btn", container)) put_on_skin(*tap->button, tap->icon, container);
}

bool MainScene_Script::put_on_skin(tw::GameObject& button, const std::string& icon, const std::string& folder) {
    tw::SpriteRenderer *body = slot("Body"), *face = slot("Face");
    if (!body || !face) return refuse("skin_tone_panel_btn", "no slot \"Body\" or \"Face\""), false;
    const std::string name = dash_sprite(icon);
    // The face sprites lie in a folder beside the body's, not inside it: folder "F" and name "A"
    // give "F/A" for the body and "FFace/Face_A" for the face.
    const std::string body_path = folder + "/" + name, face_path = folder + "Face/Face_" + name;
    const tw::Sprite* body_sprite = tw::load_sprite(body_path);
    const tw::Sprite* face_sprite = tw::load_sprite(face_path);
    if (!body_sprite || !face_sprite)
        return refuse("skin_tone_panel_btn", "no sprites " + body_path + " and " + face_path), false;
    mark(button, true);
    body->sprite = body_sprite;
    face->sprite = face_sprite;
    // Only the body sprite's name is recorded; the face's is not stored here.
    GM::Instance().skin_color = body_sprite->name;
    return true;
}

// Pointers to members can be compared for equality but have no order, so the table is searched row
// by row. The result is null for arrays without a row, such as those of eyelashes and skin tones;
// callers must check it.
const ItemRule* rule_of(Objects MainScene_Script::*items) {
    for (const auto& [field, rule] : kRules)
        if (field == items) return rule;
    return nullptr;
}

// Asks both rules because exclusion may run one way: the tunic's rule lists "Skirt", the skirt's
// does not list "Tunic", yet the pair counts as excluding in either argument order. A category
// without a rule excludes nothing here.
bool excludes_either(Objects MainScene_Script::*a, Objects MainScene_Script::*b) {
    const ItemRule *ra = rule_of(a), *rb = rule_of(b);
    return ra && rb && (hides(*ra, rb->slot) || hides(*rb, ra->slot));
}

// Finds the button by address in the category arrays, so an item that is in the scene but in no
// array yields null. Null array entries do no harm, since they are only compared.
const Category* category_of(const MainScene_Script& studio, const tw::GameObject& button) {
    for (const Category& c : categories())
        for (const tw::GameObject* item : studio.*c.items)
            if (item == &button) return &c;
    return nullptr;
}

// Puts an item on without a tap: no sound, and the folder comes from the name of the item's own
// panel, two levels above the button, instead of the panel last opened. An item already worn is
// applied again, not taken off.
bool MainScene_Script::put_on_item(tw::GameObject& button) {
    const Category* category = category_of(*this, button);
    const tw::GameObject* panel = button.parent() ? button.parent()->parent() : nullptr;
    if (!category || !panel || !button.child(0)) {
        tw::log("studio: \"" + button.name() + "\" is no item of a panel; nothing put on");
        return false;
    }
    const std::string icon = image_sprite_name(*button.child(0));
    const std::string folder = folder_of_tab(panel->name());
    // Eyelashes and skin tones must be sorted out before rule_of, which has no row for them and
    // would make this return false.
    if (category->items == &MainScene_Script::eyelash_panel) return put_on_eyelashes(button, icon, folder);
    if (category->items == &MainScene_Script::skintone_panel) return put_on_skin(button, icon, folder);
    const ItemRule* rule = rule_of(category->items);
    return rule && put_on(*rule, button, icon, folder, false);
}

// Clears only removable categories that have a saved item. Background, eyebrows, lens and lips
// have no save and stay, as do eyelashes, skin and bikini, which have no row in the table. The
// saved name is cleared even if the slot is missing from the scene.
void MainScene_Script::take_off_everything() {
    for (const auto& [items, rule] : kRules) {
        if (!rule->save || !(this->*rule->save)) continue;
        if (tw::SpriteRenderer* own = slot(rule->slot)) own->enabled = false;
        this->*rule->save = std::nullopt;
        if (rule->worn) GM::Instance().*rule->worn = std::nullopt;
        for (tw::GameObject* item : this->*items)
            if (auto* image = item ? item->get<tw::Image>() : nullptr) image->sprite = tw::load_sprite("Blue_Button");
    }
}

// These handlers differ only in their rule. They stay separate methods because the type
// description registers each one by name and member pointer.
void MainScene_Script::background_btn() { wear(kBackground); }
void MainScene_Script::dress_panel_btn() { wear(kDressRule); }
void MainScene_Script::blushon_panel_work() { wear(kBlushon); }
void MainScene_Script::eyebrow_panel_btn() { wear(kEyebrow); }
void MainScene_Script::bikini_panel_btn() { wear(kBikini); }
void MainScene_Script::hair_panel_btn() { wear(kHairRule); }
void MainScene_Script::lens_panel_btn() { wear(kLens); }
void MainScene_Script::lips_panel_work() { wear(kLips); }
void MainScene_Script::glasses_panel_btn() { wear(kGlasses); }
void MainScene_Script::earings_panel_btn() { wear(kEarings); }
void MainScene_Script::tops_panel_btn() { wear(kTopRule); }
void MainScene_Script::skirt_panel_btn() { wear(kSkirtRule); }
void MainScene_Script::tunic_panel_btn() { wear(kTunicRule); }
void MainScene_Script::jacket_panel_btn() { wear(kJacketRule); }
void MainScene_Script::pant_panel_btn() { wear(kPantsRule); }
void MainScene_Script::tights_panel_btn() { wear(kTightsRule); }
void MainScene_Script::socks_panel_btn() { wear(kSocksRule); }
void MainScene_Script::shoes_panel_btn() { wear(kShoes); }
void MainScene_Script::necklace_panel_btn() { wear(kNecklaceRule); }
void MainScene_Script::scarf_panel_btn() { wear(kScarfRule); }
void MainScene_Script::gloves_panel_btn() { wear(kGlovesRule); }
void MainScene_Script::bracelet_right_panel_btn() { wear(kBraceletRightRule); }
void MainScene_Script::bracelet_left_panel_btn() { wear(kBraceletLeftRule); }
void MainScene_Script::right_hand_bag_panel_btn() { wear(kRightHandBag); }
void MainScene_Script::left_hand_bag_panel_btn() { wear(kLeftHandBag); }
void MainScene_Script::shoulder_bag_right_panel_btn() { wear(kShoulderRight); }
void MainScene_Script::shoulder_bag_left_panel_btn() { wear(kShoulderLeft); }
void MainScene_Script::hijab_panel_btn() { wear(kHijabRule); }
void MainScene_Script::coat_panel_btn() { wear(kCoatRule); }
void MainScene_Script::hat_panel_btn() { wear(kHatRule); }

}  // namespace studio
