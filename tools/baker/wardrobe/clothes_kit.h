// Shared kit of the clothes family: the figure's anchors as garments see
// them, canvas windows drawn in world units (y up), smooth paths, and the
// fabric look (soft gradient, patterns, side shading, highlight, outline).
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "wardrobe.h"

namespace baker::wardrobe::clothes {

struct Pt {
    double x = 0, y = 0;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
inline Pt lerp(Pt a, Pt b, double t) { return a + (b - a) * t; }
/// The same point on the other side of the figure's centre line.
inline Pt flip(Pt p) { return {-p.x, p.y}; }

/// The figure, in world units from the character centre (y up), traced from the
/// body that character.cpp draws (keep the two in step). Side -1 is screen-left,
/// +1 screen-right; the right arm hangs a little further out.
namespace fig {
inline constexpr double neck_top = 5.05, neck_base = 4.6, neck_hw = 0.35;
inline constexpr double shoulder_y = 4.5, shoulder_x = 1.35, chest_y = 3.6;
inline constexpr double waist_y = 2.6, waist_hw = 0.86, hip_y = 1.6, hip_hw = 1.15;
inline constexpr double crotch_y = 0.42, knee_y = -3.35, ankle_y = -7.75, sole_y = -8.93;

Pt wrist(int side);
Pt hand(int side);  ///< centre of the mitten hand below the wrist
inline constexpr double hand_rx = 0.18, hand_ry = 0.27;
/// A point on the arm's centre line, t = 0 at the shoulder, 1 at the wrist.
Pt arm(int side, double t);
/// The arm's outward normal (away from the body) at t.
Pt arm_normal(int side, double t);
double arm_hw(double t);  ///< the arm's half-width at t
/// The arm parameter at height y (clamped to the arm).
double arm_t(int side, double y);
/// The body's right outline at y: the torso's side from the armpit (3.8) to the hip, then the outer leg to the ankle.
double outer_x(double y);
/// The right leg's inner outline at y, from the crotch to the ankle (0 above the crotch).
double inner_x(double y);
double torso_hw(double y);  ///< outer_x for the torso, clamped to its range
double leg_x(double y);     ///< centre of the screen-right leg at height y (mirror for the left)
double leg_hw(double y);    ///< half-width of a leg at height y
/// The right foot's outline from the outer ankle round the toes to the inner ankle.
const std::vector<Pt>& foot();
/// Widest a garment may be at height y without covering the arms or hands.
double between_arms(double y);
}  // namespace fig

/// A window of the character canvas given by its world bounds, drawn in world units;
/// it is widened to reach the character centre (see make_canvas).
struct Window {
    double x0, y_top, x1, y_bottom;
};
ItemCanvas make_canvas(const Window& w);
/// The context of the item, set so that one user unit is one world unit, y up.
cairo_t* begin_world(ItemCanvas& item);

/// Garment outlines are drawn by builders that add to the current path.
using PathFn = std::function<void(cairo_t*)>;

/// A smooth curve through the points (Catmull-Rom); continues the current path
/// with a line to the first point if one is open, else starts a new sub-path.
void spline(cairo_t* cr, const std::vector<Pt>& pts, bool closed = false, double tension = 1.0);
void polyline(cairo_t* cr, const std::vector<Pt>& pts);
void circle(cairo_t* cr, Pt c, double r);
void oval(cairo_t* cr, Pt c, double rx, double ry, double angle = 0);
/// A run of n bulges from a to b on the right-hand side of the direction a→b (down for a left-to-right hem).
void scallops(cairo_t* cr, Pt a, Pt b, int n, double depth);
/// The right half of a symmetric outline, mirrored: pts run from the top centre down the right side.
std::vector<Pt> mirrored(const std::vector<Pt>& right_half);

enum class Pattern { plain, dots, stripes, hstripes, stars, hearts, flowers, glitter, gingham, rainbow, denim, knit };

/// The look of a piece of cloth (or leather, metal, plastic).
struct Fabric {
    Rgba base;
    Pattern pattern = Pattern::plain;
    Rgba motif{1, 1, 1, 1};
    double size = 0.13;     ///< motif size in world units
    double spacing = 0.42;  ///< motif grid in world units
    double outline = 0.035;
    double shade = 0.22;    ///< darkening toward the left and right edges
    double shine = 0.30;    ///< upper-left highlight
    double seed = 1;        ///< varies glitter and flower placement
};
/// A fabric with only a base colour given as 0xRRGGBB.
Fabric cloth(std::uint32_t rgb, Pattern p = Pattern::plain, std::uint32_t motif = 0xFFFFFF);

/// Fills the shape with the fabric's gradient, pattern, shading and highlight, then outlines it.
void paint(cairo_t* cr, const PathFn& shape, const Fabric& f);
/// The pattern alone, clipped to the shape (for a band or a print of another fabric).
void paint_pattern(cairo_t* cr, const PathFn& shape, const Fabric& f);
/// A line of detail (fold, seam, hem) in a colour.
void stroke(cairo_t* cr, const std::vector<Pt>& pts, Rgba c, double width, bool smooth = true);
/// Dashed stitching along the points.
void stitch(cairo_t* cr, const std::vector<Pt>& pts, Rgba c, double width = 0.018);
/// Soft fold lines from the top edge toward the hem, shaded in the fabric's darker hue.
void folds(cairo_t* cr, const PathFn& clip, const std::vector<std::pair<Pt, Pt>>& lines, Rgba base);

/// Draws motif f upright (y down as the drawing helpers of canvas.h expect) at c.
void upright(cairo_t* cr, Pt c, const std::function<void(cairo_t*)>& f);
Rgba rgb(std::uint32_t c);
/// Colour between a and b.
Rgba mix(Rgba a, Rgba b, double t);

/// The sprite path ("Dress/D_3") and icon path ("Dress_icon/D_3_icon") of item n of a category.
std::string sprite_path(const nlohmann::json& category, int n);
std::string icon_path(const nlohmann::json& category, int n);
/// The number of items of a category, from the catalogue.
int item_count(const BakeContext& ctx, const std::string& key);
/// Items are baked in parallel: the families queue one job per item and
/// bake_clothes runs the queue on a few threads (each job owns its canvas).
void queue_job(std::function<void()> job);
/// Runs and empties the queue; rethrows the first failure after every thread has stopped.
void run_queued_jobs(int threads);
/// Queues the drawing and saving of every item of a category: draw(cr, n) for n = 1 … count.
void bake_category(const BakeContext& ctx, const std::string& key, const Window& window,
                   const std::function<void(cairo_t*, int)>& draw);

}  // namespace baker::wardrobe::clothes
