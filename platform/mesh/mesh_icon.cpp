/*
 * Rasterises a mesh on the CPU into a small RGBA picture, and saves pictures through libpng's
 * simplified API. The vertices are turned and scaled onto an enlarged canvas, the triangles are
 * filled, beads and then glitter and charms go on top, and the canvas is averaged down. All
 * painting passes through Canvas::plot, so the passes share one depth buffer that settles what
 * hides what. On the canvas y runs down and a larger z is nearer, while normals keep y up; hence
 * the sign flips on n.y.
 */
#include "mesh_icon.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "addins.h"

namespace tw {

namespace {

constexpr int kSupersample = 2;  // drawn at twice the size and averaged down: smooth edges

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // Nearest pixel, without blending. The clamp catches u = 1, which would give x = width, one
    // past the last column. The image must not be empty, or the clamp's upper bound drops below
    // its lower one.
    Color at(float u, float v) const {
        const int x = std::clamp(static_cast<int>(u * static_cast<float>(width)), 0, width - 1);
        const int y = std::clamp(static_cast<int>(v * static_cast<float>(height)), 0, height - 1);
        const std::uint8_t* p = &rgba[4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x))];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
};

// On failure the returned image has empty rgba, which fill_triangle takes as the sign to shade
// without a picture.
RgbaImage read_rgba(const std::filesystem::path& file) {
    RgbaImage out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return out;
    image.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    // The row stride of 0 tells libpng that rows are tightly packed, which is the layout at()
    // indexes.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        out.rgba.clear();
        return out;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return out;
}

// Eases 0..1 with zero slope at both ends: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 stays 0.5.
float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The canvas the icon is drawn on: colour and depth per pixel, the nearest surface wins.
struct Canvas {
    int size;
    std::vector<Color> color;
    // Starts at minus infinity, so the first surface plotted on a pixel passes the test at any z.
    std::vector<float> depth;
    explicit Canvas(int n)
        : size(n), color(static_cast<std::size_t>(n * n), Color{0, 0, 0, 0}),
          depth(static_cast<std::size_t>(n * n), -std::numeric_limits<float>::infinity()) {}
    void plot(int x, int y, float z, Color c) {
        if (x < 0 || y < 0 || x >= size || y >= size) return;
        const auto i = static_cast<std::size_t>(y * size + x);
        // Equal depth lets the later plot win, so drawing order matters only for ties.
        if (z < depth[i]) return;
        depth[i] = z;
        // A see-through body shows a pale backdrop through it, as the tray does in the window.
        color[i] = {c.r * c.a + 0.93f * (1 - c.a), c.g * c.a + 0.96f * (1 - c.a), c.b * c.a + 0.98f * (1 - c.a), 1};
    }
};

struct Projected {
    Vec3 p;  // pixels x, y (y down) and z towards the viewer
    Vec3 n;  // view normal
    Color tint;
};

// Fills pixels whose centres lie inside the triangle, interpolating depth, normal and tint with
// barycentric weights.
void fill_triangle(Canvas& canvas, const Projected& a, const Projected& b, const Projected& c, const RgbaImage& matcap) {
    const float area = (b.p.x - a.p.x) * (c.p.y - a.p.y) - (b.p.y - a.p.y) * (c.p.x - a.p.x);
    // Counter-clockwise triangles as seen by the viewer come out negative: (0,0), (10,0), (0,-10)
    // gives 10 * -10 = -100. Zero goes too, which keeps the divisions by area below defined.
    if (area >= 0) return;  // turned away (screen y grows downwards)
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.p.x, b.p.x, c.p.x}))));
    const int x1 = std::min(canvas.size - 1, static_cast<int>(std::ceil(std::max({a.p.x, b.p.x, c.p.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.p.y, b.p.y, c.p.y}))));
    const int y1 = std::min(canvas.size - 1, static_cast<int>(std::ceil(std::max({a.p.y, b.p.y, c.p.y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Each weight is the signed area of the pixel with the opposite edge over the whole
            // area, so at corner a it is 1 and the others 0. Both areas are negative inside, so
            // the weights there are positive.
            const float wa = ((b.p.x - px) * (c.p.y - py) - (b.p.y - py) * (c.p.x - px)) / area;
            const float wb = ((c.p.x - px) * (a.p.y - py) - (c.p.y - py) * (a.p.x - px)) / area;
            const float wc = 1 - wa - wb;
            if (wa < 0 || wb < 0 || wc < 0) continue;
            // Blending unit normals shortens them, so the result is brought back to length 1
            // before the lookup.
            const Vec3 n = normalized(a.n * wa + b.n * wb + c.n * wc);
            Color tint{a.tint.r * wa + b.tint.r * wb + c.tint.r * wc, a.tint.g * wa + b.tint.g * wb + c.tint.g * wc,
                       a.tint.b * wa + b.tint.b * wb + c.tint.b * wc, a.tint.a};
            if (!matcap.rgba.empty()) {
                // The normal picks the spot on the sphere picture: facing the viewer reads the
                // centre, and n.x = 1 reads u = 0.99. The factor 0.49 instead of 0.5 holds lookups
                // just inside the picture's edge.
                const Color lit = matcap.at(0.5f + 0.49f * n.x, 0.5f - 0.49f * n.y);
                tint = {tint.r * lit.r, tint.g * lit.g, tint.b * lit.b, tint.a * lit.a};
            } else {
                const float shade = 0.55f + 0.45f * std::max(0.0f, n.z);
                tint = {tint.r * shade, tint.g * shade, tint.b * shade, tint.a};
            }
            canvas.plot(x, y, a.p.z * wa + b.p.z * wb + c.p.z * wc, tint);
        }
}

// Draws a sphere without triangles: each pixel centre within the radius gets its surface normal
// (dx, dy, nz) directly. Parts off the canvas are dropped by plot.
void draw_bead(Canvas& canvas, Vec3 centre, float radius, Color color, float shine) {
    const int x0 = static_cast<int>(centre.x - radius), x1 = static_cast<int>(centre.x + radius) + 1;
    const int y0 = static_cast<int>(centre.y - radius), y1 = static_cast<int>(centre.y + radius) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - centre.x) / radius;
            const float dy = (static_cast<float>(y) + 0.5f - centre.y) / radius;
            const float d2 = dx * dx + dy * dy;
            if (d2 > 1) continue;
            const float nz = std::sqrt(1 - d2);
            // Lit from above and a little left, with a highlight as bright as the bead is shiny.
            const float diffuse = std::max(0.0f, -0.45f * dx - 0.75f * dy + 0.5f * nz) * 0.5f + 0.55f;
            // The light direction has a length of about 1, so the spot peaks near `shine` where
            // the normal meets it, and the 18th power makes it fall off fast.
            const float spot = std::pow(std::max(0.0f, -0.32f * dx - 0.4f * dy + 0.86f * nz), 18.0f) * shine;
            // The depth follows the round surface, so a bead is cut off properly where it meets
            // the body or another bead.
            canvas.plot(x, y, centre.z + nz * radius,
                        {std::min(1.0f, color.r * diffuse + spot), std::min(1.0f, color.g * diffuse + spot),
                         std::min(1.0f, color.b * diffuse + spot), 1});
        }
}

}  // namespace

// Needs one normal per position and triangle indices below the position count, as neither is
// checked here.
Picture draw_mesh_icon(const Mesh& mesh, const Material& m, float tilt_degrees, int size) {
    const int big = size * kSupersample;
    Canvas canvas(big);
    const auto& positions = mesh.positions();
    const auto& normals = mesh.normals();
    const std::size_t n = positions.size();
    const float t = tilt_degrees * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(t), sn = std::sin(t);
    // Rotation about x: at +90 degrees the mesh's +z points to the picture's bottom and its +y to
    // the viewer.
    auto turn = [&](Vec3 v) { return Vec3{v.x, v.y * cs - v.z * sn, v.y * sn + v.z * cs}; };
    // Fit the turned body into the picture with a margin all round.
    float lo_x = 1e9f, hi_x = -1e9f, lo_y = 1e9f, hi_y = -1e9f;
    for (const Vec3& p : positions) {
        const Vec3 q = turn(p);
        lo_x = std::min(lo_x, q.x), hi_x = std::max(hi_x, q.x), lo_y = std::min(lo_y, q.y), hi_y = std::max(hi_y, q.y);
    }
    // The larger extent sets one scale for both axes, which keeps proportions; the floor of 1e-6
    // avoids dividing by zero for a mesh with no extent.
    const float span = std::max({hi_x - lo_x, hi_y - lo_y, 1e-6f});
    // With size 64 the canvas is 128 wide, so a span of 2 gives 128 * 0.86 / 2 = 55 pixels per
    // unit and leaves 7% free on each side of the longer extent.
    const float scale = static_cast<float>(big) * 0.86f / span;
    const Vec2 mid{(lo_x + hi_x) / 2, (lo_y + hi_y) / 2};
    const Bounds& b = mesh.bounds();
    const float low = b.min.z, height = std::max(1e-6f, b.max.z - b.min.z);
    std::vector<Projected> shown(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 q = turn(positions[i]);
        // Height is taken before the turn, so the shift from base colour at the bottom to the full
        // colour at the top sticks to the body whatever the tilt.
        const float up = smooth((positions[i].z - low) / height);
        shown[i] = {{static_cast<float>(big) / 2 + (q.x - mid.x) * scale, static_cast<float>(big) / 2 - (q.y - mid.y) * scale, q.z * scale},
                    normalized(turn(normals[i])),
                    {m.color.r * (m.base.r + (1 - m.base.r) * up), m.color.g * (m.base.g + (1 - m.base.g) * up),
                     m.color.b * (m.base.b + (1 - m.base.b) * up), m.color.a}};
    }
    const RgbaImage matcap = m.matcap ? read_rgba(m.matcap->file) : RgbaImage{};
    const auto& tris = mesh.triangles();
    for (std::size_t k = 0; k + 2 < tris.size(); k += 3)
        fill_triangle(canvas, shown[tris[k]], shown[tris[k + 1]], shown[tris[k + 2]], matcap);
    for (const Beads& set : m.beads)
        for (std::size_t i = 0; i < n; ++i) {
            // A normal with z below 0.2 is more than about 78 degrees off the view; beads there
            // are skipped, as they would stick out past the outline or sit on the far side.
            if (shown[i].n.z < 0.2f || !carries(set.share, set.seed, i)) continue;
            const float radius = 0.5f * set.size * scale;
            // The centre lies half a radius out along the normal, so the bead looks partly sunk
            // into the body.
            const Vec3 at = shown[i].p + Vec3{shown[i].n.x, -shown[i].n.y, shown[i].n.z} * (radius * 0.5f);
            draw_bead(canvas, at, radius, bead_color(set, i), set.shine);
        }
    // Glitter and charms show as bright specks: at this size a facet is a few pixels.
    for (std::size_t i = 0; i < n; ++i) {
        const bool glitter = steady_hash01(static_cast<std::uint32_t>(i)) < m.glitter;
        Color speck = m.glitter_color;
        bool charm = false;
        for (const Charms& set : m.charms)
            if (carries(set.share, set.seed + 7, i)) charm = true, speck = set.color;
        if ((!glitter && !charm) || shown[i].n.z < 0.3f) continue;
        // Raised one canvas pixel towards the viewer. Charms scale with the body, while glitter
        // keeps a radius of 1.2 pixels in the finished picture at any size.
        draw_bead(canvas, shown[i].p + Vec3{0, 0, 1}, charm ? 0.5f * 0.1f * scale : 1.2f * kSupersample, speck, 1);
    }
    Picture out{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(4 * size * size))};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, bl = 0, a = 0;
            for (int sy = 0; sy < kSupersample; ++sy)
                for (int sx = 0; sx < kSupersample; ++sx) {
                    const Color c = canvas.color[static_cast<std::size_t>((y * kSupersample + sy) * big + x * kSupersample + sx)];
                    // Colours are weighted by alpha and divided by its sum, so empty samples
                    // soften the edge without darkening it. Two of four samples covered with red
                    // 0.8 sum to 1.6 over 2, which is still 0.8, with alpha 2 / 4 * 255, rounded
                    // to 128.
                    r += c.r * c.a, g += c.g * c.a, bl += c.b * c.a, a += c.a;
                }
            std::uint8_t* p = &out.rgba[static_cast<std::size_t>(4 * (y * size + x))];
            const float k = a > 0 ? 1 / a : 0;
            p[0] = static_cast<std::uint8_t>(std::lround(std::clamp(r * k, 0.0f, 1.0f) * 255));
            p[1] = static_cast<std::uint8_t>(std::lround(std::clamp(g * k, 0.0f, 1.0f) * 255));
            p[2] = static_cast<std::uint8_t>(std::lround(std::clamp(bl * k, 0.0f, 1.0f) * 255));
            p[3] = static_cast<std::uint8_t>(std::lround(a / (kSupersample * kSupersample) * 255));
        }
    return out;
}

// The picture's rgba must hold 4 * width * height bytes, since libpng reads that many. `error` is
// written only on failure.
bool write_png(const Picture& picture, const std::filesystem::path& file, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&image, file.c_str(), 0, picture.rgba.data(), 0, nullptr)) return true;
    error = image.message;
    png_image_free(&image);
    return false;
}

}  // namespace tw
