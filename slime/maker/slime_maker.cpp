/*
 * Runs the making of an own slime, from picking and stirring to keeping it or throwing one away.
 * OpenMaker() waits, clears the earlier choices and shows the panel; once stirring has brought the
 * bowl to its limit, update() sets mixed, and only then does Ready() build a record for keep().
 * kept_ holds the records oldest first and is what save() stores. list_kept() rebuilds the
 * manager's list from it newest first, so a list index counts from the end of kept_. StirCircle
 * turns finger circles into StirStep() calls, and ThrowAwayPress turns a long hold into
 * OfferThrowAway().
 */
#include "slime_maker.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <numbers>

#include <unistd.h>

#include "platform/api.h"
#include "platform/audio/audio_source.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_icon.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "slime/animations/bowl_mixing_animation.h"
#include "slime/body/jellyfier.h"
#include "slime/game_controller.h"

namespace slime {

namespace {

constexpr int kIconPixels = 128;

// The base's matcap in grey, baked beside it, for a colour of the child's choosing.
const tw::Sprite* grey_matcap(const Slime& base) {
    return base.material.matcap ? tw::load_sprite(base.material.matcap->path + "_Tint") : nullptr;
}

void show(tw::GameObject* o, bool shown) {
    if (o) o->set_active(shown);
}

// Where pictures made at run time go: beside the settings store, else a folder of this run.
std::filesystem::path made_folder() {
    const auto& store = tw::prefs().file();
    if (!store.empty()) return store.parent_path() / "made";
    // The process id keeps the folders of two runs at the same time apart.
    return std::filesystem::temp_directory_path() / ("twirl-made-" + std::to_string(::getpid()));
}

// A tile's look while its add-in is in the bowl or not.
void mark_addin(tw::GameObject* tile, bool picked) {
    if (!tile) return;
    if (auto* image = tile->get<tw::Image>()) image->color.a = picked ? 1.0f : 0.5f;
    tile->set_scale(picked ? tw::Vec3{1.12f, 1.12f, 1} : tw::Vec3{1, 1, 1});
}

void put_mark(tw::GameObject* mark, const std::string& on) {
    tw::GameObject* tile = tw::find(on);
    if (!mark || !tile) return;
    mark->set_world_position(tile->world_position());
}

}  // namespace

void SlimeMaker::describe(tw::TypeBuilder<SlimeMaker>& t) {
    t.field("slimeManager", &SlimeMaker::slimeManager, "the slime list")
        .field("gameController", &SlimeMaker::gameController, "the scene's switcher")
        .field("makerPanel", &SlimeMaker::makerPanel, "the maker's panel")
        .field("menuBowl", &SlimeMaker::menuBowl, "the menu's mixing bowl")
        .field("bowl", &SlimeMaker::bowl, "the maker's bowl")
        .field("bowlContent", &SlimeMaker::bowlContent, "the maker bowl's content")
        .field("stirSound", &SlimeMaker::stirSound, "plays while stirring")
        .field("readyButton", &SlimeMaker::readyButton, "answers once mixed")
        .field("baseMark", &SlimeMaker::baseMark, "ring behind the chosen base")
        .field("colourMark", &SlimeMaker::colourMark, "ring behind the chosen colour")
        .field("replacePanel", &SlimeMaker::replacePanel, "asks before replacing the oldest")
        .field("throwPanel", &SlimeMaker::throwPanel, "asks before throwing one away")
        .field("replacePicture", &SlimeMaker::replacePicture, "shows the oldest slime in the replace question")
        .field("baseNames", &SlimeMaker::baseNames, "built-in types offered as bases")
        .field("colours", &SlimeMaker::colours, "the soft colours, stored by number")
        .field("addins", &SlimeMaker::addins, "the add-ins, stored by name")
        .field("openDelay", &SlimeMaker::openDelay, "seconds the menu's bowl stirs first")
        .field("holdToThrow", &SlimeMaker::holdToThrow, "seconds of holding that offer throwing away")
        .field("chosenBase", &SlimeMaker::chosenBase, "the base picked")
        .field("chosenColour", &SlimeMaker::chosenColour, "the colour picked")
        .field("chosenAddins", &SlimeMaker::chosenAddins, "add-ins picked")
        .field("mixed", &SlimeMaker::mixed, "stirred through")
        .field("throwIndex", &SlimeMaker::throwIndex, "own slime offered to be thrown away")
        .handler("OpenMaker", &SlimeMaker::OpenMaker)
        .handler("CloseMaker", &SlimeMaker::CloseMaker)
        .handler("ChooseBase", &SlimeMaker::ChooseBase)
        .handler("ChooseColour", &SlimeMaker::ChooseColour)
        .handler("ToggleAddin", &SlimeMaker::ToggleAddin)
        .handler("Stir", &SlimeMaker::Stir)
        .handler("StirStep", &SlimeMaker::StirStep)
        .handler("Ready", &SlimeMaker::Ready)
        .handler("ReplaceOldest", &SlimeMaker::ReplaceOldest)
        .handler("KeepAll", &SlimeMaker::KeepAll)
        .handler("ThrowAway", &SlimeMaker::ThrowAway)
        .handler("KeepIt", &SlimeMaker::KeepIt);
}

void SlimeMaker::start() {
    show(makerPanel, false);
    show(replacePanel, false);
    show(throwPanel, false);
    // Remembered for reset_making(), which puts this picture back for each new slime.
    if (auto* r = bowlContent ? bowlContent->get<tw::SpriteRenderer>() : nullptr) unmixed_ = r->sprite;
    if (!slimeManager) return;
    kept_ = read_own_slimes(tw::prefs().get_text(kOwnSlimesKey), choices());
    list_kept();
}

MakerChoices SlimeMaker::choices() const {
    // A base has to be offered here and also exist in the slime list, since list_kept() builds the
    // slime from that type. The functions hold this, so they may be used only while the maker
    // lives.
    return {[this](std::string_view base) {
                return std::find(baseNames.begin(), baseNames.end(), base) != baseNames.end() &&
                       slimeManager->find_type(base) != nullptr;
            },
            [this](std::string_view name) { return addin(name) != nullptr; }, static_cast<int>(colours.size())};
}

// Points into addins, so the result holds until that list changes.
const AddinLook* SlimeMaker::addin(std::string_view name) const {
    for (const AddinLook& a : addins)
        if (a.name == name) return &a;
    return nullptr;
}

SlimeMaker::~SlimeMaker() {
    std::error_code ec;
    // Only the temporary folder is removed, and only when this maker wrote a picture; the folder
    // beside a settings file stays.
    if (tw::prefs().file().empty() && drew_icons_) std::filesystem::remove_all(made_folder(), ec);
}

// --- opening and closing --------------------------------------------------------------

void SlimeMaker::OpenMaker() {
    if (makerPanel && makerPanel->active_self()) return;
    // The bowl stirs like the whisk makes it, and the maker opens once the child has seen it.
    // A bowl already stirred through starts again from its first picture, so that a tap always shows.
    if (menuBowl && menuBowl->Flag && menuBowl->counterOfLimit >= menuBowl->limit) menuBowl->start();
    if (menuBowl) menuBowl->StartAnimation();
    // A second tap during the wait cancels the pending opening, so the delay counts from the last
    // tap and the maker opens once.
    stop_all_routines();
    start_routine(open_after_stir());
}

tw::Routine SlimeMaker::open_after_stir() {
    co_await tw::wait(openDelay);
    if (menuBowl) menuBowl->StopAnimation();
    // The choices are cleared before the panel appears, and show_choices() comes last so that
    // rings, tint and ready button match the cleared values.
    reset_making();
    show(makerPanel, true);
    show_choices();
}

void SlimeMaker::CloseMaker() {
    if (stirSound) stirSound->stop();
    if (bowl) bowl->StopAnimation();
    show(replacePanel, false);
    show(makerPanel, false);
}

void SlimeMaker::reset_making() {
    chosenBase = 0;
    chosenColour = 0;
    chosenAddins.clear();
    // Clearing this is not enough by itself: update() would set it again if the bowl's counter
    // still stood at its limit, so the bowl is restarted too.
    mixed = false;
    if (bowl) {
        // A new slime starts with the bowl's first picture again.
        bowl->StopAnimation();
        bowl->start();
        if (auto* r = bowlContent ? bowlContent->get<tw::SpriteRenderer>() : nullptr) r->sprite = unmixed_;
    }
}

// --- choosing -------------------------------------------------------------------------

int SlimeMaker::number_of_tapped(std::string_view prefix) {
    tw::GameObject* tapped = tw::input().selected();
    if (!tapped) return -1;
    const std::string& name = tapped->name();
    // The tile's number is the tail of its name: Maker_Colour_12 gives 12. An empty tail, other
    // characters after the digits or a number too big for int give -1. A minus sign is parsed as
    // well, so callers test for any n below 0.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    int n = -1;
    const char* first = name.data() + prefix.size();
    const auto [end, error] = std::from_chars(first, name.data() + name.size(), n);
    return error == std::errc() && end == name.data() + name.size() ? n : -1;
}

void SlimeMaker::ChooseBase() {
    const int n = number_of_tapped("Maker_Base_");
    if (n < 0 || n >= static_cast<int>(baseNames.size())) return;
    chosenBase = n;
    show_choices();
}

void SlimeMaker::ChooseColour() {
    const int n = number_of_tapped("Maker_Colour_");
    if (n < 0 || n >= static_cast<int>(colours.size())) return;
    chosenColour = n;
    show_choices();
}

void SlimeMaker::ToggleAddin() {
    const int n = number_of_tapped("Maker_Addin_");
    if (n < 0 || n >= static_cast<int>(addins.size())) return;
    // A tap on a picked add-in takes it out, even when the bowl is full; a fourth one is ignored
    // until another is taken out. The order of picking is kept, and make_slime() falls back on it
    // when two glitters tie.
    if (auto it = std::find(chosenAddins.begin(), chosenAddins.end(), n); it != chosenAddins.end())
        chosenAddins.erase(it);
    else if (static_cast<int>(chosenAddins.size()) < kMaxAddins)
        chosenAddins.push_back(n);
    show_choices();
}

// Redraws everything from the chosen values, so a handler just changes its value and calls this.
void SlimeMaker::show_choices() {
    put_mark(baseMark, "Maker_Base_" + std::to_string(chosenBase));
    put_mark(colourMark, "Maker_Colour_" + std::to_string(chosenColour));
    for (int k = 0; k < static_cast<int>(addins.size()); ++k)
        mark_addin(tw::find("Maker_Addin_" + std::to_string(k)),
                   std::find(chosenAddins.begin(), chosenAddins.end(), k) != chosenAddins.end());
    // clamp needs an upper end no lower than its lower one; with no colours that end would be -1,
    // hence the test for an empty list.
    if (auto* r = bowlContent ? bowlContent->get<tw::SpriteRenderer>() : nullptr; r && !colours.empty()) {
        const tw::Color c = colours[static_cast<std::size_t>(std::clamp(chosenColour, 0, static_cast<int>(colours.size()) - 1))];
        r->color = {c.r, c.g, c.b, r->color.a};
    }
    if (readyButton) readyButton->interactable = mixed;
    if (auto* image = readyButton ? readyButton->object().get<tw::Image>() : nullptr) image->color.a = mixed ? 1.0f : 0.45f;
}

// --- stirring -------------------------------------------------------------------------

void SlimeMaker::Stir() {
    if (!bowl) return;
    bowl->StartAnimation();
    if (stirSound && !stirSound->is_playing()) stirSound->play();
}

void SlimeMaker::StirStep() {
    if (!bowl) return;
    bowl->Animate();
    if (stirSound && !stirSound->is_playing()) stirSound->play();
}

// Mixed once the flip-book has shown its last picture, whichever way it was stirred.
void SlimeMaker::update() {
    if (!bowl || mixed || !makerPanel || !makerPanel->active_in_hierarchy()) return;
    // A limit of 0 would count as reached from the outset, so such a bowl is left unmixed.
    if (bowl->limit <= 0 || bowl->counterOfLimit < bowl->limit) return;
    mixed = true;
    bowl->StopAnimation();
    if (stirSound) stirSound->stop();
    show_choices();
}

// Apart from the bowl's Flag this repeats the tests on which update() returns at once, so the two
// have to change together.
bool SlimeMaker::idle() const {
    return !bowl || mixed || !makerPanel || !makerPanel->active_in_hierarchy() || bowl->Flag;
}

// --- ready, and keeping ---------------------------------------------------------------

void SlimeMaker::Ready() {
    if (!mixed || !slimeManager || baseNames.empty()) return;
    // With three kept, nothing is built yet: the question opens, and ReplaceOldest() makes room
    // and calls Ready() again, which then passes this test. The choices are read on that second
    // pass.
    if (static_cast<int>(kept_.size()) >= kMaxOwnSlimes) {
        // The oldest is listed last; its picture shows which one would go.
        if (replacePicture && !slimeManager->own.empty() && slimeManager->own.back().icon)
            replacePicture->sprite = slimeManager->own.back().icon;
        show(replacePanel, true);
        return;
    }
    OwnSlime s;
    s.base = baseNames[static_cast<std::size_t>(std::clamp(chosenBase, 0, static_cast<int>(baseNames.size()) - 1))];
    s.colour = chosenColour;
    for (int n : chosenAddins) s.addins.push_back(addins[static_cast<std::size_t>(n)].name);
    keep(std::move(s));
}

void SlimeMaker::ReplaceOldest() {
    show(replacePanel, false);
    if (kept_.empty()) return;
    // Gone from memory only; the stored text changes when keep() saves.
    kept_.erase(kept_.begin());
    Ready();
}

void SlimeMaker::KeepAll() { show(replacePanel, false); }

void SlimeMaker::keep(OwnSlime s) {
    int newest = 0;
    for (const OwnSlime& k : kept_) newest = std::max(newest, k.id);
    // One above the largest kept id: with 5 and 6 kept the new one gets 7, and the sort by id in
    // read_own_slimes() puts it last, as the newest.
    s.id = newest + 1;
    kept_.push_back(std::move(s));
    save();
    // The list has to be rebuilt before SetOwnSlime(0) below, where 0 stands for the new slime at
    // its head.
    list_kept();
    CloseMaker();
    // The new slime is in the child's hands at once: the menu closes and it is chosen.
    if (gameController) gameController->ShowGameFromMenu();
    slimeManager->SetOwnSlime(0);
}

// With none kept the stored text is empty, which read_own_slimes() takes as no slimes, without a
// log line.
void SlimeMaker::save() const { tw::prefs().set_text(kOwnSlimesKey, kept_.empty() ? std::string() : write_own_slimes(kept_)); }

// The list shows the newest first, above the catalogue.
void SlimeMaker::list_kept() {
    slimeManager->own.clear();
    for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
        const Slime* base = slimeManager->find_type(it->base);
        if (!base) continue;
        std::vector<const AddinLook*> looks;
        for (const std::string& name : it->addins)
            if (const AddinLook* a = addin(name)) looks.push_back(a);
        const tw::Color colour = it->colour < static_cast<int>(colours.size()) ? colours[static_cast<std::size_t>(it->colour)] : tw::Color{};
        Slime made = make_slime(*base, colour, grey_matcap(*base), looks);
        made.icon = icon_of(made, it->id);
        slimeManager->own.push_back(std::move(made));
    }
    // Tile j is taken to belong to own[j], so its position is the index ThrowAwayPress reports.
    const auto tiles = slimeManager->list_own();
    for (std::size_t j = 0; j < tiles.size(); ++j) {
        auto& press = tw::add_component<ThrowAwayPress>(*tiles[j]);
        press.maker = this;
        press.ownIndex = static_cast<int>(j);
        tw::wake_tree(*tiles[j]);  // a component added at run time takes its frames once awake
    }
}

// Drawn once per run and slime from the body itself: its mesh at rest, with its material.
const tw::Sprite* SlimeMaker::icon_of(const Slime& s, int id) {
    const std::string path = "Made/My_Slime_" + std::to_string(id);
    if (const tw::Sprite* known = tw::Resources::main().made(path)) return known;
    auto* filter = slimeManager->slime ? slimeManager->slime->object().get<tw::MeshFilter>() : nullptr;
    if (!filter) return nullptr;
    // A fresh mesh is made from the shape, so dents in the body on screen do not show up in the
    // picture.
    tw::Mesh mesh = tw::make_blob(filter->shape());
    const tw::Picture picture = tw::draw_mesh_icon(mesh, s.material, filter->object().euler().x, kIconPixels);
    std::error_code ec;
    const auto folder = made_folder();
    // With ec this reports instead of throwing; a folder that could not be made shows itself as a
    // failed write_png(), and the icon stays null.
    std::filesystem::create_directories(folder, ec);
    const auto file = folder / ("my_slime_" + std::to_string(id) + ".png");
    std::string error;
    if (!tw::write_png(picture, file, error)) {
        tw::log("slime maker: the icon of my slime " + std::to_string(id) + " was not drawn (" + error + ")");
        return nullptr;
    }
    drew_icons_ = true;
    return tw::Resources::main().add_made(path, file, picture.width, picture.height, 100);
}

// --- throwing away --------------------------------------------------------------------

void SlimeMaker::OfferThrowAway(int ownIndex) {
    if (ownIndex < 0 || ownIndex >= static_cast<int>(kept_.size())) return;
    throwIndex = ownIndex;
    show(throwPanel, true);
}

void SlimeMaker::ThrowAway() {
    show(throwPanel, false);
    // A second answer finds throwIndex at -1 and does nothing. kept_ is filled only where
    // slimeManager is set, so past this test the pointer can be used directly.
    if (throwIndex < 0 || throwIndex >= static_cast<int>(kept_.size())) return;
    // The list runs newest first, the kept slimes oldest first.
    kept_.erase(kept_.end() - 1 - throwIndex);
    throwIndex = -1;
    save();
    list_kept();
    slimeManager->SetSlime(0);
}

void SlimeMaker::KeepIt() {
    show(throwPanel, false);
    throwIndex = -1;
}

void ThrowAwayPress::update() {
    auto* button = object().get<tw::Button>();
    if (!button || !button->held()) {
        held_since_ = -1;
        offered_ = false;
        return;
    }
    const double now = tw::clock().now();
    if (held_since_ < 0) held_since_ = now;
    // held_since_ is -1 between presses, and offered_ allows one offer per press. With holdToThrow
    // at 1, a press first seen at 10.0 offers on the first frame from 11.0 on; letting go sooner
    // clears the count.
    if (!offered_ && maker && now - held_since_ >= maker->holdToThrow) {
        offered_ = true;
        maker->OfferThrowAway(ownIndex);
    }
}

// A press let go before its offer stays busy until update() has reset held_since_; otherwise the
// next press would count from the old time.
bool ThrowAwayPress::idle() const {
    auto* button = object().get<tw::Button>();
    return !button || (!button->held() && held_since_ < 0) || offered_;
}

void ThrowAwayPress::describe(tw::TypeBuilder<ThrowAwayPress>& t) { t.field("ownIndex", &ThrowAwayPress::ownIndex, "own slime, newest first"); }

void StirCircle::update() {
    const tw::Input& in = tw::input();
    const tw::Vec2 at = tw::View::screen_to_world(in.pointer_position()).xy();
    const tw::Vec2 centre = object().world_position().xy();
    const tw::Vec2 d = at - centre;
    // Lifting or leaving the bowl ends the circling, so the jump to where the finger comes back is
    // not counted. The angle swept so far is kept.
    if (!in.held() || !maker || d.x * d.x + d.y * d.y > radius * radius) {
        circling_ = false;
        return;
    }
    const float angle = std::atan2(d.y, d.x);
    if (circling_) {
        // atan2 jumps on the left side: from 3.0 to -3.0 the raw step is -6.0, and adding a full
        // turn gives the true 0.28. Both angles lie within half a turn of zero, so one correction
        // is enough.
        float step = angle - last_angle_;
        if (step > std::numbers::pi_v<float>) step -= 2 * std::numbers::pi_v<float>;
        if (step < -std::numbers::pi_v<float>) step += 2 * std::numbers::pi_v<float>;
        // Either direction counts. A quarter turn, about 1.57, is one step: 2.0 swept gives one
        // and leaves 0.43 for the next frames.
        swept_ += std::abs(step);
        for (; swept_ >= std::numbers::pi_v<float> / 2; swept_ -= std::numbers::pi_v<float> / 2) maker->StirStep();
    }
    circling_ = true;
    last_angle_ = angle;
}

// After release it stays busy until update() has cleared circling_, so an old angle is not
// compared with a new touch.
bool StirCircle::idle() const { return !tw::input().held() && !circling_; }

void StirCircle::describe(tw::TypeBuilder<StirCircle>& t) {
    t.field("maker", &StirCircle::maker, "the slime maker").field("radius", &StirCircle::radius, "world units that count as in the bowl");
}

void register_maker_queries();

void register_maker() {
    register_maker_queries();
    auto& r = tw::ComponentRegistry::main();
    r.add<SlimeMaker>("SlimeMaker");
    r.add<ThrowAwayPress>("ThrowAwayPress");
    r.add<StirCircle>("StirCircle");
}

}  // namespace slime
