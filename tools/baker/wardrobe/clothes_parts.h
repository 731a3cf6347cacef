// Cut pieces shared by dresses, tops, tunics, jackets and coats: bodices
// with their necklines and sleeves, skirts by silhouette, and the trims
// (bows, belts, sashes, ruffles, collars, buttons, pockets).
#pragma once

#include <utility>
#include <vector>

#include "clothes_kit.h"

namespace baker::wardrobe::clothes {

enum class Neck { round, high, vee, square, boat, sweetheart, halter, crew };
enum class Sleeve { none, straps, cap, flutter, puff, short_, elbow, long_, bishop };

/// The upper body of a garment, from the neckline to its hem.
struct Cut {
    Neck neck = Neck::round;
    Sleeve sleeve = Sleeve::short_;
    double bottom = fig::waist_y;  ///< hem height at the sides
    double ease = 0.05;            ///< width over the body
    double flare = 0;              ///< extra half-width per unit below the waist
    double hem_dip = 0.06;         ///< how much lower the hem's middle hangs
    double strap = 0.16;           ///< strap width of sleeveless cuts
};

/// How wide a garment may be at y: clear of the arms and hands, then free to flare below them.
double hands_limit(double y);

/// Points moved out by m along the left-hand normal of the way they run
/// (outward for an outline that runs down the outside of the right leg).
std::vector<Pt> offset(const std::vector<Pt>& pts, double m);
/// The right leg's outline from the outer side at y_top down round the foot and
/// up the inner side to y_top (or to the crotch), grown by margin(y).
std::vector<Pt> leg_outline(double y_top, const std::function<double(double)>& margin, bool with_foot = true,
                            double y_bottom = fig::ankle_y);
/// A closed outline of both legs joined at the hips, from the waist at y_top.
PathFn legs_shape(double y_top, const std::function<double(double)>& margin, bool with_foot = true,
                  double y_bottom = fig::ankle_y);
/// One leg (side -1 or 1) from y_top down, closed with a softly curved top edge.
PathFn leg_shape(int side, double y_top, const std::function<double(double)>& margin, bool with_foot = true,
                 double y_bottom = fig::ankle_y);

/// The body piece without sleeves.
PathFn bodice_shape(const Cut& cut);
/// One sleeve of the cut on a side, with the given ease.
PathFn sleeve_shape(int side, Sleeve sleeve, double ease);
/// Where a sleeve ends, as the arm parameter (0 shoulder, 1 wrist); 0 for none.
double sleeve_end(Sleeve sleeve);
/// True if the sleeve is drawn over the bodice (gathered caps) rather than under it.
bool sleeve_on_top(Sleeve sleeve);
/// Sleeves, bodice and seams in one fabric; cuffs in their own if given.
void draw_upper(cairo_t* cr, const Cut& cut, const Fabric& body, const Fabric& sleeves);
/// A band across the end of a sleeve (cuff) of depth d along the arm.
void sleeve_cuff(cairo_t* cr, int side, Sleeve sleeve, double ease, double depth, const Fabric& f);
/// The half-width of the cut's side seam at height y.
double cut_hw(const Cut& cut, double y);

enum class Hem { curved, waves, scallops, points };

/// A skirt from its waist down: half-widths at heights (falling y), clamped to stay clear of the hands.
struct SkirtCut {
    std::vector<std::pair<double, double>> knots;  ///< (y, half-width); first is the waist, last the hem
    Hem hem = Hem::curved;
    int waves = 8;
    double depth = 0.1;
};
PathFn skirt_shape(const SkirtCut& cut);
/// The same skirt cut off at its top and bottom heights (a tier or band).
SkirtCut skirt_band(const SkirtCut& cut, double top, double bottom, Hem hem, int waves, double depth);
/// Half-width of the skirt at height y.
double skirt_hw(const SkirtCut& cut, double y);
/// Soft fold lines fanning from the waist to the hem.
void skirt_folds(cairo_t* cr, const SkirtCut& cut, int count, Rgba base);

/// A bow with two loops, a knot and two tails, centred at c.
void bow(cairo_t* cr, Pt c, double size, const Fabric& f);
/// A belt across the body at height y (centre), of the given height, following the half-width.
void belt(cairo_t* cr, double y, double height, double hw, const Fabric& band, const Fabric& buckle);
/// A soft sash at height y with a bow on one side.
void sash(cairo_t* cr, double y, double height, double hw, const Fabric& f);
/// A gathered ruffle hanging below the hem line from (-hw, y) to (hw, y).
void ruffle(cairo_t* cr, double y, double hw, double depth, const Fabric& f, int waves = 9);
/// A rounded collar of two flaps at the neckline.
void collar(cairo_t* cr, const Fabric& f, double size = 1.0);
/// Small round buttons down the front at x.
void buttons(cairo_t* cr, double x, double top, double bottom, int count, double r, const Fabric& f);
/// A patch pocket with its stitching.
void pocket(cairo_t* cr, Pt c, double w, double h, const Fabric& f);
/// A fluffy band (fur, fleece, feathers) of bumps of radius r along the points.
void fluff(cairo_t* cr, const std::vector<Pt>& pts, double r, Rgba c);
/// A flower brooch.
void rosette(cairo_t* cr, Pt c, double r, const Fabric& petal, Rgba centre);

}  // namespace baker::wardrobe::clothes
