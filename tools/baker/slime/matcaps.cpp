// Lit-sphere pictures: every pixel is the colour of a glossy jelly sphere whose
// normal points there (view space, x right, y up, z to the viewer). The game
// looks each vertex's normal up in it, so the lights below are the slime's lights.
#include <algorithm>
#include <cmath>

#include "../interface/style.h"
#include "looks.h"
#include "slime_art.h"

namespace baker::slime {

namespace {

struct V3 {
    double x, y, z;
};
V3 unit(V3 v) {
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double smoothstep(double a, double b, double t) {
    t = std::clamp((t - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The key light from above and a little left, its half vector putting the big
// highlight high on the left; a fill light gives the small "window" on the right.
const V3 kKey = unit({-0.62, 0.55, 0.56});
const V3 kKeyHalf = unit({kKey.x, kKey.y, kKey.z + 1});
const V3 kFillHalf = unit({0.42, 0.38, 0.82});
const V3 kLowHalf = unit({0.55, -0.5, 0.67});
const Rgba kSky = hex(0xDDF3FF);

double grain(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

Rgba shade(const Look& k, V3 n, int px, int py, MatcapUse use) {
    const double ndv = std::max(0.0, n.z), edge = 1 - ndv;
    const double diffuse = std::clamp((dot(n, kKey) + 0.45) / 1.45, 0.0, 1.0);
    const double lit = k.floor + (1 - k.floor) * diffuse;
    double r = k.body.r * lit, g = k.body.g * lit, b = k.body.b * lit;
    const double scatter = edge * edge * 0.45;
    r += (k.scatter.r - r) * scatter;
    g += (k.scatter.g - g) * scatter;
    b += (k.scatter.b - b) * scatter;
    // Light passing through the body glows low on the side away from the key.
    const double through = 0.4 * smoothstep(0.1, -0.7, n.y) * std::max(0.0, -dot(n, kKey) + 0.3);
    r += k.glow.r * through;
    g += k.glow.g * through;
    b += k.glow.b * through;
    if (k.bands > 0) {
        // A polished mirror: bright sky above a dark horizon line, a warm floor below.
        const double y = n.y * 0.9 + 0.1 * n.x;
        const double sky = smoothstep(-0.05, 0.5, y), horizon = std::exp(-std::pow((y + 0.02) / 0.08, 2));
        const double mirror = 0.55 * k.bands;
        r = r * (1 - mirror) + mirror * (0.45 + 0.5 * sky - 0.35 * horizon);
        g = g * (1 - mirror) + mirror * (0.47 + 0.5 * sky - 0.33 * horizon);
        b = b * (1 - mirror) + mirror * (0.52 + 0.48 * sky - 0.3 * horizon);
    }
    const double fresnel = std::pow(edge, 5), sky = 0.03 + 0.30 * fresnel;
    r += (kSky.r - r) * sky;
    g += (kSky.g - g) * sky;
    b += (kSky.b - b) * sky;
    const double rim = std::pow(edge, 3) * 0.55 * k.rim;
    const double key = std::max(0.0, dot(n, kKeyHalf)), fill = std::max(0.0, dot(n, kFillHalf));
    const double low = std::max(0.0, dot(n, kLowHalf));
    const double spec = k.gloss * (std::pow(key, 220) + 0.45 * std::pow(key, 60)) + k.sheen * std::pow(key, 16) +
                        k.window * std::pow(fill, 320) + 0.3 * k.gloss * std::pow(low, 60) + rim;
    r += spec;
    g += spec;
    b += spec;
    if (k.speckle > 0 && use == MatcapUse::Icon) {
        const double s = 1 + k.speckle * (grain(px, py) - 0.5) * 2;
        r *= s;
        g *= s;
        b *= s;
    }
    return {std::clamp(r, 0.0, 1.0), std::clamp(g, 0.0, 1.0), std::clamp(b, 0.0, 1.0), 1};
}

constexpr int kSize = 512;  // texels about as big as screen pixels over the slime, so the dither survives filtering

// One 8-bit channel. The game's picture adds a triangular dither of one step, so that a slow
// gradient, magnified across the body, shows no contour rings where it crosses a step.
std::uint32_t channel(double v, int px, int py, int lane, MatcapUse use) {
    double d = v * 255;
    if (use == MatcapUse::Game) d += grain(px + 101 * lane, py) - grain(py + 53 * lane, px + 7);
    return static_cast<std::uint32_t>(std::clamp(std::lround(d), 0L, 255L));
}

}  // namespace

cairo_surface_t* matcap_surface(const Look& k, MatcapUse use) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int py = 0; py < kSize; ++py) {
        for (int px = 0; px < kSize; ++px) {
            // The game maps a normal to 0.5 + 0.49 n, so the sphere fills 98 % of the picture.
            double x = ((px + 0.5) / kSize - 0.5) / 0.49, y = (0.5 - (py + 0.5) / kSize) / 0.49;
            const double l2 = x * x + y * y;
            if (l2 > 1) {  // beyond the rim: the rim's own colour, so that filtering never sees black
                const double l = std::sqrt(l2);
                x /= l;
                y /= l;
            }
            const V3 n{x, y, std::sqrt(std::max(0.0, 1 - x * x - y * y))};
            const Rgba c = shade(k, n, px, py, use);
            auto* p = reinterpret_cast<std::uint32_t*>(data + py * stride) + px;
            *p = 0xff000000u | channel(c.r, px, py, 0, use) << 16 | channel(c.g, px, py, 1, use) << 8 |
                 channel(c.b, px, py, 2, use);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

namespace {
// The same light and shade in grey, brightened so that its middle tones come near white: the
// picture a slime made in the maker takes, tinted with the child's colour.
void save_tint_matcap(const BakeContext& ctx, const Look& k) {
    Canvas canvas(kSize, kSize);
    cairo_surface_t* picture = matcap_surface(k, MatcapUse::Game);
    unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            auto* p = reinterpret_cast<std::uint32_t*>(data + py * stride) + px;
            const double r = ((*p >> 16) & 0xff) / 255.0, g = ((*p >> 8) & 0xff) / 255.0, b = (*p & 0xff) / 255.0;
            const double grey = std::clamp(0.12 + 1.15 * (0.3 * r + 0.59 * g + 0.11 * b), 0.0, 1.0);
            const auto v = static_cast<std::uint32_t>(std::lround(grey * 255));
            *p = 0xff000000u | (v << 16) | (v << 8) | v;
        }
    cairo_surface_mark_dirty(picture);
    cairo_set_source_surface(canvas.cr(), picture, 0, 0);
    cairo_paint(canvas.cr());
    cairo_surface_destroy(picture);
    canvas.save(ctx, std::string("Slime/Matcap_") + k.name + "_Tint", {.ppu = 100});
}
}  // namespace

void bake_matcaps(const BakeContext& ctx) {
    for (const Look& k : looks()) {
        Canvas canvas(kSize, kSize);
        cairo_surface_t* picture = matcap_surface(k, MatcapUse::Game);
        cairo_set_source_surface(canvas.cr(), picture, 0, 0);
        cairo_paint(canvas.cr());
        cairo_surface_destroy(picture);
        canvas.save(ctx, std::string("Slime/Matcap_") + k.name, {.ppu = 100});
        save_tint_matcap(ctx, k);
    }
}

// A type's button picture: its own glossy dome on a pastel tile, its name underneath.
void bake_icons(const BakeContext& ctx) {
    for (const Look& k : looks()) {
        ui::bake(ctx, std::string("Slime/Icon_") + k.name, 150, 150, [&](cairo_t* cr) {
            ui::tile(cr, 8, 8, 134, 134, 30, lighter(k.scatter, 0.55), 3);
            cairo_surface_t* picture = matcap_surface(k, MatcapUse::Icon);
            cairo_save(cr);
            ellipse(cr, 75, 66, 50, 38);
            cairo_clip(cr);
            cairo_translate(cr, 25, 28);
            cairo_scale(cr, 100.0 / kSize, 76.0 / kSize);
            cairo_set_source_surface(cr, picture, 0, 0);
            cairo_paint_with_alpha(cr, 1 - 0.45 * k.see_through);
            cairo_restore(cr);
            cairo_surface_destroy(picture);
            ellipse(cr, 75, 66, 50, 38);
            set_color(cr, ui::with_alpha(darker(k.body, 0.3), 0.7));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            ui::Rng rng(static_cast<std::uint32_t>(k.dots * 7 + 3));
            for (int i = 0; i < k.dots; ++i) {
                const double a = rng.range(0, 6.283), r = std::sqrt(rng.next());
                const double x = 75 + std::cos(a) * r * 44, y = 66 + std::sin(a) * r * 32;
                if (k.dots > 20)
                    ui::sparkle(cr, x, y, rng.range(2.0, 5.0), k.dot_color);
                else {
                    ellipse(cr, x, y, 3.5, 3.5);
                    set_color(cr, ui::with_alpha(k.dot_color, 0.9));
                    cairo_fill(cr);
                }
            }
            draw_text(cr, k.label, 75, 122, 22, ui::ink(), true);
        });
    }
}

}  // namespace baker::slime
