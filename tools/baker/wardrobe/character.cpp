// The studio character: one body and one face per skin tone, their icons and
// the contest's copies; and the entry point of every head family.
#include <cmath>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "head_kit.h"

namespace baker::wardrobe {

namespace head {
namespace {

// Body space (world units, y down): the right half of the torso and a leg, from
// the neck top down to the toes and back up the inner leg to the crotch.
const std::vector<Seg>& body_half() {
    static const std::vector<Seg> half = {
        line_seg({0, -5.45}, {0.34, -5.45}),
        line_seg({0.34, -5.45}, {0.35, -4.92}),
        {{0.37, -4.7}, {0.9, -4.68}, {1.2, -4.6}},
        {{1.38, -4.56}, {1.47, -4.42}, {1.46, -4.2}},
        line_seg({1.46, -4.2}, {1.1, -3.8}),
        {{1.04, -3.4}, {0.86, -3.0}, {0.86, -2.6}},
        {{0.86, -2.2}, {1.13, -1.95}, {1.15, -1.6}},
        {{1.24, -0.6}, {1.08, 1.8}, {0.9, 3.3}},
        {{1.04, 4.5}, {0.78, 6.4}, {0.68, 7.75}},
        {{0.7, 8.1}, {0.78, 8.4}, {0.76, 8.72}},
        {{0.74, 8.9}, {0.6, 8.93}, {0.5, 8.93}},
        {{0.38, 8.93}, {0.26, 8.88}, {0.26, 8.7}},
        {{0.26, 8.4}, {0.34, 8.0}, {0.33, 7.75}},
        {{0.3, 6.4}, {0.12, 4.7}, {0.24, 3.35}},
        {{0.3, 2.0}, {0.1, 0.1}, {0.0, -0.42}},
    };
    return half;
}

struct Arm {
    Pt shoulder, c1, c2, wrist;
};
// The screen-right wrist hangs a little further out than the left one.
constexpr Arm kArms[] = {{{-1.2, -4.38}, {-1.42, -3.6}, {-1.5, -2.3}, {-1.5, -1.45}},
                         {{1.2, -4.38}, {1.45, -3.6}, {1.6, -2.3}, {1.66, -1.45}}};

void arm_path(cairo_t* cr, const Arm& a) {
    tapered(cr, a.shoulder.x, a.shoulder.y, a.c1.x, a.c1.y, a.c2.x, a.c2.y, a.wrist.x, a.wrist.y + 0.05, 0.52, 0.32);
}

// A mitten hand with the thumb towards the body.
void hand_path(cairo_t* cr, const Arm& a) {
    const double side = a.wrist.x < 0 ? -1 : 1, x = a.wrist.x, y = a.wrist.y + 0.26;
    ellipse(cr, x + side * 0.01, y, 0.18, 0.27);
    cairo_save(cr);
    cairo_translate(cr, x - side * 0.14, y - 0.06);
    cairo_rotate(cr, side * 0.35);
    ellipse(cr, 0, 0, 0.075, 0.15);
    cairo_restore(cr);
}

void draw_body(cairo_t* cr, Rgba skin) {
    const Rgba line = skin_line(skin);
    std::vector<PathFn> pieces = {[](cairo_t* c) { symmetric_path(c, {0, -5.45}, body_half()); }};
    for (const Arm& a : kArms) {
        pieces.push_back([&a](cairo_t* c) { arm_path(c, a); });
        pieces.push_back([&a](cairo_t* c) { hand_path(c, a); });
    }
    union_outlined(cr, pieces, skin, line, -5.5, 9.0, 0.03, 0.12);

    // The chin's shadow on the neck, kept inside the neck.
    cairo_save(cr);
    cairo_rectangle(cr, -0.34, -5.45, 0.68, 0.7);
    cairo_clip(cr);
    soft_spot(cr, 0, -5.0, 0.42, 0.22, alpha(darker(skin, 0.25), 0.55));
    cairo_restore(cr);

    // Knees and finger lines.
    set_color(cr, alpha(line, 0.45));
    cairo_set_line_width(cr, 0.022);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 0.45, 3.45);
        cairo_curve_to(cr, side * 0.52, 3.52, side * 0.62, 3.52, side * 0.68, 3.44);
        cairo_stroke(cr);
    }
    for (const Arm& a : kArms) {
        const double side = a.wrist.x < 0 ? -1 : 1;
        for (double dx : {-0.05, 0.05}) {
            cairo_move_to(cr, a.wrist.x + side * 0.02 + dx, a.wrist.y + 0.4);
            cairo_line_to(cr, a.wrist.x + side * 0.02 + dx, a.wrist.y + 0.5);
            cairo_stroke(cr);
        }
    }
}

// Head space: the ears, the face, rosy cheeks and a small nose.
void draw_face(cairo_t* cr, Rgba skin) {
    const Rgba line = skin_line(skin);
    std::vector<PathFn> ears;
    for (double side : {-1.0, 1.0}) ears.push_back([side](cairo_t* c) { ear_path(c, side); });
    union_outlined(cr, ears, skin, line, -0.4, 0.6, kLine, 0.1);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 1.44, kEarY - 0.14);
        cairo_curve_to(cr, side * 1.6, kEarY - 0.16, side * 1.62, kEarY + 0.1, side * 1.5, kEarY + 0.22);
        set_color(cr, alpha(line, 0.55));
        cairo_set_line_width(cr, 0.03);
        cairo_stroke(cr);
    }
    union_outlined(cr, {face_path}, skin, line, kCrown, kChin, kLine, 0.14);

    const Rgba rosy = mix(skin, hex(0xFF6F8A), 0.45);
    for (double side : {-1.0, 1.0}) soft_spot(cr, side * kCheekX, kCheekY + 0.05, 0.36, 0.24, alpha(rosy, 0.35));
    glint(cr, -0.7, -0.95, 0.4, 0.22, 0.14);

    // Nose: a small soft hook.
    cairo_move_to(cr, 0.0, kNoseY - 0.04);
    cairo_curve_to(cr, 0.04, kNoseY, 0.05, kNoseY + 0.05, -0.03, kNoseY + 0.07);
    set_color(cr, alpha(line, 0.6));
    cairo_set_line_width(cr, 0.032);
    cairo_stroke(cr);
}

// The skin tone button: a bust with a happy sleeping face.
void draw_skin_icon(cairo_t* cr, Rgba skin) {
    const Rgba line = skin_line(skin);
    union_outlined(cr,
                   {[](cairo_t* c) {
                       cairo_move_to(c, -0.38, 1.3);
                       cairo_line_to(c, -0.4, 2.0);
                       cairo_curve_to(c, -0.9, 2.1, -1.6, 2.2, -1.7, 3.0);
                       cairo_line_to(c, 1.7, 3.0);
                       cairo_curve_to(c, 1.6, 2.2, 0.9, 2.1, 0.4, 2.0);
                       cairo_line_to(c, 0.38, 1.3);
                       cairo_close_path(c);
                   }},
                   skin, line, 1.3, 3.0, kLine, 0.1);
    draw_face(cr, skin);
    set_color(cr, darker(skin, 0.6));
    cairo_set_line_width(cr, 0.07);
    for (double side : {-1.0, 1.0}) {
        cairo_arc_negative(cr, side * kEyeX, kEyeY + 0.12, 0.22, -0.3, -M_PI + 0.3);
        cairo_stroke(cr);
    }
    set_color(cr, mix(skin_line(skin), hex(0xE0506E), 0.5));
    cairo_set_line_width(cr, 0.06);
    cairo_arc(cr, 0, kMouthY - 0.12, 0.2, 0.5, M_PI - 0.5);
    cairo_stroke(cr);
}

}  // namespace

void body_silhouette(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, -kHeadX, kHeadY);
    symmetric_path(cr, {0, -5.45}, body_half());
    for (const Arm& a : kArms) {
        arm_path(cr, a);
        hand_path(cr, a);
    }
    cairo_restore(cr);
}

void bake_body_and_faces(const BakeContext& ctx) {
    const auto& cat = category(ctx, "skintone");
    const int count = cat["count"].get<int>();
    for (int n = 1; n <= count; ++n) {
        const Rgba skin = skin_tone(n);
        const std::string tone = "Skin" + std::to_string(n);

        ItemCanvas body(470, 1480, 1.0, px(-2.35), py(5.6));
        draw_body(body_space(body), skin);
        body.canvas.save(ctx, "Skin/" + tone, body.meta());
        body.canvas.save(ctx, "SkinTone/" + tone, body.meta());

        ItemCanvas face = head_canvas(-1.9, 1.9, -1.8, 1.8);
        draw_face(head_space(face), skin);
        face.canvas.save(ctx, "SkinFace/Face_" + tone, face.meta());
        face.canvas.save(ctx, "SkinToneFace/face_" + tone, face.meta());

        ItemCanvas icon = head_canvas(-1.9, 1.9, -1.8, 3.0, 0.5);
        draw_skin_icon(head_space(icon), skin);
        save_icon(ctx, icon.canvas, icon_path(cat, n));
    }
}

}  // namespace head

void bake_character_and_head(const BakeContext& ctx) {
    // The families share nothing but the catalogue and the sprite registry (both
    // safe across threads), so they bake side by side; a failure is rethrown here.
    using Family = void (*)(const BakeContext&);
    constexpr Family kFamilies[] = {head::bake_backgrounds, head::bake_hair,  head::bake_body_and_faces,
                                    head::bake_eyes,        head::bake_hats,  head::bake_hijabs,
                                    head::bake_makeup,      head::bake_glasses_and_earrings};
    catalogue(ctx);
    std::exception_ptr failure;
    std::mutex failure_mutex;
    {
        std::vector<std::jthread> threads;
        for (Family family : kFamilies)
            threads.emplace_back([&, family] {
                try {
                    family(ctx);
                } catch (...) {
                    std::lock_guard lock(failure_mutex);
                    if (!failure) failure = std::current_exception();
                }
            });
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace baker::wardrobe
