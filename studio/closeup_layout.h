// Where the studio's tabs and item buttons go while the girl is zoomed in.
// In the whole figure they stand in two columns beside her; in a close-up of
// her head, hair or a wrist her face fills the width, so the columns would hide
// her ears and cheeks. There the tabs become a band under the top bar and the
// items a strip at the bottom; a close-up whose slot sits high (a hat) puts
// both at the bottom, one whose slot hangs low (a necklace) both at the top.
// The exits stay at hand in every close-up: home keeps its corner of the top
// bar, and next becomes a round button at the right end of the item strip,
// wherever the strip goes, so it never covers her face.
#pragma once

#include <string>
#include <vector>

#include "platform/api.h"

namespace studio {

class CloseUp_Layout : public tw::Component {
public:
    tw::Handle<tw::GameObject> tab_groups;             ///< holds the three tab groups
    tw::Handle<tw::GameObject> items;                  ///< holds every category panel
    tw::Handle<tw::GameObject> items_frame;            ///< the picture behind the panels
    std::vector<tw::Handle<tw::GameObject>> away;      ///< buttons that step off the screen in a close-up
    tw::Handle<tw::GameObject> next_button;            ///< sits at the right end of the item strip in a close-up
    const tw::Sprite* next_round = nullptr;            ///< next's picture there
    float side_edge = 2.76f;                ///< world x just inside the screen's side edges
    float band_seconds = 0.3f;              ///< how long the tab band glides to its close-up place (the zoom's time)
    float top_edge = 4.0f;                  ///< world y just under the top bar
    float bottom_edge = -4.98f;             ///< world y just above the screen's bottom
    int tab_columns = 6;                    ///< tabs per row in a close-up
    int item_columns = 5;                   ///< item buttons per row of the strip
    float item_scale = 0.72f;               ///< size of the strip's buttons beside the columns' ones
    float tab_cell = 0.8f, item_cell = 1.3f, gap = 0.1f, pad = 0.12f;  ///< grid of the bands, world units
    float margin = 0.05f;                   ///< room between a band and its frame
    tw::Vec2 away_offset{0, -2.5f};         ///< how far the `away` buttons step
    std::vector<std::string> tabs_below;    ///< tabs whose close-up puts tabs and items at the bottom
    std::vector<std::string> items_above;   ///< tabs whose close-up puts the items under the tab band

    void awake() override;
    /// A strip left between two rows by a swipe settles on the nearer row.
    void update() override;
    /// Whole figure, or every strip of the close-up rests on a row.
    bool idle() const override;
    /// Lays the tabs and items out for the close-up that `tab` opens.
    void close_up(const std::string& tab);
    /// Puts everything back where the scene placed it (the whole figure).
    void whole_figure();

    static void describe(tw::TypeBuilder<CloseUp_Layout>& t);

private:
    struct Placement {
        tw::Handle<tw::GameObject> object;  ///< reads null once the object is gone
        tw::Vec3 position, scale;
        tw::Vec2 size;
    };
    void remember(tw::GameObject* o);
    /// Returns the lowest edge of the shown tab band once it has arrived.
    float lay_out_tabs(bool low, float items_height);
    /// The strip's centre height.
    void lay_out_items(float centre_y);
    /// Starts each tab group where it showed before (world positions) and glides it to its new place.
    void glide_band(const std::vector<tw::Vec3>& was);
    /// Next, round, in the cell to the right of the strip.
    void place_next(float centre_y, float strip_right);
    static void rescroll(tw::GameObject& panel);
    /// The scroll position of the row nearest to where the panel's strip is; its own position when it has one row.
    float nearest_row(const tw::GameObject& panel) const;

    std::vector<Placement> scene_layout_;
    const tw::Sprite* next_wide_ = nullptr;  ///< next's own picture, for the whole figure
    bool zoomed_ = false;
    struct Settling {
        float last = -1;  ///< the strip's position seen last frame
        int still = 0;    ///< frames it has not been moved by anyone else
    };
    std::vector<Settling> settling_;  ///< per panel, by child index
};

}  // namespace studio
