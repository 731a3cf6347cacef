/*
 * Switches the studio between the scene's own layout and a close-up, where the tabs form a band
 * and the items a single-row strip. awake records the scene's placements; whole_figure puts them
 * back, and close_up starts from that restored state before it lays out tabs, strip, next button
 * and away buttons. The tabs come first because their lower edge can decide where the strip goes.
 * While zoomed_ is set, update eases a resting strip to its nearest whole row, and idle tells
 * whether such a move is still due.
 */
#include "closeup_layout.h"

#include <algorithm>
#include <cmath>

#include "grid.h"

namespace studio {

namespace {
bool listed(const std::vector<std::string>& tabs, const std::string& tab) {
    return std::find(tabs.begin(), tabs.end(), tab) != tabs.end();
}
}  // namespace

void CloseUp_Layout::describe(tw::TypeBuilder<CloseUp_Layout>& t) {
    using L = CloseUp_Layout;
    t.field("tab_groups", &L::tab_groups, "holds the three tab groups")
        .field("items", &L::items, "holds every category panel")
        .field("items_frame", &L::items_frame, "the picture behind the panels")
        .field("away", &L::away, "buttons that step off the screen in a close-up")
        .field("next_button", &L::next_button, "sits at the right end of the item strip in a close-up")
        .field("next_round", &L::next_round, "next's picture beside the strip")
        .field("side_edge", &L::side_edge, "world x just inside the screen's side edges; 2.76 by default")
        .field("band_seconds", &L::band_seconds, "seconds the tab band glides to its close-up place; 0.3 by default")
        .field("top_edge", &L::top_edge, "world y just under the top bar; 4 by default")
        .field("bottom_edge", &L::bottom_edge, "world y just above the screen's bottom; -4.98 by default")
        .field("tab_columns", &L::tab_columns, "tabs per row in a close-up; 6 by default")
        .field("item_columns", &L::item_columns, "item buttons per row of the strip; 5 by default")
        .field("item_scale", &L::item_scale, "size of the strip's buttons; 0.72 by default")
        .field("tab_cell", &L::tab_cell, "tab size in the band; 0.8 by default")
        .field("item_cell", &L::item_cell, "item button size before item_scale; 1.3 by default")
        .field("gap", &L::gap, "room between cells; 0.1 by default")
        .field("pad", &L::pad, "room around the cells; 0.12 by default")
        .field("margin", &L::margin, "room between the strip and its frame; 0.05 by default")
        .field("away_offset", &L::away_offset, "how far the away buttons step; (0, -2.5) by default")
        .field("tabs_below", &L::tabs_below, "tabs whose close-up puts tabs and items at the bottom")
        .field("items_above", &L::items_above, "tabs whose close-up puts the items under the tab band");
}

void CloseUp_Layout::remember(tw::GameObject* o) {
    if (o) scene_layout_.push_back({o, o->position(), o->scale(), o->size});
}

// The scene's own placement is the whole-figure layout; it is kept to come back to.
void CloseUp_Layout::awake() {
    scene_layout_.clear();
    remember(tab_groups.get());
    remember(items.get());
    remember(items_frame.get());
    for (const auto& o : away) remember(o.get());
    remember(next_button.get());
    // The scene's picture is kept because place_next swaps in next_round.
    if (auto* image = next_button ? next_button->get<tw::Image>() : nullptr) next_wide_ = image->sprite;
    if (tab_groups)
        for (const auto& group : tab_groups->children()) {
            remember(group.get());
            if (tw::GameObject* tabs = group->child(0))
                for (const auto& tab : tabs->children()) remember(tab.get());
        }
    if (items)
        for (const auto& panel : items->children()) {
            remember(panel.get());
            tw::GameObject* content = panel->child(0);
            remember(content);
            if (content)
                for (const auto& item : content->children()) remember(item.get());
        }
}

void CloseUp_Layout::rescroll(tw::GameObject& panel) {
    if (auto* view = panel.get<tw::ScrollView>()) view->apply();
}

void CloseUp_Layout::whole_figure() {
    zoomed_ = false;
    for (const Placement& p : scene_layout_) {
        tw::GameObject* o = p.object.get();
        if (!o) continue;
        // A glide still running would write its own position over the restored one in the next
        // frames.
        tw::tweens().drop_target(o);
        o->set_position(p.position);
        o->set_scale(p.scale);
        o->size = p.size;
    }
    if (items)
        for (const auto& panel : items->children()) rescroll(*panel);
    if (auto* image = next_button ? next_button->get<tw::Image>() : nullptr; image && next_wide_)
        image->sprite = next_wide_;
}

void CloseUp_Layout::close_up(const std::string& tab) {
    // The band glides from where it shows now, in the column or in another close-up's place.
    std::vector<tw::Vec3> band_was;
    if (tab_groups)
        for (const auto& group : tab_groups->children()) band_was.push_back(group->world_position());
    // Back to the scene's layout first, so that steps do not add up between close-ups: with an
    // offset of -2.5, a second one would otherwise leave the away buttons 5 units down.
    whole_figure();
    const bool low = listed(tabs_below, tab);
    // Height of one framed row: with the defaults 0.72 * (1.3 + 0.24) + 0.1, about 1.21.
    // place_next uses the same formula, so the two must change together.
    const float strip = item_scale * (item_cell + 2 * pad) + 2 * margin;
    const float tabs_bottom = lay_out_tabs(low, strip);
    zoomed_ = true;
    // A tab in both lists counts as low.
    const bool high = !low && listed(items_above, tab);
    // Either the strip hangs from the band's lower edge or it stands on bottom_edge; at the
    // default -4.98 its centre is then about -4.38.
    const float strip_y = high ? tabs_bottom - strip / 2 : bottom_edge + strip / 2;
    lay_out_items(strip_y);
    glide_band(band_was);
    for (const auto& o : away)
        if (o) o->set_position(o->position() + tw::Vec3{away_offset.x, away_offset.y, 0});
}

// lay_out_tabs has already put the groups in their final places: that local position is read as
// the target before the group is set back to where it was seen. The start is a world point because
// tab_groups itself may have moved meanwhile. With band_seconds at zero or less the groups simply
// stay at the target.
void CloseUp_Layout::glide_band(const std::vector<tw::Vec3>& was) {
    if (!tab_groups || band_seconds <= 0) return;
    for (int i = 0; i < tab_groups->child_count() && i < static_cast<int>(was.size()); ++i) {
        tw::GameObject* group = tab_groups->child(i);
        const tw::Vec3 to = group->position();
        group->set_world_position(was[static_cast<std::size_t>(i)]);
        tw::tweens().move_local(*group, to, band_seconds).ease(tw::Ease::Linear);
    }
}

// Returns the lower edge of the lowest active group, or top_edge if there is none. When low is
// set, each group's top is raised by its own height above the strip, so groups of different
// heights all rest on the strip's upper edge.
float CloseUp_Layout::lay_out_tabs(bool low, float items_height) {
    float bottom = top_edge;
    if (!tab_groups) return bottom;
    tab_groups->set_position({0, 0, tab_groups->position().z});
    const Grid grid{tab_columns, tab_cell, gap, pad};
    for (const auto& group : tab_groups->children()) {
        tw::GameObject* tabs = group->child(0);
        if (!tabs) continue;
        const int count = tabs->child_count();
        group->size = grid.size(count);
        // A group hangs from its top edge.
        const float top = low ? bottom_edge + items_height + grid.height(count) : top_edge;
        group->set_position({0, top, group->position().z});
        for (int i = 0; i < count; ++i) tabs->child(i)->set_position({grid.x(i), grid.y(i), 0});
        if (group->active_self()) bottom = std::min(bottom, top - group->size.y);
    }
    return bottom;
}

// A strip only moves when nobody else moves it (the opening scroll, a finger) for a few frames.
float CloseUp_Layout::nearest_row(const tw::GameObject& panel) const {
    const auto* view = panel.get<tw::ScrollView>();
    const tw::GameObject* content = panel.child(0);
    const float at = view ? view->vertical_position() : 0;
    if (!view || !content) return at;
    const int rows = (content->child_count() + item_columns - 1) / std::max(1, item_columns);
    if (rows < 2) return at;
    const float steps = static_cast<float>(rows - 1);
    // With 3 rows there are 2 steps and stops at 1, 0.5 and 0: a position of 0.7 is 0.6 steps from
    // the 1 end, rounds to 1 step and gives 0.5.
    return 1 - std::round((1 - at) * steps) / steps;
}

bool CloseUp_Layout::idle() const {
    if (!zoomed_ || !items) return true;
    for (int i = 0; i < items->child_count(); ++i) {
        const tw::GameObject* panel = items->child(i);
        const auto* view = panel->get<tw::ScrollView>();
        // An exact comparison works because update ends on the same value that nearest_row
        // computes.
        if (panel->active_self() && view && view->vertical_position() != nearest_row(*panel)) return false;
    }
    return true;
}

void CloseUp_Layout::update() {
    constexpr int kStillFrames = 4;
    constexpr float kSettleRate = 14;  // per second
    if (!zoomed_ || !items || tw::input().held()) return;
    settling_.resize(static_cast<std::size_t>(items->child_count()));
    const float dt = static_cast<float>(tw::clock().delta());
    for (int i = 0; i < items->child_count(); ++i) {
        tw::GameObject* panel = items->child(i);
        auto* view = panel->get<tw::ScrollView>();
        tw::GameObject* content = panel->child(0);
        if (!panel->active_self() || !view || !content) continue;
        const int rows = (content->child_count() + item_columns - 1) / std::max(1, item_columns);
        if (rows < 2) continue;
        Settling& s = settling_[static_cast<std::size_t>(i)];
        const float at = view->vertical_position();
        // A change since the last look means someone else is scrolling, and the wait for four
        // still frames starts again.
        s.still = at == s.last ? s.still + 1 : 0;
        s.last = at;
        if (s.still < kStillFrames) continue;
        const float steps = static_cast<float>(rows - 1);
        const float row = std::round((1 - at) * steps) / steps;
        // Covers a share of the remaining way that grows with the frame time, about 0.23 at 60
        // frames a second; the cap at 1 keeps a long frame from overshooting.
        float next = at + (1 - row - at) * std::min(1.0f, dt * kSettleRate);
        // Without this snap the easing would only creep closer and idle could stay false.
        if (std::abs(1 - row - next) < 0.003f) next = 1 - row;
        if (next == at) continue;
        view->set_vertical_position(next);
        // Records the move made here, so that the next frame does not take it for someone else's
        // and restart the wait.
        s.last = view->vertical_position();
    }
}

void CloseUp_Layout::lay_out_items(float centre_y) {
    const Grid grid{item_columns, item_cell, gap, pad};
    const tw::Vec2 strip{grid.width(), grid.height(item_columns)};
    // The frame's size has item_scale worked in, while the panels keep the unscaled strip size
    // because items carries the scale.
    const tw::Vec2 framed{strip.x * item_scale + 2 * margin, strip.y * item_scale + 2 * margin};
    // The strip keeps to the left; next takes the room on its right.
    const float centre_x = -side_edge + framed.x / 2;
    place_next(centre_y, centre_x + framed.x / 2);
    if (items_frame) {
        items_frame->set_position({centre_x, centre_y, items_frame->position().z});
        items_frame->size = framed;
    }
    if (!items) return;
    items->set_position({centre_x, centre_y, items->position().z});
    items->set_scale({item_scale, item_scale, 1});
    for (const auto& panel : items->children()) {
        panel->size = strip;
        if (tw::GameObject* content = panel->child(0)) {
            const int count = content->child_count();
            // The content grows with its item count while the panel stays one row high, which is
            // what leaves something to scroll.
            content->size = grid.size(count);
            for (int i = 0; i < count; ++i) content->child(i)->set_position({grid.x(i), grid.y(i), 0});
        }
        rescroll(*panel);
    }
}

void CloseUp_Layout::place_next(float centre_y, float strip_right) {
    if (!next_button) return;
    const float room = side_edge - strip_right - gap;
    const float strip_height = item_scale * (item_cell + 2 * pad) + 2 * margin;
    // The smaller of the two keeps the button square and within both limits: with strip_right at
    // 2.24 and the defaults, room is 2.76 - 2.24 - 0.1 = 0.42, below the strip's 1.21, so the side
    // is 0.42.
    const float side = std::min(room, strip_height);
    next_button->set_position({(strip_right + gap + side_edge) / 2, centre_y, next_button->position().z});
    next_button->size = {side, side};
    if (auto* image = next_button->get<tw::Image>(); image && next_round) image->sprite = next_round;
}

}  // namespace studio
