// One tab picture per wardrobe category of data/catalogue.json, and the
// studio's three group buttons.
#include "tabs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "interface.h"
#include "style.h"

namespace baker::ui {

namespace {

nlohmann::json read_catalogue(const BakeContext& ctx) {
    const auto file = ctx.data_dir / "catalogue.json";
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return nlohmann::json::parse(in);
}

tabs::Picture tab_picture(const std::string& folder) {
    if (auto picture = tabs::clothes_picture(folder)) return picture;
    if (auto picture = tabs::looks_picture(folder)) return picture;
    // A new category needs its own tab picture: fail loudly rather than ship a blank tab.
    throw std::runtime_error("no tab picture for the category folder \"" + folder + "\"");
}

// The plain button and its chosen twin ("_Equiped"): the same lemon rim and deeper colour as a chosen tab.
void group_button(const BakeContext& ctx, const std::string& name, const std::function<void(cairo_t*)>& picture) {
    for (const bool chosen : {false, true}) {
        bake(ctx, "UI/" + name + (chosen ? "_Equiped" : ""), 112, 112, [&](cairo_t* cr) {
            const Rgba base = hex(palette::lilac);
            if (chosen) glow_rim(cr, 8, 6, 96, 96, 48, hex(palette::lemon), 96 * 0.07);
            round_tile(cr, 56, 54, 48, chosen ? darker(base, 0.12) : base);
            cairo_arc(cr, 56, 54, 38, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 1, chosen ? 0.18 : 0.25);
            cairo_fill(cr);
            picture(cr);
        });
    }
}

}  // namespace

namespace tabs {
void soft(cairo_t* cr, std::uint32_t color) { fill_soft(cr, hex(color), 2.5); }

void stroke(cairo_t* cr, double width, Rgba color) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, color);
    cairo_stroke(cr);
}
}  // namespace tabs

void bake_tabs(const BakeContext& ctx) {
    const nlohmann::json catalogue = read_catalogue(ctx);
    for (const auto& category : catalogue.at("categories")) {
        const std::string folder = category["folder"];
        bake(ctx, "UI/Tabs/" + folder, 80, 80, tab_picture(folder));
    }
    group_button(ctx, "Group_Character", [](cairo_t* cr) {
        girl_head(cr, 56, 60, 24, hex(0xF5CBA7), hex(0xB0703F));
    });
    group_button(ctx, "Group_Dress", [](cairo_t* cr) { dress_picture(cr, 56, 57, 64, hex(palette::pink)); });
    group_button(ctx, "Group_Makeup", [](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, 56, 56);
        cairo_rotate(cr, 0.5);
        lipstick(cr, 0, 0, 62, hex(0xFF5C8A));
        cairo_restore(cr);
    });
}

}  // namespace baker::ui
