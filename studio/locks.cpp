// Scene start, item locks and rewarded videos, the new-item pop-up, the coin
// bar and the video-for-coins cycle.
#include "categories.h"
#include "main_scene_script.h"
#include "names.h"
#include "platform/ui/text.h"
#include "shell/coin_label.h"
#include "shell/counters.h"

namespace studio {

namespace {

constexpr tw::Color kClear{1, 1, 1, 0};
constexpr const char* kStartTab = "Dress_Panel_Button";

void paint(tw::GameObject& o, tw::Color color) {
    if (auto* image = o.get<tw::Image>()) image->color = color;
}

void set_button(tw::GameObject& o, bool on) {
    if (auto* button = o.get<tw::Button>()) button->interactable = on;
}

/// The video-for-coins button: its sprite and its button go on and off together.
void show_videoad(bool shown) {
    tw::GameObject* ad = tw::find("Videoad");
    if (!ad) return tw::log("studio: no \"Videoad\"");
    if (auto* sprite = ad->get<tw::SpriteRenderer>()) sprite->enabled = shown;
    set_button(*ad, shown);
}

}  // namespace

template <class F> auto MainScene_Script::while_alive(F f) {
    return [alive = std::weak_ptr<int>(alive_), f](bool completed, const std::string& advertiser) {
        if (!alive.expired()) f(completed, advertiser);
    };
}

void MainScene_Script::start() {
    start_routine(video_wait());
    show_coins(shell::stored_count("Coins"));
    reopen_saved_items();
    // The dress group is shown and its panel opened the way a tab tap opens it, so that item taps find `container`.
    show_group_silently(button2_panel);
    open_panel(kStartTab);
}

void MainScene_Script::show_group_silently(tw::GameObject* shown) {
    for (tw::GameObject* group : {button1_panel, button2_panel, button3_panel})
        if (group) group->set_active(group == shown);
    mark_group(shown);
}

void MainScene_Script::reopen_saved_items() {
    for (const Category& category : categories()) {
        if (!category.reopens) continue;
        for (tw::GameObject* item : this->*category.items) {
            if (!item || tw::prefs().get(item->name()) != 1) continue;
            if (tw::GameObject* badge = item->child(1)) {
                badge->set_active(false);
                paint(*badge, kClear);
            }
            set_button(*item, true);
        }
    }
}

void MainScene_Script::show_coins(int coins) {
    tw::GameObject* bar = tw::find("MainCoinBar");
    tw::GameObject* label = bar ? bar->child(0) : nullptr;
    auto* text = label ? label->get<tw::Text>() : nullptr;
    if (!text) return tw::log("studio: no coin label under \"MainCoinBar\"");
    text->text = shell::coin_label(coins);
}

namespace {
// The video screen shows the locked item's own icon: that is what the video opens.
tw::Reward item_reward(const tw::GameObject* badge) {
    const tw::GameObject* item = badge ? badge->parent() : nullptr;
    const tw::GameObject* icon = item ? item->child(0) : nullptr;
    const auto* image = icon ? icon->get<tw::Image>() : nullptr;
    return {"this item", image && image->sprite ? image->sprite->path : ""};
}
}  // namespace

void MainScene_Script::ShowRewardedVideo() {
    obj12 = tw::input().selected();
    tw::ads().show_rewarded(while_alive([this](bool done, const std::string& who) { CompleteMethod(done, who); }),
                            item_reward(obj12));
}

void MainScene_Script::CompleteMethod(bool completed, const std::string&) {
    if (!completed) return;
    tw::GameObject* item = obj12 ? obj12->parent() : nullptr;
    tw::GameObject* content = item ? item->parent() : nullptr;
    tw::GameObject* panel = content ? content->parent() : nullptr;
    if (!panel || !item->child(0)) return tw::log("studio: the tapped badge sits on no item of a panel; nothing opened");
    tw::prefs().set(item->name(), 1);
    set_button(*item, true);
    paint(*obj12, kClear);
    obj12->set_active(false);
    // She wears what the video opened: that is what the child asked for.
    put_on_item(*item);
    if (new_item_popup) new_item_popup->set_active(true);
    start_routine(unlock_item(image_sprite_name(*item->child(0)), panel->name()));
}

tw::Routine MainScene_Script::unlock_item(std::string name, std::string name2) {
    if (tw::GameObject* sound = tw::find("PopUp_Sound"); sound && sound->get<tw::AudioSource>())
        sound->get<tw::AudioSource>()->play();
    for (tw::GameObject* picture : new_unlock_items)
        if (auto* image = picture ? picture->get<tw::Image>() : nullptr) image->enabled = false;
    co_await tw::wait(0.3);

    const auto p = split(name, "_");
    const std::string q0 = first_part(name2, '_');
    c = d = std::nullopt;
    if (p[0] == "bracelet" && p.size() >= 2) c = p[1];
    if (p[0] == "in" && p.size() >= 3) c = p[1], d = p[2];
    const std::string chosen = unlock_picture_name(name);
    for (tw::GameObject* picture : new_unlock_items) {
        auto* image = picture ? picture->get<tw::Image>() : nullptr;
        if (!image || picture->name() != chosen) continue;
        // A missing icon would show as a blank tile; the loader has logged it, so the picture stays hidden.
        const tw::Sprite* icon = tw::load_sprite(q0 + "_icon/" + name);
        if (!icon) continue;
        image->sprite = icon;
        image->enabled = true;
    }
    if (new_item_popup) new_item_popup->set_active(true);
}

void MainScene_Script::gotit_btn() {
    button_sound();
    start_routine(wait1());
}

tw::Routine MainScene_Script::wait1() {
    co_await tw::wait(0.3);
    if (new_item_popup) new_item_popup->set_active(false);
}

// The cycle repeats for as long as the studio shows (one routine, ended with the scene).
tw::Routine MainScene_Script::video_wait() {
    for (;;) {
        co_await tw::wait(tw::Random::range(80.0f, 100.0f));
        show_videoad(true);
        if (tw::GameObject* ad = tw::find("Videoad"))
            tw::tweens().scale(*ad, {0.55f, 0.55f, 0}, 0.3f).loops(20, tw::LoopKind::Yoyo);
        co_await tw::wait(2);
        show_videoad(false);
        if (tw::GameObject* ad = tw::find("Videoad")) ad->set_scale({0.5f, 0.5f, 0});
    }
}

void MainScene_Script::ShowRewardedVideo2() {
    tw::ads().show_rewarded(while_alive([this](bool done, const std::string& who) { CompleteMethod12(done, who); }),
                            {"50 coins", "button-coin"});
}

void MainScene_Script::CompleteMethod12(bool completed, const std::string&) {
    if (!completed) return;
    show_coins(shell::add_to_stored_count("Coins", 50));
    show_videoad(false);
}

}  // namespace studio
