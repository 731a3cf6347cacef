// Internal drawing kit of the character and her head items: the head's own
// coordinate space, the face outline every head layer is fitted to, and the
// soft-fill / union-outline / sparkle pieces they are built from.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "wardrobe.h"

namespace baker::wardrobe::head {

// Head space: world units, origin at the head centre, y DOWN (so hearts, stars
// and arcs keep their usual orientation). A world point (x, y) is (x - 0.03, 6.6 - y).
inline constexpr double kHeadX = 0.03, kHeadY = 6.6;
inline constexpr double kHalfW = 1.45, kCrown = -1.6, kChin = 1.55;
inline constexpr double kEyeX = 0.55, kEyeY = 0.05;  ///< eye centres at (±kEyeX, kEyeY)
inline constexpr double kBrowY = -0.5, kNoseY = 0.45, kMouthY = 0.9;
inline constexpr double kEarX = 1.45, kEarY = 0.1;    ///< ear centres
inline constexpr double kLobeX = 1.5, kLobeY = 0.45;  ///< ear lobes, where earrings hang
inline constexpr double kCheekX = 0.88, kCheekY = 0.55;
inline constexpr double kShoulderY = 2.1, kShoulderX = 1.35;
inline constexpr double kLine = 0.035;  ///< outline width of head items (7 px on the 2x canvas)

/// A window of the 2x character canvas given in head space (x0 < x1, top < bottom).
ItemCanvas head_canvas(double x0, double x1, double top, double bottom, double scale = 2.0);
/// Starts drawing on the window in head space.
cairo_t* head_space(ItemCanvas& item);
/// Starts drawing on the window in body space: world units, origin at the character centre, y down.
cairo_t* body_space(ItemCanvas& item);

Rgba mix(Rgba a, Rgba b, double t);
Rgba alpha(Rgba c, double a);

using PathFn = std::function<void(cairo_t*)>;

/// Fills the current path with a vertical gradient (lighter at `top`, `base` at
/// `bottom`) and strokes it in the darker hue; clears the path.
void soft(cairo_t* cr, Rgba base, double top, double bottom, double lw = kLine, double light = 0.3);
/// Several overlapping pieces painted as one shape: the outline runs only around their union.
void union_soft(cairo_t* cr, std::initializer_list<PathFn> pieces, Rgba base, double top, double bottom,
                double lw = kLine, double light = 0.3);
void union_soft(cairo_t* cr, const std::vector<PathFn>& pieces, Rgba base, double top, double bottom,
                double lw = kLine, double light = 0.3);
/// The same with an outline colour of its own (skin uses a warm brown, not a grey).
void union_outlined(cairo_t* cr, const std::vector<PathFn>& pieces, Rgba base, Rgba outline, double top,
                    double bottom, double lw = kLine, double light = 0.3);
/// Pieces painted as one shape with a source pattern of the caller's (in the current user space).
void union_pattern(cairo_t* cr, const std::vector<PathFn>& pieces, cairo_pattern_t* fill, Rgba outline,
                   double lw = kLine);
/// Flat fill and darker outline of the current path.
void flat(cairo_t* cr, Rgba base, double lw = kLine);
/// A soft white glint (ellipse) for the upper left of a rounded form.
void glint(cairo_t* cr, double x, double y, double rx, double ry, double strength = 0.55);
/// A four-pointed twinkle.
void sparkle(cairo_t* cr, double x, double y, double r, Rgba c = {1, 1, 1, 1});
/// A radial soft spot fading to transparent.
void soft_spot(cairo_t* cr, double x, double y, double rx, double ry, Rgba c);

void heart_path(cairo_t* cr, double cx, double cy, double w);  ///< width w, point down
void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5, double turn = 0);
void face_path(cairo_t* cr);                                    ///< the head outline without ears
void ear_path(cairo_t* cr, double side);                        ///< side -1 = screen left
/// The body's outline (torso, legs, arms, hands) in head space, for layers that go behind her.
void body_silhouette(cairo_t* cr);
/// A stroke that tapers: the centre line a cubic from p0 to p3, widths w0 at the start and w1 at the end.
void tapered(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3,
             double y3, double w0, double w1);

struct Pt {
    double x, y;
};
/// A cubic segment from the previous point: two controls and the end.
struct Seg {
    Pt c1, c2, p;
};
inline Seg line_seg(Pt from, Pt to) { return {from, to, to}; }
/// Traces a shape that is mirror-symmetric about x = 0 from its right half (start
/// and end on or near the axis): the half forwards, then mirrored backwards; closes it.
void symmetric_path(cairo_t* cr, Pt start, const std::vector<Seg>& half);

/// Skin tone n (from 1, light to deep) and its warm outline colour.
Rgba skin_tone(int n);
Rgba skin_line(Rgba skin);

/// Resource paths of item n of a category: "<Folder>/<Folder><n>" and its icon.
std::string item_path(const nlohmann::json& cat, int n);
std::string icon_path(const nlohmann::json& cat, int n);
int item_count(const BakeContext& ctx, const std::string& key);

// The families, one file each.
void bake_body_and_faces(const BakeContext& ctx);
void bake_eyes(const BakeContext& ctx);
void bake_makeup(const BakeContext& ctx);
void bake_hair(const BakeContext& ctx);
void bake_hijabs(const BakeContext& ctx);
void bake_hats(const BakeContext& ctx);
void bake_glasses_and_earrings(const BakeContext& ctx);
void bake_backgrounds(const BakeContext& ctx);

}  // namespace baker::wardrobe::head
